/*
 * Gives the grid tests a scratch folder, windows to put grids on and plain readers for what a cell
 * holds. A TempFolder works on real files and, when asked, points the global gSettings at itself
 * for its lifetime, so overlapping ones must end in the reverse order of their making. The cell
 * readers need just the window handle and so work for any grid.
 */
#include "grid_test_support.h"

#include "core/native_path.h"
#include "core/qnd_settings.h"
#include "grid/qnd_spread.h"
#include "res/dlg_bill_output_res.h"
#include "res/dlg_find_replace_res.h"
#include "res/dlg_formulas_res.h"
#include "res/dlg_size_headers_res.h"
#include "res/dlg_string_table_res.h"
#include "spread/grid_driver.h"
#include "spread/picture.h"
#include "spread/ss.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace grid_test {

CellFont cellFont(HWND grid, int col, int row) {
    LOGFONT lf = spread::GridDriver(grid).font(col, row);
    // Weight 700 and above counts as bold, so a normal weight of 400 does not.
    return CellFont{lf.lfFaceName, int(lf.lfHeight), lf.lfWeight >= 700};
}

TempFolder::TempFolder(const char* installSubfolder) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qndgrid-XXXXXX").string();
    // mkdtemp replaces the X's in place and creates the folder, so the string must be writable and
    // holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    mNative = pattern;
    // Null is tested, not emptiness, because "" is a valid request for the folder itself.
    if (installSubfolder) {
        const std::filesystem::path install = std::filesystem::path(mNative) / installSubfolder;
        std::filesystem::create_directories(install);
        // The earlier folder must be saved before setQndDir replaces it, as the destructor
        // restores it from this copy.
        qnd::nativePath(gSettings.qndDir(), mPreviousInstall);
        gSettings.setQndDir(install.string());
    }
}

TempFolder::~TempFolder() {
    if (!mPreviousInstall.empty())
        gSettings.setQndDir(mPreviousInstall);
    // With an error code remove_all reports failure without throwing, so a file that cannot be
    // removed does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mNative, ignored);
}

CString TempFolder::module(const std::string& relative) const {
    std::string path = qnd::modulePath(mNative, true).str() + relative;
    return CString(path);
}

void TempFolder::write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path path = std::filesystem::path(mNative) / relative;
    // The stream creates a file but not its folders, so these are made first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file and an empty one both give ""; exists tells them apart.
std::string TempFolder::read(const std::string& relative) const {
    std::ifstream in(std::filesystem::path(mNative) / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool TempFolder::exists(const std::string& relative) const {
    return std::filesystem::exists(std::filesystem::path(mNative) / relative);
}

void TempFolder::setTime(const std::string& relative, long seconds) const {
    const std::string path = (std::filesystem::path(mNative) / relative).string();
    // The two entries are the access and the modification time, and both get the same whole
    // second.
    timespec times[2] = {{seconds, 0}, {seconds, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

std::string bitmapFile(int width, int height) {
    return spread::encodeBmp(win::BitmapPixels(width, height, 24, RGB(0x40, 0x40, 0x40)));
}

ParentWindow::ParentWindow() {
    wnd.CreateEx(0, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr);
}

bool createGrid(Qnd_Spread& grid, CWnd& parent, int controlId) {
    CWnd placeholder;
    placeholder.CreateEx(0, "Static", "", WS_CHILD | WS_VISIBLE, 10, 10, 400, 200, parent.m_hWnd,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(controlId)));
    // Detach keeps the window alive when the local CWnd goes out of scope, and createOverCtrl can
    // still find it under its id.
    placeholder.Detach();
    return grid.createOverCtrl(&parent, controlId, true);
}

void registerGridDialogs() {
    registerDlgStringTableResource(nullptr);
    registerDlgSizeHeadersResource(nullptr);
    registerDlgFindReplaceResource(nullptr);
    registerDlgFormulasResource(nullptr);
    registerDlgBillOutputResource(nullptr);
}

std::string cellData(HWND grid, int column, int row) {
    // The extra byte is for the terminator. Returning through c_str() drops it again and ends the
    // text at the first null.
    std::string text(static_cast<std::size_t>(SSGetDataLen(grid, column, row)) + 1, '\0');
    SSGetData(grid, column, row, text.data());
    return text.c_str();
}

std::string cellValue(HWND grid, int column, int row) {
    std::string text(static_cast<std::size_t>(SSGetValueLen(grid, column, row)) + 1, '\0');
    SSGetValue(grid, column, row, text.data());
    return text.c_str();
}

std::string cellTag(HWND grid, int column, int row) {
    // The first call passes no buffer and just asks for the length. A length of 0 or less gives
    // "", while a length of 3 makes a buffer of 4 bytes of which 3 are returned.
    const short length = SSGetCellTag(grid, column, row, nullptr);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    SSGetCellTag(grid, column, row, text.data());
    return text.substr(0, static_cast<std::size_t>(length > 0 ? length : 0));
}

} // namespace grid_test
