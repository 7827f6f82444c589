/*
 * Makes a uniquely named folder on construction, reads and writes files in it byte for byte, and
 * deletes it with its contents on destruction.
 */
#include "temp_folder_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qnd_test {

TempFolder::TempFolder() {
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and pattern holds the
    // real name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "qndcore-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    mNative = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure there instead of throwing, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(mNative, ignored);
}

std::string TempFolder::module(const std::string& relative) const {
    std::string text = mNative + "/" + relative;
    for (char& c : text) {
        if (c == '/')
            c = '\\';
    }
    return text;
}

void TempFolder::write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path path = std::filesystem::path(mNative) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string TempFolder::read(const std::string& relative) const {
    std::ifstream in(std::filesystem::path(mNative) / relative, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace qnd_test
