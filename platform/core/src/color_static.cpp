/*
 * Gives a static control its own text colour, background and bold font. The setters store colours
 * and a brush, and the control hands them out when its colour message is reflected back to
 * CtlColor.
 */
#include "core/color_static.h"

#include "win/dc.h"
#include "win/messages.h"

BEGIN_MESSAGE_MAP(CColorStatic, CStatic)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CColorStatic::CColorStatic() = default;

CColorStatic::~CColorStatic() = default;

void CColorStatic::SetTextColor(COLORREF color) {
    mText = color;
    if (m_hWnd)
        Invalidate();
}

void CColorStatic::SetBkColor(COLORREF color) {
    mBackground = color;
    // The old brush goes first, since the wrapper holds one handle at a time; kNoColor leaves it
    // without a brush.
    mBrush.DeleteObject();
    if (color != kNoColor)
        mBrush.CreateSolidBrush(color);
    if (m_hWnd)
        Invalidate();
}

BOOL CColorStatic::SetBold(BOOL bold) {
    if (!m_hWnd)
        return FALSE;
    if (bold == mBold)
        return TRUE;
    if (!bold) {
        // The control takes back its plain font before the bold one is deleted, so it never draws
        // with a deleted font.
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(mPlainFont), TRUE);
        mBoldFont.DeleteObject();
        mBold = FALSE;
        return TRUE;
    }
    mPlainFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    LOGFONT font{};
    // WM_GETFONT gives null for a control on the system font, so a stock font then serves as the
    // model for the bold one.
    HGDIOBJ from = mPlainFont ? static_cast<HGDIOBJ>(mPlainFont) : GetStockObject(DEFAULT_GUI_FONT);
    if (!::GetObject(from, sizeof font, &font))
        return FALSE;
    font.lfWeight = FW_BOLD;
    mBoldFont.DeleteObject();
    if (!mBoldFont.CreateFontIndirect(&font))
        return FALSE;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(mBoldFont.GetSafeHandle()), TRUE);
    mBold = TRUE;
    return TRUE;
}

HBRUSH CColorStatic::CtlColor(CDC* dc, UINT) {
    if (dc)
        dc->SetTextColor(mText);
    if (mBackground == kNoColor) {
        if (dc)
            dc->SetBkMode(TRANSPARENT);
        // With the null brush nothing is painted behind the text, so what lies under the control
        // stays visible.
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    }
    if (dc) {
        dc->SetBkMode(OPAQUE);
        dc->SetBkColor(mBackground);
    }
    return static_cast<HBRUSH>(mBrush.GetSafeHandle());
}
