#pragma once
// DlgTextInput: the small modal prompt for one text (a name, a size, a value), or with
// editable false only a message with OK and Cancel. The caller fills the texts before
// DoModal and reads accepted (or the result IDOK) and value afterwards.
#include "win/afxwin.h"

class DlgTextInput : public CDialog {
public:
    explicit DlgTextInput(CWnd* parent);

    // False: the edit is hidden and OK is taken whatever the text.
    bool editable = true;
    // Set when the user confirms; Cancel leaves it false.
    bool accepted = false;
    CString title;
    CString prompt;
    // The text shown at the start and, once accepted, the text entered.
    CString value;
    CString okText;
    CString cancelText;

protected:
    BOOL OnInitDialog() override;
    // An empty edit keeps the dialog open while the text is editable.
    void OnOK() override;
};
