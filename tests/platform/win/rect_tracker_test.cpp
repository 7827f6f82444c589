/*
 * Drives a rectangle tracker with scripted mouse input and checks the rectangle, the return value,
 * the handles, the drawing and the cursor. Most tests create a real dialog whose button-down
 * handler calls the tracker, so a stroke travels from the script through the window to the tracker
 * and back into fields the test reads. Points are in client coordinates unless they are converted
 * for a call that wants screen ones. Each case builds a new surface because tracking changes the
 * rectangle.
 */
#include "win/rect_tracker.h"

#include <gtest/gtest.h>

#include "win/afxwin.h"
#include "win/cursor.h"
#include "win/dc.h"
#include "win/scripted_mouse.h"
#include "window_test_support.h"

namespace {

using wintest::item;
using wintest::registerDialog;

constexpr UINT kSurface = 9811;
constexpr int kDisabled = 60, kLabel = 61, kNotifying = 62, kGroup = 63, kPush = 64;

// A surface whose button press tracks its tracker, as a design surface does.
class TrackingDialog : public CDialog {
public:
    TrackingDialog() : CDialog(kSurface) {}
    CRectTracker tracker;
    bool rubberBand = false;
    int presses = 0;
    // Neither TRUE nor FALSE, so a press that did not reach the handler cannot pass for a tracking
    // result.
    BOOL result = -1;
    CPoint pressedAt;
    UINT pressFlags = 0;

    void OnLButtonDown(UINT flags, CPoint point) {
        ++presses;
        pressedAt = point;
        pressFlags = flags;
        // The tracker takes over the mouse input inside this call and returns when the stroke
        // ends, so the result is known before the handler returns.
        result = rubberBand ? tracker.TrackRubberBand(this, point) : tracker.Track(this, point);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TrackingDialog, CDialog)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

struct Surface {
    Surface() {
        registerDialog(kSurface,
                       {item("Edit", kDisabled, WS_DISABLED, 100, 60, 20, 10, "off"),
                        item("Static", kLabel, SS_LEFT, 100, 75, 20, 10, "label"),
                        item("Static", kNotifying, SS_LEFT | SS_NOTIFY, 130, 75, 20, 10, "tell"),
                        item("Button", kGroup, BS_GROUPBOX, 130, 60, 20, 10, "group"),
                        item("Button", kPush, BS_PUSHBUTTON, 160, 60, 20, 10, "push")});
        EXPECT_TRUE(dlg.Create(kSurface));
        dlg.ShowWindow(SW_SHOW);
        // Handles of size 5 lie outside this rectangle, so the top-left one covers 15 to 19 in
        // both directions. The points used in the tests are chosen for these numbers.
        dlg.tracker.m_rect = CRect(20, 20, 60, 50);
        dlg.tracker.m_nStyle = CRectTracker::solidLine | CRectTracker::resizeOutside;
        dlg.tracker.m_nHandleSize = 5;
    }
    ~Surface() { dlg.DestroyWindow(); }
    TrackingDialog dlg;
};

TEST(RectTracker, ScriptedStrokesMoveSizeCancelAndDrawBands) {
    struct Case {
        const char* name;
        bool rubberBand;
        POINT from;
        std::vector<POINT> path;
        // An empty path means the button goes up where it went down.
        win::StrokeEnd end;
        CRect expected;
        BOOL result;
    };
    // The rectangle follows the distance from the press to the last point. Moving from 30,30 to
    // 45,40 adds 15 and 10, so 20,20,60,50 becomes 35,30,75,60. On the left handle 17 to 5 takes
    // 12 off the left edge, giving 8, and the vertical movement to 99 has no effect. Dragging the
    // corner to 0,0 stops right and bottom at 32, which is 12 from the fixed corner. A band drawn
    // backwards keeps left greater than right.
    const Case cases[] = {
        {"move by the body",
         false,
         {30, 30},
         {{31, 30}, {35, 32}, {45, 40}},
         win::StrokeEnd::release,
         CRect(35, 30, 75, 60),
         TRUE},
        {"size by the bottom-right handle",
         false,
         {62, 52},
         {{72, 60}},
         win::StrokeEnd::release,
         CRect(20, 20, 70, 58),
         TRUE},
        {"size by the left handle",
         false,
         {17, 35},
         {{5, 99}},
         win::StrokeEnd::release,
         CRect(8, 20, 60, 50),
         TRUE},
        {"a handle is not dragged past the minimum size",
         false,
         {62, 52},
         {{0, 0}},
         win::StrokeEnd::release,
         CRect(20, 20, 32, 32),
         TRUE},
        {"escape puts the rectangle back",
         false,
         {30, 30},
         {{80, 80}},
         win::StrokeEnd::escape,
         CRect(20, 20, 60, 50),
         FALSE},
        {"a press beside the rectangle tracks nothing",
         false,
         {90, 90},
         {{95, 95}},
         win::StrokeEnd::release,
         CRect(20, 20, 60, 50),
         FALSE},
        {"a rubber band may be drawn backwards",
         true,
         {50, 40},
         {{45, 30}, {10, 5}},
         win::StrokeEnd::release,
         CRect(50, 40, 10, 5),
         TRUE},
        {"a rubber band of no size",
         true,
         {50, 40},
         {},
         win::StrokeEnd::release,
         CRect(50, 40, 50, 40),
         FALSE},
    };
    for (const Case& c : cases) {
        // Declared before the surface, so it is destroyed after it and still exists while the
        // window is taken down.
        win::ScriptedUser user;
        Surface s;
        s.dlg.rubberBand = c.rubberBand;
        win::mouseStroke(s.dlg, c.from, c.path, c.end);
        EXPECT_EQ(s.dlg.presses, 1) << c.name;
        EXPECT_EQ(s.dlg.result, c.result) << c.name;
        EXPECT_EQ(s.dlg.tracker.m_rect, c.expected) << c.name;
        EXPECT_TRUE(user.unexpected().empty()) << c.name;
        EXPECT_TRUE(::IsWindow(s.dlg)) << c.name; // the escape went to the tracker only
    }
}

TEST(RectTracker, PressesReachTheDialogThroughDisabledAndTransparentChildren) {
    struct Case {
        int child;
        bool dialogPressed;
    };
    // A disabled control gets no mouse input, and a label without SS_NOTIFY and a group box count
    // as transparent, so in all three cases the dialog gets the press. SS_NOTIFY makes a label
    // keep it, as a push button does.
    const Case cases[] = {
        {kDisabled, true}, {kLabel, true}, {kGroup, true}, {kNotifying, false}, {kPush, false},
    };
    for (const Case& c : cases) {
        win::ScriptedUser user;
        Surface s;
        CRect child;
        ::GetWindowRect(::GetDlgItem(s.dlg, c.child), &child);
        // GetWindowRect reports screen coordinates, while the stroke and the point the handler
        // receives are in the dialog's client area.
        s.dlg.ScreenToClient(&child);
        const POINT inside{child.left + 2, child.top + 2};
        win::mouseStroke(s.dlg, inside, {}, win::StrokeEnd::release, MK_CONTROL);
        EXPECT_EQ(s.dlg.presses, c.dialogPressed ? 1 : 0) << c.child;
        if (c.dialogPressed) {
            EXPECT_EQ(s.dlg.pressedAt, CPoint(inside)) << c.child;
            // The script was given only the Control flag; the left button's own flag is added for
            // the press.
            EXPECT_EQ(s.dlg.pressFlags, (UINT)(MK_LBUTTON | MK_CONTROL)) << c.child;
        }
    }
}

TEST(RectTracker, APressWithoutFurtherInputIsAClick) {
    win::ScriptedUser user;
    Surface s;
    // Nobody can press on a hidden window either.
    s.dlg.ShowWindow(SW_HIDE);
    win::mouseClick(s.dlg, {30, 30});
    EXPECT_EQ(s.dlg.presses, 0);
    // The press is not delivered to the hidden window, but it is recorded as unexpected. Hence a
    // ScriptedUser is needed here to receive that entry.
    ASSERT_EQ(user.unexpected().size(), 1u);
    // Track is called directly, with no input waiting. It ends at once, returns FALSE and leaves
    // the rectangle alone.
    EXPECT_FALSE(s.dlg.tracker.Track(&s.dlg, CPoint(30, 30)));
    EXPECT_EQ(s.dlg.tracker.m_rect, CRect(20, 20, 60, 50));
    // Moves without a release leave the rectangle where the mouse last was.
    PostMessage(s.dlg, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(35, 31));
    // The one posted move goes from 30,30 to 35,31, so the rectangle shifts by 5 and 1, and
    // running out of input counts as the end of the stroke.
    EXPECT_TRUE(s.dlg.tracker.Track(&s.dlg, CPoint(30, 30)));
    EXPECT_EQ(s.dlg.tracker.m_rect, CRect(25, 21, 65, 51));
    EXPECT_EQ(user.unexpected().size(), 1u); // the press on the hidden window only
}

TEST(RectTracker, HandlesAreHitDrawnAndShownByTheCursor) {
    CRectTracker t(CRect(20, 20, 60, 50), CRectTracker::solidLine | CRectTracker::resizeOutside);
    t.m_nHandleSize = 5;
    struct Case {
        POINT at;
        int hit;
    };
    // The right and bottom edges do not belong to the rectangle: 59,49 is still the middle, while
    // 60,50 is the first point of the bottom-right handle. On the outer side 15,15 is a handle and
    // 14,14 is nothing; the right handle covers 60 to 64, so 66 misses it.
    const Case cases[] = {
        {{15, 15}, CRectTracker::hitTopLeft},     {{64, 15}, CRectTracker::hitTopRight},
        {{60, 50}, CRectTracker::hitBottomRight}, {{19, 54}, CRectTracker::hitBottomLeft},
        {{38, 16}, CRectTracker::hitTop},         {{62, 35}, CRectTracker::hitRight},
        {{40, 52}, CRectTracker::hitBottom},      {{16, 34}, CRectTracker::hitLeft},
        {{20, 20}, CRectTracker::hitMiddle},      {{59, 49}, CRectTracker::hitMiddle},
        {{66, 35}, CRectTracker::hitNothing},     {{14, 14}, CRectTracker::hitNothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.HitTest(CPoint(c.at)), c.hit) << c.at.x << "," << c.at.y;

    // A small rectangle offers its corners only.
    CRectTracker small(CRect(20, 20, 30, 26), CRectTracker::resizeOutside);
    small.m_nHandleSize = 5;
    // The four low bits stand for the corners; the bits of the side handles are clear.
    EXPECT_EQ(small.GetHandleMask(), 0x0Fu);
    // The point lies above the top edge close to its centre, where a wider rectangle would have
    // its top handle.
    EXPECT_EQ(small.HitTest(CPoint(24, 17)), CRectTracker::hitNothing); // no top handle

    // Drawn: the frame and filled handle squares.
    HBITMAP bitmap = CreateBitmap(80, 70, 1, 32, nullptr);
    win::BitmapPixels* p = win::bitmapPixels(bitmap);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The previous bitmap is kept so that it can be selected back before the context and the
    // bitmap are deleted; a bitmap should not be deleted while a context holds it.
    HGDIOBJ old = SelectObject(dc, bitmap);
    // The white ground makes each black pixel found below the tracker's own work.
    dc.FillSolidRect(0, 0, 80, 70, RGB(255, 255, 255));
    t.Draw(&dc);
    EXPECT_EQ(p->at(30, 20), RGB(0, 0, 0));       // top edge of the frame
    EXPECT_EQ(p->at(30, 21), RGB(255, 255, 255)); // inside
    EXPECT_EQ(p->at(16, 16), RGB(0, 0, 0));       // top-left handle
    EXPECT_EQ(p->at(62, 36), RGB(0, 0, 0));       // right handle
    // This point is right of the frame, below the top-right handle and above the right one, so it
    // shows that the handles are separate squares.
    EXPECT_EQ(p->at(62, 25), RGB(255, 255, 255)); // beside it
    SelectObject(dc, old);
    dc.DeleteDC();
    DeleteObject(bitmap);

    // The cursor over a handle takes its sizing shape.
    win::ScriptedUser user;
    Surface s;
    s.dlg.tracker.m_rect = CRect(20, 20, 60, 50);
    POINT over{62, 52};
    // SetCursorPos takes screen coordinates, so the client point over the bottom-right handle is
    // converted first.
    s.dlg.ClientToScreen(&over);
    SetCursorPos(over.x, over.y);
    EXPECT_TRUE(s.dlg.tracker.SetCursor(&s.dlg, HTCLIENT));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZENWSE));
    // The mouse is still over the handle, but a hit code other than the client area leaves the
    // cursor to someone else.
    EXPECT_FALSE(s.dlg.tracker.SetCursor(&s.dlg, HTNOWHERE));
    POINT away{90, 90};
    s.dlg.ClientToScreen(&away);
    SetCursorPos(away.x, away.y);
    // Away from the rectangle the tracker sets no shape and says so, which lets the caller choose
    // one.
    EXPECT_FALSE(s.dlg.tracker.SetCursor(&s.dlg, HTCLIENT));
}

} // namespace
