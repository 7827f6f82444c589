#pragma once
// Dialog data exchange: DoDataExchange moves values between a dialog's controls and
// its members, in either direction, through the DDX_ functions.
//
// A field that fails its check (text that is no number) shows a message box, puts
// the focus on the control and marks the exchange failed; the remaining fields are
// skipped and UpdateData returns false. Nothing is thrown.
#include "win/cstring.h"
#include "win/types.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control with this id, or null when there is none or the exchange failed.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    // Marks the exchange failed and gives the last prepared control the focus.
    void Fail();
    bool failed() const { return m_failed; }

private:
    HWND m_lastControl = nullptr;
    bool m_failed = false;
};

void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
// Check box state (0, 1, 2).
void DDX_Check(CDataExchange* dx, int id, int& value);
// Index of the checked radio button in the group that starts at id, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
// Selected index of a combo box.
void DDX_CBIndex(CDataExchange* dx, int id, int& value);
