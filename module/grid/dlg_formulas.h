#pragma once
// DlgFormulas: the formula host, a dialog with one grid that loads a sheet file and
// computes it. Its modes: compute one cell and show the sheet (the developer's
// EvaluateSS), look a value up for FROMTABLE (a nested host per call, shown until the
// user closes it), and read a sheet out without showing anything (ReadSSFile). The
// developer's buttons switch the reference style, save, load and recalculate.
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "frame/export.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

class DlgFormulas : public CDialog {
public:
    enum Mode { kModeCompute = 1, kModeLookup = 2, kModeRead = 4 };

    explicit DlgFormulas(CWnd* parent);

    Qnd_Spread grid;
    int mode = kModeCompute;
    // Lookup mode: the function's result record, its arguments and the calling grid.
    SS_VALUE* result = nullptr;
    SS_VALUE* arguments = nullptr;
    short argumentCount = 0;
    TSpread* callingGrid = nullptr;
    // The sheet file to load, shown in the file edit.
    Qnd_String fileName;
    // Compute mode: the cell computed and its text.
    int cellColumn = 0;
    int cellRow = 0;
    Qnd_String resultText;
    // Read mode: where the sheet's column names and rows go; title is cell (1, 1).
    Qnd_StringArray* columnNamesOut = nullptr;
    Qnd_Array<Qnd_StringArray>* rowsOut = nullptr;
    Qnd_String title;

    // The FROMTABLE lookup into this host's grid for the calling grid's formula.
    void evalFromTable(TSpread* calling, SS_VALUE* resultRecord, SS_VALUE* args, short count);

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnStyleDefault();
    afx_msg void OnStyleA1();
    afx_msg void OnStyleR1C1();
    afx_msg void OnSaveToFile();
    afx_msg void OnLoadFromFile();
    afx_msg void OnAutoCalculate();
    afx_msg void OnRecalculate();
    afx_msg void OnGridNotification();
    DECLARE_MESSAGE_MAP()

private:
    void readSheet();
    void setRefStyle(short style);
    Qnd_String editedFileName() const;
};

// Reads a sheet file into its title (the text of cell (1, 1)), its column names and
// its rows of texts, without showing anything. False, with all three emptied, when the
// file is missing or cannot be read as a sheet.
QND_EXPORT bool ReadSSFile(const Qnd_String& path, Qnd_String& title, Qnd_StringArray& columnNames,
                           Qnd_Array<Qnd_StringArray>& rows);

// The developer's test: cell (1, 1) of the sheet "c:\a\t3.sss" computed and shown.
QND_EXPORT void EvaluateSS();
