#pragma once
// DlgEditLib: the section library editor, a tab control with three pages: the section
// groups, the section types and the value tables. It edits its own copy of the
// library record; the value tables' files change at once when the user saves, renames
// or deletes a table (they stay changed after Cancel). Resizable, its size kept under
// "DLG_EDIT_SECTIONLIB".
#include "core/dlg_edit_lib_data.h"
#include "core/resizer.h"
#include "frame/export.h"
#include "seclib/dlg_edit_lib_groups.h"
#include "seclib/dlg_edit_lib_tables.h"
#include "seclib/dlg_edit_lib_types.h"
#include "win/afxwin.h"
#include "win/tab_control.h"

class DlgEditLib : public CDialog {
public:
    explicit DlgEditLib(CWnd* parent = nullptr);

    DlgEditLibData data;
    // The full name of a section ("HEA-200"): the editor opens on its value table.
    Qnd_String startText;

    DlgEditLibGroups& groupsPage() { return mGroupsPage; }
    DlgEditLibTypes& typesPage() { return mTypesPage; }
    DlgEditLibTables& tablesPage() { return mTablesPage; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // The value tables' save question first; its Cancel keeps the editor open.
    void OnOK() override;
    afx_msg void OnSelChangeTab(NMHDR* header, LRESULT* result);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    DECLARE_MESSAGE_MAP()

private:
    void placePages();
    void showPage();

    CTabCtrl mTab;
    DlgEditLibGroups mGroupsPage;
    DlgEditLibTypes mTypesPage;
    DlgEditLibTables mTablesPage;
    bool mInitialised = false;
    CResizer mResizer;
    int mMinWidth = 50;
    int mMinHeight = 50;
};

// Edits the section library. With a start text (a section's full name) the value
// table of that section opens with its row chosen. True, and the record replaced by the
// edited one, when the user confirms.
QND_EXPORT bool StartDlgEditLibSections(DlgEditLibData& data, const Qnd_String& startText);
