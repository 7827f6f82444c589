/*
 * Prepares a grid as a sheet, saves it together with its pictures, and replaces the variables kept
 * in its settings. The SheetSettings objects here are short-lived: they are filled from a file or
 * the corner cell's tag, and what has to last is written back to that tag, which is the state the
 * functions share. When saving, pictures are copied and the tag renewed before the file is
 * written, since the file carries the tag. The Qnd_Spread members at the end pass on to the free
 * functions of the same names.
 */
#include "grid/sheet_setup.h"

#include "frame/dialog_functions.h"
#include "frame/file_functions.h"
#include "frame/path_functions.h"
#include "grid/cell_font.h"
#include "grid/editor_registry_settings.h"
#include "grid/qnd_spread.h"
#include "grid/sheet_settings.h"

#include <ctime>

namespace {

constexpr int kNewSheetColumns = 6;
constexpr int kNewSheetRows = 11;

// Covers the columns and rows that the grid has at the time of the call, so the sheet's size must
// be set before.
void setSheetFonts(TSpread* grid, const CString& face, int height) {
    const int columns = grid->GetMaxCols();
    const int rows = grid->GetMaxRows();
    // The grid copies the font's description; the fonts here end with this call.
    CellFont normal(Qnd_String(face.str()), height, FW_NORMAL);
    CellFont bold(Qnd_String(face.str()), height, FW_BOLD);
    // Cells from (1, 1) on are normal, while column 0 and row 0, the headers, are bold; the corner
    // lies in both header ranges. FALSE leaves the deletion of the fonts to the CellFont objects.
    grid->SetFontRange(1, 1, columns, rows, normal, FALSE);
    grid->SetFontRange(0, 0, 0, rows, bold, FALSE);
    grid->SetFontRange(0, 0, columns, 0, bold, FALSE);
}

// The target is in place when it exists and is not older than the source.
bool copiedOrCurrent(const CString& source, const CString& target) {
    // A false here does not settle the matter: the file times decide. A target of equal or later
    // time counts as in place; one that is older, or whose time cannot be read, does not.
    if (copyFileIfNewer(source, target))
        return true;
    std::time_t sourceTime = 0;
    std::time_t targetTime = 0;
    return getFileModifiedTime(source, sourceTime) && getFileModifiedTime(target, targetTime) &&
           targetTime >= sourceTime;
}

} // namespace

void setupSheet(TSpread* grid, const CString& settingsName, bool newSheet) {
    if (!grid)
        return;
    for (short option : {kOptionComputeSheet, 25, SSB_AUTOCALC, 21})
        grid->SetBool(option, TRUE);
    // An existing sheet skips this block and keeps its size, cell types, settings and fonts.
    if (newSheet) {
        grid->SetMaxCols(kNewSheetColumns);
        grid->SetMaxRows(kNewSheetRows);
        grid->SetAutoSizeVisible(4, 5);
        SSCELLTYPE edit;
        grid->SetTypeEdit(&edit, 4, 100, 0, 1);
        grid->SetCellTypeRange(1, 1, kNewSheetColumns, kNewSheetRows, &edit);
        SheetSettings settings;
        // The second read needs no check: even when it fails, readFromFile leaves defaults with
        // loaded set, which is what writeToGrid requires.
        if (!settings.readFromFile(settingsName)) {
            EditorRegistrySettings registry;
            registry.read();
            settings.readFromFile(registry.defaultSettings);
        }
        settings.writeToGrid(grid);
        if (!settings.defaultFont.IsEmpty() && settings.defaultTextHeight >= 1)
            setSheetFonts(grid, settings.defaultFont, settings.defaultTextHeight);
    }
    // SetTextTip takes all the tip's properties at once, so the present font and colours are read
    // and handed back, and just the status and delay change.
    WORD status = 0;
    LONG delay = 0;
    LOGFONT font{};
    COLORREF back = 0;
    COLORREF fore = 0;
    grid->GetTextTip(&status, &delay, &font, &back, &fore);
    grid->SetTextTip(2, 10, &font, back, fore);
    grid->SetCellNoteIndicator(0);
}

bool saveSheet(TSpread* grid, const CString& file) {
    if (!grid)
        return false;
    SheetSettings settings;
    settings.readFromGrid(grid);
    // Taken before the pictures alter the settings, as the text to put back if saving fails.
    CString oldTag;
    settings.writeToString(oldTag);
    // Two separate calls, because joining them with || would skip the footer once the header had
    // been copied.
    const bool headerCopied = copySheetPicture(settings, file, true);
    const bool footerCopied = copySheetPicture(settings, file, false);
    if (headerCopied || footerCopied)
        settings.writeToGrid(grid);
    if (!grid->SaveToFile(file, FALSE)) {
        if (headerCopied || footerCopied)
            grid->SetCellTag(0, 0, oldTag);
        return false;
    }
    // Cleared after a successful save only, so a failed one still counts as unsaved changes.
    grid->SetBool(SSB_CHANGEMADE, FALSE);
    return true;
}

// The order is fixed: resolve the stored path, copy, then store the new place, since setHeaderFile
// and setFooterFile shorten a path only when the file exists.
bool copySheetPicture(SheetSettings& settings, const CString& sheetFile, bool header) {
    const CString& stored = header ? settings.headerFile : settings.footerFile;
    if (stored.IsEmpty())
        return false;
    CString folder;
    getFolderPart(sheetFile, folder);
    // The target's name adds its own backslash, so one at the folder's end is taken off.
    if (folder.Right(1) == "\\")
        folder = folder.Left(folder.GetLength() - 1);
    // Made absolute against the sheet file, whose folder part is the folder.
    CString source;
    if (header)
        settings.getHeaderFile(sheetFile, source);
    else
        settings.getFooterFile(sheetFile, source);
    if (!fileExists(source))
        return false;
    CString name;
    getFileNamePart(source, name);
    const CString target = folder + "\\" + name;
    if (!copiedOrCurrent(source, target))
        return false;
    CString bmpSource = source;
    CString bmpTarget = target;
    changePathExtension(bmpSource, "bmp");
    changePathExtension(bmpTarget, "bmp");
    // A picture that is itself a bitmap gives the same name again, whatever its case, and is not
    // copied twice. The outcome of this extra copy does not affect the result.
    if (bmpSource.CompareNoCase(source) != 0 && fileExists(bmpSource))
        copiedOrCurrent(bmpSource, bmpTarget);
    // For the sheet "D:\Out\a.x" and the copy "D:\Out\logo.wmf" the settings now hold "\logo.wmf".
    if (header)
        settings.setHeaderFile(sheetFile, target);
    else
        settings.setFooterFile(sheetFile, target);
    return true;
}

bool setupWithSettings(Qnd_Spread& grid, const CString& settingsName) {
    setupSheet(&grid, settingsName, true);
    // Read again because setupSheet keeps its settings to itself. The grid's font members are set
    // after it and take effect through applyFonts.
    SheetSettings settings;
    settings.readFromFile(settingsName);
    // A set without a face keeps the grid's own, as the sheet's setup does.
    if (!settings.defaultFont.IsEmpty())
        grid.setFontName(Qnd_String(settings.defaultFont.str()));
    grid.setFontHeight(settings.defaultTextHeight);
    grid.applyFonts(false);
    return true;
}

// The present settings are read first so that fonts, margins and pictures survive; just the two
// lists are replaced. Surplus names or values are written too, but readFromStore cuts them off at
// the next read.
bool storeVariables(TSpread& grid, const Qnd_StringArray& names, const Qnd_StringArray& values) {
    SheetSettings settings;
    settings.readFromGrid(&grid);
    stringArrayToVector(names, settings.varNames);
    stringArrayToVector(values, settings.varValues);
    return settings.writeToGrid(&grid);
}

bool Qnd_Spread::setupWithSettings(const CString& settingsName) {
    // The leading :: is needed: without it the name would find this member, which does not take a
    // grid.
    return ::setupWithSettings(*this, settingsName);
}

bool Qnd_Spread::storeVariables(const Qnd_StringArray& names, const Qnd_StringArray& values) {
    return ::storeVariables(*this, names, values);
}
