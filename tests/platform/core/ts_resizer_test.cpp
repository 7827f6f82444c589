/*
 * Builds a small live dialog from an in-memory template, registers some of its controls with the
 * resizer, grows the window and compares positions before and after. Positions are read in client
 * coordinates, so a shift of the whole dialog would not look like a moved control.
 */
#include "core/ts_resizer.h"

#include "win/afxwin.h"
#include "win/resources.h"
#include "win/styles.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kDlg = 9893;

CRect placeOf(CWnd& dlg, int id) {
    CRect r;
    dlg.GetDlgItem(id)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    return r;
}

TEST(TsResizer, StretchMovesFollowersAndKeepsTheOthersHidingGoesByName) {
    win::DialogTemplate t;
    t.id = kDlg;
    t.cx = 100;
    t.cy = 100;
    t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    t.items = {{1, "Button", "", 5, 70, 40, 14, WS_CHILD | WS_VISIBLE},
               {2, "Static", "", 5, 20, 40, 8, WS_CHILD | WS_VISIBLE},
               {3, "Static", "", 5, 40, 40, 8, WS_CHILD | WS_VISIBLE}};
    win::registerDialogTemplate(nullptr, t);
    CDialog dlg(kDlg);
    ASSERT_TRUE(dlg.Create(kDlg));
    TsResizer resizer;
    resizer.init(&dlg);
    EXPECT_TRUE(resizer.add(1, TsResizer::kFollowBottom));
    EXPECT_TRUE(resizer.add(2, TsResizer::kFollowTop, "Morphed"));
    // The template holds ids 1 to 3 only, so adding 77 has to fail.
    EXPECT_FALSE(resizer.add(77, TsResizer::kFollowTop));
    const CRect button = placeOf(dlg, 1);
    const CRect label = placeOf(dlg, 2);
    CRect window;
    dlg.GetWindowRect(&window);
    ASSERT_TRUE(resizer.stretchWindow(0, 65));
    CRect grown;
    dlg.GetWindowRect(&grown);
    EXPECT_EQ(grown.Height(), window.Height() + 65);
    EXPECT_EQ(placeOf(dlg, 1),
              CRect(button.left, button.top + 65, button.right, button.bottom + 65));
    EXPECT_EQ(placeOf(dlg, 2), label);
    // Control 2 was added as "Morphed" and is matched here in lower case. Control 3 was never
    // added, so the count is 1 and it stays visible.
    EXPECT_EQ(resizer.hideCtrlsWithName("morphed"), 1);
    EXPECT_FALSE(dlg.GetDlgItem(2)->IsWindowVisible());
    EXPECT_TRUE(dlg.GetDlgItem(3)->IsWindowVisible());
    dlg.DestroyWindow();
}

} // namespace
