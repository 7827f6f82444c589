#pragma once
// The items of a combo box or a list box and the messages both answer the same way:
// sorted and unsorted insertion, search from a start index with wrap-round,
// selection, texts and item data.
#include <functional>
#include <string>
#include <vector>

#include "win/types.h"

namespace win::detail {

// The numbers of one control's item messages.
struct ItemMessages {
    UINT add, insert, remove, reset, count, getSel, setSel, getText, getTextLen, find, findExact,
        select, getData, setData;
};

class ItemList {
public:
    int selection = -1;

    int count() const { return (int)items_.size(); }
    const std::string* text(int index) const;
    // First index after start whose text begins with (or, exact, equals) text,
    // ignoring case, wrapping round; start -1 searches from the top. -1 if none.
    int find(int start, const char* text, bool exact) const;
    // The entry a key moves the selection to, as the user's keys select: a WM_KEYDOWN
    // of Up, Down, Home or End, or the WM_CHAR of a character (the next entry that
    // begins with it). -1 for any other key or an empty list.
    int keyTarget(UINT message, WPARAM key) const;

    // Answers an item message; false when msg is not one of them. changed is called
    // when a message changed the selection or the selected text.
    bool handle(const ItemMessages& m, bool sorted, UINT msg, WPARAM wParam, LPARAM lParam,
                LRESULT& result, const std::function<void()>& changed);

private:
    struct Item {
        std::string text;
        LPARAM data = 0;
    };
    int insertAt(int index, const char* text);
    std::vector<Item> items_;
};

} // namespace win::detail
