/*
 * Holds the look of a button in state_: flags, colours, alignment, tooltip and pictures. Setters
 * that take a repaint flag pass it to repaint, which counts the request and invalidates the window
 * if there is one. The button owns the icons and bitmaps it is given: setting either kind drops
 * the whole earlier set through dropPictures, and the destructor frees the last one.
 */
#include "core/button_st.h"

#include "win/gdi.h"
#include "win/icon.h"
#include "win/module_state.h"

#include <algorithm>

namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);

// The sum is an int and is clamped before it is narrowed: 250 + 10 gives 255, where a plain cast
// to BYTE would wrap to 4.
BYTE shifted(BYTE channel, short offset) {
    return static_cast<BYTE>(std::clamp(channel + offset, 0, 255));
}

} // namespace

CButtonST::CButtonST() {
    state_.colors[BTNST_COLOR_BK_IN] = kFace;
    state_.colors[BTNST_COLOR_BK_OUT] = kFace;
    state_.colors[BTNST_COLOR_BK_FOCUS] = kFace;
}

CButtonST::~CButtonST() {
    dropPictures();
}

void CButtonST::repaint(BOOL yes) {
    if (!yes)
        return;
    // The request is counted even before the window exists; only the invalidation needs a handle.
    ++state_.repaints;
    if (m_hWnd)
        Invalidate();
}

// Frees the held pictures except the two handles the caller is about to store, then clears every
// picture field. Without the exceptions, setting a handle that is already held would store a
// destroyed one.
void CButtonST::dropPictures(HANDLE keep, HANDLE keepToo) {
    for (HBITMAP bitmap : {state_.bitmapIn, state_.bitmapOut})
        if (bitmap && bitmap != keep && bitmap != keepToo)
            ::DeleteObject(bitmap);
    // One icon held in both slots must be destroyed once, not twice.
    HICON iconOut = state_.iconHandleOut == state_.iconHandleIn ? nullptr : state_.iconHandleOut;
    for (HICON icon : {state_.iconHandleIn, iconOut})
        if (icon && icon != keep && icon != keepToo)
            ::DestroyIcon(icon);
    state_.bitmapIn = state_.bitmapOut = nullptr;
    state_.iconIn = state_.iconOut = 0;
    state_.iconModule = nullptr;
    state_.iconHandleIn = state_.iconHandleOut = nullptr;
}

void CButtonST::SetFlat(BOOL flat, BOOL repaintNow) {
    state_.flat = flat != FALSE;
    repaint(repaintNow);
}

void CButtonST::DrawFlatFocus(BOOL draw, BOOL repaintNow) {
    state_.flatFocus = draw != FALSE;
    repaint(repaintNow);
}

void CButtonST::DrawBorder(BOOL draw, BOOL repaintNow) {
    state_.border = draw != FALSE;
    repaint(repaintNow);
}

void CButtonST::DrawTransparent(BOOL repaintNow) {
    state_.transparent = true;
    repaint(repaintNow);
}

void CButtonST::DrawDisabledInColor(BOOL inColor) {
    state_.colorWhenDisabled = inColor != FALSE;
}

void CButtonST::SetTooltipText(LPCTSTR text, BOOL activate) {
    state_.tooltip = text ? text : "";
    state_.tooltipActive = activate != FALSE;
}

void CButtonST::ActivateTooltip(BOOL active) {
    state_.tooltipActive = active != FALSE;
}

DWORD CButtonST::SetIcon(int iconIn, int iconOut) {
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(iconIn), RT_GROUP_ICON);
    auto load = [module](int id) -> HICON {
        // Id 0 means no icon for that slot, so it gives null without counting as a missing
        // resource.
        return id ? static_cast<HICON>(
                        LoadImage(module, MAKEINTRESOURCE(id), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR))
                  : nullptr;
    };
    HICON in = load(iconIn), out = load(iconOut);
    SetIcon(in, out);
    // The ids and the module are stored after the handle overload has run, because its
    // dropPictures call resets them.
    state_.iconIn = iconIn;
    state_.iconOut = iconOut;
    state_.iconModule = module;
    // A failed load is reported, but by now the earlier pictures are gone and whichever icon did
    // load is in place.
    bool missing = (iconIn && !in) || (iconOut && !out);
    return missing ? BTNST_INVALIDRESOURCE : BTNST_OK;
}

DWORD CButtonST::SetIcon(HICON iconIn, HICON iconOut) {
    dropPictures(iconIn, iconOut);
    state_.iconHandleIn = iconIn;
    // The same handle for both states is kept in the first slot alone, so it has one owner.
    state_.iconHandleOut = iconOut == iconIn ? nullptr : iconOut;
    repaint(TRUE);
    return BTNST_OK;
}

DWORD CButtonST::SetBitmaps(HBITMAP bitmapIn, COLORREF transparentIn, HBITMAP bitmapOut,
                            COLORREF transparentOut) {
    // A bitmap given again survives its own replacement.
    dropPictures(bitmapIn, bitmapOut);
    state_.bitmapIn = bitmapIn;
    state_.bitmapOut = bitmapOut == bitmapIn ? nullptr : bitmapOut;
    state_.transparentIn = transparentIn;
    state_.transparentOut = transparentOut;
    repaint(TRUE);
    return BTNST_OK;
}

DWORD CButtonST::SetColor(BYTE index, COLORREF color, BOOL repaintNow) {
    if (index >= BTNST_MAX_COLORS)
        return BTNST_INVALIDINDEX;
    state_.colors[index] = color;
    repaint(repaintNow);
    return BTNST_OK;
}

DWORD CButtonST::GetColor(BYTE index, COLORREF* color) const {
    if (index >= BTNST_MAX_COLORS || !color)
        return BTNST_INVALIDINDEX;
    *color = state_.colors[index];
    return BTNST_OK;
}

DWORD CButtonST::SetAlign(BYTE align, BOOL repaintNow) {
    // ST_ALIGN_HORIZ_RIGHT is the highest value accepted; a BYTE cannot be negative, so one test
    // covers the range.
    if (align > ST_ALIGN_HORIZ_RIGHT)
        return BTNST_INVALIDINDEX;
    state_.align = align;
    repaint(repaintNow);
    return BTNST_OK;
}

DWORD CButtonST::OffsetColor(BYTE index, short offset, BOOL repaintNow) {
    if (index >= BTNST_MAX_COLORS)
        return BTNST_INVALIDINDEX;
    // The offset works on the present colour and clipping is not undone: a channel of 200 moved by
    // 100 and then by -100 ends at 155.
    COLORREF c = state_.colors[index];
    state_.colors[index] = RGB(shifted(GetRValue(c), offset), shifted(GetGValue(c), offset),
                               shifted(GetBValue(c), offset));
    repaint(repaintNow);
    return BTNST_OK;
}
