// The layout manager: anchored and scaled children of a resized dialog, toolbars left
// alone, children destroyed since attach, and a dialog recorded with no size.
#include "frame/dialog_layout.h"

#include "win/afxwin.h"
#include "win/toolbar.h"

#include <gtest/gtest.h>

namespace {

// Checks where DialogLayout puts the children of a bare popup window after a change of size. The
// order of calls matters: the children are created first, attach() then records them with the
// dialog's size, setAnchor() changes how a recorded child behaves, and resize() sets the new size
// and calls onSize(). Rectangles are compared as text in client coordinates, so a failure prints
// all four edges. The window has neither caption nor border, so its client area is the full 400 by
// 300.
class DialogLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = CreateWindowEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, 50, 60, 400, 300, nullptr,
                                nullptr, nullptr, nullptr);
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override { DestroyWindow(dialog); }

    // Takes edges, as the expected results do, and turns them into the position and size that
    // CreateWindowEx wants. For a child window the menu argument carries the control id.
    HWND child(int id, RECT r, const char* cls = "Static") {
        return CreateWindowEx(0, cls, "", WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, dialog, reinterpret_cast<HMENU>((UINT_PTR)id),
                              nullptr, nullptr);
    }
    // The child's rectangle in the dialog's client coordinates.
    RECT placeOf(int id) {
        RECT r;
        GetWindowRect(GetDlgItem(dialog, id), &r);
        POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        MapWindowPoints(nullptr, dialog, corners, 2);
        return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    }
    // Calls onSize() by hand because this plain window has no dialog class that would pass the
    // size message on to the layout.
    void resize(int width, int height) {
        SetWindowPos(dialog, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        layout.onSize();
    }

    HWND dialog = nullptr;
    DialogLayout layout;
};

std::string text(RECT r) {
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%ld,%ld,%ld,%ld", r.left, r.top, r.right, r.bottom);
    return buffer;
}

// With kStretch the near edge stays and the far edge moves by the dialog's growth. With kFollow
// the child keeps its size and moves by that growth as a whole.
constexpr unsigned kStretch = kLayoutKeepNearEdge | kLayoutFollowFarEdge;
constexpr unsigned kFollow = kLayoutKeepSize | kLayoutFollowFarEdge;

// Each child against a dialog grown from 400 by 300 to 600 by 450 (ratio 1.5).
const struct {
    int id;
    RECT rect;
    unsigned horizontal, vertical;
    // The dialog grows by 200 and 150. Child 1 stretches from 100..200 to 100..400 and scales
    // vertically from 10..30 to 15..45. Child 4 scales 101 to 151.5, cut to 151, and moves down by
    // 150 to 251. Child 5 holds its left edge at 10 while the right one scales from 60 to 90.
    // Child 6 scales its left edge to 15 and keeps its width of 50, so it ends at 65.
    const char* grown;
} kChildren[] = {
    {1, {100, 10, 200, 30}, kStretch, 0, "100,15,400,45"},
    {2, {100, 40, 200, 60}, kFollow, 0, "300,60,400,90"},
    {3, {100, 70, 200, 90}, 0, 0, "150,105,300,135"},
    {4, {101, 101, 151, 121}, 0, kFollow, "151,251,226,271"}, // truncated, not rounded
    {5, {10, 200, 60, 290}, kLayoutKeepNearEdge, kStretch, "10,200,90,440"},
    {6, {10, 150, 60, 170}, kLayoutKeepSize, kLayoutFollowFarEdge, "15,225,65,320"},
    {7, {0, 0, 400, 8}, kStretch, kStretch, "0,0,400,8"}, // a toolbar: never moved
};

TEST_F(DialogLayoutTest, AnchoredAndScaledChildrenFollowTheDialog) {
    for (const auto& c : kChildren)
        ASSERT_NE(child(c.id, c.rect, c.id == 7 ? TOOLBARCLASSNAME : "Static"), nullptr);
    // Must follow the creation of the children and precede setAnchor(), which finds just those
    // recorded here.
    layout.attach(dialog);
    for (const auto& c : kChildren)
        EXPECT_EQ(layout.setAnchor(c.id, c.horizontal, c.vertical), c.id == 7 ? 0 : 1) << c.id;

    resize(600, 450);
    for (const auto& c : kChildren)
        EXPECT_EQ(text(placeOf(c.id)), c.grown) << c.id;

    // Shrinking and growing back restores every child exactly.
    resize(250, 170);
    // Sizes that do not divide evenly lose fractions. The exact return to the start shows that
    // places are worked out from those recorded at attach, not from the previous step, where such
    // losses would add up.
    resize(401, 299);
    resize(400, 300);
    for (const auto& c : kChildren)
        EXPECT_EQ(text(placeOf(c.id)), text(c.rect)) << c.id;
}

TEST_F(DialogLayoutTest, UnrecordedChildrenAreNeitherAnchoredNorMoved) {
    child(1, {100, 10, 200, 30});
    layout.attach(dialog);
    HWND late = child(2, {100, 40, 200, 60});
    EXPECT_EQ(layout.setAnchor(2, kStretch, 0), 0) << "created after attach";
    EXPECT_EQ(layout.setAnchor(99, kStretch, 0), 0) << "no such control";
    EXPECT_EQ(layout.setAnchorWnd(late, kStretch, 0), 0);
    resize(600, 300);
    // An unanchored child scales: the width ratio is 600/400, so 100..200 becomes 150..300, and
    // the unchanged height leaves 10..30 as it was.
    EXPECT_EQ(text(placeOf(1)), "150,10,300,30");
    EXPECT_EQ(text(placeOf(2)), "100,40,200,60");
}

TEST_F(DialogLayoutTest, AChildDestroyedSinceAttachDoesNotStopTheOthers) {
    child(1, {100, 10, 200, 30});
    HWND gone = child(2, {100, 40, 200, 60});
    child(3, {100, 70, 200, 90});
    layout.attach(dialog);
    layout.setAnchor(3, kFollow, 0);
    DestroyWindow(gone);
    resize(600, 300);
    EXPECT_EQ(text(placeOf(1)), "150,10,300,30");
    // Child 3 comes after the destroyed one and still moves by the full growth of 200, from
    // 100..200 to 300..400.
    EXPECT_EQ(text(placeOf(3)), "300,70,400,90");
}

TEST_F(DialogLayoutTest, ADialogRecordedWithNoSizeKeepsScaledChildren) {
    // A recorded size of zero gives no ratio to scale by, so scaled children have to stay where
    // they are. Anchored ones need the difference alone: 10 + 100 = 110 across and 30 + 50 = 80
    // down.
    SetWindowPos(dialog, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER);
    child(1, {10, 10, 20, 20});
    child(2, {10, 30, 20, 40});
    layout.attach(dialog);
    layout.setAnchor(2, kFollow, kFollow);
    resize(100, 50);
    EXPECT_EQ(text(placeOf(1)), "10,10,20,20");
    EXPECT_EQ(text(placeOf(2)), "110,80,120,90");
}

TEST_F(DialogLayoutTest, NoDialogNoWork) {
    layout.attach(nullptr);
    EXPECT_EQ(layout.setAnchor(1, kStretch, 0), 0);
    layout.onSize(); // nothing to move, nothing to fail
    child(1, {100, 10, 200, 30});
    layout.attach(dialog);
    DestroyWindow(dialog);
    // The layout still holds the handle of the destroyed window here and must get through the call
    // all the same.
    layout.onSize();
    // Keeps TearDown from destroying the same handle a second time.
    dialog = nullptr;
}

} // namespace
