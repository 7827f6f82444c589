// BMP decoding. The header is checked here before the pixels are handed to stb, so
// that a file whose pixel rows are missing or whose size is absurd is refused instead
// of being filled up with black.
#include <climits>

#include "win/gdi.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace {

// BMP numbers are little-endian: the bytes 28 00 in hex give 40.
unsigned readU16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}
unsigned long readU32(const unsigned char* p) {
    return static_cast<unsigned long>(readU16(p)) |
           (static_cast<unsigned long>(readU16(p + 2)) << 16);
}

// The header fields that plausible checks. A negative height means that the rows are stored
// top-down.
struct BmpHeader {
    long width = 0, height = 0;
    unsigned bitsPixel = 0;
    unsigned long compression = 0, dataOffset = 0;
};

bool readHeader(const unsigned char* b, size_t size, BmpHeader& h) {
    // 26 bytes are the 14-byte file header plus the smallest info header of 12, enough for the
    // reads up to offset 25.
    if (size < 26 || b[0] != 'B' || b[1] != 'M')
        return false;
    h.dataOffset = readU32(b + 10);
    unsigned long infoSize = readU32(b + 14);
    // The 12-byte header has unsigned 16-bit sizes and no compression field, so compression keeps
    // its 0.
    if (infoSize == 12) {
        h.width = static_cast<long>(readU16(b + 18));
        h.height = static_cast<long>(readU16(b + 20));
        h.bitsPixel = readU16(b + 24);
    } else {
        // The last field read below ends at byte 34.
        if (size < 34 || infoSize < 40)
            return false;
        // The cast to 32 bits keeps the sign where long is wider: FFFFFFF6 in hex becomes -10, not
        // a huge positive number.
        h.width = static_cast<int32_t>(readU32(b + 18));
        h.height = static_cast<int32_t>(readU32(b + 22));
        h.bitsPixel = readU16(b + 28);
        h.compression = readU32(b + 30);
    }
    return true;
}

bool plausible(const BmpHeader& h, size_t size) {
    unsigned d = h.bitsPixel;
    if (d != 1 && d != 4 && d != 8 && d != 16 && d != 24 && d != 32)
        return false;
    // Uncompressed rows only, or bit fields of 16 and 32 bits.
    if (h.compression != 0 && !(h.compression == 3 && (d == 16 || d == 32)))
        return false;
    long rows = h.height < 0 ? -h.height : h.height;
    if (h.width <= 0 || rows == 0 || h.width > 32767 || rows > 32767 ||
        static_cast<long long>(h.width) * rows > win::kMaxBmpPixels)
        return false;
    // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8 words, so
    // 32 bytes.
    unsigned long long stride = (static_cast<unsigned long long>(h.width) * d + 31) / 32 * 4;
    // The offset is compared first, since the unsigned subtraction would wrap round if it lay past
    // the end.
    return h.dataOffset <= size && stride * rows <= size - h.dataOffset;
}

} // namespace

namespace win {

bool decodeBmp(const unsigned char* bytes, size_t size, BitmapPixels& out) {
    BmpHeader h;
    // stb takes the length as an int, hence the INT_MAX limit.
    if (!bytes || size > INT_MAX || !readHeader(bytes, size, h) || !plausible(h, size))
        return false;
    int w = 0, rows = 0, channels = 0;
    // Asking for 3 channels gives packed RGB rows, top row first, whatever the depth of the file,
    // so px can simply step by 3.
    unsigned char* rgb =
        stbi_load_from_memory(bytes, static_cast<int>(size), &w, &rows, &channels, 3);
    if (!rgb)
        return false;
    BitmapPixels p(w, rows, static_cast<WORD>(h.bitsPixel));
    const unsigned char* px = rgb;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < w; ++x, px += 3)
            p.at(x, y) = RGB(px[0], px[1], px[2]);
    stbi_image_free(rgb);
    // out is assigned only here, so a failed decode leaves the caller's pixels as they were.
    out = std::move(p);
    return true;
}

} // namespace win

namespace win {

namespace {

void put16(std::string& out, unsigned v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void put32(std::string& out, unsigned long v) {
    put16(out, unsigned(v & 0xFFFF));
    put16(out, unsigned((v >> 16) & 0xFFFF));
}

} // namespace

// Writes 24-bit pixels whatever depth the source reports, after 54 bytes of headers.
std::string encodeBmp(const BitmapPixels& pixels) {
    const unsigned long width = unsigned(pixels.width()), height = unsigned(pixels.height());
    // The row length rounded up to 4 bytes: a width of 2 needs 6 bytes and takes 8.
    const unsigned long stride = (width * 3 + 3) / 4 * 4;
    const unsigned long headers = 14 + 40, image = stride * height;
    std::string out;
    out.reserve(headers + image);
    out += "BM";
    put32(out, headers + image);
    put32(out, 0);
    put32(out, headers);
    put32(out, 40);
    put32(out, width);
    put32(out, height); // positive: rows bottom-up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // no compression
    put32(out, image);
    put32(out, 2835); // 72 dots per inch
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    // The bottom row goes first, to match the positive height. Testing before the decrement lets
    // the unsigned counter stop after row 0 and skips the loop for a height of 0.
    for (unsigned long y = height; y-- > 0;) {
        for (unsigned long x = 0; x < width; ++x) {
            COLORREF c = pixels.at(int(x), int(y));
            // BMP stores blue first, the reverse of the order in a COLORREF.
            out += char(GetBValue(c));
            out += char(GetGValue(c));
            out += char(GetRValue(c));
        }
        out.append(stride - width * 3, '\0');
    }
    return out;
}

} // namespace win
