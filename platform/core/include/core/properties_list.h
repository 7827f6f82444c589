#pragma once
// The core library's properties list: named values kept in the order first set and
// stored as one text file of "key=value" lines. The value's type is the reader's
// choice: a typed read tells a missing key (or a value of another form) by false and
// leaves its output alone, so callers keep their defaults.
//
// File form: a key runs to the first "=", the value is the rest of the line as it
// stands (blanks and empty values kept). A CR, an LF and "%" inside a value are written
// as "%0D", "%0A" and "%25". Doubles are written in their shortest exact form, so a
// value read back is the very value written. Lines without "=" are ignored; a later
// line for a key replaces an earlier one.
#include "core/qnd_string.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class Qnd_PropertiesList {
public:
    // Replaces the list with the file's entries; false (list unchanged) when the file
    // cannot be read.
    bool readFromFile(const Qnd_String& path);
    // Writes every entry in order (CRLF lines), replacing the file whole.
    bool writeToFile(const Qnd_String& path) const;

    // A key must not be empty nor hold "=", CR or LF; such a key is refused (false).
    bool setInt(const Qnd_String& key, int value);
    bool setDouble(const Qnd_String& key, double value);
    bool setString(const Qnd_String& key, const Qnd_String& value);

    bool getInt(const Qnd_String& key, int& value) const;
    bool getDouble(const Qnd_String& key, double& value) const;
    bool getString(const Qnd_String& key, Qnd_String& value) const;

    bool contains(const Qnd_String& key) const { return find(key) != nullptr; }
    int length() const { return static_cast<int>(mEntries.size()); }
    void clear() {
        mEntries.clear();
        mPositions.clear();
    }

private:
    const std::string* find(const Qnd_String& key) const;
    bool set(const Qnd_String& key, std::string value);
    std::vector<std::pair<std::string, std::string>> mEntries;
    // Each key's entry, so that a file of many lines is read and asked in linear time.
    std::unordered_map<std::string, size_t> mPositions;
};
