#pragma once
// The "ComboBox" class and CComboBox over it.
//
// CBS_DROPDOWN has an edit child (id 1001, class "Edit") whose text may differ from
// every entry; CBS_DROPDOWNLIST has none and its window text is the selected
// entry's. CBS_SORT sorts CB_ADDSTRING ignoring case; CB_INSERTSTRING never sorts.
// Searches start after the start index and wrap round (-1: from the top). Changes
// made by code (CB_SETCURSEL, CB_SELECTSTRING, ...) send nothing; only a selection by
// the user sends CBN_SELCHANGE, and only typing into the edit CBN_EDITUPDATE and
// CBN_EDITCHANGE. As on the real platform, the edit of a drop-down still shows the
// old text while CBN_SELCHANGE runs.
#include "win/cwnd.h"

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int FindString(int start, LPCTSTR text) const;
    int FindStringExact(int start, LPCTSTR text) const;
    int SelectString(int start, LPCTSTR text);
    int GetLBText(int index, LPTSTR buffer) const;
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data);
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    BOOL LimitText(int max);
    BOOL SetEditSel(int start, int end);
    DWORD GetEditSel() const;
};
