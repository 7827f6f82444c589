// CWnd members over window messages: the caption's icons and the cursor question.
#include <gtest/gtest.h>

#include <cstdint>

#include "win/cursor.h"
#include "window_test_support.h"

using namespace wintest;

namespace {

constexpr UINT kDialog = 9602;
constexpr int kButton = 31;

// Makes a handle out of a plain number. The test only stores and compares these handles and draws
// nothing with them.
HICON fakeIcon(std::uintptr_t n) {
    return reinterpret_cast<HICON>(n);
}

TEST(CWndTest, CaptionIconsAreKeptBySizeAndTheOldOneIsReturned) {
    registerDialog(kDialog, {});
    CDialog dlg(kDialog);
    ASSERT_TRUE(dlg.Create(kDialog));
    EXPECT_EQ(dlg.GetIcon(TRUE), nullptr);
    // SetIcon returns the icon it replaces, so the first call for each size gives null. TRUE and
    // FALSE choose separate slots: setting 0x20 as the small icon neither returns nor disturbs
    // 0x10.
    EXPECT_EQ(dlg.SetIcon(fakeIcon(0x10), TRUE), nullptr);
    EXPECT_EQ(dlg.SetIcon(fakeIcon(0x20), FALSE), nullptr);
    EXPECT_EQ(dlg.SetIcon(fakeIcon(0x30), TRUE), fakeIcon(0x10));
    EXPECT_EQ(dlg.GetIcon(TRUE), fakeIcon(0x30));
    EXPECT_EQ(dlg.GetIcon(FALSE), fakeIcon(0x20));
    dlg.DestroyWindow();
}

// Logs each cursor question as the handler receives it, then answers TRUE for the client area and
// leaves other places to the base class.
class CursorDialog : public CDialog {
public:
    CursorDialog() : CDialog(kDialog) {}

protected:
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
        log().push_back("cursor " + std::to_string(wnd ? wnd->GetDlgCtrlID() : -1) + " hit " +
                        std::to_string(hitTest) + " msg " + std::to_string(message));
        return hitTest == HTCLIENT ? TRUE : CDialog::OnSetCursor(wnd, hitTest, message);
    }
    DECLARE_MESSAGE_MAP()
};

// OnSetCursor is connected to WM_SETCURSOR by this map entry; without it the message would not
// reach the handler.
BEGIN_MESSAGE_MAP(CursorDialog, CDialog)
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

TEST(CWndTest, SetCursorReachesItsHandlerWithTheWindowHitTestAndMouseMessage) {
    registerDialog(kDialog, {item("Button", kButton, BS_PUSHBUTTON, 5, 5, 30, 12)});
    CursorDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialog));
    log().clear();
    HWND button = ::GetDlgItem(dlg, kButton);
    // The low word of lParam is the hit test and the high word the mouse message. HTCLIENT is 1
    // and is answered by the handler itself; the hit test 0 below goes to the base class, which
    // gives FALSE.
    EXPECT_EQ(dlg.SendMessage(WM_SETCURSOR, (WPARAM)button, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              TRUE);
    EXPECT_EQ(dlg.SendMessage(WM_SETCURSOR, (WPARAM)button, MAKELPARAM(0, WM_LBUTTONDOWN)), FALSE);
    const std::vector<std::string> expected = {
        "cursor 31 hit 1 msg " + std::to_string(WM_MOUSEMOVE),
        "cursor 31 hit 0 msg " + std::to_string(WM_LBUTTONDOWN)};
    EXPECT_EQ(log(), expected);
    dlg.DestroyWindow();
}

} // namespace
