/*
 * Creates a uniquely named folder under the system's temporary directory and redirects the global
 * library setting to it, with helpers for files below it. Objects must end in reverse order of
 * creation, or the setting could be left on a removed folder.
 */
#include "temp_library_support.h"

#include "core/native_path.h"
#include "core/qnd_settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace seclib_test {

TempLibrary::TempLibrary() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qndlib-XXXXXX").string();
    // Replaces the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    mNative = pattern;
    qnd::nativePath(gSettings.libDir(), mPrevious);
    gSettings.setLibDir(mNative);
}

TempLibrary::~TempLibrary() {
    gSettings.setLibDir(mPrevious);
    std::error_code ignored;
    std::filesystem::remove_all(mNative, ignored);
}

void TempLibrary::write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path path = std::filesystem::path(mNative) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string TempLibrary::read(const std::string& relative) const {
    // A missing file gives an empty string, not an error.
    std::ifstream in(std::filesystem::path(mNative) / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string TempLibrary::path(const std::string& relative) const {
    return (std::filesystem::path(mNative) / relative).string();
}

} // namespace seclib_test
