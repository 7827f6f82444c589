#include "core/column_letters.h"

#include <algorithm>
#include <string>

Qnd_String getAlfabet(int column) {
    std::string letters;
    // Bijective base 26: there is no zero digit, so each step takes one off first.
    for (long n = column; n > 0; n = (n - 1) / 26)
        letters += static_cast<char>('A' + (n - 1) % 26);
    std::reverse(letters.begin(), letters.end());
    return Qnd_String(letters);
}
