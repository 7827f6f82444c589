#pragma once
// The core library's array of strings, indexed from 0. Indexes outside the array are
// refused with false and change nothing.
#include "core/qnd_string.h"

#include <vector>

class Qnd_StringArray {
public:
    Qnd_StringArray() = default;

    int length() const { return static_cast<int>(mItems.size()); }
    bool isEmpty() const { return mItems.empty(); }
    // The string at index; index must lie in 0..length()-1.
    Qnd_String& operator[](int index) { return mItems[static_cast<std::size_t>(index)]; }
    const Qnd_String& operator[](int index) const {
        return mItems[static_cast<std::size_t>(index)];
    }
    Qnd_String& at(int index) { return (*this)[index]; }
    const Qnd_String& at(int index) const { return (*this)[index]; }

    Qnd_StringArray& append(const Qnd_String& text);
    Qnd_StringArray& append(const Qnd_StringArray& texts);
    // Inserts before index (length() appends); false for an index outside 0..length().
    bool insertAt(int index, const Qnd_String& text);
    bool removeAt(int index);
    // Shrinks to length strings or grows with empty ones; 0 empties the array.
    void setLogicalLength(int length);

    // Exchanges two strings; false (unchanged) when either index is outside the array.
    bool swap(int first, int second);

    // The first index of text; false (index unchanged) when it is absent.
    bool find(const Qnd_String& text, int& index, bool caseFlag) const;
    // The same from index start on.
    bool findAt(const Qnd_String& text, int start, int& index, bool caseFlag) const;
    bool contains(const Qnd_String& text, bool caseFlag) const;

    friend bool operator==(const Qnd_StringArray& a, const Qnd_StringArray& b) {
        return a.mItems == b.mItems;
    }

    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

private:
    friend void sortArray(Qnd_StringArray& array, bool caseFlag);
    std::vector<Qnd_String> mItems;
};

// Sorts the strings ascending by bytes (caseFlag true) or ignoring case (false); texts
// equal but for case then keep a fixed byte order, so the result never depends on the
// order they came in.
void sortArray(Qnd_StringArray& array, bool caseFlag = false);
