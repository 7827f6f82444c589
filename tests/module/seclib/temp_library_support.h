#pragma once
// A fresh library folder for one test, made the settings' library folder for its scope
// (the previous one is put back) and removed afterwards with all it holds.
#include <string>

namespace seclib_test {

class TempLibrary {
public:
    TempLibrary();
    ~TempLibrary();
    TempLibrary(const TempLibrary&) = delete;
    TempLibrary& operator=(const TempLibrary&) = delete;

    // Creates a file (and its folders) at a native path below the library folder
    // ("prof/IPE.pr").
    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;
    // The native path of a file below the library folder.
    std::string path(const std::string& relative) const;

private:
    std::string mNative;
    std::string mPrevious;
};

} // namespace seclib_test
