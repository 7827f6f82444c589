// Message maps: entries are found from the class to its bases, by message, by
// notification code and by control id range; unhandled messages reach the default.
#include <gtest/gtest.h>

#include "window_test_support.h"

using namespace wintest;

namespace {

constexpr UINT kDialog = 9601;
constexpr int kGrid = 30, kFirstTool = 40, kLastTool = 43;
// Messages from WM_APP upwards are free for an application's own use, so this one cannot collide
// with a system message.
constexpr UINT kPing = WM_APP + 1;

// A control class of another library, created from a dialog template: it tells its
// parent of clicks with WM_NOTIFY.
LRESULT gridProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_LBUTTONUP) {
        // The header can live on the stack because SendMessage returns only after the parent has
        // handled the notification. The parent's answer becomes the result of the button-up
        // message.
        NMHDR n;
        n.hwndFrom = h;
        n.idFrom = (UINT_PTR)GetDlgCtrlID(h);
        n.code = NM_CLICK;
        return SendMessage(GetParent(h), WM_NOTIFY, n.idFrom, (LPARAM)&n);
    }
    return DefWindowProc(h, msg, w, l);
}

class BaseDialog : public CDialog {
public:
    explicit BaseDialog(UINT id) : CDialog(id) {}

protected:
    void OnBaseTool() { log().push_back("base tool"); }
    DECLARE_MESSAGE_MAP()
};

// The last tool button is mapped here and not in the derived class, so a click on it is handled
// only if the search goes on into the base map.
BEGIN_MESSAGE_MAP(BaseDialog, CDialog)
ON_BN_CLICKED(kLastTool, OnBaseTool)
END_MESSAGE_MAP()

class MappedDialog : public BaseDialog {
public:
    MappedDialog() : BaseDialog(kDialog) {}
    LRESULT notifyResult = 0;

protected:
    void OnTool(UINT id) { log().push_back("tool " + std::to_string(id)); }
    void OnGridClick(NMHDR* n, LRESULT* result) {
        log().push_back("grid click " + std::to_string(n->idFrom));
        *result = 77;
    }
    LRESULT OnPing(WPARAM w, LPARAM l) { return (LRESULT)(w + l); }
    void OnSize(UINT type, int cx, int cy) {
        // The base class handles the message first, and the log entry is added after it.
        CDialog::OnSize(type, cx, cy);
        log().push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    HBRUSH OnCtlColor(CDC*, CWnd* wnd, UINT kind) {
        log().push_back("colour " + std::to_string(kind) + " of " +
                        std::to_string(wnd->GetDlgCtrlID()));
        // No brush is chosen here; the test checks only that the message arrives with the right
        // kind and control.
        return nullptr;
    }
    void OnGetMinMaxInfo(MINMAXINFO* info) {
        // This minimum is what the resize in the test runs into: a requested width of 100 becomes
        // 250, while a height of 400 is above 120 and stays.
        info->ptMinTrackSize.x = 250;
        info->ptMinTrackSize.y = 120;
    }
    DECLARE_MESSAGE_MAP()
};

// The command range stops one short of kLastTool: ids 40 to 42 reach OnTool, and 43 falls through
// to BaseDialog.
BEGIN_MESSAGE_MAP(MappedDialog, BaseDialog)
ON_COMMAND_RANGE(kFirstTool, kLastTool - 1, OnTool)
ON_NOTIFY(NM_CLICK, kGrid, OnGridClick)
ON_MESSAGE(kPing, OnPing)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST(MessageMapTest, EntriesAreFoundFromTheClassToItsBases) {
    WNDCLASS wc;
    wc.lpfnWndProc = gridProc;
    wc.lpszClassName = "QndTestGrid";
    // A window class stays registered for the whole process, so a repeated run of this test must
    // not register it again, which would fail.
    if (!GetClassInfo(nullptr, wc.lpszClassName, nullptr)) {
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    std::vector<win::DialogItemTemplate> items = {item("QndTestGrid", kGrid, 0, 5, 5, 100, 50)};
    // Four buttons, ids 40 to 43, are stacked 15 units apart, at y 5, 20, 35 and 50.
    for (int id = kFirstTool; id <= kLastTool; ++id)
        items.push_back(item("Button", (UINT)id, BS_PUSHBUTTON | WS_TABSTOP, 120,
                             (short)(5 + 15 * (id - kFirstTool)), 30, 12));
    registerDialog(kDialog, items, WS_POPUP | WS_CAPTION | WS_THICKFRAME);

    win::ScriptedUser user;
    MappedDialog dlg;
    user.onModal(kDialog, [&](win::ModalDriver& d) {
        // Creating the dialog can already send size and colour messages, so the log is emptied
        // before the steps that are checked.
        log().clear();
        d.click(kFirstTool + 1);
        d.click(kLastTool);
        d.click(kGrid);
        EXPECT_EQ(d.dialog()->SendMessage(kPing, 2, 3), 5);
        // The map turns the separate colour messages into one handler with a kind; for a button
        // the kind is CTLCOLOR_BTN, which is 3.
        d.dialog()->SendMessage(WM_CTLCOLORBTN, 0, (LPARAM)d.item(kFirstTool));
        d.resize(100, 400);
        // No entry in either map deals with Escape, so it reaches the default handling and ends
        // the dialog with IDCANCEL.
        d.key(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The logged size is that of the client area: 250 - 8 = 242 wide and 400 - 8 - 19 = 373 high,
    // after the frame and caption are taken off.
    std::vector<std::string> expected = {"tool 41", "base tool", "grid click 30", "colour 3 of 40",
                                         "size " + std::to_string(250 - 8) + "x" +
                                             std::to_string(400 - 8 - 19)};
    EXPECT_EQ(log(), expected);
    EXPECT_TRUE(user.unexpected().empty());
}

} // namespace
