/*
 * Turns a feed of text rows into a formatted grid sheet and saves it. init opens the window and
 * shapes the columns, onStartFeed prepares for pictures, the row callbacks append, and onEndFeed
 * trims, labels and saves. The row callbacks share mCurrentRow, the last row written, counted from
 * 1 with 0 for none; nextRow is the one place that advances it. The grid is fetched anew through
 * getSSPointer and may be null, so the methods that use it test it first.
 */
#include "grid/bill_output.h"

#include "acad/main_window.h"
#include "core/current_time.h"
#include "core/file_system.h"
#include "core/path_names.h"
#include "frame/resource_scope.h"
#include "grid/sheet_setup.h"
#include "res/dlg_bill_output_res.h"

#include <algorithm>
#include <ctime>

namespace {
constexpr int kRowBlock = 100;
constexpr COLORREF kSubTotalBack = 0xFFD1A4;
constexpr WORD kSubTotalBorder = 31;
constexpr int kPictureMarkColumn = 1;
constexpr int kPictureColumn = 2;

// The title is the file name without folder and extension, cut after the last BF byte. With that
// byte at index 5 the first six characters go; without one the whole name stays.
Qnd_String billTitle(const Qnd_String& billFile) {
    Qnd_String title;
    getFileName(billFile, title);
    removeExtension(title);
    const int mark = title.findLast('\xBF');
    if (mark >= 0)
        title.removeAt(0, mark + 1);
    return title;
}

Qnd_String billDate() {
    const std::tm now = getCurrentTime();
    char text[80] = "";
    std::strftime(text, sizeof text, "%d %B, %Y (%H:%M)", &now);
    return text;
}
} // namespace

DlgBillOutput::DlgBillOutput(CWnd* parent) : CDialog(IDD_DLG_BILL_OUTPUT, parent) {}

BOOL DlgBillOutput::OnInitDialog() {
    CDialog::OnInitDialog();
    // The dialog's controls exist only once initialization has begun, so the grid takes the place
    // of its control here and not in the constructor.
    grid.createOverCtrl(this, IDC_BILL_OUTPUT_GRID, false);
    return TRUE;
}

BillOutputWindow::~BillOutputWindow() {
    destroy();
}

bool BillOutputWindow::create() {
    if (mCreated)
        return true;
    // Must be in force before Create, which looks up the dialog template in the current resources.
    ResourceScope resources;
    auto* dialog = new DlgBillOutput(CWnd::FromHandle(adsw_acadMainWnd()));
    if (!dialog->Create(IDD_DLG_BILL_OUTPUT, dialog->m_pParentWnd)) {
        delete dialog;
        return false;
    }
    mDialog = dialog;
    // Showing a dialog can take the keyboard focus, so it is handed back to the main window.
    if (HWND main = adsw_acadMainWnd())
        ::SetFocus(main);
    // Set last: after a failed Create the flag stays false, getSpread gives null and a later call
    // may try again.
    mCreated = true;
    return true;
}

void BillOutputWindow::destroy() {
    if (!mCreated)
        return;
    // The window is destroyed while the dialog object is still whole, then the object is deleted.
    // Clearing pointer and flag makes a second call harmless and lets create start afresh.
    mDialog->DestroyWindow();
    delete mDialog;
    mDialog = nullptr;
    mCreated = false;
}

Qnd_Spread* BillOutputWindow::getSpread() {
    return mCreated ? &mDialog->grid : nullptr;
}

TsSSBillOutput::TsSSBillOutput() : mWindow(new BillOutputWindow) {}

TsSSBillOutput::TsSSBillOutput(const TsSSBillOutput& other)
    : Qnd_ListOutputCallback(other), mWindow(new BillOutputWindow) {
    copyData(other);
}

TsSSBillOutput& TsSSBillOutput::operator=(const TsSSBillOutput& other) {
    if (this != &other)
        copyData(other);
    return *this;
}

TsSSBillOutput::~TsSSBillOutput() {
    delete mWindow;
}

// Leaves out mWindow, which each object deletes in its destructor; copying it would delete one
// window twice. The bill and transaction are copied as plain pointers and not owned, so they must
// outlive the feed of each copy. A new data field has to be added here too.
void TsSSBillOutput::copyData(const TsSSBillOutput& other) {
    mImageValue1 = other.mImageValue1;
    mImageValue2 = other.mImageValue2;
    mImageValue3 = other.mImageValue3;
    mImageFlag1 = other.mImageFlag1;
    mImageFlag2 = other.mImageFlag2;
    mBill = other.mBill;
    mTransaction = other.mTransaction;
    mCurrentRow = other.mCurrentRow;
    mColumnKinds = other.mColumnKinds;
    mBillFile = other.mBillFile;
    mVariableNames = other.mVariableNames;
    mVariableValues = other.mVariableValues;
}

void TsSSBillOutput::setVars(int imageValue1, int imageValue2, int imageValue3, bool imageFlag1,
                             bool imageFlag2, Qnd_Bill* bill, AcTransaction* transaction) {
    mImageValue1 = imageValue1;
    mImageValue2 = imageValue2;
    mImageValue3 = imageValue3;
    mImageFlag1 = imageFlag1;
    mImageFlag2 = imageFlag2;
    mBill = bill;
    mTransaction = transaction;
}

Acad::ErrorStatus TsSSBillOutput::init(const Qnd_String& billFile,
                                       const Qnd_StringArray& columnHeaders, const AcArray<int>&,
                                       const AcArray<int>& columnKinds,
                                       const Qnd_String& settingsName,
                                       const Qnd_StringArray& variableNames,
                                       const Qnd_StringArray& variableValues) {
    // The result is not needed here: a failed create shows as a null grid just below, and
    // isCreated catches a window whose grid was not made.
    mWindow->create();
    Qnd_Spread* grid = getSSPointer();
    if (!grid || !grid->isCreated())
        return kBillNoOutputWindow;
    mBillFile = billFile;
    setupWithSettings(*grid, settingsName.c_str());
    // Set after the settings are applied, so that these two values are the ones that remain.
    grid->SetGridType(7);
    grid->SetGridColor(0x323232);
    mVariableNames = variableNames;
    mVariableValues = variableValues;
    grid->setMaxCols(columnHeaders.length(), true);
    grid->setColumnHeaders(columnHeaders);
    mColumnKinds = columnKinds;
    return Acad::eOk;
}

Qnd_Spread* TsSSBillOutput::getSSPointer() {
    return mWindow->getSpread();
}

Acad::ErrorStatus TsSSBillOutput::onStartFeed() {
    // The counterpart is closeBMPDialog in onEndFeed, under the same condition; bill and
    // transaction must therefore not change between the two.
    if (withPictures())
        initBMPDialog(mImageValue2 + 20);
    return Acad::eOk;
}

Acad::ErrorStatus TsSSBillOutput::onAddRow(const Qnd_StringArray& texts) {
    if (!withPictures()) {
        addRow(texts, Qnd_String());
        return Acad::eOk;
    }
    Qnd_String picture;
    createImage(texts, picture, mImageValue1, mImageValue2, mImageValue3, mImageFlag1, mImageFlag2,
                mBill, mTransaction);
    addRow(texts, picture);
    // The picture file serves this one row and is deleted once addRow has placed it in the grid.
    if (!picture.isEmpty())
        deleteFile(picture);
    return Acad::eOk;
}

Acad::ErrorStatus TsSSBillOutput::onAddSubTotals(const Qnd_StringArray& totals,
                                                 const Qnd_StringArray&, bool, int) {
    // With no picture exactly one row is added, so mCurrentRow is the totals row in the loop
    // below. Passing a picture here could move it on to the picture row.
    addRow(totals, Qnd_String());
    Qnd_Spread* grid = getSSPointer();
    if (!grid)
        return Acad::eOk;
    const int columns = std::min(grid->GetMaxCols(), totals.length());
    for (int i = 0; i < columns; ++i) {
        // Columns without a total keep the plain look that setRowProperties gave them.
        if (totals[i].equal("", true))
            continue;
        grid->SetBorder(i + 1, mCurrentRow, kSubTotalBorder, 1, SS_DEFAULT_COLOR);
        grid->SetColor(i + 1, mCurrentRow, kSubTotalBack, SS_DEFAULT_COLOR);
    }
    return Acad::eOk;
}

Acad::ErrorStatus TsSSBillOutput::onEndFeed() {
    if (withPictures())
        closeBMPDialog();
    Qnd_Spread* grid = getSSPointer();
    if (!grid)
        return Acad::eInvalidInput;
    // Removes the spare rows that nextRow made in advance, so that they are not saved with the
    // sheet.
    if (mCurrentRow < grid->GetMaxRows())
        grid->setMaxRows(mCurrentRow, false);
    grid->fitColumnWidthsToText(true);

    Qnd_StringArray names;
    Qnd_StringArray values;
    // Names and values pair up by position: three fixed ones, then the caller's in their own
    // order. A name added here needs its value at the same place below.
    names.append("Date").append("Title").append("BillFilename").append(mVariableNames);
    values.append(billDate())
        .append(billTitle(mBillFile))
        .append(mBillFile)
        .append(mVariableValues);
    storeVariables(*grid, names, values);
    return saveSheet(grid, mBillFile.c_str()) ? Acad::eOk : Acad::eInvalidInput;
}

void TsSSBillOutput::addRow(const Qnd_StringArray& texts, const Qnd_String& pictureFile) {
    Qnd_Spread* grid = getSSPointer();
    if (!grid)
        return;
    // Columns are only ever added: a row longer than the headers widens the sheet, a shorter one
    // leaves it alone.
    if (texts.length() > grid->GetMaxCols())
        grid->setMaxCols(texts.length(), true);
    nextRow();
    // Cell types come before the texts, so that each text is put into a cell of its column's kind.
    setRowProperties(mCurrentRow);
    grid->setRowTexts(mCurrentRow, texts, true);
    // A name alone is not enough: without an existing file no picture row is added. With one, a
    // text in row 7 has its picture in row 8.
    if (pictureFile.isEmpty() || !qnd::fileExists(pictureFile))
        return;
    nextRow();
    int out = 0;
    grid->setPictureRow(pictureFile, kPictureColumn, mCurrentRow, out);
    grid->setResourcePicture(kPictureMarkColumn, mCurrentRow, IDB_BILL_PICTURE_ROW, false);
}

// Grows the sheet in blocks instead of at each row. With 30 rows, moving to row 31 sets the
// maximum to 131 and clears rows 31 to 131; the next growth comes at row 132. Rows the sheet
// already had are not cleared. The counter advances even without a grid.
void TsSSBillOutput::nextRow() {
    Qnd_Spread* grid = getSSPointer();
    ++mCurrentRow;
    if (!grid || mCurrentRow <= grid->GetMaxRows())
        return;
    grid->setMaxRows(mCurrentRow + kRowBlock, false);
    grid->clearRows(mCurrentRow, mCurrentRow + kRowBlock);
}

void TsSSBillOutput::setRowProperties(int row) {
    Qnd_Spread* grid = getSSPointer();
    if (!grid)
        return;
    // Kinds count from 0 and grid columns from 1; columns beyond the list of kinds keep their
    // format.
    const int columns = std::min(grid->GetMaxCols(), mColumnKinds.length());
    for (int i = 0; i < columns; ++i) {
        const int column = i + 1;
        switch (mColumnKinds[i]) {
        case kBillWholeNumber:
            grid->setNumberCell(column, row, 0, true);
            break;
        case kBillNumber:
            grid->setNumberCell(column, row, 1, true);
            break;
        case kBillText:
            grid->setEditCell(column, row);
            break;
        // An unknown kind keeps the cell type the sheet already has, but still gets the border and
        // span reset below.
        default:
            break;
        }
        // A row that was already in the sheet may carry borders or merged cells from the settings,
        // which would disturb the line.
        grid->SetBorder(column, row, 0, 0, SS_DEFAULT_COLOR);
        grid->removeSpanAt(column, row);
    }
    double height = 0;
    if (grid->GetMaxTextRowHeight(row, &height))
        grid->SetRowHeight(row, height);
}
