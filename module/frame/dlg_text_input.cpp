/*
 * Fills the prompt's controls from the public fields when the dialog opens and writes the entered
 * text back on OK. Cancelling leaves value as the caller set it.
 */
#include "frame/dlg_text_input.h"

#include "res/dlg_text_input_res.h"

DlgTextInput::DlgTextInput(CWnd* parent) : CDialog(IDD_DLG_TEXT_INPUT, parent) {}

BOOL DlgTextInput::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(title);
    SetDlgItemText(IDC_TEXT_INPUT_PROMPT, prompt);
    SetDlgItemText(IDC_TEXT_INPUT_VALUE, value);
    SetDlgItemText(IDOK, okText);
    SetDlgItemText(IDCANCEL, cancelText);
    CEdit* edit = static_cast<CEdit*>(GetDlgItem(IDC_TEXT_INPUT_VALUE));
    if (!edit)
        return TRUE;
    if (!editable)
        edit->ShowWindow(SW_HIDE);
    edit->SetFocus();
    // Selects the whole text, so that typing replaces it.
    edit->SetSel(0, -1);
    edit->SendMessage(EM_SCROLLCARET);
    return FALSE; // the focus is set
}

void DlgTextInput::OnOK() {
    CString text;
    // Without an edit control the caller's own text is handed back unchanged.
    if (GetDlgItem(IDC_TEXT_INPUT_VALUE))
        GetDlgItemText(IDC_TEXT_INPUT_VALUE, text);
    else
        text = value;
    if (editable && text.IsEmpty())
        return;
    value = text;
    accepted = true;
    EndDialog(IDOK);
}
