#pragma once
// The "Button" class: push, default push, check, auto check, radio, auto radio,
// three-state and group box; and CButton over it.
//
// A click (WM_LBUTTONDOWN then WM_LBUTTONUP, or Space) takes the focus first, then
// an auto button changes its state, then the parent hears BN_CLICKED. BM_SETCHECK
// from code is silent.
#include "win/cwnd.h"

class CButton : public CWnd {
public:
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetState() const;
    void SetState(BOOL highlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};
