/*
 * Maps single bytes of Windows code page 1252 between upper and lower case and builds two string
 * tests on that; both fold through toLower1252, so they agree on which letters match.
 */
#include "win/char_case.h"

namespace win {

char toUpper1252(char c) {
    unsigned char u = (unsigned char)c;
    if (u >= 'a' && u <= 'z')
        return (char)(u - 32);
    // Accented letters lie 32 apart like the ASCII ones, so 0xE9 becomes 0xC9; 0xF7 is the
    // division sign and stays.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return (char)(u - 32);
    switch (u) {
    case 0x9A:
        return (char)0x8A; // s caron
    case 0x9C:
        return (char)0x8C; // oe
    case 0x9E:
        return (char)0x8E; // z caron
    case 0xFF:
        return (char)0x9F; // y diaeresis
    default:
        return c;
    }
}

char toLower1252(char c) {
    unsigned char u = (unsigned char)c;
    if (u >= 'A' && u <= 'Z')
        return (char)(u + 32);
    // 0xD7 is the multiplication sign, the gap matching 0xF7.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
        return (char)(u + 32);
    switch (u) {
    case 0x8A:
        return (char)0x9A;
    case 0x8C:
        return (char)0x9C;
    case 0x8E:
        return (char)0x9E;
    case 0x9F:
        return (char)0xFF;
    default:
        return c;
    }
}

int compareNoCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        unsigned char x = (unsigned char)toLower1252(*a), y = (unsigned char)toLower1252(*b);
        // The shared terminator ends the loop with 0; "a" against "AB" gives 0 - 'b' = -98.
        if (x != y || !x)
            return (int)x - (int)y;
    }
}

bool startsWithNoCase(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix)
        if (!*text || toLower1252(*text) != toLower1252(*prefix))
            return false;
    return true;
}

} // namespace win
