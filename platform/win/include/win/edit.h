#pragma once
// The "Edit" class and CEdit over it.
//
// Setting the text (WM_SETTEXT, SetWindowText, SetDlgItemText) and every change by
// typing send EN_UPDATE then EN_CHANGE to the parent; gaining and losing the focus
// send EN_SETFOCUS and EN_KILLFOCUS. A multi-line edit wants Enter (DLGC_WANTALLKEYS).
// A read-only edit takes no typing but can be changed by code.
#include "win/cwnd.h"

class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    DWORD GetSel() const;
    void GetSel(int& start, int& end) const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void LimitText(int max = 0);
    void SetLimitText(UINT max);
    UINT GetLimitText() const;
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    int GetLineCount() const;
    void Clear();
};
