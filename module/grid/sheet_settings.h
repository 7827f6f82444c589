#pragma once
// SheetSettings: the look and print settings that a written sheet carries: default font
// and text height, header and footer pictures, margins, print flags and named
// variables. Their lasting copy is the tag of the grid's corner cell (0, 0), which the
// grid library saves and loads with the sheet; settings sets prepared by the product's
// tools are ".tsd" files in the installation folder. Both hold a PropertyStore's
// serialised form under the keys of writeToStore.
//
// Header and footer pictures are stored relative to the sheet's folder or to the
// settings folder where they lie below one of them, and made absolute when read.
#include "win/cstring.h"
#include "win/types.h"

#include <vector>

class PropertyStore;
class TSpread;

class SheetSettings {
public:
    SheetSettings();
    virtual ~SheetSettings();

    // Every field back to its default; loaded false.
    void setDefaults();
    // Defaults, loaded; then, with a grid, the settings in its corner cell's tag.
    bool readFromGrid(TSpread* grid);
    // The settings as the corner cell's tag; false unless loaded and given a grid.
    bool writeToGrid(TSpread* grid);
    // Defaults, loaded (also when the file is missing); then the settings of the set's
    // file. False when the file cannot be read.
    bool readFromFile(const CString& name);
    // The settings folder + name + ".tsd".
    static CString getFileName(const CString& name);
    // The installation folder with backslashes and one trailing backslash.
    static CString getSettingsDir();

    bool readFromString(const CString& text);
    void writeToString(CString& text) const;
    // Fields whose key is missing or holds another type stay as they are; the variable
    // lists run to the first missing name (value) and are cut to the shorter of the two.
    void readFromStore(const PropertyStore& store);
    void writeToStore(PropertyStore& store) const;

    // The stored picture made absolute against base (a file in the folder that the
    // picture may lie in, usually the sheet file).
    void getHeaderFile(const CString& base, CString& path) const;
    void getFooterFile(const CString& base, CString& path) const;
    // Stores the picture, relative to base's folder or the settings folder when it
    // exists below one of them.
    void setHeaderFile(const CString& base, const CString& path);
    void setFooterFile(const CString& base, const CString& path);

    static CString makeAbsolutePath(const CString& base, const CString& path);
    static CString makeRelativePath(const CString& base, const CString& path);

    HWND gridWindow = nullptr;
    bool loaded = false;
    CString headerFile;
    CString footerFile;
    CString defaultFont;
    int defaultTextHeight = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
    bool smartPrint = false;
    bool colors = false;
    bool colHeader = false;
    bool rowHeader = false;
    bool cellSeperators = false;
    bool border = false;
    std::vector<CString> varNames;
    std::vector<CString> varValues;
};
