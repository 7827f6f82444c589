// The window table: handles, the tree and z-order, destruction order and the life of
// a window's object, geometry, focus, and what notifications say of their sender.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <utility>

#include "window_test_support.h"

using namespace wintest;

namespace {

// Turns the messages under test into log lines and then passes every message on to DefWindowProc.
// An entry is written before the default handling, so it precedes the entries that handling
// causes. Windows appear by control id because handles differ from run to run.
LRESULT loggingProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_DESTROY)
        log().push_back("destroy " + std::to_string(GetDlgCtrlID(h)));
    if (msg == WM_NCDESTROY)
        log().push_back("ncdestroy " + std::to_string(GetDlgCtrlID(h)));
    if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS) {
        // For both focus messages wParam is the window on the other side: the one gaining the
        // focus for a kill, the one losing it for a set. It is null when there is none.
        std::string other = w ? std::to_string(GetDlgCtrlID((HWND)w)) : "none";
        log().push_back((msg == WM_SETFOCUS ? "setfocus " : "killfocus ") +
                        std::to_string(GetDlgCtrlID(h)) + " other " + other);
    }
    if (msg == WM_COMMAND)
        log().push_back("command " + std::to_string(LOWORD(w)));
    if (msg == WM_SIZE)
        log().push_back("size " + std::to_string(LOWORD(l)) + "x" + std::to_string(HIWORD(l)));
    return DefWindowProc(h, msg, w, l);
}

class WindowTableTest : public ::testing::Test {
protected:
    // A window class outlives the test that registers it and its name must be unique, so it is
    // registered only when GetClassInfo does not find it. The log is cleared last to drop the
    // entries from creating the window.
    void SetUp() override {
        WNDCLASS wc;
        wc.lpfnWndProc = loggingProc;
        wc.lpszClassName = "QndLogging";
        if (!GetClassInfo(nullptr, "QndLogging", nullptr)) {
            ASSERT_NE(RegisterClass(&wc), 0);
        }
        top = CreateWindowEx(0, "QndLogging", "top", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 50,
                             400, 300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(top, nullptr);
        log().clear();
    }
    // Destroying the top window takes its children along, so the tests need not clean up child
    // windows.
    void TearDown() override { DestroyWindow(top); }
    // The id also sets the left edge, 10 * id, which the geometry test relies on: id 2 lies at 20.
    // For a child window the menu argument carries the control id.
    HWND child(HWND parent, int id, DWORD style = WS_VISIBLE) {
        return CreateWindowEx(0, "QndLogging", "", WS_CHILD | style, 10 * id, 5, 30, 20, parent,
                              reinterpret_cast<HMENU>((UINT_PTR)id), nullptr, nullptr);
    }
    HWND top = nullptr;
};

TEST_F(WindowTableTest, RegisteringAndCreatingFailCleanly) {
    WNDCLASS wc;
    wc.lpfnWndProc = loggingProc;
    wc.lpszClassName = "qndlogging";
    EXPECT_EQ(RegisterClass(&wc), 0) << "class names ignore case and are unique";
    EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                             nullptr),
              nullptr);
    EXPECT_EQ(
        CreateWindowEx(0, "Edit", "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
        nullptr)
        << "a child needs a parent";
    char cls[32];
    // The returned length is that of the registered spelling, without the terminator.
    EXPECT_EQ(GetClassName(child(top, 1), cls, sizeof cls), 10);
    EXPECT_STREQ(cls, "QndLogging");
}

TEST_F(WindowTableTest, HandlesAreNeverReusedAndDieAtOnce) {
    // Compared at the end, so the test holds whatever other windows are alive.
    size_t before = win::liveWindowCount();
    HWND a = child(top, 1);
    DestroyWindow(a);
    // Same parent, id and class as the window just destroyed, which makes a reused handle most
    // likely to show.
    HWND b = child(top, 1);
    EXPECT_NE(a, b);
    EXPECT_FALSE(IsWindow(a));
    // Calls on a dead handle return 0 or FALSE and do not reach the new window that has the same
    // id.
    EXPECT_EQ(SendMessage(a, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_FALSE(SetWindowText(a, "x"));
    EXPECT_EQ(GetDlgItem(top, 1), b);
    DestroyWindow(b);
    EXPECT_EQ(win::liveWindowCount(), before);
}

TEST_F(WindowTableTest, TreeAndZOrderFollowCreation) {
    // The tree is top with 1, 2 and 3, and 4 inside 2. Siblings are listed in the order they were
    // created, the first one at the front.
    HWND a = child(top, 1), b = child(top, 2), c = child(top, 3), inner = child(b, 4);
    EXPECT_EQ(GetWindow(top, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetParent(inner), b);
    EXPECT_TRUE(IsChild(top, inner));
    EXPECT_FALSE(IsChild(a, inner));
    EXPECT_EQ(GetDlgItem(top, 4), nullptr) << "only direct children";
    EXPECT_EQ(GetDlgCtrlID(inner), 4);
    // The order becomes c, a, b.
    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(top, GW_CHILD), c);
    // A window given as the second argument is the one to be placed behind, so the order returns
    // to a, b, c.
    SetWindowPos(c, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
}

TEST_F(WindowTableTest, DestroyTellsParentsFirstAndFreesChildrenFirst) {
    // The tree is 1 with children 2 and 4, and 3 inside 2. WM_DESTROY runs from the top down, 1 2
    // 3 4, and WM_NCDESTROY from the leaves up: 3 before 2, then 4, and 1 last.
    HWND a = child(top, 1);
    HWND b = child(a, 2);
    child(b, 3);
    child(a, 4);
    log().clear();
    DestroyWindow(a);
    EXPECT_EQ(log(), (std::vector<std::string>{"destroy 1", "destroy 2", "destroy 3", "destroy 4",
                                               "ncdestroy 3", "ncdestroy 2", "ncdestroy 4",
                                               "ncdestroy 1"}));
    EXPECT_FALSE(IsWindow(b));
}

// A child that takes a sibling down with it when it is told of its end.
HWND gTakenAlong = nullptr;
LRESULT takingAlongProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    // The global is cleared before the nested DestroyWindow runs, so a further WM_DESTROY arriving
    // meanwhile finds null and does not destroy the sibling twice.
    if (msg == WM_DESTROY && gTakenAlong)
        DestroyWindow(std::exchange(gTakenAlong, nullptr));
    return loggingProc(h, msg, w, l);
}

TEST_F(WindowTableTest, AChildMayDestroyASiblingWhileThePartyEnds) {
    WNDCLASS wc;
    wc.lpfnWndProc = takingAlongProc;
    wc.lpszClassName = "QndTakingAlong";
    if (!GetClassInfo(nullptr, wc.lpszClassName, nullptr)) {
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    // The tree is 1 with children 2, 3 and 4, and 5 inside 4. Window 2 destroys 4 on its own
    // WM_DESTROY before logging, so the whole end of 4 and 5 comes ahead of "destroy 2". The outer
    // destruction must then go on to 3 and not visit 4 again.
    HWND a = child(top, 1);
    CreateWindowEx(0, "QndTakingAlong", "", WS_CHILD, 0, 0, 5, 5, a, reinterpret_cast<HMENU>(2),
                   nullptr, nullptr);
    child(a, 3);
    // Set only now, once the sibling exists; the procedure of window 2 does nothing extra while
    // this is null.
    gTakenAlong = child(a, 4);
    child(gTakenAlong, 5);
    log().clear();
    DestroyWindow(a);
    EXPECT_EQ(log(), (std::vector<std::string>{"destroy 1", "destroy 4", "destroy 5", "ncdestroy 5",
                                               "ncdestroy 4", "destroy 2", "destroy 3",
                                               "ncdestroy 2", "ncdestroy 3", "ncdestroy 1"}));
    EXPECT_EQ(GetWindow(top, GW_CHILD), nullptr);
}

// An object that destroys its window from one of its own handlers and deletes
// itself when told of the window's end; it keeps working after DestroyWindow.
class SelfDestroying : public CWnd {
public:
    // Points to a flag owned by the test, as a member could not be read once the object is
    // deleted.
    bool* deleted;
    int afterDestroy = 0;
    bool windowGoneInside = false;
    explicit SelfDestroying(bool* d) : deleted(d) {}
    ~SelfDestroying() override { *deleted = true; }
    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
        if (msg == WM_USER) {
            // Kept in a local because m_hWnd no longer names the window after DestroyWindow.
            HWND h = m_hWnd;
            DestroyWindow();
            windowGoneInside = !IsWindow(h);
            EXPECT_FALSE(*deleted) << "the object outlives its handler";
            // Writing to a member here needs the object to be alive. If PostNcDestroy ran inside
            // DestroyWindow, this would touch freed memory.
            ++afterDestroy;
            return 7;
        }
        return CWnd::WindowProc(msg, w, l);
    }
    // Deleting itself means the object has to be created with new, and that nobody may use the
    // pointer once the outermost handler has returned.
    void PostNcDestroy() override { delete this; }
};

TEST_F(WindowTableTest, AWindowDestroyedInItsOwnHandlerIsFreedAfterTheHandler) {
    bool deleted = false;
    auto* obj = new SelfDestroying(&deleted);
    ASSERT_TRUE(obj->CreateEx(0, "QndLogging", "", WS_CHILD, CRect(0, 0, 10, 10),
                              CWnd::FromHandle(top), 5));
    // Copied while the object is valid; after the WM_USER message only the handle may be used, not
    // obj.
    HWND h = obj->m_hWnd;
    EXPECT_EQ(CWnd::FromHandlePermanent(h), obj);
    // The 7 comes from the end of the handler, so the handler ran to completion after destroying
    // its window. Only then is the object deleted.
    EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 7);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(CWnd::FromHandle(h), nullptr);
}

TEST_F(WindowTableTest, GeometryKeepsChildrenInClientCoordinates) {
    RECT client;
    GetClientRect(top, &client);
    // The frame takes 3 on each side and the caption 19, so the client area is 394 by 275.
    EXPECT_EQ(client.right, 400 - 2 * 3);
    EXPECT_EQ(client.bottom, 300 - 2 * 3 - 19) << "frame and caption of the fixed metrics";
    HWND a = child(top, 2);
    RECT r;
    GetWindowRect(a, &r);
    // Screen position is the parent's origin plus frame plus the child's own offset: 100 + 3 + 20
    // = 123 across and 50 + 3 + 19 + 5 = 77 down.
    EXPECT_EQ(r.left, 100 + 3 + 20);
    EXPECT_EQ(r.top, 50 + 3 + 19 + 5);
    POINT p = {r.left, r.top};
    ScreenToClient(top, &p);
    EXPECT_EQ(p.x, 20);
    EXPECT_EQ(p.y, 5);
    ClientToScreen(top, &p);
    EXPECT_EQ(p.x, r.left);
    log().clear();
    // The first call changes the size from 30x20 to 50x40 and is logged; the second only moves the
    // window.
    MoveWindow(a, 1, 2, 50, 40, TRUE);
    MoveWindow(a, 5, 5, 50, 40, TRUE);
    EXPECT_EQ(log(), std::vector<std::string>{"size 50x40"})
        << "WM_SIZE only when the size changes";
}

TEST_F(WindowTableTest, ADeferredBatchMovesTogetherOrNotAtAll) {
    HWND a = child(top, 1), b = child(top, 2), gone = child(top, 3);
    HDWP batch = BeginDeferWindowPos(2);
    // The returned handle replaces the old one at each step, since DeferWindowPos may hand back a
    // different batch or null.
    batch = DeferWindowPos(batch, a, nullptr, 0, 0, 11, 11, SWP_NOZORDER);
    batch = DeferWindowPos(batch, b, nullptr, 0, 0, 22, 22, SWP_NOZORDER);
    EXPECT_TRUE(EndDeferWindowPos(batch));
    RECT r;
    GetClientRect(b, &r);
    EXPECT_EQ(r.right, 22);

    batch = BeginDeferWindowPos(2);
    batch = DeferWindowPos(batch, a, nullptr, 0, 0, 33, 33, SWP_NOZORDER);
    batch = DeferWindowPos(batch, gone, nullptr, 0, 0, 33, 33, SWP_NOZORDER);
    // The window dies after it was accepted into the batch, so the failure can be noticed only in
    // EndDeferWindowPos. By then a is waiting with 33 and must keep its 11.
    DestroyWindow(gone);
    EXPECT_FALSE(EndDeferWindowPos(batch));
    GetClientRect(a, &r);
    EXPECT_EQ(r.right, 11) << "no window of a failed batch moves";
    DestroyWindow(gone);
    // A window that is already dead is refused when it is added, and the batch handle comes back
    // null.
    EXPECT_EQ(DeferWindowPos(BeginDeferWindowPos(1), gone, nullptr, 0, 0, 1, 1, 0), nullptr);
}

TEST_F(WindowTableTest, FocusMovesWithKillBeforeSetAndSkipsDisabledWindows) {
    HWND a = child(top, 1), b = child(top, 2), off = child(top, 3, WS_VISIBLE | WS_DISABLED);
    SetFocus(a);
    log().clear();
    // SetFocus returns the window that had the focus before. The loser is told first, and each
    // message names the other window.
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(log(), (std::vector<std::string>{"killfocus 1 other 2", "setfocus 2 other 1"}));
    log().clear();
    // Refusing a disabled window changes nothing: null is returned, b keeps the focus and no
    // message is sent.
    EXPECT_EQ(SetFocus(off), nullptr);
    EXPECT_EQ(GetFocus(), b);
    EXPECT_TRUE(log().empty());
    // The child a has no disabled style of its own, but counts as disabled while its parent is.
    EnableWindow(top, FALSE);
    EXPECT_EQ(GetFocus(), nullptr) << "disabling a window takes the focus from its subtree";
    EXPECT_EQ(log(), (std::vector<std::string>{"killfocus 2 other none"}));
    EXPECT_FALSE(IsWindowEnabled(a));
    EXPECT_EQ(SetFocus(a), nullptr);
    EnableWindow(top, TRUE);
    EXPECT_TRUE(IsWindowEnabled(a));
    // Enabling the parent leaves a child's own WS_DISABLED in place.
    EXPECT_FALSE(IsWindowEnabled(off));
}

// Wherever the focus sits in the party being destroyed, its window hears of the loss
// (with no successor) before any window of the party is told of its end.
TEST_F(WindowTableTest, DestroyingTheFocusedPartyTakesTheFocusFirst) {
    struct Case {
        int focusedId; // 1 the destroyed window, 2 its child, 3 a grandchild
        const char* expectedKill;
    };
    for (const Case& c : {Case{1, "killfocus 1 other none"}, Case{2, "killfocus 2 other none"},
                          Case{3, "killfocus 3 other none"}}) {
        SCOPED_TRACE(c.focusedId);
        // A new chain of three nested windows for each round, as the previous one has been
        // destroyed.
        HWND a = child(top, 1);
        HWND b = child(a, 2);
        HWND g = child(b, 3);
        HWND focused = c.focusedId == 1 ? a : c.focusedId == 2 ? b : g;
        SetFocus(focused);
        log().clear();
        DestroyWindow(a);
        // The first entry varies with the focused window, the rest do not: the focus is taken
        // once, ahead of the first WM_DESTROY.
        EXPECT_EQ(log(),
                  (std::vector<std::string>{c.expectedKill, "destroy 1", "destroy 2", "destroy 3",
                                            "ncdestroy 3", "ncdestroy 2", "ncdestroy 1"}));
        EXPECT_EQ(GetFocus(), nullptr);
    }
}

TEST_F(WindowTableTest, DestroyingASiblingOfTheFocusLeavesTheFocusAlone) {
    HWND a = child(top, 1), b = child(top, 2);
    SetFocus(b);
    log().clear();
    DestroyWindow(a);
    // No focus entry may appear, since b lies outside the party being destroyed.
    EXPECT_EQ(log(), (std::vector<std::string>{"destroy 1", "ncdestroy 1"}));
    EXPECT_EQ(GetFocus(), b);
}

// A parent that commits its edit's text when the edit loses the focus, as a form
// does; destroying the parent must not lose what was typed.
std::string gCommitted;
LRESULT committingProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    // The high word of wParam is the notification code and lParam the edit's handle. The text can
    // be read here because the edit still exists when it reports the loss of focus.
    if (msg == WM_COMMAND && HIWORD(w) == EN_KILLFOCUS) {
        char text[32] = "";
        GetWindowText((HWND)l, text, sizeof text);
        gCommitted = text;
        // Logged before loggingProc sees the same message, so "commit" stands ahead of its
        // "command" entry.
        log().push_back("commit " + gCommitted);
    }
    return loggingProc(h, msg, w, l);
}

TEST_F(WindowTableTest, AnEditCommitsOnKillFocusBeforeItsParentEnds) {
    WNDCLASS wc;
    wc.lpfnWndProc = committingProc;
    wc.lpszClassName = "QndCommitting";
    if (!GetClassInfo(nullptr, wc.lpszClassName, nullptr)) {
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    HWND form = CreateWindowEx(0, "QndCommitting", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 50, top,
                               reinterpret_cast<HMENU>(1), nullptr, nullptr);
    HWND edit = CreateWindowEx(0, "Edit", "typed", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, form,
                               reinterpret_cast<HMENU>(2), nullptr, nullptr);
    SetFocus(edit);
    // Cleared after the focus is set, so a text found later can come only from the destruction.
    gCommitted.clear();
    log().clear();
    // The edit is focused, so destroying its parent takes the focus from it first. It then sends
    // EN_KILLFOCUS to a parent that is still whole.
    DestroyWindow(form);
    EXPECT_EQ(gCommitted, "typed");
    // Stops here if entries are missing, because the next lines index the log directly.
    ASSERT_GE(log().size(), 3u);
    EXPECT_EQ(log()[0], "commit typed");
    EXPECT_EQ(log()[1], "command 2");
    EXPECT_EQ(log()[2], "destroy 1");
}

// A window that ends itself when it loses the focus; destroying it from outside
// then finds it already gone and does no second round of messages.
LRESULT endsOnKillFocusProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    // Logs before ending the window, so "killfocus 5" precedes "destroy 5". The result is saved
    // because the window is gone by the time it is returned.
    LRESULT r = loggingProc(h, msg, w, l);
    if (msg == WM_KILLFOCUS)
        DestroyWindow(h);
    return r;
}

TEST_F(WindowTableTest, AWindowThatEndsItselfOnKillFocusIsDestroyedOnce) {
    WNDCLASS wc;
    wc.lpfnWndProc = endsOnKillFocusProc;
    wc.lpszClassName = "QndEndsOnKillFocus";
    if (!GetClassInfo(nullptr, wc.lpszClassName, nullptr)) {
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    HWND w = CreateWindowEx(0, "QndEndsOnKillFocus", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top,
                            reinterpret_cast<HMENU>(5), nullptr, nullptr);
    SetFocus(w);
    log().clear();
    // The outer call takes the focus, and the kill-focus handler destroys the window in a nested
    // call. The outer call still reports success but sends no second "destroy" or "ncdestroy".
    EXPECT_TRUE(DestroyWindow(w));
    EXPECT_EQ(log(),
              (std::vector<std::string>{"killfocus 5 other none", "destroy 5", "ncdestroy 5"}));
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(GetFocus(), nullptr);
}

// The LONG forms cannot carry an address: they refuse the values that are addresses,
// so a truncated procedure is never installed; the Ptr forms and the other values work.
TEST_F(WindowTableTest, TheLongFormsRefuseValuesThatAreAddresses) {
    HWND a = child(top, 1);
    // An empty dialog is enough: it is needed only as a window for which DWLP_DLGPROC holds a
    // dialog procedure.
    registerDialog(9162, {});
    CDialog dialog(9162);
    ASSERT_TRUE(dialog.Create(9162));
    HWND d = dialog.m_hWnd;
    struct Case {
        HWND window;
        int index;
    } refused[] = {{a, GWLP_WNDPROC}, {a, GWLP_HINSTANCE}, {a, GWL_HWNDPARENT}, {d, DWLP_DLGPROC}};
    for (const Case& c : refused) {
        // Read through the Ptr form, which can hold the full value, to prove that the refused
        // write left it unchanged.
        LONG_PTR before = GetWindowLongPtr(c.window, c.index);
        EXPECT_EQ(GetWindowLong(c.window, c.index), 0) << c.index;
        EXPECT_EQ(SetWindowLong(c.window, c.index, 0x1234), 0) << c.index;
        EXPECT_EQ(GetWindowLongPtr(c.window, c.index), before) << c.index;
    }
    EXPECT_EQ(GetParent(a), top);
    log().clear();
    // The log entry can come only from loggingProc, so the attempt to write GWLP_WNDPROC did not
    // replace it.
    SendMessage(a, WM_COMMAND, 5, 0);
    EXPECT_EQ(log(), std::vector<std::string>{"command 5"}) << "the procedure is still in place";

    // SetWindowLong returns the previous value: the id 1 given at creation, and 0 for user data
    // not yet set.
    EXPECT_EQ(SetWindowLong(a, GWL_ID, 7), 1);
    EXPECT_EQ(GetDlgCtrlID(a), 7);
    EXPECT_EQ(SetWindowLong(a, GWL_USERDATA, 42), 0);
    EXPECT_EQ(GetWindowLong(a, GWL_USERDATA), 42);
    // The index refused for the dialog above is accepted here, so the refusal depends on the kind
    // of window and not on the index alone.
    EXPECT_EQ(SetWindowLong(a, DWLP_DLGPROC, 9), 0) << "no dialog: an ordinary value";
    EXPECT_EQ(GetWindowLong(a, DWLP_DLGPROC), 9);
    dialog.DestroyWindow();
}

// Texts are Windows-1252 bytes: every byte but the terminating zero passes through a
// window's text unchanged, whatever the class keeps it in.
TEST_F(WindowTableTest, WindowTextsKeepEveryByte) {
    // Holds the bytes 1 to 255, which makes 255 characters; a zero would end the string.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += (char)b;
    // Covers a class registered by the tests and three control classes, since a control may store
    // its text in its own way.
    for (const char* cls : {"QndLogging", "Static", "Edit", "Button"}) {
        HWND w = CreateWindowEx(0, cls, "", WS_CHILD, 0, 0, 10, 10, top, reinterpret_cast<HMENU>(1),
                                nullptr, nullptr);
        ASSERT_TRUE(SetWindowText(w, all.c_str())) << cls;
        EXPECT_EQ(GetWindowTextLength(w), 255) << cls;
        // Larger than the 255 bytes and the terminator, so a short result would not be due to the
        // buffer.
        char back[300];
        EXPECT_EQ(GetWindowText(w, back, sizeof back), 255) << cls;
        EXPECT_EQ(std::string(back), all) << cls;
        DestroyWindow(w);
    }
}

TEST_F(WindowTableTest, VisibilityNeedsEveryParentVisible) {
    HWND a = child(top, 1);
    EXPECT_TRUE(IsWindowVisible(a));
    // ShowWindow returns whether the window was visible before: TRUE when hiding, FALSE when
    // showing it again.
    EXPECT_TRUE(ShowWindow(top, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(a));
    // Hiding the parent leaves the child's own style bit set, which is why the child reappears
    // with the parent.
    EXPECT_TRUE(GetWindowLong(a, GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(ShowWindow(top, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(a));
}

TEST_F(WindowTableTest, KeysInAWindowThatIsNoDialogReachTheirControl) {
    HWND edit = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 50, 20, top,
                               reinterpret_cast<HMENU>(7), nullptr, nullptr);
    SetFocus(edit);
    log().clear();
    // A letter, Enter and Tab: a dialog would treat the last two as OK and a focus change. Here
    // they go to the edit, whose text stays "a".
    for (WPARAM key : {(WPARAM)'A', (WPARAM)VK_RETURN, (WPARAM)VK_TAB}) {
        MSG m;
        m.hwnd = edit;
        m.message = WM_KEYDOWN;
        m.wParam = key;
        win::processInput(m);
        win::pumpMessages();
    }
    char text[8];
    GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, "a");
    // IDOK is 1, so "command 1" would be the sign of an OK. The edit's own notifications are
    // logged as "command 7".
    for (const std::string& e : log())
        EXPECT_EQ(e.find("command 1"), std::string::npos) << "no dialog manager, so Enter is no OK";
    EXPECT_EQ(GetFocus(), edit);
}

} // namespace

namespace {

constexpr UINT kNotifying = 9161;
constexpr int kButton = 20, kEdit = 21, kCombo = 22, kTabs = 23;

// Records what a notification says about the control that sent it.
class SenderDialog : public CDialog {
public:
    SenderDialog() : CDialog(kNotifying) {}
    // One notification as the dialog received it. The defaulted comparison covers all three
    // fields, and the stream operator lets a failed expectation print readable values.
    struct Sent {
        int id;
        UINT code;
        HWND from;
        bool operator==(const Sent&) const = default;
        friend std::ostream& operator<<(std::ostream& o, const Sent& s) {
            return o << s.id << " code " << s.code << " from " << s.from;
        }
    };
    std::vector<Sent> sent;
    // Recorded before the base class handles the message, so the order is that of arrival. The id
    // and code are the two halves of wParam, and lParam is the sending control.
    BOOL OnCommand(WPARAM w, LPARAM l) override {
        sent.push_back({LOWORD(w), HIWORD(w), (HWND)l});
        return CDialog::OnCommand(w, l);
    }
    // Here the same facts come from the NMHDR structure, and the id in wParam must agree with the
    // one inside it.
    BOOL OnNotify(WPARAM w, LPARAM l, LRESULT* result) override {
        const NMHDR* n = reinterpret_cast<const NMHDR*>(l);
        EXPECT_EQ(w, n->idFrom);
        sent.push_back({(int)n->idFrom, n->code, n->hwndFrom});
        return CDialog::OnNotify(w, l, result);
    }
};

TEST(Notifications, NameTheControlByIdAndHandle) {
    registerDialog(kNotifying, {item("Button", kButton, BS_PUSHBUTTON | WS_TABSTOP, 5, 5, 40, 14),
                                item("Edit", kEdit, WS_TABSTOP, 5, 25, 40, 12),
                                item("ComboBox", kCombo, CBS_DROPDOWN | WS_TABSTOP, 5, 45, 60, 40),
                                item(WC_TABCONTROL, kTabs, WS_TABSTOP, 80, 5, 100, 60)});
    win::ScriptedUser user;
    SenderDialog dlg;
    // Filled while the dialog is open, because the comparison takes place after DoModal, when the
    // controls can no longer be looked up.
    std::map<int, HWND> handles;
    user.onModal(kNotifying, [&](win::ModalDriver& d) {
        for (int id : {kButton, kEdit, kCombo, kTabs})
            handles[id] = d.item(id);
        // Gives the combo box and the tab control entries for the script to choose from.
        static_cast<CComboBox*>(d.dialog()->GetDlgItem(kCombo))->AddString("Beam");
        static_cast<CTabCtrl*>(d.dialog()->GetDlgItem(kTabs))->InsertItem(0, "One");
        static_cast<CTabCtrl*>(d.dialog()->GetDlgItem(kTabs))->InsertItem(1, "Two");
        // A first round brings the controls into a known state and is then cleared. It ends on tab
        // 1, so choosing tab 0 in the second round is a real change.
        d.click(kButton);
        d.type(kEdit, "x");
        d.type(kCombo, "y");
        d.select(kCombo, 0);
        d.select(kTabs, 1);
        dlg.sent.clear();
        d.click(kButton);
        d.type(kEdit, "z");
        d.select(kCombo, 0);
        d.select(kTabs, 0);
        d.key(VK_ESCAPE);
    });
    dlg.DoModal();
    using S = SenderDialog::Sent;
    // The focus moves from the button to the edit, the combo box and the tabs, so set and kill
    // codes frame the edit's and the combo box's own notifications. The last entry has no handle:
    // Escape sends IDCANCEL although the dialog has no such button.
    std::vector<S> expected = {
        {kButton, BN_CLICKED, handles[kButton]},  {kEdit, EN_SETFOCUS, handles[kEdit]},
        {kEdit, EN_UPDATE, handles[kEdit]},       {kEdit, EN_CHANGE, handles[kEdit]},
        {kEdit, EN_KILLFOCUS, handles[kEdit]},    {kCombo, CBN_SETFOCUS, handles[kCombo]},
        {kCombo, CBN_SELCHANGE, handles[kCombo]}, {kCombo, CBN_KILLFOCUS, handles[kCombo]},
        {kTabs, TCN_SELCHANGING, handles[kTabs]}, {kTabs, TCN_SELCHANGE, handles[kTabs]},
        {IDCANCEL, BN_CLICKED, nullptr},
    };
    EXPECT_EQ(dlg.sent, expected);
}

} // namespace
