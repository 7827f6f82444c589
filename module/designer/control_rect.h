#pragma once
// One live template control on a host: its selection rectangle (a tracker in host
// client coordinates) and its window.
#include "frame/export.h"
#include "win/cwnd.h"
#include "win/rect_tracker.h"

class QND_EXPORT CControlRect : public CRectTracker, public CWnd {
public:
    CControlRect();
    ~CControlRect() override = default;

    // All eight handles, whatever the size.
    UINT GetHandleMask() const override;

    // Sets the selection rectangle and moves the window to it.
    void setRect(int left, int top, int right, int bottom);
    // An empty rectangle keeps the previous selection rectangle for the window. The
    // window class is the type's (control_type.h); WS_CHILD | WS_VISIBLE are added.
    BOOL create(DWORD exStyle, int type, LPCTSTR text, CWnd* parent, DWORD style, const RECT& rect,
                UINT id);
    // The user sizes the control from the point; the window follows the result.
    void track(CWnd* host, CPoint point);

    int selected = 0;
};
