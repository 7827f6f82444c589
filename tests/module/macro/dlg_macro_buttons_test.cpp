// The macro dialog's icon buttons and its clash switch, with the module's own icons.
#include "../project/project_test_support.h"
#include "core/button_st.h"
#include "core/clash_check.h"
#include "core/dial_string.h"
#include "macro/dlg_macro.h"
#include "macro/macro_host_page.h"
#include "res/dlg_macro_res.h"
#include "win/styles.h"

namespace {

class DlgMacroButtonsTest : public project_test::ModuleTest {};

// The cast holds only for controls that the dialog has attached to a CButtonST, because FromHandle
// then returns that very object. Do not pass the id of a plain control.
const CButtonST::State& buttonState(win::ModalDriver& d, int id) {
    return static_cast<CButtonST*>(CWnd::FromHandle(d.item(id)))->state();
}

TEST_F(DlgMacroButtonsTest, EveryIconButtonShowsItsIconAndTheClashSwitchIsAnImageCheck) {
    // The factory is a global setting, so one left by an earlier test is dropped before the dialog
    // opens.
    setMacroHostPageFactory(nullptr);
    // The clash status is global as well. Starting from off gives the unchecked box expected
    // below.
    clashSetStatus(false);
    user.onModal(IDD_DLG_MACRO, [](win::ModalDriver& d) {
        // Icon numbers do not follow the button numbers, for instance view 1 has 222 and view 2
        // has 221, so each pair is written out.
        const struct {
            int id;
            int icon;
        } buttons[] = {
            {IDC_MACRO_SELECT_OTHER, 217},   {IDC_MACRO_VIEW_3, 218},    {IDC_MACRO_VIEW_0, 220},
            {IDC_MACRO_VIEW_1, 222},         {IDC_MACRO_VIEW_2, 221},    {IDC_MACRO_CLASH, 237},
            {IDC_MACRO_LOAD_STANDARDS, 259}, {IDC_MACRO_LOAD_LIST, 232}, {IDC_MACRO_SAVE_LIST, 233},
        };
        for (const auto& b : buttons) {
            const CButtonST::State& state = buttonState(d, b.id);
            EXPECT_EQ(state.iconIn, b.icon) << b.id;
            EXPECT_NE(state.iconHandleIn, nullptr) << b.id << ": the icon is in the module";
            EXPECT_TRUE(state.tooltipActive) << b.id;
        }
        EXPECT_EQ(buttonState(d, IDC_MACRO_LOAD_STANDARDS).tooltip, "Load from standards");

        const CButtonST::State& clash = buttonState(d, IDC_MACRO_CLASH);
        EXPECT_EQ(clash.tooltip, dialString(980));
        EXPECT_EQ(d.text(IDC_MACRO_CLASH), "") << "the picture, not the text";
        const LONG style = ::GetWindowLong(d.item(IDC_MACRO_CLASH), GWL_STYLE);
        // The button type is a number in the low style bits and not a set of flags, so it is
        // masked and compared as a whole. BS_PUSHLIKE is a separate bit and can be tested alone.
        EXPECT_EQ(style & BS_TYPEMASK, BS_AUTOCHECKBOX);
        EXPECT_TRUE(style & BS_PUSHLIKE);
        EXPECT_EQ(d.checked(IDC_MACRO_CLASH), BST_UNCHECKED) << "as the clash check is";
        d.click(IDC_MACRO_CLASH);
        EXPECT_EQ(d.checked(IDC_MACRO_CLASH), BST_CHECKED);
        EXPECT_TRUE(clashGetStatus());
        // The second click checks the way back and also leaves the global status off again.
        d.click(IDC_MACRO_CLASH);
        EXPECT_FALSE(clashGetStatus());
        d.click(IDOK);
    });
    // One null id with a name is enough to open the dialog, so no macro has to exist in a drawing.
    MacroData data;
    data.macroIds.append(AcDbObjectId());
    data.macroNames.append("M1");
    StartDlgMacro(data);
}

} // namespace
