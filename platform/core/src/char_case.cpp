/*
 * Compares n bytes of two buffers, exactly or, when caseFlag is false, with letter case levelled
 * by code page 1252.
 */
#include "core/char_case.h"

#include "win/char_case.h"

namespace qnd {

bool bytesEqual(const char* a, const char* b, std::size_t n, bool caseFlag) {
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i] && (caseFlag || win::toLower1252(a[i]) != win::toLower1252(b[i])))
            return false;
    }
    return true;
}

} // namespace qnd
