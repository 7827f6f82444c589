#include "core/char_case.h"

namespace qnd {

unsigned char foldCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    // Latin-1 capitals, except the multiplication sign 0xD7 that sits among them.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    switch (c) {
    case 0x8A:
        return 0x9A; // S caron
    case 0x8C:
        return 0x9C; // OE ligature
    case 0x8E:
        return 0x9E; // Z caron
    case 0x9F:
        return 0xFF; // Y diaeresis
    default:
        return c;
    }
}

unsigned char upperCase(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    switch (c) {
    case 0x9A:
        return 0x8A;
    case 0x9C:
        return 0x8C;
    case 0x9E:
        return 0x8E;
    case 0xFF:
        return 0x9F;
    default:
        return c;
    }
}

bool bytesEqual(const char* a, const char* b, std::size_t n, bool caseFlag) {
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x != y && (caseFlag || foldCase(x) != foldCase(y)))
            return false;
    }
    return true;
}

} // namespace qnd
