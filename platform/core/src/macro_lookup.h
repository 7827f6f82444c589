#pragma once
// Searches shared by the macro records: the first item of a list, from a start index,
// that a test accepts; names are matched ignoring case.
#include "core/qnd_string.h"

#include <algorithm>

template <typename List, typename Test>
bool findMacroItem(const List& items, int start, Test test, int& index) {
    for (int i = std::max(start, 0); i < items.length(); ++i) {
        if (test(items[i])) {
            index = i;
            return true;
        }
    }
    return false;
}

template <typename List>
bool findItemByName(const List& items, const Qnd_String& name, int& index) {
    return findMacroItem(
        items, 0, [&](const auto& item) { return item.name.equal(name, false); }, index);
}

// Folds other into items by name: an item whose name items has already is merged into
// that one, any other is added as it is.
template <typename List, typename Merge>
void mergeItemsByName(List& items, const List& other, Merge merge) {
    for (int i = 0; i < other.length(); ++i) {
        int index = 0;
        if (findItemByName(items, other[i].name, index))
            merge(items[index], other[i]);
        else
            items.append(other[i]);
    }
}

// A control reference lookup: 0 is "shown nowhere" and never matches.
template <typename List, typename RefOf>
bool findItemByRef(const List& items, int ref, RefOf refOf, int& index) {
    return ref != 0 && findMacroItem(
                           items, 0, [&](const auto& item) { return refOf(item) == ref; }, index);
}
