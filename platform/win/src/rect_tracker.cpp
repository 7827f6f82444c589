/*
 * Draws a rectangle with resize handles, finds the part under a point, and lets the mouse move or
 * resize it. Handle numbers 0 to 7 and hitMiddle link the steps: HitTest yields one, handleRect
 * places it, and trackLoop chooses the edges that follow the mouse. m_rect may be inverted, so
 * drawing and hit tests use a normalised copy. Track and TrackRubberBand take messages from the
 * queue themselves and return when the drag ends, with the result in m_rect.
 */
#include "win/rect_tracker.h"

#include <cstdlib>
#include <string>

#include "win/cursor.h"
#include "win/cwnd.h"
#include "win/dc.h"
#include "win/message_loop.h"

namespace {

constexpr int kDefaultHandleSize = 6;

CRect normalised(CRect r) {
    r.NormalizeRect();
    return r;
}

// The point of a message, in the client coordinates of the tracking window.
CPoint pointIn(CWnd* wnd, const MSG& m) {
    POINT p;
    // The casts keep the sign, since a point left of or above the window is negative: -5 arrives
    // as 65531.
    p.x = (short)LOWORD(m.lParam);
    p.y = (short)HIWORD(m.lParam);
    POINT screen = p;
    ClientToScreen(m.hwnd, &screen);
    // Moves the cursor along with the message, so code that asks for its position during the drag
    // gets this point.
    SetCursorPos(screen.x, screen.y);
    // The message may belong to another window than the one that tracks.
    MapWindowPoints(m.hwnd, wnd->m_hWnd, &p, 1);
    return CPoint(p);
}

} // namespace

// The smallest size leaves room for two handles side by side, 12 by 12 with the default of 6.
CRectTracker::CRectTracker()
    : m_sizeMin(kDefaultHandleSize * 2, kDefaultHandleSize * 2), m_nHandleSize(kDefaultHandleSize) {
}

CRectTracker::CRectTracker(LPCRECT rect, UINT style) : CRectTracker() {
    m_rect = CRect(rect);
    m_nStyle = style;
}

int CRectTracker::handleSize() const {
    return m_nHandleSize > 0 ? m_nHandleSize : kDefaultHandleSize;
}

// Bit i stands for handle i. Side handles appear only where they fit between the corners: with
// handles of 6 the limit is 22, so a width of 22 shows corners only and 23 adds top and bottom,
// bits 4 and 6.
UINT CRectTracker::GetHandleMask() const {
    UINT mask = 0x0F; // the corners always
    const int room = handleSize() * 3 + 4;
    if (std::abs(m_rect.Width()) > room)
        mask |= 0x50; // top and bottom
    if (std::abs(m_rect.Height()) > room)
        mask |= 0xA0; // right and left
    return mask;
}

// Takes handles 0 to 7 only; the number indexes the tables unchecked.
CRect CRectTracker::handleRect(int handle) const {
    const CRect r = normalised(m_rect);
    const int s = handleSize();
    // For left 10, right 50 and handles of 6, the columns start at 10, 27 and 44 inside, or at 4,
    // 27 and 50 outside.
    const bool outside = (m_nStyle & resizeOutside) != 0;
    // x of the left, middle and right column of handles; y likewise.
    const LONG xs[3] = {outside ? r.left - s : r.left, (r.left + r.right) / 2 - s / 2,
                        outside ? r.right : r.right - s};
    const LONG ys[3] = {outside ? r.top - s : r.top, (r.top + r.bottom) / 2 - s / 2,
                        outside ? r.bottom : r.bottom - s};
    // Handles run clockwise, first the corners from the top left, then the sides from the top.
    // Handle 5 has column 2 and row 1, the middle of the right side.
    static const int column[8] = {0, 2, 2, 0, 1, 2, 1, 0};
    static const int row[8] = {0, 0, 2, 2, 0, 1, 2, 1};
    return CRect((int)xs[column[handle]], (int)ys[row[handle]], (int)xs[column[handle]] + s,
                 (int)ys[row[handle]] + s);
}

int CRectTracker::HitTest(CPoint point) const {
    // Handles are tried before the body because inside ones overlap it and would otherwise count
    // as hitMiddle.
    if (m_nStyle & (resizeInside | resizeOutside)) {
        const UINT mask = GetHandleMask();
        for (int i = 0; i < 8; ++i)
            if ((mask & (1u << i)) && handleRect(i).PtInRect(point))
                return i;
    }
    return normalised(m_rect).PtInRect(point) ? hitMiddle : hitNothing;
}

// Renumbers a handle for an inverted rectangle, one axis after the other: with both inverted, 0
// becomes 1 and then 2, the opposite corner. hitMiddle and hitNothing pass unchanged.
int CRectTracker::NormalizeHit(int handle) const {
    if (handle < 0 || handle >= hitMiddle)
        return handle;
    static const int swapX[8] = {hitTopRight, hitTopLeft, hitBottomLeft, hitBottomRight,
                                 hitTop,      hitLeft,    hitBottom,     hitRight};
    static const int swapY[8] = {hitBottomLeft, hitBottomRight, hitTopRight, hitTopLeft,
                                 hitBottom,     hitRight,       hitTop,      hitLeft};
    if (m_rect.Width() < 0)
        handle = swapX[handle];
    if (m_rect.Height() < 0)
        handle = swapY[handle];
    return handle;
}

void CRectTracker::GetTrueRect(LPRECT rect) const {
    CRect r = normalised(m_rect);
    // Outside handles stick out by their full size on each side, so the area covered grows by that
    // much.
    if (m_nStyle & resizeOutside)
        r.InflateRect(handleSize(), handleSize());
    *rect = r;
}

void CRectTracker::Draw(CDC* dc) const {
    if (!dc)
        return;
    const CRect r = normalised(m_rect);
    // A dotted line wins over the other borders, and a hatched border is drawn like a solid one.
    if (m_nStyle & dottedLine) {
        dc->DrawFocusRect(&r);
    } else if (m_nStyle & (solidLine | hatchedBorder)) {
        dc->FillSolidRect(r.left, r.top, r.Width(), 1, RGB(0, 0, 0));
        // The right and bottom edges lie just outside the rectangle, hence the last row and column
        // are one less.
        dc->FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, RGB(0, 0, 0));
        dc->FillSolidRect(r.left, r.top, 1, r.Height(), RGB(0, 0, 0));
        dc->FillSolidRect(r.right - 1, r.top, 1, r.Height(), RGB(0, 0, 0));
    }
    if (m_nStyle & (resizeInside | resizeOutside)) {
        const UINT mask = GetHandleMask();
        for (int i = 0; i < 8; ++i)
            if (mask & (1u << i)) {
                CRect h = handleRect(i);
                dc->FillSolidRect(&h, RGB(0, 0, 0));
            }
    }
}

// FALSE means no cursor was set and the caller should choose one; that is so outside the client
// area and where nothing is hit.
BOOL CRectTracker::SetCursor(CWnd* wnd, UINT hitTest) const {
    if (!wnd || hitTest != HTCLIENT)
        return FALSE;
    POINT p;
    GetCursorPos(&p);
    wnd->ScreenToClient(&p);
    const int hit = NormalizeHit(HitTest(CPoint(p)));
    if (hit == hitNothing)
        return FALSE;
    // Stays in force when the body is hit.
    LPCSTR shape = IDC_SIZEALL;
    if (hit == hitTopLeft || hit == hitBottomRight)
        shape = IDC_SIZENWSE;
    else if (hit == hitTopRight || hit == hitBottomLeft)
        shape = IDC_SIZENESW;
    else if (hit == hitTop || hit == hitBottom)
        shape = IDC_SIZENS;
    else if (hit == hitLeft || hit == hitRight)
        shape = IDC_SIZEWE;
    ::SetCursor(LoadCursor(nullptr, shape));
    return TRUE;
}

BOOL CRectTracker::Track(CWnd* wnd, CPoint point, BOOL allowInvert, CWnd*) {
    const int hit = HitTest(point);
    if (!wnd || hit == hitNothing)
        return FALSE;
    return trackLoop(wnd, point, hit, allowInvert);
}

BOOL CRectTracker::TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert) {
    if (!wnd)
        return FALSE;
    // Starts as an empty rectangle at the point, with the bottom right corner following the mouse.
    // A cancelled drag restores the empty one, so the result is FALSE.
    m_rect = CRect(point.x, point.y, point.x, point.y);
    trackLoop(wnd, point, hitBottomRight, allowInvert);
    return !normalised(m_rect).IsRectEmpty();
}

// Called for each new rectangle before it is compared with the old one, so an override can change
// it and OnChangedRect sees the outcome.
void CRectTracker::AdjustRect(int, LPRECT) {}

// Gets the previous rectangle; m_rect already holds the new one.
void CRectTracker::OnChangedRect(const CRect&) {}

BOOL CRectTracker::trackLoop(CWnd* wnd, CPoint start, int handle, BOOL allowInvert) {
    const CRect saved = m_rect;
    // Which edges follow the mouse: left, top, right, bottom.
    static const bool moves[9][4] = {
        {true, true, false, false},  {false, true, true, false},  {false, false, true, true},
        {true, false, false, true},  {false, true, false, false}, {false, false, true, false},
        {false, false, false, true}, {true, false, false, false}, {true, true, true, true},
    };
    const bool* edges = moves[handle];
    auto follow = [&](CPoint p) {
        const CRect old = m_rect;
        const int dx = p.x - start.x, dy = p.y - start.y;
        // Each step starts from the saved rectangle and the whole distance moved, so limits do not
        // add up. With left 10, right 50 and minimum 12, a drag of the right edge from 50 to 15
        // stops at 22, and going on to 40 gives exactly 40.
        CRect r = saved;
        if (edges[0])
            r.left += dx;
        if (edges[1])
            r.top += dy;
        if (edges[2])
            r.right += dx;
        if (edges[3])
            r.bottom += dy;
        // Only the dragged edge is held back, the opposite one stays put. Moving the whole
        // rectangle keeps its size and needs no limit.
        if (!allowInvert && handle != hitMiddle) {
            if (edges[2] && r.right < r.left + m_sizeMin.cx)
                r.right = r.left + m_sizeMin.cx;
            if (edges[0] && r.left > r.right - m_sizeMin.cx)
                r.left = r.right - m_sizeMin.cx;
            if (edges[3] && r.bottom < r.top + m_sizeMin.cy)
                r.bottom = r.top + m_sizeMin.cy;
            if (edges[1] && r.top > r.bottom - m_sizeMin.cy)
                r.top = r.bottom - m_sizeMin.cy;
        }
        m_rect = r;
        AdjustRect(handle, &m_rect);
        if (m_rect != old)
            OnChangedRect(old);
    };
    for (;;) {
        MSG m;
        // No more input: the button was let go where the mouse is (a plain click
        // of the scripted user ends so, its button-up coming after the press).
        if (!PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            break;
        if (m.message == WM_MOUSEMOVE) {
            follow(pointIn(wnd, m));
        } else if (m.message == WM_LBUTTONUP) {
            follow(pointIn(wnd, m));
            break;
        } else if ((m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) ||
                   m.message == WM_RBUTTONDOWN) {
            // Escape or the right button brings back the starting rectangle, without a call of
            // OnChangedRect.
            m_rect = saved;
            // Other key messages are dropped during the drag, while the rest are dispatched so
            // that windows keep working.
            break;
        } else if (m.message != WM_KEYDOWN && m.message != WM_KEYUP && m.message != WM_CHAR) {
            DispatchMessage(&m);
        }
    }
    // FALSE after a cancel, and also when the drag ended where it began.
    return m_rect != saved;
}
