/*
 * Moves a sheet's settings between the object's fields, a PropertyStore and the store's text,
 * which lies in a grid cell's tag or in a file. Reading from a grid or file begins with the
 * defaults and sets loaded, and the keys found then replace single fields. writeToGrid refuses
 * until such a read has taken place. Three tables tie keys to fields and serve both directions, so
 * reading and writing cannot drift apart. Picture paths are converted separately, with the base
 * file's folder tried before the settings folder.
 */
#include "grid/sheet_settings.h"

#include "core/qnd_settings.h"
#include "frame/file_functions.h"
#include "frame/path_functions.h"
#include "grid/property_store.h"
#include "grid/tspread.h"
#include "win/char_case.h"

#include <algorithm>

namespace {

// The stored fields in the order in which they are written.
struct TextField {
    const char* key;
    // A pointer to member, so that one loop can reach the field in whichever object it runs on.
    CString SheetSettings::*field;
};
struct IntField {
    const char* key;
    int SheetSettings::*field;
};
struct BoolField {
    const char* key;
    bool SheetSettings::*field;
};

// The keys are part of the stored form. Renaming one would leave the value in existing tags and
// files unread, and its field at the default. A new field also needs a starting value in
// setDefaults.
constexpr TextField kTextFields[] = {
    {"headerFile", &SheetSettings::headerFile},
    {"footerFile", &SheetSettings::footerFile},
    {"defaultFont", &SheetSettings::defaultFont},
};
constexpr IntField kIntFields[] = {
    {"defaultTextHeight", &SheetSettings::defaultTextHeight},
    {"marginLeft", &SheetSettings::marginLeft},
    {"marginRight", &SheetSettings::marginRight},
    {"marginTop", &SheetSettings::marginTop},
    {"marginBottom", &SheetSettings::marginBottom},
};
constexpr BoolField kBoolFields[] = {
    {"smartPrint", &SheetSettings::smartPrint},         {"colors", &SheetSettings::colors},
    {"colHeader", &SheetSettings::colHeader},           {"rowHeader", &SheetSettings::rowHeader},
    {"cellSeperators", &SheetSettings::cellSeperators}, {"border", &SheetSettings::border},
};

// The index follows the key directly and counts from zero: "varNames" and 2 give "varNames2".
CString numberedKey(const char* key, std::size_t i) {
    CString text;
    text.Format("%s%zu", key, i);
    return text;
}

void readList(const PropertyStore& store, const char* key, std::vector<CString>& list) {
    list.clear();
    CString value;
    // The list's size is the index of the next key, so reading ends at the first gap. With entries
    // 0, 1 and 3 stored, two are read.
    while (store.getString(numberedKey(key, list.size()), value))
        list.push_back(value);
}

// No count is stored; readList depends on the indexes running from 0 without a gap. Entries
// already in the store beyond the list's end are not removed, which is why writing starts with a
// fresh store.
void writeList(PropertyStore& store, const char* key, const std::vector<CString>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        store.setString(numberedKey(key, i), list[i]);
}

// The text before the last backslash; empty when there is none.
CString folderBefore(const CString& path) {
    const int last = path.ReverseFind('\\');
    return last < 0 ? CString() : path.Left(last);
}

// The folder and a path below it with one backslash between them.
CString joinPath(const CString& folder, const CString& path) {
    // Going on with an empty folder would put a backslash in front of the path.
    if (folder.IsEmpty())
        return path;
    CString joined = folder;
    joined.TrimRight('\\');
    CString rest = path;
    rest.TrimLeft('\\');
    return joined + "\\" + rest;
}

// An empty folder is no folder that a path lies in.
bool startsWithNoCase(const CString& text, const CString& start) {
    return !start.IsEmpty() && win::startsWithNoCase(text, start);
}

} // namespace

SheetSettings::SheetSettings() {
    setDefaults();
}

SheetSettings::~SheetSettings() = default;

// These values, not the zeros in the class definition, are what a field keeps when its key is
// missing. readFromGrid and readFromFile call this first, so that nothing of an earlier sheet
// remains.
void SheetSettings::setDefaults() {
    gridWindow = nullptr;
    loaded = false;
    headerFile.Empty();
    footerFile.Empty();
    defaultFont = kGridFontFace;
    defaultTextHeight = 13;
    marginLeft = 9;
    marginRight = 5;
    marginTop = 5;
    marginBottom = 5;
    smartPrint = colors = colHeader = rowHeader = cellSeperators = border = true;
    varNames.clear();
    varValues.clear();
}

// A null grid is no failure: the result is true and the defaults stand. Since loaded is set early,
// the defaults can be written to a grid even after a tag that could not be parsed.
bool SheetSettings::readFromGrid(TSpread* grid) {
    setDefaults();
    loaded = true;
    if (!grid)
        return true;
    gridWindow = grid->m_hWnd;
    // The call without a buffer asks for the length alone. The buffer is then one byte longer for
    // the closing zero, so a tag of 12 characters gets 13 bytes.
    const short length = grid->GetCellTag(0, 0, nullptr);
    CString tag;
    if (length > 0) {
        std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
        if (grid->GetCellTag(0, 0, buffer.data()) > 0)
            tag = CString(buffer.c_str(), length);
    }
    return readFromString(tag);
}

// The test of loaded keeps an object that was never read from replacing a sheet's settings with
// bare defaults.
bool SheetSettings::writeToGrid(TSpread* grid) {
    if (!loaded || !grid)
        return false;
    CString text;
    writeToString(text);
    grid->SetCellTag(0, 0, text);
    return true;
}

bool SheetSettings::readFromFile(const CString& name) {
    setDefaults();
    loaded = true;
    PropertyStore store;
    if (!store.loadFromFile(getFileName(name)))
        return false;
    readFromStore(store);
    return true;
}

CString SheetSettings::getSettingsDir() {
    CString folder(gSettings.qndDir().str());
    addTrailingBackslash(folder);
    return folder;
}

CString SheetSettings::getFileName(const CString& name) {
    return getSettingsDir() + name + ".tsd";
}

// Does not reset anything itself: fields whose keys the text lacks keep their present values, and
// a text that cannot be parsed changes no field.
bool SheetSettings::readFromString(const CString& text) {
    PropertyStore store;
    if (!store.fromString(text))
        return false;
    readFromStore(store);
    return true;
}

void SheetSettings::writeToString(CString& text) const {
    PropertyStore store;
    writeToStore(store);
    store.toString(text);
}

void SheetSettings::readFromStore(const PropertyStore& store) {
    for (const TextField& f : kTextFields) {
        // Each value goes to a local first and reaches the field only when the store had it.
        CString value;
        if (store.getString(f.key, value))
            this->*f.field = value;
    }
    for (const IntField& f : kIntFields) {
        int value = 0;
        if (store.getInt(f.key, value))
            this->*f.field = value;
    }
    for (const BoolField& f : kBoolFields) {
        bool value = false;
        if (store.getBool(f.key, value))
            this->*f.field = value;
    }
    readList(store, "varNames", varNames);
    readList(store, "varValues", varValues);
    // A name and the value at the same index belong together. With 3 names and 2 values the third
    // name is dropped, leaving 2 pairs.
    const std::size_t pairs = std::min(varNames.size(), varValues.size());
    varNames.resize(pairs);
    varValues.resize(pairs);
}

// Writes every table field, defaults included, so a stored sheet keeps its look if the defaults
// change later. gridWindow and loaded describe the running object and are not stored.
void SheetSettings::writeToStore(PropertyStore& store) const {
    for (const TextField& f : kTextFields)
        store.setString(f.key, this->*f.field);
    for (const IntField& f : kIntFields)
        store.setInt(f.key, this->*f.field);
    for (const BoolField& f : kBoolFields)
        store.setBool(f.key, this->*f.field);
    writeList(store, "varNames", varNames);
    writeList(store, "varValues", varValues);
}

void SheetSettings::getHeaderFile(const CString& base, CString& path) const {
    path = makeAbsolutePath(base, headerFile);
}

void SheetSettings::getFooterFile(const CString& base, CString& path) const {
    path = makeAbsolutePath(base, footerFile);
}

// The picture has to be in place before this call, because makeRelativePath returns the path of a
// missing file unchanged.
void SheetSettings::setHeaderFile(const CString& base, const CString& path) {
    headerFile = makeRelativePath(base, path);
}

void SheetSettings::setFooterFile(const CString& base, const CString& path) {
    footerFile = makeRelativePath(base, path);
}

// A path with a colon or a double backslash counts as absolute and is returned as it is. Others
// are looked for below base's folder, then below the settings folder; found in neither, the path
// comes back without a folder.
CString SheetSettings::makeAbsolutePath(const CString& base, const CString& path) {
    if (path.Find(':') >= 0 || path.Find("\\\\") >= 0)
        return path;
    CString rest = path;
    CString baseFolder = folderBefore(base);
    CString settingsFolder = getSettingsDir();
    // The step up is moved from the path to the folders: "..\logo.bmp" becomes "logo.bmp", and
    // both candidate folders are shortened before they are tried.
    const int up = rest.Find("..\\");
    if (up >= 0) {
        rest.Delete(up, 3);
        cutLastPathPart(baseFolder);
        cutLastPathPart(settingsFolder);
    }
    if (!base.IsEmpty() && fileExists(joinPath(baseFolder, rest)))
        return joinPath(baseFolder, rest);
    if (fileExists(joinPath(settingsFolder, rest)))
        return joinPath(settingsFolder, rest);
    return rest;
}

// For base "C:\Jobs\plan.x" and an existing "C:\Jobs\img\logo.bmp" the folder is "C:\Jobs", 7
// characters long, and the result is "\img\logo.bmp". Below the settings folder, which ends in a
// backslash, the result has no leading one. joinPath accepts both forms.
CString SheetSettings::makeRelativePath(const CString& base, const CString& path) {
    if (!fileExists(path))
        return path;
    const CString baseFolder = folderBefore(base);
    if (!base.IsEmpty() && startsWithNoCase(path, baseFolder))
        return path.Mid(baseFolder.GetLength());
    const CString settingsFolder = getSettingsDir();
    if (startsWithNoCase(path, settingsFolder))
        return path.Mid(settingsFolder.GetLength());
    return path;
}
