// The owner dialog of a page: the nearest top-level dialog among its parents.
#include "core/dlg_owner.h"

#include "win/resources.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kHostId = 7101, kPageId = 7102;

// Registers a popup host, which is a top-level dialog, and a child page that needs a parent.
// Create finds both by id, so this must run first.
void registerTemplates() {
    win::DialogTemplate host;
    host.id = kHostId;
    host.cx = 200;
    host.cy = 120;
    host.style = WS_POPUP | WS_CAPTION;
    win::DialogItemTemplate frame;
    // The control that the test fetches with GetDlgItem(50) to be the page's parent.
    frame.id = 50;
    frame.className = "Static";
    frame.style = WS_CHILD | WS_VISIBLE;
    frame.cx = frame.cy = 100;
    host.items.push_back(frame);
    win::registerDialogTemplate(nullptr, host);
    win::DialogTemplate page;
    page.id = kPageId;
    page.cx = 80;
    page.cy = 60;
    page.style = WS_CHILD | DS_CONTROL;
    win::registerDialogTemplate(nullptr, page);
}

TEST(DlgOwner, TheNearestTopLevelDialogAmongTheParents) {
    registerTemplates();
    CDialog host, page, inner, ownedPopup;
    ASSERT_TRUE(host.Create(kHostId));
    // A page inside a control of the host, and a page inside that page.
    ASSERT_TRUE(page.Create(kPageId, host.GetDlgItem(50)));
    ASSERT_TRUE(inner.Create(kPageId, &page));
    // A popup given a parent window is owned by it and is no child of it. Win32's GetParent
    // returns the owner for such a window, so this case checks that ownership is not taken for
    // parenthood.
    ASSERT_TRUE(ownedPopup.Create(kHostId, &host));
    // A top-level window that is no dialog, so the label's chain of parents ends without finding
    // one.
    HWND plain =
        CreateWindowEx(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    CWnd* label = CWnd::FromHandle(
        CreateWindowEx(0, "Static", "", WS_CHILD, 0, 0, 5, 5, plain, nullptr, nullptr, nullptr));

    const struct {
        const char* what;
        CWnd* window;
        CDialog* owner;
    } cases[] = {
        {"page", &page, &host},
        {"page in a page", &inner, &host},
        {"the host itself", &host, nullptr},
        {"a popup owned by the host", &ownedPopup, nullptr},
        {"a child of a window that is no dialog", label, nullptr},
        {"no window", nullptr, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getDlgOwner(c.window), c.owner) << c.what;

    DestroyWindow(plain);
    // Destroyed from the inside out, because destroying the host first would take its pages and
    // the owned popup with it.
    inner.DestroyWindow();
    EXPECT_EQ(getDlgOwner(&inner), nullptr) << "a destroyed page";
    ownedPopup.DestroyWindow();
    page.DestroyWindow();
    host.DestroyWindow();
}

} // namespace
