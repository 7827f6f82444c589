#pragma once
// A fresh folder under the system's temporary folder for one test, removed with all it
// holds when the test ends. Files are made with native paths; the functions under test
// get module paths ("\tmp\...\x.txt", or with a drive "C:\tmp\...").
#include <string>

namespace qnd_test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The native folder, without trailing slash.
    const std::string& native() const { return mNative; }
    // The module form of folder + "\" + relative (relative uses backslashes).
    std::string module(const std::string& relative = "") const;
    // Creates a file (and its folders) at a native relative path ("a/b/c.txt").
    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;

private:
    std::string mNative;
};

} // namespace qnd_test
