#pragma once
// DlgSSStringArray: rows of texts under column headers (and row headers, when given)
// for the user to edit, with Add and Remove for rows. The dialog is resizable and
// remembers its size under its size key. startGridDialog runs it for other modules.
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "frame/dialog_layout.h"
#include "frame/export.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

class DlgSSStringArray : public CDialog {
public:
    explicit DlgSSStringArray(CWnd* parent = nullptr);

    // The caller fills these before DoModal; on OK rows holds what the grid shows.
    bool canAddRemove = true;
    Qnd_String sizeKey;
    Qnd_String title;
    Qnd_Array<Qnd_StringArray> rows;
    Qnd_StringArray columnHeaders;
    Qnd_StringArray rowHeaders;
    Qnd_Spread grid;

protected:
    BOOL OnInitDialog() override;
    // The rows are read back from the grid, one text per column.
    void OnOK() override;
    void setupGrid();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    DialogLayout mLayout;
    int mMinWidth = 50;
    int mMinHeight = 50;
};

// Shows the rows under the headers for editing. Without column headers nothing is
// shown and the result is false. An empty size key stands for "DLG_SS_STRINGARRAY".
// On OK the caller's rows are replaced by the edited ones and the result is true;
// otherwise they stay as they were.
QND_EXPORT bool startGridDialog(const Qnd_StringArray& columnHeaders,
                                const Qnd_StringArray& rowHeaders, Qnd_Array<Qnd_StringArray>& rows,
                                bool canAddRemove, Qnd_String sizeKey, Qnd_String title);
