/*
 * Implements the built-in static control and its CStatic wrapper. CStatic turns its calls into
 * messages, which staticProc answers from two image slots kept in the window's record, made on
 * first use and freed with it. The slots hold plain handles, so destroying an image stays with
 * whoever owns it.
 */
#include "win/static_control.h"

#include "window_internal.h"

namespace {

struct StaticState : win::detail::WindowExtra {
    HANDLE images[2] = {nullptr, nullptr};
};

// Icons use slot 1 and every other kind slot 0, so a bitmap and an icon can be held at once.
HANDLE& image(HWND h, WPARAM kind) {
    win::detail::Window* w = win::detail::find(h);
    if (!w->extra)
        w->extra = std::make_unique<StaticState>();
    return static_cast<StaticState&>(*w->extra).images[kind == IMAGE_ICON ? 1 : 0];
}

} // namespace

namespace win::detail {

LRESULT staticProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case STM_SETIMAGE:
    case STM_SETICON: {
        // STM_SETICON carries the handle in wParam, while STM_SETIMAGE has the kind there and the
        // handle in lParam.
        HANDLE& slot = image(h, msg == STM_SETICON ? IMAGE_ICON : wParam);
        HANDLE old = slot;
        slot = reinterpret_cast<HANDLE>(msg == STM_SETICON ? (LPARAM)wParam : lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE:
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(image(h, msg == STM_GETICON ? IMAGE_ICON : wParam));
    case WM_LBUTTONUP:
        if (GetWindowLong(h, GWL_STYLE) & SS_NOTIFY)
            notifyParent(h, STN_CLICKED);
        return 0;
    default:
        return DefWindowProc(h, msg, wParam, lParam);
    }
}

} // namespace win::detail

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Static", text, style, rect, parent, id);
}
HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(
        SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}
HBITMAP CStatic::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP));
}
HICON CStatic::SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon)));
}
HICON CStatic::GetIcon() const {
    return reinterpret_cast<HICON>(SendMessage(STM_GETICON));
}
