#pragma once
// DlgCSP2: the cutting-stock sets and their three tables, exchanged with the outside
// cutting-stock optimiser. The grids show one set at a time; whenever the shown set
// changes, before every file operation, at the start of a run and on OK they are
// stored back into the record's tables, the set's rows moving to the end of each table.
// An export run writes every set's middle table as a new "*.shp" file into the set's
// folder; an import run reads every set's newest "*.shp" and "*.buy" files and reports
// what it read. The dialog works on its own copy of the record. It is resizable and
// remembers its size under "DLG_OPTIMIZECSP2".
#include "core/button_st.h"
#include "core/dlg_csp2_data.h"
#include "core/resizer.h"
#include "frame/export.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

// Every row of the set removed from the table, in both lists.
void removeRowsOfSet(DlgCSP2Table& table, int setId);
// The rows of the set in table order.
void rowsOfSet(const DlgCSP2Table& table, int setId, Qnd_Array<Qnd_StringArray>& rows);
// The set's rows replaced by the given ones, appended at the end of the table.
void replaceRowsOfSet(DlgCSP2Table& table, int setId, const Qnd_Array<Qnd_StringArray>& rows);

class DlgCSP2 : public CDialog {
public:
    explicit DlgCSP2(CWnd* parent = nullptr);

    // Opens (open true) or saves one table of the set at the index, through the file
    // dialog when dialog is set, else at the default path; the grid shows the table.
    // False when nothing was read or written.
    bool loadOrSaveTable(int setIndex, DlgCSP2Table& table, Qnd_Spread& grid, bool open,
                         bool dialog, const Qnd_String& extension, const Qnd_String& filterText,
                         const Qnd_String& title);

    CComboBox mSetCombo;
    CButtonST mLeftAdd;
    CButtonST mLeftDelete;
    CButtonST mMiddleAdd;
    CButtonST mMiddleDelete;
    CButtonST mOpenShp;
    CButtonST mSaveShp;
    CButtonST mRightAdd;
    CButtonST mRightDelete;
    CButtonST mOpenBuy;
    CButtonST mSaveBuy;
    // The set whose rows the grids show; -1 for none.
    int currentSetId = -1;
    DlgCSP2Data data;
    Qnd_Spread mLeftGrid;
    Qnd_Spread mMiddleGrid;
    Qnd_Spread mRightGrid;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnSelchangeSet();
    afx_msg void OnAddRowLeft();
    afx_msg void OnAddRowMiddle();
    afx_msg void OnAddRowRight();
    afx_msg void OnDeleteRowLeft();
    afx_msg void OnDeleteRowMiddle();
    afx_msg void OnDeleteRowRight();
    afx_msg void OnNewSet();
    afx_msg void OnDeleteSet();
    afx_msg void OnOpenShp();
    afx_msg void OnOpenBuy();
    afx_msg void OnSaveShp();
    afx_msg void OnSaveBuy();
    afx_msg void OnRun();
    DECLARE_MESSAGE_MAP()

private:
    void setupTableGrid(Qnd_Spread& grid);
    void setTexts();
    void fillSetCombo();
    void showCurrentSet();
    void fillTableGrid(int setId, Qnd_Spread& grid, const DlgCSP2Table& table);
    void storeCurrentSet(int setId);
    void storeTableGrid(int setId, Qnd_Spread& grid, DlgCSP2Table& table);
    // The combo's selection when it names a set, else -1.
    int selectedSetIndex() const;
    // Reads the table file into the set's rows; false (rows kept) when it cannot be read.
    bool readTableOfSet(const Qnd_String& path, DlgCSP2Table& table, int setId);
    bool writeTableOfSet(const Qnd_String& path, const DlgCSP2Table& table, int setIndex);
    void openOrSave(bool open, bool middle);
    void runImport(int selectedIndex);
    void addReportLines(int setIndex, DlgCSP2Table& table, const char* extension, int readText,
                        int missingText, Qnd_StringArray& lines);

    CResizer mResizer;
    bool mInitialised = false;
    int mMinTrackWidth = 50;
    int mMinTrackHeight = 50;
};

// Edits the cutting-stock sets of the record and runs the exchange with the optimiser.
// True, with the record replaced by the edited one, when the user confirms with OK;
// otherwise false and the record as it was. False at once, showing nothing, for a
// record whose parallel lists differ in length.
QND_EXPORT bool StartDlgCSP2(DlgCSP2Data& data);
