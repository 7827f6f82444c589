/*
 * Converts text between code page 1252 and UTF-8, going through the code point of each character.
 * Each byte has a UTF-8 form, so that direction cannot fail. The way back can, and then it returns
 * false and leaves the caller's string as it was.
 */
#include "core/cp1252.h"

namespace {

// The characters of the bytes 0x80 to 0x9F; the unused bytes keep their own number.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are enough, as no value in kHigh exceeds 0xFFFF. 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The table is searched first because the range test leaves out 0x80 to 0x9F. Code point 0x81 is
// in the table and gives byte 0x81, while 0x80 is not and fails, since that byte stands for
// 0x20AC.
bool byteOf(char32_t c, char& byte) {
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
        byte = static_cast<char>(c);
        return true;
    }
    return false;
}

} // namespace

namespace qnd {

std::string cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    for (char b : bytes) {
        unsigned char c = static_cast<unsigned char>(b);
        appendUtf8(out, c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : c);
    }
    return out;
}

bool utf8ToCp1252(const std::string& utf8, std::string& bytes) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The top bits of the lead byte tell how many bytes follow. A stray continuation byte or
        // the lead of a four-byte sequence gives -1; code page 1252 has no character that needs
        // four.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : -1;
        // The last byte of the sequence must lie inside the text, otherwise the loop below would
        // read past its end.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size())
            return false;
        char32_t c = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : (lead & 0x0F);
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each following byte adds six bits: E2 82 AC runs through 0x02 and 0x82 to 0x20AC.
            c = (c << 6) | (next & 0x3F);
        }
        char byte = 0;
        if (!byteOf(c, byte))
            return false;
        out += byte;
        i += static_cast<std::size_t>(extra) + 1;
    }
    bytes = out;
    return true;
}

} // namespace qnd
