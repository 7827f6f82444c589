/*
 * Checks bitmaps and other GDI objects from raw bytes up to their C++ wrappers. makeBmp writes BMP
 * files in memory from a colour function, so a decoded picture can be compared pixel by pixel with
 * the function that drew it; fixture files on disk exercise the way through LoadImage. Results are
 * read back with bitmapPixels, GetObject or the wrappers' own getters. The count of GDI objects is
 * shared by the tests, so many take it at the start and compare it at the end, which works only if
 * they delete what they create.
 */
#include "win/gdi.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "win/module_state.h"
#include "win/native_path.h"
#include "win/resources.h"

namespace {

const char* kCheckBox = QND_FIXTURES_DIR "/win/check_box_on.bmp"; // 13 by 13, 16 colours

// Appends the low byte first, as the BMP format wants it: 0x1234 becomes 34 12.
void put16(std::vector<unsigned char>& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
// Low half first, so 40 becomes 28 00 00 00. Bits above the lowest 32 are dropped, which turns a
// negative height into its 32-bit two's complement.
void put32(std::vector<unsigned char>& b, unsigned long v) {
    put16(b, v & 0xFFFF);
    put16(b, (v >> 16) & 0xFFFF);
}

// An uncompressed BMP file: a palette for depths up to 8 (each pixel's colour must be
// in it), blue-green-red bytes above. Rows bottom-up unless topDown.
std::vector<unsigned char> makeBmp(int w, int h, int bpp, const std::vector<COLORREF>& palette,
                                   const std::function<COLORREF(int, int)>& colourAt,
                                   bool topDown = false) {
    // Rows are padded to whole groups of 32 bits. For 13 pixels of 4 bits: 52 + 31 = 83, 83 / 32 =
    // 2, times 4 gives 8 bytes.
    size_t stride = (static_cast<size_t>(w) * bpp + 31) / 32 * 4;
    // The zeros matter: palette indexes are ORed in below, and the padding and the fourth byte of
    // 32-bit pixels are never written.
    std::vector<unsigned char> pixels(stride * h, 0);
    for (int row = 0; row < h; ++row) {
        // The first row stored is the bottom one unless the file is top-down.
        int y = topDown ? row : h - 1 - row;
        unsigned char* out = pixels.data() + stride * row;
        for (int x = 0; x < w; ++x) {
            COLORREF c = colourAt(x, y);
            if (bpp <= 8) {
                // The position in the palette is the pixel's value. With equal colours the first
                // one wins, which still decodes to the same colour.
                unsigned index = static_cast<unsigned>(
                    std::find(palette.begin(), palette.end(), c) - palette.begin());
                int bit = x * bpp;
                // The leftmost pixel takes the highest bits of a byte. At 4 bits, x = 0 is shifted
                // by 4 and x = 1 by 0; at 1 bit, x = 10 lands in byte 1 shifted by 5.
                out[bit / 8] |= static_cast<unsigned char>(index << (8 - bpp - bit % 8));
            } else {
                unsigned char* px = out + x * (bpp / 8);
                px[0] = GetBValue(c);
                px[1] = GetGValue(c);
                px[2] = GetRValue(c);
            }
        }
    }
    size_t paletteSize = bpp <= 8 ? palette.size() * 4 : 0;
    // The pixels start after the 14-byte file header, the 40-byte info header and the palette,
    // which has four bytes for each entry.
    size_t offset = 14 + 40 + paletteSize;
    std::vector<unsigned char> b{'B', 'M'};
    put32(b, offset + pixels.size());
    put32(b, 0);
    put32(b, offset);
    put32(b, 40);
    put32(b, static_cast<unsigned long>(w));
    // A negative height is how the format marks rows stored from the top down.
    put32(b, static_cast<unsigned long>(topDown ? -h : h));
    put16(b, 1);
    put16(b, bpp);
    put32(b, 0);
    put32(b, pixels.size());
    put32(b, 2835);
    put32(b, 2835);
    put32(b, bpp <= 8 ? palette.size() : 0);
    put32(b, 0);
    // A COLORREF has red in its lowest byte, but a palette entry is stored as blue, green, red,
    // zero. Red is therefore shifted up before the value is written low byte first.
    if (bpp <= 8)
        for (COLORREF c : palette)
            put32(b, (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// A file that cannot be opened gives an empty vector, not an error, so a caller that needs the
// contents has to check for that.
std::vector<unsigned char> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// GetObject returns the number of bytes it filled in, so the full size shows that the handle is a
// live bitmap.
BITMAP bitmapInfo(HGDIOBJ h) {
    BITMAP bm;
    EXPECT_EQ(GetObject(h, sizeof bm, &bm), static_cast<int>(sizeof bm));
    return bm;
}

TEST(Bitmap, DecodesEveryDepthToTheSameColours) {
    // The entries must all differ, since makeBmp looks an index up by its colour; the red part
    // alone already tells them apart.
    std::vector<COLORREF> grey(256);
    for (int i = 0; i < 256; ++i)
        grey[i] = RGB(i, 255 - i, i / 2);
    const std::vector<COLORREF> vga = {
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    struct Case {
        int bpp;
        std::vector<COLORREF> palette;
        bool topDown;
    } cases[] = {
        {1, {RGB(0, 0, 0), RGB(255, 255, 255)}, false},
        {4, vga, false},
        {8, grey, false},
        {24, {}, false},
        {32, {}, false},
        {24, {}, true},
    };
    for (const Case& c : cases) {
        // 13 wide so that every depth pads its rows.
        auto colourAt = [&](int x, int y) {
            // Each row is shifted by three pixels against the one above, so swapped rows or
            // columns would show. Without a palette the values stay within a byte: 12 * 19 = 228
            // and 4 * 31 = 124.
            return c.palette.empty() ? RGB(x * 19, y * 31, 77)
                                     : c.palette[(x + 3 * y) % c.palette.size()];
        };
        auto bytes = makeBmp(13, 5, c.bpp, c.palette, colourAt, c.topDown);
        win::BitmapPixels p;
        ASSERT_TRUE(win::decodeBmp(bytes.data(), bytes.size(), p)) << c.bpp;
        EXPECT_EQ(p.width(), 13);
        EXPECT_EQ(p.height(), 5);
        // The depth reported is that of the file, although at() gives full colours at every depth.
        EXPECT_EQ(p.bitsPixel(), c.bpp);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(p.at(x, y), colourAt(x, y)) << c.bpp << " bpp at " << x << "," << y;
    }
}

TEST(Bitmap, SixteenColourCheckBoxFromFile) {
    const size_t before = win::gdiObjectCount();
    auto h = static_cast<HBITMAP>(
        LoadImage(nullptr, kCheckBox, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetObjectType(h), static_cast<DWORD>(OBJ_BITMAP));
    BITMAP bm = bitmapInfo(h);
    EXPECT_EQ(bm.bmWidth, 13);
    EXPECT_EQ(bm.bmHeight, 13);
    EXPECT_EQ(bm.bmBitsPixel, 4);
    EXPECT_EQ(bm.bmWidthBytes, 8); // 52 bits padded to 64
    // Coordinates count from the top left corner, whichever way the file stores its rows.
    const win::BitmapPixels* p = win::bitmapPixels(h);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->at(0, 0), RGB(128, 128, 128));   // frame, top left
    EXPECT_EQ(p->at(12, 12), RGB(128, 128, 128)); // frame, bottom right
    EXPECT_EQ(p->at(6, 3), RGB(255, 255, 255));   // inside
    EXPECT_EQ(p->at(5, 8), RGB(0, 0, 0));         // the tick's low point
    EXPECT_EQ(p->at(9, 4), RGB(0, 0, 0));         // the tick's high end
    EXPECT_EQ(win::gdiObjectCount(), before + 1);
    EXPECT_TRUE(DeleteObject(h));
    EXPECT_EQ(win::gdiObjectCount(), before);
}

// Callers name picture files the Windows way; the file system has them in its own form.
TEST(Bitmap, AFileIsFoundByItsWindowsPath) {
    // Builds a drive letter and backslashes from the fixture's path, then changes the case of the
    // name. The 16 is the length of "check_box_on.bmp"; the file must be found all the same.
    std::string windows = "C:" + win::windowsPath(kCheckBox, false);
    windows.replace(windows.rfind("check_box_on.bmp"), 16, "Check_Box_On.BMP");
    HANDLE h = LoadImage(nullptr, windows.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    ASSERT_NE(h, nullptr) << windows;
    EXPECT_EQ(bitmapInfo(static_cast<HBITMAP>(h)).bmWidth, 13);
    DeleteObject(h);
    // A question mark is not allowed in a Windows file name, so the path gives no bitmap.
    EXPECT_EQ(LoadImage(nullptr, "C:\\lib\\what?.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE),
              nullptr);
}

TEST(Bitmap, BytesOrFilesThatDoNotDecodeGiveNothing) {
    auto good = readFile(kCheckBox);
    ASSERT_FALSE(good.empty());
    // Overwrites bytes of a copy at the given offset, so each damaged file differs from the good
    // one in a single header field.
    auto patched = [&](size_t at, std::vector<unsigned char> bytes) {
        auto b = good;
        std::copy(bytes.begin(), bytes.end(), b.begin() + at);
        return b;
    };
    // The patched offsets are BMP header fields: 10 is the start of the pixels, 18 the width, 28
    // the bits per pixel, 30 the compression, where 2 means 4-bit run lengths. The bytes are
    // little-endian, so A0 86 01 00 is a width of 100000. The last row of the 13-pixel picture
    // takes 8 bytes, the number cut off in "last row missing".
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty", {}},
        {"signature only", {'B', 'M'}},
        {"text", readFile(QND_FIXTURES_DIR "/win/not_a_bitmap.bmp")},
        {"last row missing", std::vector<unsigned char>(good.begin(), good.end() - 8)},
        {"run-length compressed", patched(30, {2, 0, 0, 0})},
        {"seven bits per pixel", patched(28, {7, 0})},
        {"no width", patched(18, {0, 0, 0, 0})},
        {"huge width, few bytes", patched(18, {0xA0, 0x86, 0x01, 0})},
        {"pixels beyond the end", patched(10, {0xFF, 0xFF, 0, 0})},
    };
    const size_t before = win::gdiObjectCount();
    for (const Case& c : cases) {
        // Starts with a known 2 by 2 picture, because a failed decode must leave its output as it
        // was.
        win::BitmapPixels p(2, 2, 1, RGB(1, 2, 3));
        EXPECT_FALSE(win::decodeBmp(c.bytes.data(), c.bytes.size(), p)) << c.what;
        EXPECT_EQ(p.width(), 2) << c.what;
        EXPECT_EQ(p.at(1, 1), RGB(1, 2, 3)) << c.what;
    }
    // A text file, a name that does not exist and a directory.
    for (const char* path : {QND_FIXTURES_DIR "/win/not_a_bitmap.bmp",
                             QND_FIXTURES_DIR "/win/no_such_picture.bmp", QND_FIXTURES_DIR "/win"})
        EXPECT_EQ(LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr) << path;
    EXPECT_EQ(LoadImage(nullptr, QND_FIXTURES_DIR "/win/not_a_bitmap.bmp", IMAGE_ICON, 0, 0,
                        LR_LOADFROMFILE),
              nullptr);
    // The file is a good bitmap, so only the image type asked for can be the reason for the
    // refusal.
    EXPECT_EQ(LoadImage(nullptr, kCheckBox, IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE), nullptr)
        << "no cursors";
    EXPECT_EQ(win::gdiObjectCount(), before);
}

// A picture that would decode, followed by a hole that takes the file past the bound:
// the file is refused by its size alone, before a byte of it is read. The hole is
// sparse, so the test writes only the picture.
TEST(Bitmap, AFileLargerThanTheBoundIsRefusedUnread) {
    std::string path = ::testing::TempDir() + "qnd_bitmap_XXXXXX";
    // mkstemp writes the final name over the X's, so path holds the real name from here on.
    int fd = mkstemp(path.data());
    ASSERT_GE(fd, 0);
    auto bytes = makeBmp(2, 3, 24, {}, [](int, int) { return RGB(255, 255, 255); });
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    const size_t before = win::gdiObjectCount();
    // Loading the picture first shows that its contents are good, which leaves the size as the
    // only reason for the refusals below.
    HANDLE fits = LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    EXPECT_NE(fits, nullptr) << "the picture alone loads";
    DeleteObject(fits);
    // One byte past the bound, then 4294967296, whose low 32 bits are all zero: a size cut down to
    // 32 bits would look like an empty file there.
    for (long long size : {win::kMaxBmpFileSize + 1, 1LL << 32}) {
        // Lengthens the file without writing to it; the picture stays at its start.
        ASSERT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0);
        EXPECT_EQ(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr)
            << size;
    }
    EXPECT_EQ(win::gdiObjectCount(), before);
    close(fd);
    unlink(path.c_str());
}

// Sets up two modules that can both hold bitmaps. Number 8134 is in both, 13 pixels wide in lib
// and 2 wide in app, so the width tells which one answered; 8136 is in app alone.
class BitmapResources : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AfxInitExtensionModule(record, lib));
        // As in MFC, the new object enters itself in the list of extension modules, and
        // AfxTermExtensionModule deletes it, so no pointer is kept here.
        new CDynLinkLibrary(record);
        auto checkBox = readFile(kCheckBox);
        win::registerBitmapResource(lib, 8134, checkBox.data(), checkBox.size());
        auto white = makeBmp(2, 3, 24, {}, [](int, int) { return RGB(255, 255, 255); });
        win::registerBitmapResource(app, 8134, white.data(), white.size());
        win::registerBitmapResource(app, 8136, white.data(), white.size());
    }
    void TearDown() override {
        AfxTermExtensionModule(record);
        win::freeModuleHandle(lib);
        win::unregisterModule(app);
        // The tests change the current resource module, which is state outside the fixture, so it
        // is set back to the application.
        AfxSetResourceHandle(app);
    }

    HINSTANCE app = AfxGetInstanceHandle();
    HINSTANCE lib = win::createModuleHandle("checkboxes.so");
    AFX_EXTENSION_MODULE record;
};

// With lib current, 8134 comes from lib itself, 8136 is not there and is found in app, and 9999 is
// in neither.
TEST_F(BitmapResources, CBitmapLoadsFromTheCurrentResourceModuleFirst) {
    struct Case {
        HINSTANCE current;
        UINT id;
        int width; // 0: not found
    } cases[] = {{lib, 8134, 13}, {app, 8134, 2}, {lib, 8136, 2}, {lib, 9999, 0}};
    const size_t before = win::gdiObjectCount();
    for (const Case& c : cases) {
        AfxSetResourceHandle(c.current);
        CBitmap bitmap;
        EXPECT_EQ(bitmap.LoadBitmap(c.id), c.width != 0) << c.id;
        BITMAP bm;
        EXPECT_EQ(bitmap.GetBitmap(&bm) != 0, c.width != 0);
        if (c.width) {
            EXPECT_EQ(bm.bmWidth, c.width) << c.id;
        }
        // A wrapper that already has a bitmap refuses to load another. The test of the width skips
        // the case where nothing was loaded.
        EXPECT_FALSE(c.width && bitmap.LoadBitmap(c.id)); // holds one already
    }
    // Each wrapper deleted its bitmap at the end of its round.
    EXPECT_EQ(win::gdiObjectCount(), before);
}

TEST_F(BitmapResources, LoadBitmapAsksOnlyTheModuleNamed) {
    HBITMAP fromApp = LoadBitmap(app, MAKEINTRESOURCE(8134));
    ASSERT_NE(fromApp, nullptr);
    EXPECT_EQ(bitmapInfo(fromApp).bmWidth, 2);
    // The plain function does not go on to other modules: app has 8136, but lib was asked. A null
    // module finds nothing either.
    EXPECT_EQ(LoadBitmap(lib, MAKEINTRESOURCE(8136)), nullptr);
    EXPECT_EQ(LoadBitmap(nullptr, MAKEINTRESOURCE(8134)), nullptr);
    // A size of 0 keeps the bitmap's own, so only the width is stretched, from 13 to 26, and the
    // height stays 13.
    auto fromLib =
        static_cast<HBITMAP>(LoadImage(lib, MAKEINTRESOURCE(8134), IMAGE_BITMAP, 26, 0, 0));
    ASSERT_NE(fromLib, nullptr);
    EXPECT_EQ(bitmapInfo(fromLib).bmWidth, 26);
    EXPECT_EQ(bitmapInfo(fromLib).bmHeight, 13);
    DeleteObject(fromApp);
    DeleteObject(fromLib);
}

TEST(Bitmap, CreateBitmapReadsPaddedRows) {
    // 10 pixels of 1 bit: rows of two bytes; 0 is black, 1 white.
    const unsigned char mono[] = {0xA0, 0x40, 0xFF, 0xC0};
    HBITMAP h = CreateBitmap(10, 2, 1, 1, mono);
    ASSERT_NE(h, nullptr);
    const win::BitmapPixels* p = win::bitmapPixels(h);
    const COLORREF W = RGB(255, 255, 255), B = RGB(0, 0, 0);
    const COLORREF row0[] = {W, B, W, B, B, B, B, B, B, W};
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(p->at(x, 0), row0[x]) << x;
        EXPECT_EQ(p->at(x, 1), W) << x;
    }
    EXPECT_EQ(bitmapInfo(h).bmWidthBytes, 2);
    EXPECT_EQ(bitmapInfo(h).bmBitsPixel, 1);
    DeleteObject(h);

    // The bytes are blue, green, red and one unused, hence RGB(30, 20, 10).
    const unsigned char bgrx[] = {10, 20, 30, 0};
    h = CreateBitmap(1, 1, 1, 32, bgrx);
    EXPECT_EQ(win::bitmapPixels(h)->at(0, 0), RGB(30, 20, 10));
    DeleteObject(h);

    h = CreateCompatibleBitmap(nullptr, 0, 5); // no size: a 1 by 1 monochrome bitmap
    EXPECT_EQ(bitmapInfo(h).bmWidth, 1);
    EXPECT_EQ(bitmapInfo(h).bmBitsPixel, 1);
    DeleteObject(h);

    const size_t before = win::gdiObjectCount();
    // Null bits are accepted elsewhere in this file, so the first three calls fail for their size
    // or depth: a negative width, one that is too large, and 7 bits per pixel.
    EXPECT_EQ(CreateBitmap(-1, 4, 1, 32, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(40000, 4, 1, 32, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 7, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 8, mono), nullptr); // no palette to read 8-bit bits with
    EXPECT_EQ(win::gdiObjectCount(), before);
}

TEST(Bitmap, CopyImageScalesAndMayDeleteTheOriginal) {
    const unsigned char bgrx[] = {0, 0, 255, 0, 255, 0, 0, 0}; // red, blue
    HBITMAP original = CreateBitmap(2, 1, 1, 32, bgrx);
    // Taken with the original already counted.
    const size_t before = win::gdiObjectCount();
    // Doubling both sides gives each source pixel a 2 by 2 block: columns 0 and 1 are red, 2 and 3
    // blue, in both rows.
    auto wide = static_cast<HBITMAP>(CopyImage(original, IMAGE_BITMAP, 4, 2, 0));
    ASSERT_NE(wide, nullptr);
    const win::BitmapPixels* p = win::bitmapPixels(wide);
    EXPECT_EQ(p->width(), 4);
    EXPECT_EQ(p->height(), 2);
    EXPECT_EQ(p->at(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(p->at(2, 0), RGB(0, 0, 255));
    // Zero sizes keep the original's, and the flag deletes the original once copied. Two copies
    // made and one bitmap deleted leave the count one higher than before.
    auto same = static_cast<HBITMAP>(CopyImage(original, IMAGE_BITMAP, 0, 0, LR_COPYDELETEORG));
    EXPECT_EQ(win::bitmapPixels(same)->pixels(),
              (std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 0, 255)}));
    EXPECT_EQ(GetObjectType(original), 0u);
    EXPECT_EQ(win::gdiObjectCount(), before + 1);
    DeleteObject(wide);
    DeleteObject(same);
}

TEST(GdiObjects, DeleteObjectCountsAndStockObjectsStay) {
    const size_t before = win::gdiObjectCount();
    // One of each kind, all made without a wrapper, so the test has to delete them itself.
    HGDIOBJ made[] = {CreateSolidBrush(RGB(1, 2, 3)), CreatePen(PS_DOT, 2, RGB(4, 5, 6)),
                      CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, 1, 2, 1, 0, 0, "Arial"),
                      CreateBitmap(3, 3, 1, 32, nullptr)};
    EXPECT_EQ(win::gdiObjectCount(), before + 4);
    for (HGDIOBJ h : made) {
        EXPECT_TRUE(DeleteObject(h));
        // A deleted handle is no longer known: deleting it again fails, and GetObject has nothing
        // to describe.
        EXPECT_FALSE(DeleteObject(h));
        EXPECT_EQ(GetObject(h, 0, nullptr), 0);
    }
    EXPECT_EQ(win::gdiObjectCount(), before);

    HGDIOBJ hollow = GetStockObject(NULL_BRUSH);
    ASSERT_NE(hollow, nullptr);
    EXPECT_EQ(GetStockObject(HOLLOW_BRUSH), hollow);
    // Deleting a stock object reports success but does nothing, so the brush can still be
    // described afterwards. Stock objects do not enter the count either.
    EXPECT_TRUE(DeleteObject(hollow));
    EXPECT_EQ(GetObjectType(hollow), static_cast<DWORD>(OBJ_BRUSH));
    LOGBRUSH lb;
    ASSERT_EQ(GetObject(hollow, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_NULL));
    // The index belongs to no stock object.
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(win::gdiObjectCount(), before);
}

TEST(GdiObjects, DescriptionsReadBack) {
    CFont font;
    ASSERT_TRUE(font.CreateFont(-12, 0, 0, 0, FW_BOLD, TRUE, 0, 0, 1, 2, 1, 0, 0, "Arial"));
    LOGFONT lf;
    ASSERT_EQ(font.GetLogFont(&lf), static_cast<int>(sizeof lf));
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfCharSet, 1);
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(GetObject(font, sizeof lf - 1, &lf), 0); // too small a buffer
    // With no buffer GetObject answers with the size it needs, unlike the short buffer above,
    // which gives 0.
    EXPECT_EQ(GetObject(font, 0, nullptr), static_cast<int>(sizeof lf));

    CFont point;
    // The size is in tenths of a point: 90 * 96 / 720 = 12, negative because it is a character
    // height. The overlong name is cut to leave room for its final null character.
    ASSERT_TRUE(point.CreatePointFont(90, "MS Sans Serif \xC4 a face name longer than thirty-one"));
    point.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -12); // 9 points at 96 pixels per inch
    EXPECT_EQ(std::strlen(lf.lfFaceName), static_cast<size_t>(LF_FACESIZE - 1));

    CPen pen(PS_DASH, 3, RGB(9, 8, 7));
    LOGPEN lp;
    ASSERT_TRUE(pen.GetLogPen(&lp));
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_EQ(lp.lopnWidth.x, 3);
    EXPECT_EQ(lp.lopnColor, RGB(9, 8, 7));

    CBrush brush(RGB(7, 7, 7));
    LOGBRUSH lb;
    ASSERT_TRUE(brush.GetLogBrush(&lb));
    EXPECT_EQ(lb.lbColor, RGB(7, 7, 7));
    EXPECT_EQ(GetObjectType(static_cast<HBRUSH>(brush)), static_cast<DWORD>(OBJ_BRUSH));
}

TEST(GdiObjects, WrappersOwnDetachAndFindTheirHandles) {
    const size_t before = win::gdiObjectCount();
    HBRUSH kept;
    {
        CBrush owner(RGB(1, 1, 1));
        // A handle held by a wrapper leads back to that very object, through the base class too,
        // and not to a second wrapper.
        EXPECT_EQ(CBrush::FromHandle(owner), &owner);
        EXPECT_EQ(CGdiObject::FromHandle(owner.GetSafeHandle()), &owner);
        EXPECT_EQ(CPen::FromHandle(nullptr), nullptr);

        CBrush other;
        // Not the handle of any GDI object, so Attach refuses it and the wrapper stays empty.
        EXPECT_FALSE(other.Attach(reinterpret_cast<HGDIOBJ>(0x5)));
        // The first call makes a black brush, the second fails because the wrapper already has
        // one. The count below proves that the first did succeed.
        EXPECT_FALSE(other.CreateSolidBrush(0) && other.CreateSolidBrush(0));
        EXPECT_EQ(win::gdiObjectCount(), before + 2);
        // After Detach the wrapper's destructor has nothing to delete, and the brush is the test's
        // to delete.
        kept = static_cast<HBRUSH>(other.Detach());
    }
    // The owner deleted its brush; the detached one lives on.
    EXPECT_EQ(win::gdiObjectCount(), before + 1);

    // No wrapper holds this handle any more, so a temporary one is made, and asking again returns
    // the same one.
    CBrush* temporary = CBrush::FromHandle(kept);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hObject, kept);
    EXPECT_EQ(CBrush::FromHandle(kept), temporary);
    DeleteObject(kept);
    EXPECT_EQ(temporary->m_hObject, nullptr); // no stale handle left in the wrapper
    // Frees the temporary wrappers, so the pointer must not be used beyond this line.
    win::releaseTemporaryGdiObjects();

    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(2, 2, 1, 32, nullptr));
    // Deleted by its handle, behind the wrapper's back: the wrapper is emptied all the same, so
    // its own DeleteObject finds nothing left to delete.
    DeleteObject(bitmap);
    EXPECT_EQ(bitmap.m_hObject, nullptr);
    EXPECT_FALSE(bitmap.DeleteObject());
    EXPECT_EQ(win::gdiObjectCount(), before);
}

} // namespace
