#pragma once
// TsSSBillOutput: the receiver through which the core library's list output writes a
// bill of materials into a grid shown in a small modeless window. Each line becomes a
// row formatted by its column's kind; a part with a picture gets a picture row below
// its line; sub-totals are framed and coloured. At the end the bill's file name, title
// and date are stored as sheet variables and the sheet is saved to the bill file with
// its header and footer pictures.
//
// Use: construct, setVars (pictures come only with a bill and a transaction), init,
// then feed it (Qnd_Bill::feed). The window stays open after the end and closes with
// the object. A copy takes the data, never the window: it gets one of its own.
#include "acad/ac_array.h"
#include "acad/error_status.h"
#include "core/list_output.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "frame/export.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

class AcTransaction;

// What init reports when the output window or its grid could not be made.
constexpr Acad::ErrorStatus kBillNoOutputWindow = static_cast<Acad::ErrorStatus>(337);

// Column kinds of a bill.
enum BillColumnKind {
    kBillWholeNumber = 1, // a number cell, no decimals, thousands separated
    kBillNumber = 2,      // a number cell with one decimal
    kBillText = 3,        // an edit cell
};

class DlgBillOutput : public CDialog {
public:
    explicit DlgBillOutput(CWnd* parent);
    Qnd_Spread grid;

protected:
    BOOL OnInitDialog() override;
};

class BillOutputWindow {
public:
    BillOutputWindow() = default;
    virtual ~BillOutputWindow();
    BillOutputWindow(const BillOutputWindow&) = delete;
    BillOutputWindow& operator=(const BillOutputWindow&) = delete;

    // Makes the window once, beside the host's main window, which keeps the focus.
    bool create();
    void destroy();
    // Null until created.
    Qnd_Spread* getSpread();

private:
    bool mCreated = false;
    DlgBillOutput* mDialog = nullptr;
};

class QND_EXPORT TsSSBillOutput : public Qnd_ListOutputCallback {
public:
    TsSSBillOutput();
    TsSSBillOutput(const TsSSBillOutput& other);
    TsSSBillOutput& operator=(const TsSSBillOutput& other);
    ~TsSSBillOutput() override;

    Acad::ErrorStatus onStartFeed() override;
    // eInvalidInput without a grid, or when the bill could not be saved.
    Acad::ErrorStatus onEndFeed() override;
    Acad::ErrorStatus onAddRow(const Qnd_StringArray& texts) override;
    Acad::ErrorStatus onAddSubTotals(const Qnd_StringArray& totals,
                                     const Qnd_StringArray& secondTexts, bool flag,
                                     int number) override;

    // The picture values and flags handed to the core library's createImage, the bill
    // and the transaction the parts are read through.
    void setVars(int imageValue1, int imageValue2, int imageValue3, bool imageFlag1,
                 bool imageFlag2, Qnd_Bill* bill, AcTransaction* transaction);
    // Opens the window with a sheet of the named settings, one column per header.
    // kBillNoOutputWindow when the window or grid could not be made.
    Acad::ErrorStatus init(const Qnd_String& billFile, const Qnd_StringArray& columnHeaders,
                           const AcArray<int>& columnWidths, const AcArray<int>& columnKinds,
                           const Qnd_String& settingsName, const Qnd_StringArray& variableNames,
                           const Qnd_StringArray& variableValues);
    // The output grid; null before init made the window.
    Qnd_Spread* getSSPointer();

private:
    void copyData(const TsSSBillOutput& other);
    void addRow(const Qnd_StringArray& texts, const Qnd_String& pictureFile);
    void nextRow();
    void setRowProperties(int row);
    bool withPictures() const { return mBill && mTransaction; }

    int mImageValue1 = -1;
    int mImageValue2 = 0;
    int mImageValue3 = 0;
    bool mImageFlag1 = true;
    bool mImageFlag2 = true;
    Qnd_Bill* mBill = nullptr;
    AcTransaction* mTransaction = nullptr;
    BillOutputWindow* mWindow = nullptr;
    int mCurrentRow = 0;
    AcArray<int> mColumnKinds;
    Qnd_String mBillFile;
    Qnd_StringArray mVariableNames;
    Qnd_StringArray mVariableValues;
};
