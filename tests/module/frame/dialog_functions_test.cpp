// The shared dialog functions: icon and picture buttons, controls by id, the owner of
// a page, combo values.
#include "frame/dialog_functions.h"

#include "core/native_path.h"
#include "core/qnd_settings.h"
#include "win/gdi.h"
#include "win/resources.h"

#include <gtest/gtest.h>

namespace {

// Runs the shared dialog helpers against a live dialog that is registered and created afresh for
// each fixture test, with two plain buttons and a drop-down list on it. A helper gets the dialog
// and a control id, and the test then reads the outcome back from the button's state, the window
// or the output arguments. Null dialogs, null controls and the unknown id 99 are tried beside the
// working calls, because the helpers must refuse them without failing. The bitmap test also
// changes the folder in the global settings, so it has to put the old one back before it ends.
constexpr UINT kDialogId = 7201, kPageId = 7202;
constexpr int kButton = 10, kOther = 11, kCombo = 12;

// Adds the child and visible styles itself, so a caller passes just what is particular to the
// control, such as CBS_DROPDOWNLIST, or 0 for a plain push button.
win::DialogItemTemplate control(UINT id, const char* cls, DWORD style) {
    win::DialogItemTemplate item;
    item.id = id;
    item.className = cls;
    item.style = WS_CHILD | WS_VISIBLE | style;
    item.cx = 40;
    item.cy = 40;
    return item;
}

class DialogFunctionsTest : public ::testing::Test {
protected:
    // The template must be registered before Create can find it by id. A failed ASSERT here keeps
    // the test body from running on a dialog that does not exist.
    void SetUp() override {
        win::DialogTemplate t;
        t.id = kDialogId;
        t.cx = 200;
        t.cy = 100;
        t.style = WS_POPUP | WS_CAPTION;
        t.items = {control(kButton, "Button", 0), control(kOther, "Button", 0),
                   control(kCombo, "ComboBox", CBS_DROPDOWNLIST)};
        win::registerDialogTemplate(nullptr, t);
        ASSERT_TRUE(dialog.Create(kDialogId));
    }
    void TearDown() override { dialog.DestroyWindow(); }

    static Qnd_String fixture(const char* name) {
        return qnd::modulePath(std::string(QND_FIXTURES_DIR) + "/module/frame/icons/" + name,
                               false);
    }
    CDialog dialog;
};

TEST_F(DialogFunctionsTest, FlatIconButton) {
    CButtonST button;
    EXPECT_FALSE(setupFlatIconButton(nullptr, &button, kButton, 8140, "Load"));
    EXPECT_FALSE(setupFlatIconButton(&dialog, nullptr, kButton, 8140, "Load"));
    EXPECT_FALSE(setupFlatIconButton(&dialog, &button, 99, 8140, "Load")) << "no such control";
    ASSERT_TRUE(setupFlatIconButton(&dialog, &button, kButton, 8140, "Load from standards"));
    // Sharing the handle shows that the button object took over the control already on the dialog
    // and did not create a second window.
    EXPECT_EQ(button.m_hWnd, dialog.GetDlgItem(kButton)->m_hWnd);
    const CButtonST::State& s = button.state();
    EXPECT_FALSE(s.flat);
    EXPECT_FALSE(s.flatFocus);
    EXPECT_EQ(s.tooltip, "Load from standards");
    EXPECT_TRUE(s.tooltipActive);
    EXPECT_EQ(s.iconIn, 8140);
    EXPECT_EQ(s.iconOut, 0);
    EXPECT_FALSE(setupFlatIconButton(&dialog, &button, kButton, 8140, "")) << "already subclassed";

    // A second button object is needed because the first is now bound to kButton. With an empty
    // text the icon is still set up, but no tooltip becomes active.
    CButtonST quiet;
    ASSERT_TRUE(setupFlatIconButton(&dialog, &quiet, kOther, 8141, ""));
    EXPECT_TRUE(quiet.state().tooltip.IsEmpty());
    EXPECT_FALSE(quiet.state().tooltipActive);
}

TEST_F(DialogFunctionsTest, BitmapButtonShowsAPictureAndTakesNoClicks) {
    // qndDir() gives the folder in the module's own path form, while setQndDir() is handed a host
    // path, so the old value is translated now to be ready for the restore at the end.
    std::string native;
    ASSERT_TRUE(qnd::nativePath(gSettings.qndDir(), native));
    ASSERT_TRUE(gSettings.setQndDir(std::string(QND_FIXTURES_DIR) + "/module/frame"));

    CButtonST white, grey;
    // The bare file name is looked up beneath the folder just set, whereas the next call passes a
    // complete path. The first two flags differ as well, and the transparent colour comes out
    // white here and light grey (192) there.
    setupBitmapButton(&dialog, &white, kButton, "pick-3x2.bmp", true, true, true);
    setupBitmapButton(&dialog, &grey, kOther, fixture("pick-3x2.bmp"), false, false, true);
    for (CButtonST* b : {&white, &grey}) {
        const CButtonST::State& s = b->state();
        ASSERT_NE(s.bitmapIn, nullptr);
        BITMAP info;
        GetObject(s.bitmapIn, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, 3);
        EXPECT_TRUE(s.colorWhenDisabled);
        EXPECT_FALSE(s.border);
        // The disabled window is what keeps clicks away, and colorWhenDisabled goes with it so
        // that the picture is not drawn greyed.
        EXPECT_FALSE(b->IsWindowEnabled());
    }
    EXPECT_EQ(white.state().transparentIn, RGB(255, 255, 255));
    EXPECT_EQ(grey.state().transparentIn, RGB(192, 192, 192));
    setupBitmapButton(nullptr, &white, kButton, "pick-3x2.bmp", true, true, true); // nothing
    // The settings are global and outlive this test, so later tests would otherwise look for their
    // files in the fixtures folder.
    gSettings.setQndDir(native);
}

TEST_F(DialogFunctionsTest, BitmapFileSize) {
    const struct {
        const char* file;
        int width, height;
    } cases[] = {{"pick-3x2.bmp", 3, 2}, {"not-a-bitmap.bmp", 0, 0}, {"missing.bmp", 0, 0}};
    for (const auto& c : cases) {
        // Starting from -1 tells a size of 0 by 0 that the function wrote for an unreadable or
        // absent file from outputs it left alone.
        int width = -1, height = -1;
        getBitmapFileSize(CString(fixture(c.file).str()), width, height);
        EXPECT_EQ(width, c.width) << c.file;
        EXPECT_EQ(height, c.height) << c.file;
    }
    // The count is taken after the loop, so the comparison covers exactly one successful read.
    const size_t objects = win::gdiObjectCount();
    int width, height;
    getBitmapFileSize(CString(fixture("pick-3x2.bmp").str()), width, height);
    EXPECT_EQ(win::gdiObjectCount(), objects) << "the bitmap is freed again";
}

TEST_F(DialogFunctionsTest, EnableControlById) {
    EXPECT_FALSE(enableCtrl(nullptr, kButton, 0));
    EXPECT_FALSE(enableCtrl(&dialog, 99, 0));
    EXPECT_TRUE(enableCtrl(&dialog, kButton, 0));
    EXPECT_FALSE(dialog.GetDlgItem(kButton)->IsWindowEnabled());
    EXPECT_TRUE(enableCtrl(&dialog, kButton, 1));
    EXPECT_TRUE(dialog.GetDlgItem(kButton)->IsWindowEnabled());
}

// Counts OnOK and does not call the base class, so the window stays open after an OK and the test
// can go on using it and destroy it itself.
class CountingHost : public CDialog {
public:
    int oks = 0;
    void OnOK() override { ++oks; }
};

TEST_F(DialogFunctionsTest, EscapeOnAPageEndsItsOwner) {
    win::DialogTemplate page;
    page.id = kPageId;
    // WS_CHILD makes the page a child of the host passed to Create, and that link is how the
    // page's owner is found.
    page.style = WS_CHILD | DS_CONTROL;
    win::registerDialogTemplate(nullptr, page);
    CountingHost host;
    ASSERT_TRUE(host.Create(kDialogId));
    CDialog tab;
    ASSERT_TRUE(tab.Create(kPageId, &host));
    // The call is made on the page, yet the OK has to arrive at the host, whose counter goes from
    // 0 to 1.
    closeDlgOwner(&tab);
    EXPECT_EQ(host.oks, 1);
    closeDlgOwner(&host); // a dialog with no owner: nothing
    closeDlgOwner(nullptr);
    EXPECT_EQ(host.oks, 1);
    tab.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(DialogFunctionsTest, StringsAndComboValues) {
    Qnd_StringArray values;
    values.append("S235").append("S355");
    // The old entry must be gone afterwards: the vector is replaced, not appended to.
    std::vector<CString> out = {"stale"};
    stringArrayToVector(values, out);
    EXPECT_EQ(out, (std::vector<CString>{"S235", "S355"}));

    CComboBox* combo = static_cast<CComboBox*>(dialog.GetDlgItem(kCombo));
    for (const char* entry : {"low", "high", "mixed"})
        combo->AddString(entry);
    // The selected index, not the text shown, picks the value: index 1 shows "high" and yields
    // values[1], "S355". Index 2 is a valid entry of the list, but values holds two strings, so
    // the call fails like the one with no selection (-1) and leaves "before" in place.
    const struct {
        int selected;
        bool found;
        const char* value;
    } cases[] = {{-1, false, "before"}, {1, true, "S355"}, {2, false, "before"}};
    for (const auto& c : cases) {
        combo->SetCurSel(c.selected);
        Qnd_String value = "before";
        EXPECT_EQ(getComboValue(combo, values, value), c.found) << c.selected;
        EXPECT_EQ(value.str(), c.value) << c.selected;
    }
    Qnd_String value;
    EXPECT_FALSE(getComboValue(nullptr, values, value));
}

} // namespace
