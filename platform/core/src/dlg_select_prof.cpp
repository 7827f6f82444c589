/*
 * Lets the user choose a section from a combo of tables and a list of the chosen table's rows,
 * both read from gSectionTables. Combo and list positions serve directly as table and row indices,
 * so neither may be sorted or filtered. Opening fills the combo, selects a table, fills the list
 * and selects the row in this order, because each step needs the one before.
 */
#include "core/dlg_select_prof.h"

#include "core/fill_combo.h"
#include "core/section_tables.h"
#include "win/list_box.h"
#include "win/resources.h"

namespace {

// The chooser's template lives with the core library, so it is registered under the
// application on first use: it is found whichever module's resources are current.
void registerTemplate() {
    static bool registered = false;
    if (registered)
        return;
    win::DialogTemplate t;
    t.id = IDD_DLG_SELECT_PROF;
    t.cx = 180;
    t.cy = 170;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Select section";
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    t.items = {
        {IDC_SELECT_PROF_TABLES, "ComboBox", "", 7, 7, 166, 100,
         kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
        {IDC_SELECT_PROF_SECTIONS, "ListBox", "", 7, 25, 166, 118,
         kChild | WS_TABSTOP | WS_VSCROLL | WS_BORDER | LBS_NOTIFY},
        {IDOK, "Button", "OK", 69, 149, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 123, 149, 50, 14, kChild | WS_TABSTOP},
    };
    win::registerDialogTemplate(nullptr, t);
    registered = true;
}

Qnd_String systemNameOf(const Qnd_StringArray& row) {
    return row.isEmpty() ? Qnd_String() : row[0];
}

class SelectProfDialog : public CDialog {
public:
    SelectProfDialog(DlgSelectProfData& data, bool userNames)
        : CDialog(IDD_DLG_SELECT_PROF), mData(data), mUserNames(userNames) {}

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        Qnd_StringArray names;
        for (int t = 0; t < gSectionTables.tableCount(); ++t)
            names.append(sectionTableName(gSectionTables.table(t)));
        FillCombo(tables(), names);
        int table = 0;
        int row = -1;
        // An unknown initial name falls back to the first table; row -1 leaves the list without a
        // selection.
        if (!gSectionTables.findSection(mData.initialName, table, row)) {
            table = 0;
            row = -1;
        }
        tables()->SetCurSel(table);
        // SetCurSel sends no selection message, so OnTableChanged does not run and the list must
        // be filled here.
        fillSections();
        sections()->SetCurSel(row);
        return TRUE;
    }

    void OnOK() override {
        const int table = tables()->GetCurSel();
        const int row = sections()->GetCurSel();
        if (table < 0 || row < 0)
            return; // nothing chosen yet: the chooser stays open
        const Qnd_SectionTable& chosen = gSectionTables.table(table);
        // Table "IPE" and row "200" give "IPE-200". The name comes from the table's row, not from
        // the list's text, so it is the system name even while user names are shown.
        mData.profName = sectionTableName(chosen) + "-" + systemNameOf(chosen.rows[row]);
        EndDialog(IDOK);
    }

    void OnTableChanged() { fillSections(); }
    void OnSectionDblClk() { OnOK(); }

    DECLARE_MESSAGE_MAP()

private:
    CComboBox* tables() { return static_cast<CComboBox*>(GetDlgItem(IDC_SELECT_PROF_TABLES)); }
    CListBox* sections() { return static_cast<CListBox*>(GetDlgItem(IDC_SELECT_PROF_SECTIONS)); }

    // Emptying the list also drops its selection, so after a change of table OK does nothing until
    // a row is picked.
    void fillSections() {
        sections()->ResetContent();
        const int table = tables()->GetCurSel();
        if (table < 0)
            return;
        const Qnd_SectionTable& shown = gSectionTables.table(table);
        const Qnd_String prefix = sectionTableName(shown) + "-";
        for (const Qnd_StringArray& row : shown.rows) {
            Qnd_String text = systemNameOf(row);
            // The key is built before the call, so text can take the result as well.
            if (mUserNames)
                gSectionTables.getUserName(prefix + text, text);
            // Position -1 appends at the end without sorting, which keeps list positions equal to
            // row indices.
            sections()->InsertString(-1, text.c_str());
        }
    }

    // The caller's record, written only by OnOK; a cancelled dialog leaves profName unchanged.
    DlgSelectProfData& mData;
    bool mUserNames;
};

BEGIN_MESSAGE_MAP(SelectProfDialog, CDialog)
ON_CBN_SELCHANGE(IDC_SELECT_PROF_TABLES, OnTableChanged)
ON_LBN_DBLCLK(IDC_SELECT_PROF_SECTIONS, OnSectionDblClk)
END_MESSAGE_MAP()

} // namespace

bool DlgSelectProf(DlgSelectProfData& data, bool userNames) {
    registerTemplate();
    SelectProfDialog dialog(data, userNames);
    return dialog.DoModal() == IDOK;
}
