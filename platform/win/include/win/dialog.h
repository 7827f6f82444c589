#pragma once
// CDialog: a dialog built from a resource template, run modally (DoModal with its
// modal loop, which the scripted user drives) or modeless (Create).
//
// OnInitDialog runs the data exchange into the controls; OnOK runs it back and ends
// the dialog with IDOK only when every field passed; OnCancel ends with IDCANCEL.
// PreTranslateMessage hands the dialog's keyboard messages to the dialog manager.
#include "win/cwnd.h"
#include "win/data_exchange.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);

    // IDOK, IDCANCEL or the value given to EndDialog; -1 when the template is missing
    // or the dialog could not be built.
    virtual INT_PTR DoModal();
    // A modeless dialog: shown when its template has WS_VISIBLE. Ended by
    // DestroyWindow; EndDialog only hides it.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr);
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;
    UINT GetTemplateId() const { return m_templateId; }

    CWnd* m_pParentWnd = nullptr;
    UINT m_nIDHelp = 0;

protected:
    DECLARE_MESSAGE_MAP()

private:
    HWND build(UINT templateId, HWND parent);
    UINT m_templateId = 0;
};
