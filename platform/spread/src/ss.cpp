/*
 * Puts a flat C interface, keyed by window handle, over the grid's C++ state. A call turns its
 * handle into a held GridState and then works on one of four places: the sheet for cells, ranges
 * and sizes, the model for formulas, options and files, the stored settings, or the state's own
 * selection and edit fields. Cell types take two steps: an SSSetType function fills the caller's
 * record with a built type, and SSSetCellTypeRange later puts that type on cells. Calls that end
 * or start an edit can run outside code, so they ask whether the grid is still alive before going
 * on. Null text arguments mostly count as empty text, and null output pointers are mostly skipped.
 */
#include "spread/ss.h"

#include <algorithm>
#include <cstring>

#include "grid_state.h"
#include "win/native_path.h"

using spread::GridState;
using spread::Sheet;

namespace {

// Every function starts here: a dead or foreign handle gives null and the call
// returns 0 without doing anything. The state is held for the call: a computation's
// custom function or a notified parent may destroy the grid meanwhile.
using Grid = std::shared_ptr<GridState>;
Grid grid(HWND hwnd) {
    return spread::holdGridState(hwnd);
}

// The reference points into the state that g holds, so it must not be kept longer than g.
Sheet& sheetOf(const Grid& g) {
    return g->model.sheet();
}

// Returns the length without the closing null, and a null buffer only measures. The buffer must
// have room for one byte more than that length: "abc" returns 3 and writes 4 bytes.
int copyOut(const std::string& text, LPSTR buffer) {
    if (buffer)
        std::memcpy(buffer, text.c_str(), text.size() + 1);
    return int(text.size());
}

// A null path fails here, before the conversion is tried, and leaves `native` as it was.
bool nativeOf(LPCSTR windowsPath, std::string& native) {
    return windowsPath && win::nativePath(windowsPath, native);
}

// The needs of one cell in width and height units, by the fixed metrics: a character
// is one width unit, a line one default row; a picture its pixel size. Half a
// character of margin on each side of a text.
void measure(const Sheet& s, int col, int row, double& width, double& height) {
    // Set first because two exits below write nothing more: a picture cell without pixels and a
    // cell with empty text both need 0 by 0.
    width = height = 0;
    const spread::CellTypePtr& type = s.cellType(col, row);
    if (type->kind() == spread::CellKind::Picture) {
        const auto& pict = static_cast<const spread::PictureCellType&>(*type).picture();
        if (pict && pict->pixels()) {
            width = pict->pixels()->width() / Sheet::kPixelsPerWidthUnit;
            height = pict->pixels()->height() / Sheet::kPixelsPerHeightUnit;
        }
        // A picture cell ends here even without pixels, so its data is never measured as text.
        return;
    }
    std::string text = s.data(col, row);
    if (text.empty())
        return;
    // Splits at '\n' and drops a '\r' before it, so both line endings measure alike. "ab\r\ncdef"
    // has lines of 2 and 4, which gives a width of 4 + 1 = 5 and a height of two default rows. A
    // closing '\n' counts one more, empty line: "a\n" is two lines high.
    size_t longest = 0, lines = 0, start = 0;
    while (true) {
        size_t eol = text.find('\n', start);
        std::string_view line(text.data() + start,
                              (eol == std::string::npos ? text.size() : eol) - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        longest = std::max(longest, line.size());
        ++lines;
        // The last line has no '\n' after it, so the test comes after that line was counted.
        // Testing at the top of the loop would lose it.
        if (eol == std::string::npos)
            break;
        start = eol + 1;
    }
    width = double(longest) + 1;
    height = double(lines) * Sheet::kDefaultRowHeight;
}

// The most that the stored cells of the block need, in width or in height units.
double mostNeeded(const Sheet& s, int col1, int row1, int col2, int row2, bool height) {
    // Starts at 0, so a block without stored cells needs nothing, and the callers report 0 as a
    // successful answer.
    double most = 0;
    s.forEachCellIn(col1, row1, col2, row2, [&](int c, int r, const spread::Cell&) {
        double w, ht;
        measure(s, c, r, w, ht);
        most = std::max(most, height ? ht : w);
    });
    return most;
}

// A column or row index from the header's (SS_HEADER or 0, made 0) to the count.
bool inLines(SS_COORD& index, int count) {
    // The index is changed through the reference, so the caller goes on with 0 for the header.
    // With a count of 500, SS_HEADER becomes 0 and passes, 500 passes, and 501 and -5 fail,
    // provided neither is SS_HEADER itself.
    index = index == SS_HEADER ? 0 : index;
    return index >= 0 && index <= count;
}

// The type bits decide what the pointer means: with SS_PICT_HANDLE it is a bitmap handle, or an
// icon handle if SS_PICT_ICON is set too, and otherwise it is a Windows path. SS_PICT_ICON without
// the handle bit still means a path. The false passed on is the place where SSSetTypePictureHandle
// passes its delete flag, so these handles stay the caller's. A null pointer or an empty path
// gives no picture.
spread::PicturePtr pictureArg(LPCSTR picture, WORD type) {
    if (!picture)
        return nullptr;
    if ((type & SS_PICT_HANDLE) && (type & SS_PICT_ICON))
        return spread::Picture::fromIcon((HICON)picture, false);
    if (type & SS_PICT_HANDLE)
        return spread::Picture::fromBitmap((HBITMAP)picture, false);
    std::string native;
    return *picture && nativeOf(picture, native) ? spread::Picture::fromFile(native) : nullptr;
}

// The common end of the SSSetType functions. A dead grid, a null record or a missing type gives
// null and leaves the record untouched, and success returns the same record, so the call can be
// nested in SSSetCellType.
LPSSCELLTYPE fill(const Grid& g, LPSSCELLTYPE record, long style,
                  std::shared_ptr<const spread::CellType> type) {
    if (!g || !record || !type)
        return nullptr;
    // The code must be read before `type` is moved into the record, since the move leaves the
    // local pointer null.
    record->Type = type->typeCode();
    record->Style = style;
    record->type = std::move(type);
    return record;
}

// The selected block's corners as given, or the active cell.
void selection(const GridState* g, LPSSCELLCOORD ul, LPSSCELLCOORD lr) {
    // Without a block both corners are the active cell. A -1 for whole rows or columns is passed
    // on unchanged: columns 2 to 4 over all rows come back as (2, -1) and (4, -1).
    SSCELLCOORD a{g->hasBlock ? g->blockCol1 : g->activeCol,
                  g->hasBlock ? g->blockRow1 : g->activeRow};
    SSCELLCOORD b{g->hasBlock ? g->blockCol2 : g->activeCol,
                  g->hasBlock ? g->blockRow2 : g->activeRow};
    if (ul)
        *ul = a;
    if (lr)
        *lr = b;
}

// Reduces a LOGFONT to the few traits the sheet keeps. A LOGFONT height may be negative, which
// asks for a character height instead of a cell height, and only its magnitude is kept, so -13 and
// 13 both give 13. Bold begins at weight 700, so a semibold 600 is stored as not bold.
spread::Font fontOf(const LOGFONT& lf) {
    spread::Font f;
    f.face = lf.lfFaceName;
    f.size = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    f.bold = lf.lfWeight >= 700;
    f.italic = lf.lfItalic != 0;
    f.underline = lf.lfUnderline != 0;
    return f;
}

} // namespace

// ---- size and layout

SS_COORD SSGetMaxCols(HWND h) {
    Grid g = grid(h);
    return g ? sheetOf(g).maxCols() : 0;
}
SS_COORD SSGetMaxRows(HWND h) {
    Grid g = grid(h);
    return g ? sheetOf(g).maxRows() : 0;
}
BOOL SSSetMaxCols(HWND h, SS_COORD count) {
    Grid g = grid(h);
    return g && sheetOf(g).setMaxCols(count);
}
BOOL SSSetMaxRows(HWND h, SS_COORD count) {
    Grid g = grid(h);
    return g && sheetOf(g).setMaxRows(count);
}
BOOL SSSetColWidth(HWND h, SS_COORD col, double width) {
    Grid g = grid(h);
    return g && sheetOf(g).setColWidth(col, width);
}
BOOL SSSetColWidthInPixels(HWND h, SS_COORD col, int pixels) {
    Grid g = grid(h);
    return g && sheetOf(g).setColWidthInPixels(col, pixels);
}
BOOL SSSetRowHeightInPixels(HWND h, SS_COORD row, int pixels) {
    Grid g = grid(h);
    return g && sheetOf(g).setRowHeightInPixels(row, pixels);
}
BOOL SSGetColWidthInPixels(HWND h, SS_COORD col, int* pixels) {
    Grid g = grid(h);
    // `col` is this function's own copy, so inLines can turn the header index into 0 for the
    // lookup without the caller noticing.
    if (!g || !pixels || !inLines(col, sheetOf(g).maxCols()))
        return FALSE;
    *pixels = sheetOf(g).colWidthInPixels(col);
    return TRUE;
}
BOOL SSGetRowHeightInPixels(HWND h, SS_COORD row, int* pixels) {
    Grid g = grid(h);
    if (!g || !pixels || !inLines(row, sheetOf(g).maxRows()))
        return FALSE;
    *pixels = sheetOf(g).rowHeightInPixels(row);
    return TRUE;
}
BOOL SSSetRowHeight(HWND h, SS_COORD row, double height) {
    Grid g = grid(h);
    return g && sheetOf(g).setRowHeight(row, height);
}
BOOL SSGetMaxTextCellSize(HWND h, SS_COORD col, SS_COORD row, double* width, double* height) {
    Grid g = grid(h);
    // cellRect is asked only whether the cell exists, and the rectangle itself is dropped. It gets
    // the indexes as the caller gave them, while measure below needs the header as 0.
    RECT unused;
    if (!g || !g->cellRect(col, row, unused))
        return FALSE;
    double w, ht;
    measure(sheetOf(g), col == SS_HEADER ? 0 : col, row == SS_HEADER ? 0 : row, w, ht);
    if (width)
        *width = w;
    if (height)
        *height = ht;
    return TRUE;
}
BOOL SSGetMaxTextColWidth(HWND h, SS_COORD col, double* width) {
    Grid g = grid(h);
    // The scan starts at row 0, so the header's text counts as well. Texts of 3 and 8 characters
    // in the column give 8 + 1 = 9 width units.
    if (!g || !width || !inLines(col, sheetOf(g).maxCols()))
        return FALSE;
    *width = mostNeeded(sheetOf(g), col, 0, col, sheetOf(g).maxRows(), false);
    return TRUE;
}
BOOL SSGetMaxTextRowHeight(HWND h, SS_COORD row, double* height) {
    Grid g = grid(h);
    // The mirror of SSGetMaxTextColWidth: one row from column 0, the header column, to the last,
    // keeping the tallest need.
    if (!g || !height || !inLines(row, sheetOf(g).maxRows()))
        return FALSE;
    *height = mostNeeded(sheetOf(g), 0, row, sheetOf(g).maxCols(), row, true);
    return TRUE;
}
BOOL SSGetClientRect(HWND h, LPRECT rect) {
    // The grid is looked up only to refuse windows that are not live grids. The rectangle comes
    // from the system and is the whole client area, headers included.
    return grid(h) && rect && ::GetClientRect(h, rect);
}
BOOL SSGetScrollBarSize(HWND h, short* width, short* height) {
    Grid g = grid(h);
    if (!g)
        return FALSE;
    // A bar that is not shown takes no room and reports 0, so a caller can subtract both sizes
    // from the client area without asking which bars are visible.
    if (width)
        *width = short(g->vScrollShown() ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    if (height)
        *height = short(g->hScrollShown() ? GetSystemMetrics(SM_CYHSCROLL) : 0);
    return TRUE;
}
BOOL SSSetAutoSizeVisible(HWND h, SS_COORD cols, SS_COORD rows) {
    Grid g = grid(h);
    // Both counts are checked before either is stored, so a refused call changes neither. Zero is
    // accepted.
    if (!g || cols < 0 || rows < 0)
        return FALSE;
    g->set.visibleCols = cols, g->set.visibleRows = rows;
    return TRUE;
}

// ---- cells, values, formulas

BOOL SSSetData(HWND h, SS_COORD col, SS_COORD row, LPCSTR text) {
    Grid g = grid(h);
    return g && sheetOf(g).setData(col, row, text ? text : "");
}
// A return of 0 has two meanings: an empty text, with the closing null written to the buffer, or a
// dead handle, with the buffer untouched. A caller that reads the buffer regardless should set its
// first byte to zero beforehand.
int SSGetData(HWND h, SS_COORD col, SS_COORD row, LPSTR buffer) {
    Grid g = grid(h);
    return g ? copyOut(sheetOf(g).data(col, row), buffer) : 0;
}
// Runs the same read without a buffer, so the length agrees with SSGetData as long as the cell
// does not change in between. A buffer needs one byte more than this.
int SSGetDataLen(HWND h, SS_COORD col, SS_COORD row) {
    return SSGetData(h, col, row, nullptr);
}
BOOL SSSetValue(HWND h, SS_COORD col, SS_COORD row, LPCSTR text) {
    Grid g = grid(h);
    return g && sheetOf(g).setValue(col, row, text ? text : "");
}
int SSGetValue(HWND h, SS_COORD col, SS_COORD row, LPSTR buffer) {
    Grid g = grid(h);
    return g ? copyOut(sheetOf(g).value(col, row), buffer) : 0;
}
int SSGetValueLen(HWND h, SS_COORD col, SS_COORD row) {
    return SSGetValue(h, col, row, nullptr);
}
// False leaves `value` as it was. A null `value` is allowed and makes the call a plain test for a
// number.
BOOL SSGetFloat(HWND h, SS_COORD col, SS_COORD row, double* value) {
    Grid g = grid(h);
    double v;
    if (!g || !sheetOf(g).getFloat(col, row, v))
        return FALSE;
    if (value)
        *value = v;
    return TRUE;
}
BOOL SSSetCellTag(HWND h, SS_COORD col, SS_COORD row, LPCSTR tag) {
    Grid g = grid(h);
    return g && sheetOf(g).setTag(col, row, tag ? tag : "");
}
short SSGetCellTag(HWND h, SS_COORD col, SS_COORD row, LPSTR buffer) {
    Grid g = grid(h);
    if (!g)
        return 0;
    std::string tag = sheetOf(g).tag(col, row);
    if (tag.size() > 0x7FFF)
        tag.resize(0x7FFF); // the length is 16-bit: a longer tag reads cut
    // After the cut the length is at most 32767, which fits the short without turning negative.
    // The buffer may need 32768 bytes with the closing null.
    return short(copyOut(tag, buffer));
}
BOOL SSSetFormula(HWND h, SS_COORD col, SS_COORD row, LPCSTR formula, BOOL buildDependencies) {
    Grid g = grid(h);
    // Goes through the model and not straight to the sheet, unlike SSSetData. A null formula is
    // passed as an empty one, and only the model's ok result gives TRUE.
    return g && g->model.setFormula(col, row, formula ? formula : "", buildDependencies).ok();
}
int SSGetFormula(HWND h, SS_COORD col, SS_COORD row, LPSTR buffer) {
    Grid g = grid(h);
    return g ? copyOut(g->model.formula(col, row), buffer) : 0;
}
int SSGetFormulaLen(HWND h, SS_COORD col, SS_COORD row) {
    return SSGetFormula(h, col, row, nullptr);
}
BOOL SSReCalc(HWND h) {
    Grid g = grid(h);
    return g && g->model.recalcAll();
}
BOOL SSReCalcCell(HWND h, SS_COORD col, SS_COORD row) {
    Grid g = grid(h);
    return g && g->model.recalcCell(col, row);
}
BOOL SSIsFormulaError(HWND h, SS_COORD col, SS_COORD row) {
    Grid g = grid(h);
    // Looks at the kind of result the sheet holds for the cell and calculates nothing itself.
    // FALSE therefore also covers dead handles and results of another kind.
    return g && sheetOf(g).result(col, row).kind == spread::CellResult::Kind::Error;
}
BOOL SSIsFormulaLogical(HWND h, SS_COORD col, SS_COORD row) {
    Grid g = grid(h);
    return g && sheetOf(g).result(col, row).kind == spread::CellResult::Kind::Bool;
}
BOOL SSAddCustomFunctionExt(HWND h, LPCSTR name, short minArgs, short maxArgs, SS_CUSTFUNC callback,
                            long flags) {
    Grid g = grid(h);
    return g && name && g->model.addCustomFunction(name, minArgs, maxArgs, callback, flags);
}
BOOL SSSetRefStyle(HWND h, short style) {
    Grid g = grid(h);
    return g && g->model.setRefStyle(style);
}

// ---- cell types

LPSSCELLTYPE SSSetTypeEdit(HWND h, LPSSCELLTYPE record, long style, int maxLength, short charSet,
                           short charCase) {
    // The type is built even when the handle is dead or the record null. fill then returns null
    // and the unused type is freed with its last pointer.
    return fill(
        grid(h), record, style,
        std::make_shared<spread::EditCellType>(uint32_t(style), maxLength, charSet, charCase));
}
LPSSCELLTYPE SSSetTypeNumber(HWND h, LPSSCELLTYPE record, long style, short decimals,
                             double minimum, double maximum, BOOL separator) {
    // Checked before anything is built, so a refused call leaves the record as it was. Equal
    // limits are allowed and admit a single value.
    if (decimals < 0 || decimals > 15 || minimum > maximum)
        return nullptr;
    return fill(grid(h), record, style,
                std::make_shared<spread::NumberCellType>(uint32_t(style), decimals, minimum,
                                                         maximum, separator != FALSE));
}
LPSSCELLTYPE SSSetTypeStaticText(HWND h, LPSSCELLTYPE record, long style) {
    return fill(grid(h), record, style,
                std::make_shared<spread::StaticTextCellType>(uint32_t(style)));
}
LPSSCELLTYPE SSSetTypeComboBox(HWND h, LPSSCELLTYPE record, long style, LPCSTR items) {
    return fill(grid(h), record, style,
                std::make_shared<spread::ComboBoxCellType>(uint32_t(style), items ? items : ""));
}
LPSSCELLTYPE SSSetTypeCheckBox(HWND h, LPSSCELLTYPE record, long style, LPCSTR text, LPCSTR up,
                               WORD upType, LPCSTR down, WORD downType, LPCSTR focusUp,
                               WORD focusUpType, LPCSTR focusDown, WORD focusDownType,
                               LPCSTR disabledUp, WORD disabledUpType, LPCSTR disabledDown,
                               WORD disabledDownType) {
    // Looked up before the pictures, so that a dead handle does not cause up to six files to be
    // read.
    Grid g = grid(h);
    if (!g)
        return nullptr;
    // The order is fixed: up and down for the normal, the focused and the disabled state. A
    // missing picture still takes its place as a null entry, so a lone disabledDown stays in the
    // sixth place instead of sliding to the first.
    std::vector<spread::PictureRef> pictures = {
        {pictureArg(up, upType), upType},
        {pictureArg(down, downType), downType},
        {pictureArg(focusUp, focusUpType), focusUpType},
        {pictureArg(focusDown, focusDownType), focusDownType},
        {pictureArg(disabledUp, disabledUpType), disabledUpType},
        {pictureArg(disabledDown, disabledDownType), disabledDownType}};
    return fill(g, record, style,
                std::make_shared<spread::CheckBoxCellType>(uint32_t(style), text ? text : "",
                                                           std::move(pictures)));
}
LPSSCELLTYPE SSSetTypeButton(HWND h, LPSSCELLTYPE record, long style, LPCSTR text, LPCSTR pict,
                             short pictType, LPCSTR pictDown, short pictDownType, short buttonType,
                             short shadowSize, LPSSBUTTONCOLOR color) {
    Grid g = grid(h);
    if (!g)
        return nullptr;
    spread::ButtonCellType::Params p;
    p.text = text ? text : "";
    // A button may do without pictures: a null argument or a file that cannot be loaded leaves a
    // null picture and the type is still built. SSSetTypePicture, in contrast, fails then.
    p.picture = {pictureArg(pict, WORD(pictType)), pictType};
    p.pressedPicture = {pictureArg(pictDown, WORD(pictDownType)), pictDownType};
    p.buttonType = buttonType;
    p.shadowSize = shadowSize;
    // A null `color` takes the values of a default-built SSBUTTONCOLOR, so the list below has five
    // entries either way.
    SSBUTTONCOLOR c = color ? *color : SSBUTTONCOLOR();
    // The list is read by position, so this order is part of the type: face, border, shadow,
    // highlight, text.
    for (COLORREF v : {c.Color, c.BorderColor, c.ShadowColor, c.HighlightColor, c.TextColor})
        p.colors.push_back(uint32_t(v));
    return fill(g, record, style, std::make_shared<spread::ButtonCellType>(uint32_t(style), p));
}
LPSSCELLTYPE SSSetTypePicture(HWND h, LPSSCELLTYPE record, long style, LPCSTR fileName) {
    Grid g = grid(h);
    std::string native;
    // The name must convert and the file must load before the record is touched, so a failure
    // leaves an earlier type in the record usable.
    if (!g || !nativeOf(fileName, native))
        return nullptr;
    spread::PicturePtr picture = spread::Picture::fromFile(native);
    if (!picture)
        return nullptr;
    return fill(g, record, style,
                std::make_shared<spread::PictureCellType>(uint32_t(style), std::move(picture)));
}
LPSSCELLTYPE SSSetTypePictureHandle(HWND h, LPSSCELLTYPE record, long style, HANDLE picture,
                                    HPALETTE, BOOL deleteHandle) {
    Grid g = grid(h);
    // The record is checked here and not left to fill, because the next step may hand the handle
    // over to the Picture. On this return the handle is still the caller's, whatever deleteHandle
    // says.
    if (!g || !record)
        return nullptr;
    spread::PicturePtr p =
        (style & SS_PICTSTYLE_ICON)
            ? spread::Picture::fromIcon((HICON)picture, deleteHandle != FALSE)
            : spread::Picture::fromBitmap((HBITMAP)picture, deleteHandle != FALSE);
    if (!p)
        return nullptr;
    return fill(g, record, style,
                std::make_shared<spread::PictureCellType>(uint32_t(style), std::move(p)));
}
BOOL SSSetCellType(HWND h, SS_COORD col, SS_COORD row, LPSSCELLTYPE record) {
    return SSSetCellTypeRange(h, col, row, col, row, record);
}
BOOL SSSetCellTypeRange(HWND h, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                        LPSSCELLTYPE record) {
    Grid g = grid(h);
    // Only `type` is taken from the record. Changing its Type or Style fields by hand has no
    // effect on the cells; another style needs another SSSetType call. A record that was never
    // filled has no type and is refused.
    return g && record && record->type &&
           sheetOf(g).setCellTypeRange(col1, row1, col2, row2, record->type);
}
BOOL SSGetCellType(HWND h, SS_COORD col, SS_COORD row, LPSSCELLTYPE record) {
    Grid g = grid(h);
    RECT unused;
    if (!g || !record || !g->cellRect(col, row, unused))
        return FALSE;
    const spread::CellTypePtr& type = sheetOf(g).cellType(col, row);
    // The record is filled from the cell's type and shares it, so it can be passed straight to
    // SSSetCellType to give another cell the same type.
    record->Type = type->typeCode();
    record->Style = long(type->style());
    record->type = type;
    return TRUE;
}

// ---- look

BOOL SSSetFontRange(HWND h, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, HFONT font,
                    BOOL deleteFont) {
    Grid g = grid(h);
    LOGFONT lf;
    // GetObject returns the number of bytes it stored, which for a font is the full LOGFONT. A
    // handle of another kind, such as a bitmap, gives a different size and is refused.
    if (!g || !font || GetObject(font, sizeof lf, &lf) != int(sizeof lf))
        return FALSE;
    // From here on the font is deleted when asked for, even if the sheet refuses the range. On the
    // return above it has not been deleted and still belongs to the caller.
    bool ok = sheetOf(g).setFontRange(col1, row1, col2, row2, fontOf(lf));
    if (deleteFont)
        DeleteObject(font); // the grid keeps the description, not the handle
    return ok;
}
BOOL SSSetColor(HWND h, SS_COORD col, SS_COORD row, COLORREF back, COLORREF fore) {
    Grid g = grid(h);
    return g && sheetOf(g).setColor(col, row, back, fore);
}
BOOL SSGetColor(HWND h, SS_COORD col, SS_COORD row, COLORREF* back, COLORREF* fore) {
    Grid g = grid(h);
    uint32_t b, f;
    // Both colours are read into locals first, so a failed read leaves the caller's variables
    // alone.
    if (!g || !sheetOf(g).getColor(col, row, b, f))
        return FALSE;
    if (back)
        *back = b;
    if (fore)
        *fore = f;
    return TRUE;
}
BOOL SSSetColorRange(HWND h, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                     COLORREF back, COLORREF fore) {
    Grid g = grid(h);
    return g && sheetOf(g).setColorRange(col1, row1, col2, row2, back, fore);
}

namespace {
// The settings that are only stored: one way to set each.
template <class F> BOOL store(HWND h, F&& f) {
    Grid g = grid(h);
    if (!g)
        return FALSE;
    // The setter works directly on the live settings, while `g` keeps them in being. TRUE says
    // that the grid was live and nothing about the values.
    f(g->set);
    return TRUE;
}
} // namespace

BOOL SSSetGrayAreaColor(HWND h, COLORREF back, COLORREF fore) {
    return store(h, [&](spread::GridSettings& s) { s.grayBack = back, s.grayFore = fore; });
}
BOOL SSSetLockColor(HWND h, COLORREF back, COLORREF fore) {
    return store(h, [&](spread::GridSettings& s) { s.lockBack = back, s.lockFore = fore; });
}
BOOL SSSetSelColor(HWND h, COLORREF back, COLORREF fore) {
    return store(h, [&](spread::GridSettings& s) { s.selBack = back, s.selFore = fore; });
}
BOOL SSSetBackColorStyle(HWND h, WORD style) {
    return store(h, [&](spread::GridSettings& s) { s.backColorStyle = style; });
}
BOOL SSSetGridColor(HWND h, COLORREF color) {
    return store(h, [&](spread::GridSettings& s) { s.gridColor = color; });
}
BOOL SSSetGridType(HWND h, WORD type) {
    return store(h, [&](spread::GridSettings& s) { s.gridType = type; });
}
BOOL SSSetAppearance(HWND h, WORD appearance) {
    return store(h, [&](spread::GridSettings& s) { s.appearance = appearance; });
}
BOOL SSSetCellNoteIndicator(HWND h, WORD indicator) {
    return store(h, [&](spread::GridSettings& s) { s.noteIndicator = indicator; });
}
BOOL SSSetCursor(HWND h, WORD type, HCURSOR cursor) {
    return store(h, [&](spread::GridSettings& s) { s.cursorType = type, s.cursor = cursor; });
}
BOOL SSSetTextTip(HWND h, WORD status, LONG delay, const LOGFONT* font, COLORREF back,
                  COLORREF fore) {
    return store(h, [&](spread::GridSettings& s) {
        s.textTip.status = status, s.textTip.delay = delay;
        // A null font keeps the one set earlier, while status, delay and both colours are
        // overwritten by each call.
        if (font)
            s.textTip.font = *font;
        s.textTip.back = back, s.textTip.fore = fore;
    });
}
BOOL SSGetTextTip(HWND h, WORD* status, LONG* delay, LOGFONT* font, COLORREF* back,
                  COLORREF* fore) {
    Grid g = grid(h);
    if (!g)
        return FALSE;
    const spread::TextTip& t = g->set.textTip;
    if (status)
        *status = t.status;
    if (delay)
        *delay = t.delay;
    if (font)
        *font = t.font;
    if (back)
        *back = t.back;
    if (fore)
        *fore = t.fore;
    return TRUE;
}
BOOL SSSetBorder(HWND h, SS_COORD col, SS_COORD row, WORD type, WORD style, COLORREF color) {
    return SSSetBorderRange(h, col, row, col, row, type, style, color);
}
BOOL SSSetBorderRange(HWND h, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, WORD type,
                      WORD style, COLORREF color) {
    Grid g = grid(h);
    return g && sheetOf(g).setBorderRange(col1, row1, col2, row2, type, style, color);
}

// ---- locks and spans

BOOL SSSetLock(HWND h, SS_COORD col, SS_COORD row, BOOL lock) {
    return SSSetLockRange(h, col, row, col, row, lock);
}
BOOL SSSetLockRange(HWND h, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, BOOL lock) {
    Grid g = grid(h);
    return g && sheetOf(g).setLockRange(col1, row1, col2, row2, lock != FALSE);
}
BOOL SSGetLock(HWND h, SS_COORD col, SS_COORD row) {
    Grid g = grid(h);
    return g && sheetOf(g).locked(col, row);
}
BOOL SSAddCellSpan(HWND h, SS_COORD col, SS_COORD row, SS_COORD numCols, SS_COORD numRows) {
    Grid g = grid(h);
    return g && sheetOf(g).addSpan(col, row, numCols, numRows);
}
BOOL SSRemoveCellSpan(HWND h, SS_COORD col, SS_COORD row) {
    Grid g = grid(h);
    return g && sheetOf(g).removeSpan(col, row);
}
WORD SSGetCellSpan(HWND h, SS_COORD col, SS_COORD row, SS_COORD* anchorCol, SS_COORD* anchorRow,
                   SS_COORD* numCols, SS_COORD* numRows) {
    Grid g = grid(h);
    spread::Span span;
    // Returns 0 with the outputs untouched when the sheet reports no span for the cell. Otherwise
    // the anchor tells where the span starts, which may be another cell than the one asked about.
    if (!g || !sheetOf(g).getSpan(col, row, span))
        return 0;
    if (anchorCol)
        *anchorCol = span.col;
    if (anchorRow)
        *anchorRow = span.row;
    if (numCols)
        *numCols = span.cols;
    if (numRows)
        *numRows = span.rows;
    return 1;
}

// ---- selection, editing, clipboard

BOOL SSSetActiveCell(HWND h, SS_COORD col, SS_COORD row) {
    Grid g = grid(h);
    // Null only for a dead handle, and the test of `g` comes first below, so `s` is not used then.
    const Sheet* s = g ? &sheetOf(g) : nullptr;
    if (!g || col < 1 || row < 1 || col > s->maxCols() || row > s->maxRows())
        return FALSE;
    // Edit mode follows the cell that code makes active: the edit is taken, and the
    // new cell is edited when it can be.
    bool editing = g->editing;
    // Making the same cell active again leaves its running edit alone. For another cell the edit
    // must end before the active cell changes, because it belongs to the old one.
    if (col != g->activeCol || row != g->activeRow)
        g->endEdit(true);
    // Ending an edit can notify the parent, which may destroy the grid. `g` keeps the memory
    // valid, but the window behind it would be gone.
    if (!g->alive())
        return FALSE;
    g->activeCol = col, g->activeRow = row;
    g->hasBlock = false;
    // `editing` was read before endEdit, so it tells whether an edit was running on entry. The
    // second test avoids a restart where one is still open, as when the cell did not change.
    if (editing && !g->editing)
        g->startEdit(true);
    // The result of startEdit is not reported: the cell is active even if it cannot be edited.
    // Only the grid's destruction during the start makes this FALSE.
    return g->alive();
}
BOOL SSGetActiveCell(HWND h, SS_COORD* col, SS_COORD* row) {
    Grid g = grid(h);
    if (!g || sheetOf(g).maxCols() < 1 || sheetOf(g).maxRows() < 1)
        return FALSE;
    // A grid that shrank keeps its active cell inside.
    g->activeCol = std::min(g->activeCol, sheetOf(g).maxCols());
    // The limit is applied when the cell is asked for, and written back: with 5 columns left, an
    // active cell at column 10 becomes column 5. The test above keeps both counts at 1 or more, so
    // the result never falls to 0.
    g->activeRow = std::min(g->activeRow, sheetOf(g).maxRows());
    if (col)
        *col = g->activeCol;
    if (row)
        *row = g->activeRow;
    return TRUE;
}
BOOL SSSetSelectBlock(HWND h, LPSSCELLCOORD ul, LPSSCELLCOORD lr) {
    Grid g = grid(h);
    if (!g || !ul || !lr)
        return FALSE;
    // -1 for a whole row or column; the header index and 0 for the header column or row.
    auto index = [](int v) { return v == SS_HEADER ? 0 : v; };
    auto valid = [](int v, int count) { return v == -1 || (v >= 0 && v <= count); };
    const Sheet& s = sheetOf(g);
    // The four indexes are converted and checked before anything is stored, so a refused call
    // keeps the earlier block.
    int c1 = index(ul->Col), r1 = index(ul->Row), c2 = index(lr->Col), r2 = index(lr->Row);
    if (!valid(c1, s.maxCols()) || !valid(c2, s.maxCols()) || !valid(r1, s.maxRows()) ||
        !valid(r2, s.maxRows()))
        return FALSE;
    // The corners may come in any order. A -1 on either side wins, making that whole direction
    // selected: rows -1 and 7 give -1 to -1, while columns 5 and 2 give 2 to 5.
    auto lower = [](int a, int b) { return a == -1 || b == -1 ? -1 : std::min(a, b); };
    auto upper = [](int a, int b) { return a == -1 || b == -1 ? -1 : std::max(a, b); };
    g->hasBlock = true;
    g->blockCol1 = lower(c1, c2), g->blockRow1 = lower(r1, r2);
    g->blockCol2 = upper(c1, c2), g->blockRow2 = upper(r1, r2);
    return TRUE;
}
BOOL SSGetSelectBlock(HWND h, LPSSCELLCOORD ul, LPSSCELLCOORD lr) {
    Grid g = grid(h);
    if (!g)
        return FALSE;
    selection(g.get(), ul, lr);
    // The corners are filled in either case. FALSE with a live grid means that no block is set and
    // both are the active cell.
    return g->hasBlock;
}
BOOL SSGetCellSendingMsg(HWND h, SS_COORD* col, SS_COORD* row) {
    Grid g = grid(h);
    if (!g || g->sending.empty())
        return FALSE;
    // `sending` is used as a stack. When one notification leads to another, the last entry is the
    // innermost message, the one now being handled.
    if (col)
        *col = g->sending.back().first;
    if (row)
        *row = g->sending.back().second;
    return TRUE;
}
BOOL SSSetEditMode(HWND h, BOOL on) {
    Grid g = grid(h);
    if (!g)
        return FALSE;
    // Both are required: the start must succeed and the grid must still be in edit mode
    // afterwards. Turning the mode off reports TRUE on a live grid, even when no edit was open.
    if (on)
        return g->startEdit(true) && g->editing;
    g->endEdit(true);
    return TRUE;
}
BOOL SSGetEditMode(HWND h) {
    Grid g = grid(h);
    return g && g->editing;
}
BOOL SSSetSel(HWND h, int start, int end) {
    Grid g = grid(h);
    if (!g || !g->editing)
        return FALSE;
    int n = int(g->editText.size());
    // A negative position means the end of the text and a larger one is cut to it. With "hello",
    // (0, -1) selects 0 to 5, (2, 99) selects 2 to 5, and (-1, -1) puts an empty selection at the
    // end.
    g->selStart = start < 0 ? n : std::min(start, n);
    g->selEnd = end < 0 ? n : std::min(end, n);
    return TRUE;
}
BOOL SSGetSel(HWND h, int* start, int* end) {
    Grid g = grid(h);
    if (!g || !g->editing)
        return FALSE;
    // SSSetSel stores the two positions in the order given, so they are sorted here: a selection
    // set as (4, 1) reads as 1 to 4.
    if (start)
        *start = std::min(g->selStart, g->selEnd);
    if (end)
        *end = std::max(g->selStart, g->selEnd);
    return TRUE;
}
BOOL SSSetEditEnterAction(HWND h, WORD action) {
    return store(h, [&](spread::GridSettings& s) { s.enterAction = action; });
}
BOOL SSSetOperationMode(HWND h, WORD mode) {
    return store(h, [&](spread::GridSettings& s) { s.operationMode = mode; });
}
BOOL SSSetActionKey(HWND h, WORD action, BOOL shift, BOOL control, WORD key) {
    return store(h, [&](spread::GridSettings& s) {
        // The whole entry for the action is replaced, so a later call for the same action
        // overrides the earlier key together with its shift and control states.
        s.actionKeys[action] = spread::ActionKey{shift != FALSE, control != FALSE, key};
    });
}
BOOL SSClipboardCopy(HWND h) {
    Grid g = grid(h);
    return g && g->copyToClipboard();
}
BOOL SSClipboardPaste(HWND h) {
    Grid g = grid(h);
    return g && g->pasteFromClipboard();
}

// ---- rows and columns

BOOL SSInsRow(HWND h, SS_COORD row) {
    Grid g = grid(h);
    return g && sheetOf(g).insertRows(row, 1);
}
BOOL SSInsCol(HWND h, SS_COORD col) {
    Grid g = grid(h);
    return g && sheetOf(g).insertCols(col, 1);
}
BOOL SSDelRow(HWND h, SS_COORD row) {
    Grid g = grid(h);
    return g && sheetOf(g).deleteRows(row, 1);
}
BOOL SSDelCol(HWND h, SS_COORD col) {
    Grid g = grid(h);
    return g && sheetOf(g).deleteCols(col, 1);
}
BOOL SSCopyRange(HWND h, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, SS_COORD toCol,
                 SS_COORD toRow) {
    Grid g = grid(h);
    return g && sheetOf(g).copyRange(col1, row1, col2, row2, toCol, toRow);
}
BOOL SSSwapRange(HWND h, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, SS_COORD toCol,
                 SS_COORD toRow) {
    Grid g = grid(h);
    return g && sheetOf(g).swapRange(col1, row1, col2, row2, toCol, toRow);
}

// ---- options and the whole grid

BOOL SSSetBool(HWND h, short option, BOOL value) {
    Grid g = grid(h);
    if (!g)
        return FALSE;
    // Any nonzero value is stored as 1. Options live in the model and not in the settings that
    // `store` changes.
    g->model.setOption(option, value ? 1 : 0);
    return TRUE;
}
BOOL SSGetBool(HWND h, short option) {
    Grid g = grid(h);
    return g && g->model.option(option);
}
BOOL SSReset(HWND h) {
    Grid g = grid(h);
    if (!g)
        return FALSE;
    // The edit must end while its cell and the old settings still exist. The parent may destroy
    // the grid on that occasion, hence the test that follows.
    g->endEdit(false);
    if (!g->alive())
        return FALSE;
    g->model.reset();
    g->set = spread::GridSettings();
    // Cell indexes start at 1, since 0 is the header, so the first cell is (1, 1).
    g->activeCol = g->activeRow = 1;
    g->hasBlock = false;
    return TRUE;
}
BOOL SSLoadFromFile(HWND h, LPCSTR fileName) {
    Grid g = grid(h);
    std::string native;
    if (!g || !nativeOf(fileName, native))
        return FALSE;
    // Done only after the name was converted, so a bad name leaves the edit running. A file that
    // then fails to load has already cost the edit.
    g->endEdit(false);
    return g->alive() && g->model.loadFile(native);
}
BOOL SSSaveToFile(HWND h, LPCSTR fileName, BOOL) {
    Grid g = grid(h);
    std::string native;
    // Unlike loading, saving does not touch an open edit: it stays open and the model is written
    // as it stands.
    return g && nativeOf(fileName, native) && g->model.saveFile(native);
}
