/*
 * Holds a list of strings in a vector and offers it through int indexes. Calls that take a
 * position check it first and return false on a bad one, leaving the list as it was.
 */
#include "core/qnd_string_array.h"

#include <algorithm>

Qnd_StringArray& Qnd_StringArray::append(const Qnd_String& text) {
    mItems.push_back(text);
    return *this;
}

Qnd_StringArray& Qnd_StringArray::append(const Qnd_StringArray& texts) {
    // Inserting a vector's own range into itself is not allowed, since growth may move the
    // elements being read. A list appended to itself therefore goes through a copy.
    if (&texts == this) {
        std::vector<Qnd_String> copy = mItems;
        mItems.insert(mItems.end(), copy.begin(), copy.end());
    } else {
        mItems.insert(mItems.end(), texts.mItems.begin(), texts.mItems.end());
    }
    return *this;
}

bool Qnd_StringArray::insertAt(int index, const Qnd_String& text) {
    // An index equal to length() is accepted and inserts at the end.
    if (index < 0 || index > length())
        return false;
    mItems.insert(mItems.begin() + index, text);
    return true;
}

bool Qnd_StringArray::removeAt(int index) {
    if (index < 0 || index >= length())
        return false;
    mItems.erase(mItems.begin() + index);
    return true;
}

void Qnd_StringArray::setLogicalLength(int length) {
    // Growing adds default strings; a negative length empties the list.
    mItems.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
}

bool Qnd_StringArray::swap(int first, int second) {
    if (first < 0 || second < 0 || first >= length() || second >= length())
        return false;
    std::swap(mItems[static_cast<std::size_t>(first)], mItems[static_cast<std::size_t>(second)]);
    return true;
}

bool Qnd_StringArray::find(const Qnd_String& text, int& index, bool caseFlag) const {
    return findAt(text, 0, index, caseFlag);
}

bool Qnd_StringArray::findAt(const Qnd_String& text, int start, int& index, bool caseFlag) const {
    // A negative start searches from the beginning. The caller's index is written only on a match.
    for (int i = start < 0 ? 0 : start; i < length(); ++i) {
        if (mItems[static_cast<std::size_t>(i)].equal(text, caseFlag)) {
            index = i;
            return true;
        }
    }
    return false;
}

bool Qnd_StringArray::contains(const Qnd_String& text, bool caseFlag) const {
    int index = 0;
    return find(text, index, caseFlag);
}

void sortArray(Qnd_StringArray& array, bool caseFlag) {
    std::sort(array.mItems.begin(), array.mItems.end(),
              [caseFlag](const Qnd_String& a, const Qnd_String& b) {
                  int order = a.compare(b, caseFlag);
                  // Strings that tie under caseFlag get a second comparison, because std::sort
                  // keeps no order among equals.
                  return order != 0 ? order < 0 : a.compare(b, true) < 0;
              });
}
