/*
 * Keeps a control's selection rectangle and its window in step: each change is made to m_rect
 * first and then passed on to the window, if there is one.
 */
#include "designer/control_rect.h"

#include "designer/control_type.h"

CControlRect::CControlRect() {
    m_nStyle = solidLine | resizeOutside;
    m_nHandleSize = 5;
}

UINT CControlRect::GetHandleMask() const {
    // One bit for each of the eight handles, 1 + 2 + 4 up to 128.
    return 255;
}

void CControlRect::setRect(int left, int top, int right, int bottom) {
    m_rect = CRect(left, top, right, bottom);
    if (m_hWnd)
        MoveWindow(&m_rect, TRUE);
}

BOOL CControlRect::create(DWORD exStyle, int type, LPCTSTR text, CWnd* parent, DWORD style,
                          const RECT& rect, UINT id) {
    if (!CRect(rect).IsRectEmpty())
        m_rect = CRect(rect);
    return CreateEx(exStyle, controlWindowClass(type), text, style | WS_CHILD | WS_VISIBLE, m_rect,
                    parent, id);
}

void CControlRect::track(CWnd* host, CPoint point) {
    Track(host, point, FALSE, nullptr);
    if (m_hWnd) {
        // Dragging may leave the edges swapped, and a window needs left <= right and top <=
        // bottom.
        m_rect.NormalizeRect();
        MoveWindow(&m_rect, TRUE);
    }
}
