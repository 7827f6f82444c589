// The grid window's creation, standard look, column fitting, fonts and counts.
#include "grid/qnd_spread.h"

#include "grid/cell_font.h"
#include "grid/column_widths.h"
#include "grid/grid_functions.h"
#include "grid/popup_menu_builder.h"
#include "grid/spread_notification.h"
#include "grid/spread_redraw_guard.h"
#include "win/dc.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(Qnd_Spread, TSpread)

BEGIN_MESSAGE_MAP(Qnd_Spread, TSpread)
ON_WM_SIZE()
ON_WM_RBUTTONUP()
ON_WM_DESTROY()
ON_MESSAGE(SPREAD_DATACHANGE, OnOwnDataChange)
ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
END_MESSAGE_MAP()

namespace {
constexpr DWORD kGridStyle = 0x50000000; // child, visible
constexpr int kBold = 700;
constexpr int kNormal = 400;
} // namespace

Qnd_Spread::Qnd_Spread() = default;

// A window still alive goes first, so that its find dialog ends with it (OnDestroy).
Qnd_Spread::~Qnd_Spread() {
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
    // The grid owns these three objects. They start as null, and deleting null does nothing, so a
    // grid that never had a menu or pictures needs no test.
    delete mContextMenu;
    delete mCheckedPicture;
    delete mUncheckedPicture;
}

// Takes over the placeholder's rectangle and control id, so that the parent's lookups by that id
// find the grid from then on.
bool Qnd_Spread::createOverCtrl(CWnd* parent, int controlId, bool exactPosition) {
    if (!parent)
        return false;
    CWnd* placeholder = parent->GetDlgItem(controlId);
    if (!placeholder)
        return false;
    CRect rect, parentRect;
    placeholder->GetWindowRect(&rect);
    parent->GetWindowRect(&parentRect);
    // Screen coordinates become offsets from the outer top left corner of the parent window,
    // caption and border included, not from its client area.
    rect.OffsetRect(-parentRect.left, -parentRect.top);
    if (!exactPosition) {
        // Opposite edges move by the same amount, so the grid shifts 5 left and 20 up and keeps
        // its size: left 100 and right 300 become 95 and 295.
        rect.left -= 5;
        rect.right -= 5;
        rect.top -= 20;
        rect.bottom -= 20;
    }
    // Must come after the rectangle is read and before Create, or two children of the parent would
    // share the id.
    placeholder->DestroyWindow();
    bool made = Create(kGridStyle, rect, parent, UINT(controlId)) != FALSE;
    // Set only after Create, so a size message sent during the creation finds it false and
    // fitColumns does nothing.
    mCreated = true;
    mControlId = controlId;
    // Starting from zero rows and columns sends the first growth in setMaxRows and setMaxCols down
    // their branch for an empty grid, which sets both header fonts.
    SetMaxRows(0);
    SetMaxCols(0);
    SetAppearance(1);
    for (WORD action : {SS_ACTION_CLEAR, SS_ACTION_EDIT, SS_ACTION_TOGGLE})
        SetActionKey(action, FALSE, FALSE, 0);
    return made;
}

bool Qnd_Spread::setDefaultLook(int mode) {
    if (!mCreated)
        return false;
    SpreadRedrawGuard redraw(this);
    for (short option : {7, 12, 26})
        SetBool(option, FALSE);
    for (short option : {3, 4, 11, 18, 21, 22, 32, 34})
        SetBool(option, TRUE);
    SetGrayAreaColor(GetSysColor(COLOR_BTNFACE), 0x8000000B);
    SetCursor(1, reinterpret_cast<HCURSOR>(-1));
    SetSelColor(0x6A240A, 0xFFFFFF);
    SetLockColor(0xE6E6E6, 0x8000000B);
    // Options 13 and 10 get opposite values here. Any other mode leaves both, and the Enter
    // action, as they were.
    if (mode == 0 || mode == 1) {
        SetBool(13, mode == 1);
        SetBool(10, mode == 0);
        SetEditEnterAction(mode == 1 ? SS_ENTERACTION_NONE : SS_ENTERACTION_NEXTROW);
    }
    return true;
}

// ---- fitting the columns to the grid's width

void Qnd_Spread::setFitMode(int mode, int value1, int value2) {
    // Nothing is fitted yet; the next fitColumns or resize does it. Modes 3 and 4 read these two
    // values, while mode 5 reads the lists that only setFitModeWidths fills.
    mFitMode = mode;
    mFitValue1 = value1;
    mFitValue2 = value2;
}

void Qnd_Spread::setFitModeWidths(int mode, const AcArray<int>& columns,
                                  const AcArray<int>& widths) {
    mFitMode = mode;
    mFitColumns = columns;
    mFitWidths = widths;
}

void Qnd_Spread::fitColumns() {
    if (!mCreated || mFitMode == 0)
        return;
    switch (mFitMode) {
    case 1:
        fitColumnsToWidth(this, false, 0);
        break;
    case 2:
        fitToText();
        break;
    case 3:
        fitColumnsByPercent(this, mFitValue1, mFitValue2);
        break;
    case 4:
        fitColumnFixed(this, mFitValue1, mFitValue2);
        break;
    case 5:
        fitColumnsToWidths(this, mFitColumns, mFitWidths);
        break;
    default:
        break;
    }
}

void Qnd_Spread::OnSize(UINT type, int cx, int cy) {
    // The base class handles the new size first, so that the fitting comes after it.
    TSpread::OnSize(type, cx, cy);
    fitColumns();
}

// ---- fitting to the texts

double Qnd_Spread::getTextWidth(int column, int row) {
    double width = 0, height = 0;
    // A failed measurement counts as 0 and so never wins when callers look for the widest text.
    if (!mCreated || !GetMaxTextCellSize(column, row, &width, &height))
        return 0;
    return width;
}

// Leaves the header text out, unlike fitColumnWidth. Before creation the row count is -1, the loop
// does not run and the result is 0.
double Qnd_Spread::getColumnTextWidth(int column) {
    double widest = 0;
    for (int r = 1; r <= getMaxRows(); ++r)
        widest = std::max(widest, getTextWidth(column, r));
    return widest;
}

bool Qnd_Spread::fitColumnWidth(int column, bool skipPictures) {
    if (!mCreated)
        return false;
    // The header is the starting width and counts even when pictures are skipped. With a header of
    // 8 and cells of 5 and 12 the column becomes 12 wide; if the 12 is a skipped picture, it
    // becomes 8.
    double widest = getTextWidth(column, SS_HEADER);
    for (int r = 1; r <= getMaxRows(); ++r)
        if (!skipPictures || getCellType(column, r) != SS_TYPE_PICTURE)
            widest = std::max(widest, getTextWidth(column, r));
    return SetColWidth(column, widest) != FALSE;
}

bool Qnd_Spread::fitRowHeight(int row) {
    if (!mCreated)
        return false;
    auto heightOf = [this, row](int column) {
        double width = 0, height = 0;
        return GetMaxTextCellSize(column, row, &width, &height) ? height : 0.0;
    };
    // Starts from the row's cell in the header column, so a tall row header also sets the height.
    double tallest = heightOf(SS_HEADER);
    for (int c = 1; c <= getMaxCols(); ++c)
        tallest = std::max(tallest, heightOf(c));
    return SetRowHeight(row, tallest) != FALSE;
}

void Qnd_Spread::fitColumnWidthsToText(bool skipPictures) {
    for (int c = 1; c <= getMaxCols(); ++c)
        fitColumnWidth(c, skipPictures);
}

void Qnd_Spread::fitRowHeightsToText() {
    for (int r = 1; r <= getMaxRows(); ++r)
        fitRowHeight(r);
}

// Fitted headers are static texts (style 140), then every column and row fits its
// texts.
void Qnd_Spread::fitToText() {
    // Without this test an empty grid would pass a range running from column 1 back to column 0.
    if (getMaxCols() >= 1)
        setStaticTextCells(1, SS_HEADER, getMaxCols(), SS_HEADER, 140);
    fitColumnWidthsToText(false);
    if (getMaxRows() >= 1)
        setStaticTextCells(SS_HEADER, 1, SS_HEADER, getMaxRows(), 140);
    fitRowHeightsToText();
}

void Qnd_Spread::fitAllToText() {
    if (!mCreated)
        return;
    fitToText();
    // The loops in fitToText start at 1, so the header row's height and the header column's width
    // are fitted separately here.
    fitRowHeight(SS_HEADER);
    fitColumnWidth(SS_HEADER, false);
}

int Qnd_Spread::getColumnsWidth() {
    if (!mCreated)
        return 0;
    int sum = 0;
    for (int c = 0; c <= getMaxCols(); ++c) {
        int pixels = 0;
        // Loop index 0 stands for the header column, whose real index is SS_HEADER and cannot be
        // reached by counting.
        GetColWidthInPixels(c == 0 ? SS_HEADER : c, &pixels);
        sum += pixels;
    }
    return sum;
}

void Qnd_Spread::fillWidthWithColumn(int column) {
    if (!mCreated)
        return;
    int own = 0;
    GetColWidthInPixels(column, &own);
    // The column's own width is taken out of the sum first. With 600 pixels available, 500 in all
    // columns and 80 of them its own, it gets 600 - 420 = 180. When nothing is left over, it keeps
    // its width.
    int left = gridClientWidth(this, true) - (getColumnsWidth() - own);
    if (left > 0)
        SetColWidthInPixels(column, left);
}

// ---- fonts

void Qnd_Spread::setFontName(const Qnd_String& face) {
    mFontName = face;
}

void Qnd_Spread::setFontHeight(int height) {
    mFontHeight = height;
}

bool Qnd_Spread::setFontRange(int c1, int r1, int c2, int r2, const Qnd_String& face, int height,
                              bool bold, bool refreshTips) {
    if (!mCreated)
        return false;
    CellFont font(face, height, bold ? kBold : kNormal);
    LOGFONT description{};
    // The description is read while the object still holds the font. Detach then gives the handle
    // up, so that the destructor of the local object does not delete a font the grid is using.
    font.GetLogFont(&description);
    bool set = SetFontRange(c1, r1, c2, r2, static_cast<HFONT>(font.Detach()), TRUE) != FALSE;
    if (refreshTips)
        setTextTipFont(this, description);
    return set;
}

void Qnd_Spread::setHeaderFonts() {
    // The header row and header column are set as two ranges; the corner cell where they meet
    // belongs to neither.
    setFontRange(1, SS_HEADER, getMaxCols(), SS_HEADER, mFontName, mFontHeight, true, true);
    setFontRange(SS_HEADER, 1, SS_HEADER, getMaxRows(), mFontName, mFontHeight, true, true);
}

void Qnd_Spread::applyFonts(bool refreshTips) {
    if (!mCreated)
        return;
    // The header calls pass their bold font to setTextTipFont whatever refreshTips says. With the
    // flag set, the call for the cells follows and passes the normal weight last.
    setHeaderFonts();
    setFontRange(1, 1, getMaxCols(), getMaxRows(), mFontName, mFontHeight, false, refreshTips);
}

// The result tells only of the row's cells; a failure on the header cell is not reported.
// formatColumn works the same way.
bool Qnd_Spread::formatRow(int row, bool header) {
    if (!mCreated || !inRows(row))
        return false;
    if (header)
        setFontRange(SS_HEADER, row, SS_HEADER, row, mFontName, mFontHeight, true, false);
    return setFontRange(1, row, getMaxCols(), row, mFontName, mFontHeight, false, false);
}

bool Qnd_Spread::formatColumn(int column, bool header) {
    if (!mCreated || !inColumns(column))
        return false;
    if (header)
        setFontRange(column, SS_HEADER, column, SS_HEADER, mFontName, mFontHeight, true, false);
    return setFontRange(column, 1, column, getMaxRows(), mFontName, mFontHeight, false, false);
}

// ---- counts

int Qnd_Spread::getMaxRows() {
    // -1 differs from the 0 of an empty grid. Before creation it makes every loop from 1 to the
    // count run zero times and inRows refuse every index.
    return mCreated ? GetMaxRows() : -1;
}

int Qnd_Spread::getMaxCols() {
    return mCreated ? GetMaxCols() : -1;
}

bool Qnd_Spread::setMaxRows(int count, bool copyFormat) {
    if (!mCreated)
        return false;
    // Must be read before SetMaxRows, because the copies and font ranges below start from the old
    // count.
    int old = getMaxRows();
    SetMaxRows(count);
    if (count <= old)
        return true;
    // Rows always take the old last row's cells, whatever the flag: callers that grow a
    // typed table row by row pass false and count on it.
    (void)copyFormat;
    // Growing from 3 to 5 copies row 3 onto rows 4 and 5. An empty grid has no row to copy from.
    if (old >= 1)
        for (int r = old + 1; r <= count; ++r)
            copyRowFormat(old, r);
    if (old == 0)
        setHeaderFonts();
    else
        setFontRange(SS_HEADER, old, SS_HEADER, count, mFontName, mFontHeight, true, false);
    // Runs after the copies, so the grid font replaces whatever font they brought. The range
    // includes the old last row, which loses a font of its own; from 0 rows it starts at 1, the
    // first data row.
    setFontRange(1, std::max(old, 1), getMaxCols(), count, mFontName, mFontHeight, false, false);
    return true;
}

bool Qnd_Spread::setMaxCols(int count, bool copyFormat) {
    if (!mCreated)
        return false;
    int old = getMaxCols();
    SetMaxCols(count);
    if (count <= old)
        return true;
    // Here the flag counts, unlike in setMaxRows: without it new columns get the grid font but not
    // the old last column's cell types.
    if (copyFormat && old >= 1)
        for (int c = old + 1; c <= count; ++c)
            copyColumnFormat(old, c);
    if (old == 0)
        setHeaderFonts();
    else
        setFontRange(old, SS_HEADER, count, SS_HEADER, mFontName, mFontHeight, true, false);
    // Growing from 2 to 4 columns sets the font on columns 2 to 4, again with the old last one
    // included.
    setFontRange(std::max(old, 1), 1, count, getMaxRows(), mFontName, mFontHeight, false, false);
    return true;
}

// A change notification that reaches the grid window itself (not its parent) has
// nobody to tell.
LRESULT Qnd_Spread::OnOwnDataChange(WPARAM, LPARAM) {
    return 0;
}
