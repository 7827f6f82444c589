// The loop's road for keys: PreTranslateMessage from the focused window up through
// each parent to the dialog, stopping at the first that takes the key; and the key
// state that GetKeyState reports while and after the scripted user presses a key.
#include <gtest/gtest.h>

#include "window_test_support.h"

using namespace wintest;

namespace {

constexpr UINT kDialog = 9151;
constexpr int kPage = 10, kEdit = 11;

// A window object that logs the keys it is offered and takes them when told to.
class KeyWatcher : public CWnd {
public:
    // The name is copied, but eater is kept by reference, so the string passed in must outlive the
    // watcher.
    KeyWatcher(const char* name, const std::string& eater) : name_(name), eater_(eater) {}
    BOOL PreTranslateMessage(MSG* msg) override {
        // Other messages pass unlogged, so the log holds one entry for each key-down this window
        // is offered, with no extra entry for a key-up or a character.
        if (msg->message != WM_KEYDOWN)
            return FALSE;
        log().push_back(name_);
        // TRUE means the key is taken: the walk ends here and the parents are not asked.
        return eater_ == name_;
    }

private:
    std::string name_;
    const std::string& eater_;
};

// Dialog > page (a child window) > edit, every level watching the keys.
class WatchedDialog : public CDialog {
public:
    explicit WatchedDialog(std::string eater) : CDialog(kDialog), eater(std::move(eater)) {}
    // Declared ahead of the two watchers because members are initialised in declaration order and
    // both watchers bind a reference to this string.
    std::string eater;
    KeyWatcher page{"page", eater}, edit{"edit", eater};
    struct Seen {
        bool shift, control, key;
    };
    std::vector<Seen> seen;

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        page.CreateEx(0, "Static", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 60), this, kPage);
        HWND e =
            CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 5, 60, 20,
                           page.m_hWnd, reinterpret_cast<HMENU>((UINT_PTR)kEdit), nullptr, nullptr);
        // Subclassing ties the plain edit window to the C++ object. Without it the loop would find
        // no KeyWatcher for the focused window, and "edit" would be missing from the log.
        edit.SubclassWindow(e);
        ::SetFocus(e);
        // FALSE tells the dialog manager that the focus has been set already. With TRUE it would
        // move the focus to the first tab stop, and the walk would no longer start at the edit.
        return FALSE;
    }
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN) {
            log().push_back("dialog");
            // The states are read while the message is being handled, as a key press is over by
            // the time the script continues. GetKeyState sets the high bit for a key that is down,
            // which makes the result negative.
            seen.push_back({GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0,
                            GetKeyState((int)msg->wParam) < 0});
            if (eater == "dialog")
                return TRUE;
        }
        // The base class gives the key to the dialog manager, where Escape becomes IDCANCEL.
        // Returning TRUE above is therefore what keeps the dialog open in the "dialog" case.
        return CDialog::PreTranslateMessage(msg);
    }
};

TEST(MessageLoopTest, KeysArePreTranslatedFromTheFocusedWindowUpToTheDialog) {
    registerDialog(kDialog, {item("Button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 120, 5, 40, 14)});
    struct Case {
        const char* eater; // the level that takes Escape, "" for none
        std::vector<std::string> offered;
        bool staysOpen;
    } cases[] = {
        {"", {"edit", "page", "dialog"}, false},
        {"edit", {"edit"}, true},
        {"page", {"edit", "page"}, true},
        {"dialog", {"edit", "page", "dialog"}, true},
    };
    for (const Case& c : cases) {
        win::ScriptedUser user;
        WatchedDialog dlg(c.eater);
        bool open = false;
        user.onModal(kDialog, [&](win::ModalDriver& d) {
            log().clear();
            d.key(VK_ESCAPE);
            open = d.isOpen();
            // When a level took Escape the dialog is still running and needs the click to end.
            // With no eater Escape has closed it already. DoModal returns IDCANCEL either way, so
            // only the open flag tells the two apart.
            if (open)
                d.click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.eater;
        EXPECT_EQ(log(), c.offered) << c.eater;
        EXPECT_EQ(open, c.staysOpen) << c.eater << ": Escape reached the dialog manager";
        EXPECT_TRUE(user.unexpected().empty()) << c.eater;
    }
}

TEST(MessageLoopTest, GetKeyStateFollowsTheScriptedKeys) {
    registerDialog(kDialog, {item("Button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 120, 5, 40, 14)});
    struct Case {
        UINT key;
        bool shift, control;
    } cases[] = {
        {'A', false, false},     {'A', true, false},       {VK_F8, false, true},
        {VK_DELETE, true, true}, {VK_SHIFT, false, false},
    };
    for (const Case& c : cases) {
        win::ScriptedUser user;
        WatchedDialog dlg("");
        user.onModal(kDialog, [&](win::ModalDriver& d) {
            d.key(c.key, c.shift, c.control);
            for (int vk : {VK_SHIFT, VK_CONTROL, (int)c.key})
                EXPECT_GE(GetKeyState(vk), 0) << "key " << vk << " is up again after " << c.key;
            d.click(IDCANCEL);
        });
        dlg.DoModal();
        // Held modifiers do not show up as key-downs of their own: Delete with Shift and Control
        // still gives a single entry.
        ASSERT_EQ(dlg.seen.size(), 1u) << c.key;
        // In the last case Shift is itself the key pressed, so it reads as down although the shift
        // flag is false.
        EXPECT_EQ(dlg.seen[0].shift, c.shift || c.key == VK_SHIFT) << c.key;
        EXPECT_EQ(dlg.seen[0].control, c.control) << c.key;
        EXPECT_TRUE(dlg.seen[0].key) << c.key << " is down while it is handled";
    }

    // The low bit toggles with every press, as Caps Lock does.
    win::ScriptedUser user;
    WatchedDialog dlg("");
    std::vector<int> toggled;
    user.onModal(kDialog, [&](win::ModalDriver& d) {
        // Reading before each of three presses and once after the last gives four values. Only
        // neighbours are compared, so the state Caps Lock starts in does not matter.
        for (int i = 0; i < 3; ++i) {
            toggled.push_back(GetKeyState(VK_CAPITAL) & 1);
            d.key(VK_CAPITAL);
        }
        toggled.push_back(GetKeyState(VK_CAPITAL) & 1);
        d.click(IDCANCEL);
    });
    dlg.DoModal();
    ASSERT_EQ(toggled.size(), 4u);
    for (size_t i = 1; i < toggled.size(); ++i)
        EXPECT_NE(toggled[i], toggled[i - 1]) << "press " << i;
}

} // namespace
