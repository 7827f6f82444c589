#pragma once
// CColorStatic: a static label that paints its text in colours of its own. A dialog
// subclasses its template's label with it (DDX_Control). When the label asks its parent
// for its colours (WM_CTLCOLORSTATIC), the parent reflects the request to it (a parent
// with a WM_CTLCOLOR handler of its own passes it on through CWnd::OnCtlColor), and the
// label answers: its text colour goes into the painting context, and either its
// background colour with a brush of that colour, or, without a background colour of its
// own, a transparent background and the hollow brush, so that the dialog shows through.
// Bold text is a bold copy of the label's font, which the label keeps while it lives.
#include "win/gdi.h"
#include "win/static_control.h"

class CColorStatic : public CStatic {
public:
    // The colour for "no background colour of its own".
    static constexpr COLORREF kNoColor = 0xFFFFFFFF;

    CColorStatic();
    ~CColorStatic() override;

    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return mText; }
    // kNoColor: the background shows through.
    void SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return mBackground; }
    // Takes effect on the label's window; false when the label has none yet.
    BOOL SetBold(BOOL bold = TRUE);
    BOOL IsBold() const { return mBold; }

protected:
    afx_msg HBRUSH CtlColor(CDC* dc, UINT kind);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF mText = RGB(0, 0, 0);
    COLORREF mBackground = kNoColor;
    CBrush mBrush;
    CFont mBoldFont;
    HFONT mPlainFont = nullptr; // the font the label had before it became bold
    BOOL mBold = FALSE;
};
