/*
 * Converts between column numbers counted from 1 and their letters; 0 and the empty text stand for
 * no column.
 */
#include "spread/formula/reference.h"

#include <algorithm>

namespace spread::formula {

std::string columnLetters(int col) {
    std::string out;
    while (col > 0) {
        // Letters have no zero digit, hence the minus one: 28 gives B, then 1 gives A, so AB.
        int digit = (col - 1) % 26;
        out.push_back(static_cast<char>('A' + digit));
        col = (col - 1) / 26;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

int columnFromLetters(std::string_view letters) {
    if (letters.empty() || letters.size() > 3)
        return 0;
    int col = 0;
    for (char c : letters) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
        if (c < 'A' || c > 'Z')
            return 0;
        col = col * 26 + (c - 'A' + 1);
    }
    return col <= kMaxColumn ? col : 0;
}

} // namespace spread::formula
