/*
 * Tests the template buttons that show a total worked out from several cells and spread a newly
 * entered total over the operands. The fixture opens a page with edits for A and B and six
 * buttons, each naming its base cell, its operands and, for one kind, a factor. editComputedValue
 * finds the button by its control id, shows the result in a text dialog and writes the new
 * operands into the page's edits. The dialog runs inside that call, so the scripted answer has to
 * be registered before it.
 */
#include "macro/tab_page_apply.h"

#include "macro/tab_page_layout.h"
#include "macro_page_support.h"
#include "res/dlg_text_input_res.h"

namespace macrotest {
namespace {

class ComputedValueTest : public MacroPageTest {
protected:
    void SetUp() override {
        MacroPageTest::SetUp();
        MacroTabData t;
        auto add = [&](const char* name, const char* value, bool readOnly) {
            MacroCell c;
            c.kind = MacroCell::kNumber;
            c.name = name;
            c.value = value;
            c.readOnly = readOnly;
            t.cells.append(c);
        };
        // Total is cell 0, A is cell 1 and B is cell 2, the indexes that edit() and text() take.
        // Total has no edit in the template, so only A and B can be used with them.
        add("Total", "100", true);
        add("A", "20", false);
        add("B", "20", false);
        auto button = [](int kind, const char* parts, double top) {
            Qnd_DesignerControl c = templateControl(kind, "", 0.5, top, 0.7, top + 0.08);
            c.setSplitExtComboList(parts);
            return c;
        };
        t.templateName =
            writeTemplate("Computed", {templateControl(QndCtrlValueEdit, "A", 0.1, 0.1, 0.3, 0.18),
                                       templateControl(QndCtrlValueEdit, "B", 0.1, 0.2, 0.3, 0.28),
                                       button(QndCtrlComputedButton25, "Total;A;B;0.5", 0.1),
                                       button(QndCtrlComputedButton25, "Total;A;;2", 0.2),
                                       button(QndCtrlComputedButton26, "Total;A;B;", 0.3),
                                       button(QndCtrlComputedButton26, "Total;-A;B;", 0.4),
                                       button(QndCtrlComputedButton25, "Total;A;B;0", 0.5),
                                       button(QndCtrlComputedButton26, "Total;A;Missing;", 0.6)});
        Qnd_Array<MacroTabData> tabs;
        tabs.append(t);
        open(tabs);
        fill();
        // Had the layout dropped a control, the fixed offset in buttonId would pick the wrong
        // button.
        ASSERT_EQ(page().templ.getNrControls(), 8);
    }
    // The edits of A and B are controls 0 and 1, so button 0 is control 2.
    int buttonId(int index) { return page().templ.getControl(2 + index)->id; }
    CWnd* edit(int cell) { return page().GetDlgItem(tab().cells[cell].controlRef); }
    std::string text(int cell) {
        CString s;
        edit(cell)->GetWindowText(s);
        return static_cast<LPCTSTR>(s);
    }
};

TEST_F(ComputedValueTest, TheTotalIsShownAndTheOperandsFollowTheEnteredOne) {
    struct Case {
        int button;
        const char* b;
        const char* shown;
        const char* entered;
        const char* newA;
        const char* newB;
    };
    // The first two rows fit A = (entered - Total) * factor: (160 - 100) * 0.5 = 30 and (120 -
    // 100) * 2 = 40. The others solve the sum for A and keep B: 130 - 100 - 5 = 25, and with A
    // negated 100 + 5 - 90 = 15.
    const Case cases[] = {
        {0, "20", "140.00000", "160", "30.00000", "30.00000"}, // A and B share the change
        {1, "20", "110.00000", "120", "40.00000", "20"},       // A alone, times the factor
        {2, "5", "125.00000", "130", "25.00000", "5"},         // A takes the rest
        {3, "5", "85.00000", "90", "15.00000", "5"},           // A counts negated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each round leaves its results in the edits, so both operands are set again.
        edit(1)->SetWindowText("20");
        edit(2)->SetWindowText(c.b);
        user->onModal(IDD_DLG_TEXT_INPUT, [&](win::ModalDriver& d) {
            EXPECT_EQ(d.text(IDC_TEXT_INPUT_VALUE), c.shown);
            d.type(IDC_TEXT_INPUT_VALUE, c.entered);
            d.click(IDOK);
        });
        EXPECT_TRUE(editComputedValue(&page(), &tab(), &page().templ, buttonId(c.button)));
        EXPECT_EQ(text(1), c.newA);
        EXPECT_EQ(text(2), c.newB);
    }
}

TEST_F(ComputedValueTest, MissingPiecesAFactorOfZeroAndCancelChangeNothing) {
    // No dialog opens for these.
    EXPECT_FALSE(editComputedValue(&page(), &tab(), &page().templ, buttonId(4)));
    // Button 5 names an operand that is no cell of the tab; the next call passes the id of an edit
    // instead of a button.
    EXPECT_FALSE(editComputedValue(&page(), &tab(), &page().templ, buttonId(5)));
    EXPECT_FALSE(editComputedValue(&page(), &tab(), &page().templ, tab().cells[1].controlRef));
    // The marker for mixed values is not a number, so no total can be formed. The value is put
    // back afterwards to let the last call get as far as its dialog.
    tab().cells[0].value = "*VARIES*";
    EXPECT_FALSE(editComputedValue(&page(), &tab(), &page().templ, buttonId(0)));
    tab().cells[0].value = "100";
    user->onModal(IDD_DLG_TEXT_INPUT, [](win::ModalDriver& d) { d.click(IDCANCEL); });
    EXPECT_FALSE(editComputedValue(&page(), &tab(), &page().templ, buttonId(0)));
    EXPECT_EQ(text(1), "20");
    EXPECT_EQ(text(2), "20");
    // The one dialog is the cancelled one, which proves that the refused calls before it opened
    // none.
    EXPECT_EQ(user->modalDialogs().size(), 1u);
}

} // namespace
} // namespace macrotest
