// The bolt dialog's picture and its coloured nut and washer labels, opened on its own
// (no page applies anything).
#include "macro/dlg_macro_bolt_adv.h"

#include "core/dial_string.h"
#include "core/native_path.h"
#include "core/qnd_settings.h"
#include "macro_page_support.h"
#include "res/dlg_macro_bolt_adv_res.h"
#include "win/dc.h"
#include "win/gdi.h"
#include "win/messages.h"

#include <filesystem>

namespace macrotest {
namespace {

class DlgMacroBoltAdvTest : public MacroPageTest {
protected:
    void SetUp() override {
        MacroPageTest::SetUp();
        // The settings outlive each test, so the install folder is kept as a native path, the form
        // setQndDir takes, and TearDown puts it back.
        ASSERT_TRUE(qnd::nativePath(gSettings.qndDir(), install));
    }
    void TearDown() override {
        gSettings.setQndDir(install);
        MacroPageTest::TearDown();
    }
    // Runs the dialog on bolt data with nut 1 off; the script gets the dialog too.
    void run(const std::function<void(win::ModalDriver&, DlgMacroBoltAdv&)>& script) {
        MacroBoltData bolt;
        // With nut 1 off its box starts unchecked, which the label click in the last test relies
        // on.
        bolt.nut1 = 0;
        DlgMacroBoltAdv dialog;
        dialog.setData(nullptr, bolt, Qnd_StringArray());
        // If the dialog never opened, none of the script's checks would run and the test would
        // pass unnoticed. The flag turns that into a failure.
        bool ran = false;
        user->onModal(IDD_DLG_MACRO_BOLT_ADV, [&](win::ModalDriver& d) {
            ran = true;
            script(d, dialog);
            // Escape ends DoModal, so a script must leave the dialog open when it returns.
            d.key(VK_ESCAPE);
        });
        dialog.DoModal();
        EXPECT_TRUE(ran);
    }
    std::string install;
};

TEST_F(DlgMacroBoltAdvTest, ThePictureButtonShowsTheBoltAndTakesNoClicks) {
    ASSERT_TRUE(gSettings.setQndDir(QND_SAMPLES_DIR "/install"));
    run([&](win::ModalDriver& d, DlgMacroBoltAdv& dialog) {
        const CButtonST::State& s = dialog.getPicture().state();
        ASSERT_NE(s.bitmapIn, nullptr);
        BITMAP info{};
        GetObject(s.bitmapIn, sizeof info, &info);
        EXPECT_GT(info.bmWidth, 0);
        EXPECT_EQ(s.transparentIn, RGB(192, 192, 192));
        // The button is disabled, as checked next, so the picture's look in the disabled state is
        // the one that counts.
        EXPECT_TRUE(s.colorWhenDisabled);
        EXPECT_FALSE(d.enabled(IDC_BOLT_PICTURE));
        d.click(IDC_BOLT_PICTURE); // goes to the dialog: nothing happens
        EXPECT_TRUE(d.isOpen());
    });
}

TEST_F(DlgMacroBoltAdvTest, AMissingPictureLeavesTheButtonEmpty) {
    // The setting has to accept this folder, or the dialog would go on reading the picture from
    // the earlier one.
    ASSERT_TRUE(gSettings.setQndDir(library->native() + "/no-install"));
    run([&](win::ModalDriver& d, DlgMacroBoltAdv& dialog) {
        EXPECT_EQ(dialog.getPicture().state().bitmapIn, nullptr);
        EXPECT_FALSE(d.enabled(IDC_BOLT_PICTURE));
        // The missing picture concerns its own button only; the other controls stay usable.
        EXPECT_TRUE(d.enabled(IDC_BOLT_NUT1));
    });
}

TEST_F(DlgMacroBoltAdvTest, TheNutAndWasherLabelsPaintInTheirOwnColour) {
    run([&](win::ModalDriver& d, DlgMacroBoltAdv& dialog) {
        // WM_CTLCOLORSTATIC carries a device context in which the dialog sets the text colour.
        // Sending it by hand with a memory context lets the test read that colour without painting
        // anything.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        for (UINT id : {IDC_BOLT_WASHER1_LABEL, IDC_BOLT_WASHER2_LABEL, IDC_BOLT_WASHERS_LABEL,
                        IDC_BOLT_NUT1_LABEL, IDC_BOLT_NUT2_LABEL}) {
            // Black is set again in each round, or a label that sets no colour would pass with the
            // one left by the label before it.
            dc.SetTextColor(RGB(0, 0, 0));
            const LRESULT brush =
                ::SendMessage(d.hwnd(), WM_CTLCOLORSTATIC, (WPARAM)dc.m_hDC, (LPARAM)d.item(id));
            // The null brush leaves the background behind the label unfilled.
            EXPECT_EQ(brush, (LRESULT)GetStockObject(NULL_BRUSH)) << id;
            EXPECT_EQ(dc.GetTextColor(), dialog.getNutLabel(0).GetTextColor()) << id;
        }
        // Black is the reset value above, so the label colour must differ from it for the loop to
        // prove anything.
        EXPECT_NE(dialog.getNutLabel(0).GetTextColor(), RGB(0, 0, 0));
        // Other labels keep the dialog's colours.
        dc.SetTextColor(RGB(0, 0, 0));
        ::SendMessage(d.hwnd(), WM_CTLCOLORSTATIC, (WPARAM)dc.m_hDC,
                      (LPARAM)d.item(IDC_BOLT_ASSEMBLY_LABEL));
        EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
        dc.DeleteDC();

        EXPECT_EQ(d.text(IDC_BOLT_NUT1_LABEL), std::string(dialString(991)) + "1");
        EXPECT_EQ(d.text(IDC_BOLT_WASHERS_LABEL), dialString(993));
        // The first nut's label toggles its box; the other labels do nothing.
        EXPECT_EQ(d.checked(IDC_BOLT_NUT1), BST_UNCHECKED);
        d.click(IDC_BOLT_NUT1_LABEL);
        EXPECT_EQ(d.checked(IDC_BOLT_NUT1), BST_CHECKED);
        d.click(IDC_BOLT_WASHER1_LABEL);
        // This box was unchecked before the click too; a washer label does not toggle its box as
        // the first nut's label does.
        EXPECT_EQ(d.checked(IDC_BOLT_WASHER1), BST_UNCHECKED);
    });
}

} // namespace
} // namespace macrotest
