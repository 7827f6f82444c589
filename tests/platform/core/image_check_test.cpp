// Image check boxes and moving one side of a control, on a dialog of the test's own.
#include "core/button_st.h"
#include "core/ctrl_geometry.h"
#include "core/image_check.h"
#include "dialog_support.h"
#include "win/scripted_user.h"
#include "win/styles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr UINT kDialog = 9731;
constexpr int kSwitch = 1292;
constexpr int kOther = 1293;

// Registers the same picture under both numbers: the test looks at which icon a button uses, not
// at how it looks.
void registerIcons() {
    std::ifstream in(QND_FIXTURES_DIR "/win/check_box_on.bmp", std::ios::binary);
    std::vector<unsigned char> bmp{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bmp.empty());
    win::registerIconResource(nullptr, 237, bmp.data(), bmp.size());
    win::registerIconResource(nullptr, 238, bmp.data(), bmp.size());
}

TEST(ImageCheck, APushLikeOrPlainCheckBoxShowingItsIconThatAClickSwitches) {
    registerIcons();
    coretest::registerDialog(kDialog, {{kSwitch, "Button", 10, 10, 20, 18},
                                       {kOther, "Button", 40, 10, 20, 18},
                                       {IDOK, "Button", 10, 60, 40, 14}});
    win::ScriptedUser user;
    // The buttons are declared before the dialog, so they are destroyed after it.
    CButtonST pushLike;
    CButtonST plain;
    CDialog dlg(kDialog);
    // The checks run inside this callback because the controls have windows only while the dialog
    // is running. It has to end with the click on OK, or DoModal wouldn't return.
    user.onModal(kDialog, [&](win::ModalDriver& d) {
        ::SetWindowText(d.item(kSwitch), "Clash");
        // A control number the dialog doesn't have and a missing dialog are both refused, and
        // pushLike can still be used for the real call after them.
        EXPECT_FALSE(CreateImageCheck(d.dialog(), &pushLike, 4711, 237, 0, 980, true));
        EXPECT_FALSE(CreateImageCheck(nullptr, &pushLike, kSwitch, 237, 0, 980, true));
        ASSERT_TRUE(CreateImageCheck(d.dialog(), &pushLike, kSwitch, 237, 0, 0, true));
        ASSERT_TRUE(CreateImageCheck(d.dialog(), &plain, kOther, 237, 238, 0, false));
        // The icon takes the place of the caption "Clash" that was set above.
        EXPECT_EQ(d.text(kSwitch), "");
        const LONG style = ::GetWindowLong(d.item(kSwitch), GWL_STYLE);
        // Button types are values within the masked bits, not single flags, so the type has to be
        // masked out and compared as a whole.
        EXPECT_EQ(style & BS_TYPEMASK, BS_AUTOCHECKBOX);
        EXPECT_TRUE(style & BS_PUSHLIKE);
        EXPECT_FALSE(::GetWindowLong(d.item(kOther), GWL_STYLE) & BS_PUSHLIKE);
        EXPECT_EQ(pushLike.state().iconIn, 237);
        EXPECT_NE(pushLike.state().iconHandleIn, nullptr);
        EXPECT_FALSE(pushLike.state().tooltipActive) << "no text number, no tooltip";
        EXPECT_EQ(plain.state().iconOut, 238);
        // Two clicks, on and off again, show that the button switches itself, without a handler in
        // the dialog.
        d.click(kSwitch);
        EXPECT_EQ(d.checked(kSwitch), BST_CHECKED);
        d.click(kSwitch);
        EXPECT_EQ(d.checked(kSwitch), BST_UNCHECKED);

        // One side moves, the opposite one stays, and no side passes the other.
        const CRect before = coretest::controlRect(*d.dialog(), kOther);
        // Positive distances go down or right, negative ones up or left. Bottom by 10 and left by
        // -5 therefore both enlarge the control, by 10 in height and 5 in width.
        EXPECT_TRUE(resizeCtrl(d.dialog(), kOther, kCtrlBottom, 10));
        EXPECT_TRUE(resizeCtrl(d.dialog(), kOther, kCtrlLeft, -5));
        CRect after = coretest::controlRect(*d.dialog(), kOther);
        EXPECT_EQ(after, CRect(before.left - 5, before.top, before.right, before.bottom + 10));
        EXPECT_EQ(getCtrlHeight(d.dialog(), kOther), before.Height() + 10);
        // Moving the top by 1000 would carry it past the bottom, so it stops there and the control
        // ends up with no height.
        EXPECT_TRUE(resizeCtrl(d.dialog(), kOther, kCtrlTop, 1000));
        after = coretest::controlRect(*d.dialog(), kOther);
        EXPECT_EQ(after.top, after.bottom);
        // 4 is none of the sides, and 4711 none of the controls; both are refused, and the height
        // of an unknown control is 0.
        EXPECT_FALSE(resizeCtrl(d.dialog(), kOther, 4, 1));
        EXPECT_FALSE(resizeCtrl(d.dialog(), 4711, kCtrlTop, 1));
        EXPECT_EQ(getCtrlHeight(d.dialog(), 4711), 0);
        d.click(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(user.unexpected().empty());
}

} // namespace
