#pragma once
// CRectTracker: a rectangle that the user moves and sizes with the mouse through
// eight handles, and the rubber band drawn on empty space.
//
// Track and TrackRubberBand run a nested loop on the message queue, as a tracker
// with the mouse captured does: WM_MOUSEMOVE moves the rectangle, WM_LBUTTONUP
// ends the tracking, Escape (WM_KEYDOWN) or the right button cancels it and
// restores the rectangle; every other message is dispatched. The scripted mouse
// (win/scripted_mouse.h) queues such strokes. A queue that runs dry before the button
// is released ends the tracking where the mouse last was, as a click that does not
// move (the scripted user's clicks send their button-up after the press returns).
#include "win/crect.h"
#include "win/types.h"

class CDC;
class CWnd;

class CRectTracker {
public:
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    CRectTracker();
    CRectTracker(LPCRECT rect, UINT style);
    virtual ~CRectTracker() = default;

    // The frame and the handles of the mask (filled black squares).
    void Draw(CDC* dc) const;
    // The rectangle with its outside handles.
    void GetTrueRect(LPRECT rect) const;
    // For HTCLIENT: the sizing shape when the cursor is over the tracker; false when
    // it is not (the window then sets its own).
    BOOL SetCursor(CWnd* wnd, UINT hitTest) const;
    // From a point on the rectangle (handle or inside): true when the rectangle
    // changed; false when the point missed it or the tracking was cancelled.
    BOOL Track(CWnd* wnd, CPoint point, BOOL allowInvert = FALSE, CWnd* clipTo = nullptr);
    // Draws a new rectangle from the point; true when it is not empty.
    BOOL TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert = TRUE);
    int HitTest(CPoint point) const;
    // The handle a hit means once the rectangle is inverted.
    int NormalizeHit(int handle) const;

    // Bit i offers handle i; the side handles are left out of a small rectangle.
    virtual UINT GetHandleMask() const;
    virtual void AdjustRect(int handle, LPRECT rect);
    virtual void OnChangedRect(const CRect& oldRect);

    CRect m_rect;
    CSize m_sizeMin;
    int m_nHandleSize = 0;
    UINT m_nStyle = 0;

private:
    BOOL trackLoop(CWnd* wnd, CPoint point, int handle, BOOL allowInvert);
    CRect handleRect(int handle) const;
    int handleSize() const;
};
