// The icon button: its look and tooltip state, icons from the current resource module,
// bitmaps it owns, colour offsets, and clicks that still reach the dialog.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "core/button_st.h"
#include "dialog_support.h"
#include "win/gdi.h"
#include "win/icon.h"
#include "win/module_state.h"
#include "win/resources.h"
#include "win/scripted_user.h"

namespace {

constexpr UINT kDialog = 9621;
constexpr UINT kButton = 1088;

// Counts the clicks that arrive through the message map, which shows whether the subclassed button
// still notifies its parent.
class ClickDialog : public CDialog {
public:
    ClickDialog() : CDialog(kDialog) {}
    int clicks = 0;

protected:
    afx_msg void OnAdd() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClickDialog, CDialog)
ON_BN_CLICKED(kButton, OnAdd)
END_MESSAGE_MAP()

class ButtonSTTest : public ::testing::Test {
protected:
    // The dialog has no template in a resource file, so its controls are registered before a test
    // runs it.
    void SetUp() override {
        coretest::registerDialog(
            kDialog, {{kButton, "Button", 5, 5, 15, 14}, {IDOK, "Button", 50, 5, 40, 14}});
    }
    win::ScriptedUser user;
};

// The button is declared outside the dialog and outlives it, so its state can still be read after
// the dialog has closed.
TEST_F(ButtonSTTest, ASubclassedButtonKeepsItsLookAndStillReportsClicks) {
    CButtonST button;
    // The script is only stored here; it runs later, while DoModal has the dialog open, and its
    // click on IDOK is what ends the dialog.
    user.onModal(kDialog, [&](win::ModalDriver& d) {
        CWnd* dlg = d.dialog();
        // Subclassing needs the control's window, so it can happen only once the dialog exists.
        ASSERT_TRUE(button.SubclassDlgItem(kButton, dlg));
        button.SetFlat(FALSE, TRUE);
        button.DrawFlatFocus(FALSE);
        button.SetTooltipText("Add a row");
        d.click(kButton);
        d.click(IDOK);
    });
    ClickDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.clicks, 1);
    const CButtonST::State& s = button.state();
    EXPECT_FALSE(s.flat);
    EXPECT_FALSE(s.flatFocus);
    EXPECT_EQ(s.tooltip, "Add a row");
    EXPECT_TRUE(s.tooltipActive);
    button.ActivateTooltip(FALSE);
    EXPECT_FALSE(button.state().tooltipActive);
}

// Nothing registers icon 212 here, so the test covers only what the button records: the number and
// the module.
TEST_F(ButtonSTTest, IconsRememberTheResourceModuleThatWasCurrent) {
    HINSTANCE module = win::createModuleHandle("icons.so");
    AfxSetResourceHandle(module);
    CButtonST button;
    button.SetIcon(212);
    // The current module changes after SetIcon, so the expected handle shows that the button took
    // the module at the time of the call.
    AfxSetResourceHandle(win::applicationInstance());
    EXPECT_EQ(button.state().iconIn, 212);
    EXPECT_EQ(button.state().iconOut, 0);
    EXPECT_EQ(button.state().iconModule, module);
    win::freeModuleHandle(module);
}

// Icon ownership is followed through the global icon count, which is compared with its value
// before the button existed.
TEST_F(ButtonSTTest, IconsLoadFromTheModuleThatHoldsThemAndBelongToTheButton) {
    HINSTANCE module = win::createModuleHandle("icons.so");
    std::ifstream in(QND_FIXTURES_DIR "/win/check_box_on.bmp", std::ios::binary); // 13 by 13
    std::vector<unsigned char> bmp{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bmp.empty());
    win::registerIconResource(module, 257, bmp.data(), bmp.size());
    win::registerIconResource(module, 258, bmp.data(), bmp.size());
    const size_t before = win::iconCount();
    {
        // The module is current only during SetIcon; the icons must be found in that call.
        AfxSetResourceHandle(module);
        CButtonST button;
        EXPECT_EQ(button.SetIcon(257, 258), BTNST_OK);
        AfxSetResourceHandle(win::applicationInstance());
        const CButtonST::State& s = button.state();
        EXPECT_EQ(s.iconModule, module);
        ASSERT_NE(win::iconPixels(s.iconHandleIn), nullptr);
        EXPECT_EQ(win::iconPixels(s.iconHandleIn)->width(), 13);
        EXPECT_NE(win::iconPixels(s.iconHandleOut), nullptr);
        // One icon is loaded for the in state and one for the out state.
        EXPECT_EQ(win::iconCount(), before + 2);

        HICON first = s.iconHandleIn;
        // The copy brings the count to three above the start. Setting it destroys the two loaded
        // icons, which leaves one, and from then on the button owns the copy.
        HICON given = CopyIcon(first);
        EXPECT_EQ(button.SetIcon(given), BTNST_OK);
        EXPECT_EQ(win::iconPixels(first), nullptr) << "the replaced icons are destroyed";
        EXPECT_EQ(win::iconCount(), before + 1);
        // The same handle is both the old and the new icon, so destroying the old one blindly
        // would leave the button with a dead handle.
        EXPECT_EQ(button.SetIcon(given, given), BTNST_OK);
        EXPECT_NE(win::iconPixels(given), nullptr) << "the same icon again survives";
        EXPECT_EQ(button.state().iconHandleIn, given);

        // A failed load still drops the icon held before, so the count returns to its start.
        EXPECT_EQ(button.SetIcon(4711), BTNST_INVALIDRESOURCE) << "no module holds it";
        EXPECT_EQ(button.state().iconHandleIn, nullptr);
        EXPECT_EQ(win::iconCount(), before);
        // Loads one icon again so that the destructor has something to destroy at the end of the
        // block.
        button.SetIcon(257);
    }
    EXPECT_EQ(win::iconCount(), before) << "the button destroyed what it held";
    win::unregisterModule(module);
    win::freeModuleHandle(module);
}

// The button takes over the bitmaps given to it, so the test never deletes them itself and instead
// compares the count of GDI objects before and after.
TEST_F(ButtonSTTest, BitmapsBelongToTheButtonAndReplaceItsIcon) {
    size_t before = win::gdiObjectCount();
    {
        CButtonST button;
        button.SetIcon(206);
        HBITMAP first = CreateBitmap(8, 8, 1, 32, nullptr);
        button.SetBitmaps(first, RGB(192, 192, 192));
        EXPECT_EQ(button.state().iconIn, 0) << "the icon gave way to the bitmap";
        EXPECT_EQ(button.state().transparentIn, RGB(192, 192, 192));
        // Only the transparent colour changes in this call; the bitmap must not be deleted as if
        // it had been replaced.
        button.SetBitmaps(first, RGB(255, 255, 255)); // the same bitmap again survives
        EXPECT_NE(win::bitmapPixels(first), nullptr);
        HBITMAP second = CreateBitmap(8, 8, 1, 32, nullptr);
        button.SetBitmaps(second, RGB(255, 255, 255));
        EXPECT_EQ(win::bitmapPixels(first), nullptr) << "the replaced bitmap is deleted";
        EXPECT_EQ(button.state().bitmapIn, second);
    }
    EXPECT_EQ(win::gdiObjectCount(), before) << "the button deleted what it held";
}

// Each channel is offset on its own and held within 0 to 255.
TEST_F(ButtonSTTest, ColourOffsetsStayInsideTheChannelRange) {
    CButtonST button;
    ASSERT_EQ(button.SetColor(CButtonST::BTNST_COLOR_BK_IN, RGB(240, 100, 10)), BTNST_OK);
    ASSERT_EQ(button.OffsetColor(CButtonST::BTNST_COLOR_BK_IN, 30), BTNST_OK);
    COLORREF color = 0;
    ASSERT_EQ(button.GetColor(CButtonST::BTNST_COLOR_BK_IN, &color), BTNST_OK);
    // Red would be 270 and stops at 255, while green and blue simply gain 30.
    EXPECT_EQ(color, RGB(255, 130, 40));
    ASSERT_EQ(button.OffsetColor(CButtonST::BTNST_COLOR_BK_IN, -200), BTNST_OK);
    button.GetColor(CButtonST::BTNST_COLOR_BK_IN, &color);
    // The offset starts from the clamped colour: 255 less 200 is 55, and 130 and 40 both stop at
    // 0. The original red of 240 is not remembered.
    EXPECT_EQ(color, RGB(55, 0, 0));
    // The enumerator that bounds the colours is not itself a colour index, so both calls refuse
    // it.
    EXPECT_EQ(button.OffsetColor(CButtonST::BTNST_MAX_COLORS, 30), BTNST_INVALIDINDEX);
    EXPECT_EQ(button.GetColor(CButtonST::BTNST_MAX_COLORS, &color), BTNST_INVALIDINDEX);
}

} // namespace
