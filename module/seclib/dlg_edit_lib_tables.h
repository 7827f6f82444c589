#pragma once
// DlgEditLibTables: the value-table page of the section library editor. It shows one
// value table of the library's "prof\" at a time in a grid and lets the user choose,
// create, rename and delete tables, set the table's section type (which names the
// dimension columns) and edit rows. A changed table is saved only when the user agrees
// to the save question, asked before the table is left (another table, a new one, the
// editor confirmed); renaming writes the table under its new name at once.
#include "core/button_st.h"
#include "core/dlg_edit_lib_data.h"
#include "frame/dialog_layout.h"
#include "grid/qnd_spread.h"
#include "seclib/prof_values_table.h"
#include "win/afxwin.h"

class DlgEditLibTables : public CDialog {
public:
    explicit DlgEditLibTables(CWnd* parent = nullptr);

    // The editor's record; the page does nothing without it.
    DlgEditLibData* data = nullptr;
    // The full name of the section to show at opening ("HEA-200").
    Qnd_String startText;

    // The page's own list of the tables in "prof\" (names without ".pr").
    const Qnd_StringArray& getTableNames() const { return mTableNames; }
    int currentTable() const { return mCurrentTable; }

    // When the table in the grid has unsaved changes, asks whether to save them: Yes
    // saves and gives true (false, with a message, when the table cannot be written),
    // No gives true, Cancel false. True without question for an unchanged table.
    bool askSave();
    // Fills the table combo box, makes the entry current and, when asked, loads that
    // table into the grid. An index outside the list loads nothing and leaves no
    // table current.
    void selectTable(int index, bool load);
    // The grid as a table, with the section type shown; false when the grid holds no
    // table (no rows or no columns).
    bool storeTable(Qnd_ProfValuesTable& table);
    // Writes the grid's table under the name at that index. True when written, or when
    // the grid holds no table to write (the file is then left as it is); false, with a
    // message naming the file, when the write fails.
    bool saveTable(int index);
    // Headers of the language columns followed by the captions of the section type
    // shown; the grid gets at least as many columns. With ask, a type code whose
    // columns are fewer than the grid's offers to remove the others.
    void applyTypeColumns(bool ask);
    // "SysName", "I/O" and the library languages, as many as the table has.
    Qnd_StringArray getDefaultColumns(const Qnd_ProfValuesTable& table) const;
    // The grid's headers of the system name, the flag and the language columns.
    Qnd_StringArray getLanguageHeaders();
    // The table file of the entry ("prof\" in front with folder); false outside the list.
    bool tablePath(int index, Qnd_String& path, bool folder) const;

    Qnd_Spread& grid() { return mGrid; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    // A page never ends itself: Enter and Escape belong to the editor.
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnNewTable();
    afx_msg void OnDeleteTable();
    afx_msg void OnGridSize();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnChangeTable();
    afx_msg void OnRenameTable();
    afx_msg void OnCopy();
    afx_msg void OnPaste();
    afx_msg void OnChangeType();
    afx_msg void OnInsertRow();
    afx_msg void OnDeleteRow();
    afx_msg void OnRowUp();
    afx_msg void OnRowDown();
    afx_msg void OnFind();
    DECLARE_MESSAGE_MAP()

private:
    Qnd_String currentName() const;
    void enableTableControls();
    void emptyGrid();
    void showRowHeaders();
    void selectStartRow();
    // Shows a refusal or failure: the text and, when given, the name in quotes.
    void showProblem(const Qnd_String& text, const Qnd_String& name, const char* caption);

    CComboBox mTypeCombo;
    CComboBox mTableCombo;
    CButtonST mCopyButton;
    CButtonST mPasteButton;
    CButtonST mInsertRowButton;
    CButtonST mDeleteRowButton;
    CButtonST mRowUpButton;
    CButtonST mRowDownButton;
    CButtonST mFindButton;
    Qnd_StringArray mTableNames;
    DialogLayout mLayout;
    Qnd_Spread mGrid;
    int mCurrentTable = -1;
    // The section type of the table in the grid as it was loaded, kept for a table
    // whose type is none of the combo box's entries.
    Qnd_String mLoadedType;
};
