#pragma once
// Helpers of the grid tests: a fresh folder that is removed with what it holds, made
// the installation folder (the settings folder) for a scope when asked; and a visible
// top-level window to put grids on.
#include "win/afxwin.h"

#include <string>

class Qnd_Spread;

namespace grid_test {

// The font a grid paints a cell in, as the grid driver reads it.
struct CellFont {
    std::string face;
    int size = 0;
    bool bold = false;
    bool operator==(const CellFont&) const = default;
};
CellFont cellFont(HWND grid, int col, int row);

class TempFolder {
public:
    // With an install subfolder ("" for the folder itself), that folder is made and is
    // the settings' installation folder until the end of the scope; the previous one
    // is put back afterwards.
    explicit TempFolder(const char* installSubfolder = nullptr);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& native() const { return mNative; }
    // The module form of folder + "\" + relative (backslashes in relative).
    CString module(const std::string& relative = "") const;
    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    // Sets the file's modification time (seconds since 1970).
    void setTime(const std::string& relative, long seconds) const;

private:
    std::string mNative;
    std::string mPreviousInstall;
};

// A 24-bit bitmap file of that size, all one colour.
std::string bitmapFile(int width, int height);

struct ParentWindow {
    CWnd wnd;
    ParentWindow();
};

// A Qnd_Spread over a placeholder of the parent, at the placeholder's exact place.
bool createGrid(Qnd_Spread& grid, CWnd& parent, int controlId);

// Registers the templates of the grid dialogs under the application.
void registerGridDialogs();

// The text of a cell (SSGetData), the value (SSGetValue) and the tag.
std::string cellData(HWND grid, int column, int row);
std::string cellValue(HWND grid, int column, int row);
std::string cellTag(HWND grid, int column, int row);

} // namespace grid_test
