/*
 * Holds the entries and selection of one control and turns its item messages into changes to them.
 * The handle method compares each message with the numbers the control supplies, so one body
 * serves controls with different message sets, and it leaves insertion to insertAt and searching
 * to find. By contrast, keyTarget only works out where a key leads; moving the selection is up to
 * the caller. Insertions and removals shift the selection so that it stays on the same entry, or
 * drop it to -1 when that entry goes.
 */
#include "item_list.h"

#include <algorithm>
#include <cstring>

#include "win/char_case.h"
#include "win/messages.h"

namespace win::detail {

const std::string* ItemList::text(int index) const {
    return index >= 0 && index < count() ? &items_[(size_t)index].text : nullptr;
}

int ItemList::find(int start, const char* text, bool exact) const {
    int n = count();
    if (!text || n == 0)
        return -1;
    if (start < -1 || start >= n)
        start = -1;
    // Counting from 1 to n visits the start entry last: with n = 3 and start = 1 the order is 2,
    // 0, 1, and start -1 gives 0, 1, 2.
    for (int k = 1; k <= n; ++k) {
        int i = (start + k) % n;
        const char* t = items_[(size_t)i].text.c_str();
        if (exact ? compareNoCase(t, text) == 0 : startsWithNoCase(t, text))
            return i;
    }
    return -1;
}

int ItemList::keyTarget(UINT message, WPARAM key) const {
    int last = count() - 1;
    if (last < 0)
        return -1;
    if (message == WM_CHAR) {
        const char typed[2] = {(char)key, '\0'};
        // Control characters select nothing. The unsigned cast keeps characters from 0x80 up from
        // counting as negative.
        return (unsigned char)typed[0] >= 0x20 ? find(selection, typed, false) : -1;
    }
    if (message != WM_KEYDOWN)
        return -1;
    switch (key) {
    case VK_UP:
        // With no selection (-1), both Up and Down lead to entry 0.
        return std::max(selection - 1, 0);
    case VK_DOWN:
        return std::min(selection + 1, last);
    case VK_HOME:
        return 0;
    case VK_END:
        return last;
    default:
        return -1;
    }
}

int ItemList::insertAt(int index, const char* text) {
    items_.insert(items_.begin() + index, Item{text ? text : "", 0});
    // An entry inserted at or before the selected one pushes it down: selection 2 becomes 3 after
    // an insertion at 2. A selection of -1 is below any index and stays.
    if (selection >= index)
        ++selection;
    return index;
}

bool ItemList::handle(const ItemMessages& m, bool sorted, UINT msg, WPARAM wParam, LPARAM lParam,
                      LRESULT& result, const std::function<void()>& changed) {
    const char* text = reinterpret_cast<const char*>(lParam);
    // The cast through INT_PTR brings a -1 sent as WPARAM back as -1.
    int index = (int)(INT_PTR)wParam;
    bool valid = index >= 0 && index < count();
    if (msg == m.add) {
        int at = count();
        if (sorted) {
            // After every entry that does not sort behind the new one.
            at = 0;
            while (at < count() &&
                   compareNoCase(items_[(size_t)at].text.c_str(), text ? text : "") <= 0)
                ++at;
        }
        result = insertAt(at, text);
    } else if (msg == m.insert) {
        // Index -1 appends, and an index equal to the count does too. The sorted flag is not
        // consulted for this message.
        if (index == -1)
            index = count();
        result = index < 0 || index > count() ? -1 : insertAt(index, text);
    } else if (msg == m.remove) {
        if (!valid) {
            result = -1;
            return true;
        }
        items_.erase(items_.begin() + index);
        if (selection == index) {
            selection = -1;
            changed();
        } else if (selection > index) {
            // The same entry stays selected under a new number, so changed is not called.
            --selection;
        }
        result = count();
    } else if (msg == m.reset) {
        items_.clear();
        selection = -1;
        changed();
        result = 0;
    } else if (msg == m.count) {
        result = count();
    } else if (msg == m.getSel) {
        result = selection;
    } else if (msg == m.setSel) {
        // An invalid index, such as -1, clears the selection.
        selection = valid ? index : -1;
        changed();
        result = valid ? index : -1;
    } else if (msg == m.getText) {
        if (!valid || !text) {
            result = -1;
            return true;
        }
        const std::string& t = items_[(size_t)index].text;
        // Copies the terminator too, so the caller's buffer needs the length reported by
        // getTextLen plus one.
        std::memcpy(reinterpret_cast<char*>(lParam), t.c_str(), t.size() + 1);
        result = (LRESULT)t.size();
    } else if (msg == m.getTextLen) {
        result = valid ? (LRESULT)items_[(size_t)index].text.size() : -1;
    } else if (msg == m.find || msg == m.findExact) {
        result = find(index, text, msg == m.findExact);
    } else if (msg == m.select) {
        int found = find(index, text, false);
        // A failed search keeps the old selection.
        if (found >= 0) {
            selection = found;
            changed();
        }
        result = found;
    } else if (msg == m.getData) {
        result = valid ? items_[(size_t)index].data : -1;
    } else if (msg == m.setData) {
        if (valid)
            items_[(size_t)index].data = lParam;
        result = valid ? 0 : -1;
    } else {
        return false;
    }
    return true;
}

} // namespace win::detail
