/*
 * Drives the C-style grid functions on real grid windows and checks what a caller sees: texts,
 * values, sizes, return codes and output arguments. TestGrid makes a window, reads cells back and
 * takes the grid down when it leaves scope. Cell types go through an SSCELLTYPE record that one
 * call fills and another applies to cells. The record shares ownership of a picture with those
 * cells, so the picture tests use inner blocks to end records and grids at set points, and compare
 * counts of live GDI objects and icons before and after.
 */
#include "spread/grid_model.h"
#include "spread/ss.h"
#include "ss_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "spread/picture.h"
#include "win/gdi.h"
#include "win/icon.h"

namespace {

using sstest::TestGrid;

// The two number kinds are set up alike except for one style flag, which makes 1234.5 read as
// "1,234.50" with the separated kind.
enum class Kind { Edit, Number, NumberSeparated, Static, Combo, Check };

// Fills the record for one kind of cell; nothing in the grid changes until the caller passes the
// record to SSSetCellType.
void makeType(HWND grid, Kind kind, SSCELLTYPE& ct) {
    switch (kind) {
    case Kind::Edit:
        SSSetTypeEdit(grid, &ct, 0x110000, 200, 0, 1);
        break;
    case Kind::Number:
        SSSetTypeNumber(grid, &ct, 0x10000000 | 0x100000, 2, -99999999999999, 99999999999999,
                        FALSE);
        break;
    case Kind::NumberSeparated:
        SSSetTypeNumber(grid, &ct, 0x10000000 | 0x400000, 2, -99999999999999, 99999999999999,
                        FALSE);
        break;
    case Kind::Static:
        SSSetTypeStaticText(grid, &ct, 140);
        break;
    case Kind::Combo:
        SSSetTypeComboBox(grid, &ct, 0x100000, "Bolt\tWeld\tPlate");
        break;
    case Kind::Check:
        SSSetTypeCheckBox(grid, &ct, 768, "", nullptr, 6, nullptr, 6, nullptr, 6, nullptr, 6,
                          nullptr, 0, nullptr, 0);
        break;
    }
}

struct TypeCase {
    Kind kind;
    bool asValue; // SSSetValue instead of SSSetData
    const char* input;
    // Expected display text. The value below it is the bare form: a number without padding or
    // separators, or the index of a combo entry.
    const char* data;
    const char* value;
    int typeCode;
};

// How each cell type stores and reads back what is set, as the grid code relies on.
TEST(SsCellsTest, EachCellTypeReadsBackDataAndValue) {
    // Input that does not fit the type is accepted by the call but reads back empty: "abc" in a
    // number cell, or "Nut" which is not in the list. Combo values count from 0, so "1" picks
    // "Weld" and "Plate" reads as "2". A check box turns the value 5 into 1.
    const TypeCase cases[] = {
        {Kind::Edit, false, "Beam \xB0", "Beam \xB0", "Beam \xB0", SS_TYPE_EDIT},
        {Kind::Number, true, "180", "180.00", "180", SS_TYPE_NUMBER},
        {Kind::Number, false, "12.5", "12.50", "12.5", SS_TYPE_NUMBER},
        {Kind::Number, false, "abc", "", "", SS_TYPE_NUMBER},
        {Kind::NumberSeparated, true, "1234.5", "1,234.50", "1234.5", SS_TYPE_NUMBER},
        {Kind::Static, false, "Header", "Header", "Header", SS_TYPE_STATICTEXT},
        {Kind::Combo, true, "1", "Weld", "1", SS_TYPE_COMBOBOX},
        {Kind::Combo, false, "Plate", "Plate", "2", SS_TYPE_COMBOBOX},
        {Kind::Combo, false, "Nut", "", "", SS_TYPE_COMBOBOX},
        {Kind::Check, false, "1", "1", "1", SS_TYPE_CHECKBOX},
        {Kind::Check, true, "5", "1", "1", SS_TYPE_CHECKBOX},
        {Kind::Check, false, "0", "0", "0", SS_TYPE_CHECKBOX},
    };
    TestGrid g;
    // All the cases use cell (2, 3), one after another, so a new type and text must also fully
    // replace what the previous case left there.
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.input);
        SSCELLTYPE ct;
        makeType(g.grid, c.kind, ct);
        ASSERT_TRUE(SSSetCellType(g.grid, 2, 3, &ct));
        ASSERT_TRUE(c.asValue ? SSSetValue(g.grid, 2, 3, c.input)
                              : SSSetData(g.grid, 2, 3, c.input));
        EXPECT_EQ(g.data(2, 3), c.data);
        EXPECT_EQ(g.value(2, 3), c.value);
        SSCELLTYPE read;
        ASSERT_TRUE(SSGetCellType(g.grid, 2, 3, &read));
        EXPECT_EQ(read.Type, c.typeCode);
    }
}

TEST(SsCellsTest, NumberCellGivesItsNumberAndTextCellsGiveNone) {
    TestGrid g;
    SSCELLTYPE ct;
    makeType(g.grid, Kind::Number, ct);
    SSSetCellType(g.grid, 1, 1, &ct);
    SSSetValue(g.grid, 1, 1, "2.125");
    SSSetData(g.grid, 2, 1, "Beam");
    double v = 0;
    EXPECT_TRUE(SSGetFloat(g.grid, 1, 1, &v));
    EXPECT_DOUBLE_EQ(v, 2.125); // the number held, not its two-decimal text
    EXPECT_FALSE(SSGetFloat(g.grid, 2, 1, &v));
    // Cell (3, 1) was never set: an empty cell has no number either, and the call says so instead
    // of answering 0.
    EXPECT_FALSE(SSGetFloat(g.grid, 3, 1, &v));
}

TEST(SsCellsTest, HeaderIndexAndZeroReachTheHeaders) {
    TestGrid g;
    EXPECT_TRUE(SSSetData(g.grid, 2, SS_HEADER, "Size"));
    EXPECT_EQ(g.data(2, 0), "Size");
    EXPECT_TRUE(SSSetData(g.grid, 0, 3, "Row three"));
    EXPECT_EQ(g.data(SS_HEADER, 3), "Row three");
    // The corner cell keeps a tag; without a buffer the call gives its length.
    EXPECT_TRUE(SSSetCellTag(g.grid, SS_HEADER, SS_HEADER, "tag\xA4text"));
    // Three letters, the byte A4 and four letters make 8. The terminating zero is not counted, so
    // a caller has to allocate one byte more than this.
    EXPECT_EQ(SSGetCellTag(g.grid, 0, 0, nullptr), 8);
    char buf[16] = {};
    EXPECT_EQ(SSGetCellTag(g.grid, 0, 0, buf), 8);
    EXPECT_STREQ(buf, "tag\xA4text");
    int px = 0;
    EXPECT_TRUE(SSGetColWidthInPixels(g.grid, SS_HEADER, &px));
    EXPECT_GT(px, 0);
}

TEST(SsCellsTest, CountsBeyondTheLimitsAreRefused) {
    TestGrid g(5, 5);
    EXPECT_FALSE(SSSetMaxRows(g.grid, 1000001));
    EXPECT_FALSE(SSSetMaxCols(g.grid, 100001));
    EXPECT_FALSE(SSSetMaxRows(g.grid, -1));
    EXPECT_EQ(SSGetMaxRows(g.grid), 5);
    EXPECT_EQ(SSGetMaxCols(g.grid), 5);
    // The largest count accepted, against 1000001 refused above. The refused calls in between left
    // both counts at 5.
    EXPECT_TRUE(SSSetMaxRows(g.grid, 1000000));
    EXPECT_EQ(SSGetMaxRows(g.grid), 1000000);
    // A million rows need a vertical bar, so its width is positive, while five columns fit and the
    // other size is 0. Starting sh at -1 shows that the 0 was really written.
    short sw = 0, sh = -1;
    EXPECT_TRUE(SSGetScrollBarSize(g.grid, &sw, &sh));
    EXPECT_GT(sw, 0);
    EXPECT_EQ(sh, 0);
    EXPECT_FALSE(SSSetData(g.grid, 6, 1, "outside"));
    EXPECT_FALSE(SSAddCellSpan(g.grid, 4, 1, 3, 1)); // past the last column
}

// Every function called on a handle that is no live grid does nothing and gives 0.
TEST(SsCellsTest, CallsOnAMissingGridDoNothing) {
    // Stays alive for the whole test so that its parent is a valid window that is not a grid, the
    // third handle tried below.
    TestGrid live;
    HWND dead;
    {
        TestGrid g;
        // The handle is kept past the end of the block, where the grid behind it is destroyed.
        dead = g.grid;
    }
    SSCELLTYPE ct;
    // The outputs start with recognisable contents, so the checks at the end can tell an untouched
    // argument from one that was cleared or filled.
    char buf[8] = "keep";
    double d = 7;
    SS_COORD c = 9, r = 9;
    // The results have different types, so they are brought to long to fit one table. The call
    // that returns a pointer is compared with null first, so that 0 means failure there too.
    const std::vector<std::function<long(HWND)>> calls = {
        [&](HWND h) { return SSSetData(h, 1, 1, "x"); },
        [&](HWND h) { return SSGetData(h, 1, 1, buf); },
        [&](HWND h) { return SSGetMaxRows(h); },
        [&](HWND h) { return SSSetMaxRows(h, 3); },
        [&](HWND h) { return SSGetFloat(h, 1, 1, &d); },
        [&](HWND h) { return SSSetFormula(h, 1, 1, "1+1", TRUE); },
        [&](HWND h) { return SSReCalc(h); },
        [&](HWND h) { return SSSetBool(h, 7, TRUE); },
        [&](HWND h) { return SSGetBool(h, 8); },
        [&](HWND h) { return long(SSSetTypeEdit(h, &ct, 0, 10, 0, 1) != nullptr); },
        [&](HWND h) { return SSGetActiveCell(h, &c, &r); },
        [&](HWND h) { return SSLoadFromFile(h, "\\tmp\\none.ss"); },
        [&](HWND h) { return SSClipboardCopy(h); },
        [&](HWND h) { return long(SSGetCellTag(h, 0, 0, nullptr)); },
    };
    for (HWND h : {dead, HWND(nullptr), live.parent}) {
        for (size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(calls[i](h), 0);
        }
    }
    EXPECT_STREQ(buf, "keep");
    EXPECT_EQ(d, 7);
    EXPECT_EQ(c, 9);
    // The record was never filled in, since SSSetTypeEdit refuses a handle that is no grid.
    EXPECT_FALSE(ct.type);
}

// The size readers of a line take the header index as the header column or row, and
// refuse a line outside the grid without touching the answer.
TEST(SsCellsTest, LineSizeReadersTakeTheHeaderIndexAndRefuseOtherLines) {
    TestGrid g(3, 4);
    SSSetData(g.grid, 2, SS_HEADER, "Header text");
    // Three lines in one cell: the text width goes by the longest line, not by the whole string.
    SSSetData(g.grid, SS_HEADER, 3, "a\nb\nc");
    SSSetColWidthInPixels(g.grid, SS_HEADER, 40);
    SSSetRowHeightInPixels(g.grid, SS_HEADER, 20);
    int px = 0;
    double size = 0;
    EXPECT_TRUE(SSGetColWidthInPixels(g.grid, SS_HEADER, &px));
    EXPECT_EQ(px, 40);
    EXPECT_TRUE(SSGetRowHeightInPixels(g.grid, 0, &px));
    EXPECT_EQ(px, 20);
    EXPECT_TRUE(SSGetMaxTextColWidth(g.grid, SS_HEADER, &size));
    EXPECT_EQ(size, 2); // the row header "a", "b", "c" is one character wide
    EXPECT_TRUE(SSGetMaxTextRowHeight(g.grid, SS_HEADER, &size));
    // The header row holds one line of text, and a line is 12 units high. The 20 pixels set above
    // do not matter, since this asks for the size of the text and not of the row.
    EXPECT_EQ(size, 12);

    // The grid has 3 columns and 4 rows. An index of -1 is refused here, so it is not another way
    // to name the header.
    const struct {
        const char* what;
        std::function<BOOL(int*, double*)> read;
    } cases[] = {
        {"column 4 width", [&](int* p, double*) { return SSGetColWidthInPixels(g.grid, 4, p); }},
        {"column -1 width", [&](int* p, double*) { return SSGetColWidthInPixels(g.grid, -1, p); }},
        {"row 5 height", [&](int* p, double*) { return SSGetRowHeightInPixels(g.grid, 5, p); }},
        {"column 4 text", [&](int*, double* d) { return SSGetMaxTextColWidth(g.grid, 4, d); }},
        {"row 5 text", [&](int*, double* d) { return SSGetMaxTextRowHeight(g.grid, 5, d); }},
        {"row -2 text", [&](int*, double* d) { return SSGetMaxTextRowHeight(g.grid, -2, d); }},
    };
    for (const auto& c : cases) {
        // No size can be negative, so -7 still standing after the call shows that the output was
        // not written.
        int pixels = -7;
        double units = -7;
        EXPECT_FALSE(c.read(&pixels, &units)) << c.what;
        EXPECT_EQ(pixels, -7) << c.what;
        EXPECT_EQ(units, -7) << c.what;
    }
}

TEST(SsCellsTest, TextSizesFollowTheFixedMetrics) {
    TestGrid g;
    EXPECT_TRUE(SSSetData(g.grid, 1, 1, "abcd"));
    EXPECT_TRUE(SSSetData(g.grid, 1, 2, "ab\r\ncdefgh"));
    EXPECT_TRUE(SSSetData(g.grid, 1, 0, "Header text"));
    double w = 0, h = 0;
    EXPECT_TRUE(SSGetMaxTextCellSize(g.grid, 1, 1, &w, &h));
    EXPECT_EQ(w, 5);  // four characters and a margin
    EXPECT_EQ(h, 12); // one line
    EXPECT_TRUE(SSGetMaxTextCellSize(g.grid, 1, 2, &w, &h));
    // The longest line, "cdefgh", has six characters and one is added as margin. The pair "\r\n"
    // counts as one line break, which gives two lines of 12.
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 24);
    EXPECT_TRUE(SSGetMaxTextColWidth(g.grid, 1, &w));
    EXPECT_EQ(w, 12); // the header is the widest
    EXPECT_TRUE(SSGetMaxTextRowHeight(g.grid, 2, &h));
    EXPECT_EQ(h, 24);

    EXPECT_TRUE(SSSetColWidth(g.grid, 2, 10));
    int px = 0;
    EXPECT_TRUE(SSGetColWidthInPixels(g.grid, 2, &px));
    EXPECT_EQ(px, 80);
    EXPECT_TRUE(SSSetRowHeightInPixels(g.grid, 3, 30));
    EXPECT_TRUE(SSGetRowHeightInPixels(g.grid, 3, &px));
    EXPECT_EQ(px, 30);
    // Cells lie where the sizes before them put them; a span's anchor covers the span.
    RECT cell;
    EXPECT_TRUE(spread::gridCellRect(g.grid, 3, 4, cell));
    EXPECT_EQ((std::vector<LONG>{cell.left, cell.top, cell.right, cell.bottom}),
              (std::vector<LONG>{224, 78, 296, 94}));
    SSAddCellSpan(g.grid, 1, 4, 2, 1);
    EXPECT_TRUE(spread::gridCellRect(g.grid, 1, 4, cell));
    // Columns 1 and 2 together: 72 + 80.
    EXPECT_EQ(cell.right - cell.left, 152);

    RECT rc;
    EXPECT_TRUE(SSGetClientRect(g.grid, &rc));
    EXPECT_EQ(rc.right - rc.left, 600);
    EXPECT_EQ(rc.bottom - rc.top, 400);
    short sw = -1, sh = -1;
    EXPECT_TRUE(SSGetScrollBarSize(g.grid, &sw, &sh));
    EXPECT_EQ(sw, 0); // five rows fit
    // At 16 pixels a row, 100 rows are far higher than the 400 pixel client area, so the bar
    // appears and takes the system's width.
    SSSetMaxRows(g.grid, 100);
    EXPECT_TRUE(SSGetScrollBarSize(g.grid, &sw, &sh));
    EXPECT_EQ(sw, GetSystemMetrics(SM_CXVSCROLL));
}

TEST(SsCellsTest, FontHandleIsDescribedAndDeletedWhenAsked) {
    TestGrid g;
    // Counted after the grid exists, so objects the grid made for itself do not disturb the
    // comparison.
    size_t objects = win::gdiObjectCount();
    HFONT font = CreateFont(-15, 0, 0, 0, 700, 0, 0, 0, 1, 2, 1, 0, 0, "Tahoma");
    ASSERT_TRUE(font);
    EXPECT_TRUE(SSSetFontRange(g.grid, 1, 0, 5, 0, font, TRUE));
    // TRUE hands the font over. The grid reads its description and deletes the handle at once, so
    // the count is back where it was and the caller must not use the font again.
    EXPECT_EQ(win::gdiObjectCount(), objects);
    spread::Font f = spread::gridModel(g.grid)->sheet().font(3, 0);
    EXPECT_EQ(f.face, "Tahoma");
    // The font was created with height -15; the sheet keeps the size without its sign.
    EXPECT_EQ(f.size, 15);
    EXPECT_TRUE(f.bold);
    EXPECT_EQ(spread::gridModel(g.grid)->sheet().font(3, 1).face, "Arial");
}

TEST(SsCellsTest, LooksLocksAndSpansReadBack) {
    TestGrid g;
    EXPECT_TRUE(SSSetColorRange(g.grid, 1, 1, 2, 2, 0xE6E6E6, 0x8000000B));
    COLORREF back = 0, fore = 0;
    EXPECT_TRUE(SSGetColor(g.grid, 2, 2, &back, &fore));
    EXPECT_EQ(back, 0xE6E6E6u);
    // The colour comes back exactly as given, high bit included; it is not turned into a plain RGB
    // value on the way.
    EXPECT_EQ(fore, 0x8000000Bu);

    EXPECT_TRUE(SSSetLockRange(g.grid, 1, 1, 3, 1, TRUE));
    EXPECT_TRUE(SSGetLock(g.grid, 3, 1));
    EXPECT_FALSE(SSGetLock(g.grid, 3, 2));

    EXPECT_TRUE(SSAddCellSpan(g.grid, 2, 3, 2, 2));
    SS_COORD ac = 0, ar = 0, nc = 0, nr = 0;
    // Asked at (3, 4), inside the span but not its anchor. The answer gives the anchor (2, 3) and
    // the size 2 by 2.
    EXPECT_NE(SSGetCellSpan(g.grid, 3, 4, &ac, &ar, &nc, &nr), 0);
    EXPECT_EQ((std::vector<int>{ac, ar, nc, nr}), (std::vector<int>{2, 3, 2, 2}));
    EXPECT_TRUE(SSRemoveCellSpan(g.grid, 2, 3));
    EXPECT_EQ(SSGetCellSpan(g.grid, 3, 4, &ac, &ar, &nc, &nr), 0);

    LOGFONT lf{};
    lf.lfHeight = 15;
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "Tahoma");
    EXPECT_TRUE(SSSetTextTip(g.grid, 1, 0, &lf, 0xFFFFFF, 0));
    WORD status = 0;
    // Starts at -1 so that the delay of 0 checked below must have been written by the call.
    LONG delay = -1;
    LOGFONT out{};
    EXPECT_TRUE(SSGetTextTip(g.grid, &status, &delay, &out, &back, &fore));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(delay, 0);
    EXPECT_STREQ(out.lfFaceName, "Tahoma");
    EXPECT_EQ(back, 0xFFFFFFu);
}

TEST(SsCellsTest, PictureFromAFileOutlivesTheFile) {
    sstest::TempDir dir;
    std::string path = dir.file("tick.bmp");
    {
        win::BitmapPixels pixels(13, 13, 24, RGB(255, 0, 0));
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before the grid reads it.
        std::ofstream(path, std::ios::binary) << spread::encodeBmp(pixels);
    }
    TestGrid g;
    SSCELLTYPE ct;
    ASSERT_TRUE(SSSetTypePicture(g.grid, &ct, 36, path.c_str()));
    // Removed before the type is applied: from here on the picture can come only from the record.
    std::filesystem::remove(path);
    EXPECT_TRUE(SSSetCellType(g.grid, 2, 2, &ct));
    SSCELLTYPE read;
    EXPECT_TRUE(SSGetCellType(g.grid, 2, 2, &read));
    EXPECT_EQ(read.Type, SS_TYPE_PICTURE);
    double w = 0, h = 0;
    EXPECT_TRUE(SSGetMaxTextCellSize(g.grid, 2, 2, &w, &h));
    // Sizes are in units, so 8 pixels per column unit and 4/3 per row unit turn them back into the
    // picture's 13 by 13 pixels, with no text margin added.
    EXPECT_DOUBLE_EQ(w * 8, 13);
    EXPECT_DOUBLE_EQ(h * 4 / 3, 13);
    SSCELLTYPE none;
    // The file is gone by now, and a picture that cannot be loaded gives a null result.
    EXPECT_EQ(SSSetTypePicture(g.grid, &none, 36, path.c_str()), nullptr);
}

// The grid owns a handed bitmap: cells that share it (a range, a copy) keep it alive
// and it is deleted once, when the last of them goes.
TEST(SsCellsTest, PictureHandleIsOwnedAndDeletedOnce) {
    // Taken before the grid is made, because the last comparison runs after the grid has been
    // destroyed.
    size_t objects = win::gdiObjectCount();
    {
        TestGrid g;
        HBITMAP bmp = win::createBitmap(win::BitmapPixels(8, 8, 24, RGB(0, 0, 255)));
        ASSERT_EQ(win::gdiObjectCount(), objects + 1);
        {
            // The record holds the bitmap too. Ending it here leaves the cells as the sole
            // holders, without which the later counts would prove nothing about them.
            SSCELLTYPE ct;
            ASSERT_TRUE(SSSetTypePictureHandle(g.grid, &ct, 0x210004 | 0x20, bmp, nullptr, TRUE));
            EXPECT_TRUE(SSSetCellTypeRange(g.grid, 1, 1, 2, 1, &ct));
        }
        // Puts the picture into (1, 3) and (2, 3) as well. Replacing the type of the two source
        // cells afterwards must not delete the bitmap, because these two still use it.
        EXPECT_TRUE(SSCopyRange(g.grid, 1, 1, 2, 1, 1, 3));
        SSSetCellType(g.grid, 1, 1, nullptr); // refused: no record
        SSCELLTYPE edit;
        SSSetTypeEdit(g.grid, &edit, 0, 10, 0, 1);
        SSSetCellTypeRange(g.grid, 1, 1, 2, 1, &edit);
        EXPECT_EQ(win::gdiObjectCount(), objects + 1); // the copies still hold it
        SSCELLTYPE read;
        EXPECT_TRUE(SSGetCellType(g.grid, 2, 3, &read));
        EXPECT_EQ(read.Type, SS_TYPE_PICTURE);
    }
    EXPECT_EQ(win::gdiObjectCount(), objects);

    // A record that is never applied frees the bitmap too.
    TestGrid g;
    HBITMAP bmp = win::createBitmap(win::BitmapPixels(4, 4, 24, 0));
    {
        // The record is the only owner here, so the bitmap has to be deleted when the block ends.
        SSCELLTYPE ct;
        SSSetTypePictureHandle(g.grid, &ct, 0x20, bmp, nullptr, TRUE);
    }
    EXPECT_EQ(win::gdiObjectCount(), objects);
}

// An icon handle makes a picture cell as a bitmap does: owned and destroyed once when
// asked, copied otherwise, and saved with its pixels.
TEST(SsCellsTest, PictureFromAnIconHandle) {
    // Icons are counted apart from GDI objects: the first count shows that they are destroyed, the
    // second that no bitmap is made from them.
    const size_t icons = win::iconCount(), objects = win::gdiObjectCount();
    sstest::TempDir dir;
    std::string file = dir.file("icon.ss");
    {
        TestGrid g;
        HICON owned = win::createIcon(win::BitmapPixels(16, 12, 24, RGB(0, 128, 0)));
        // Passed with FALSE further down, so it stays the caller's: it must outlive the record and
        // the cell, and the test destroys it itself.
        HICON kept = win::createIcon(win::BitmapPixels(4, 4, 24, 0));
        {
            SSCELLTYPE ct;
            ASSERT_TRUE(SSSetTypePictureHandle(g.grid, &ct, 0x210004 | SS_PICTSTYLE_ICON, owned,
                                               nullptr, TRUE));
            EXPECT_TRUE(SSSetCellType(g.grid, 2, 2, &ct));
            SSCELLTYPE copied;
            ASSERT_TRUE(
                SSSetTypePictureHandle(g.grid, &copied, SS_PICTSTYLE_ICON, kept, nullptr, FALSE));
            SSSetCellType(g.grid, 3, 3, &copied);
            SSCELLTYPE wrong;
            EXPECT_EQ(
                SSSetTypePictureHandle(g.grid, &wrong, SS_PICTSTYLE_BITMAP, kept, nullptr, FALSE),
                nullptr)
                << "an icon is no bitmap";
        }
        EXPECT_EQ(win::gdiObjectCount(), objects) << "no bitmap was made of the icons";
        {
            // Scoped on purpose: a record still alive here would keep the icon from being
            // destroyed when its cell gets another type.
            SSCELLTYPE read; // holds the picture while it lives
            EXPECT_TRUE(SSGetCellType(g.grid, 2, 2, &read));
            EXPECT_EQ(read.Type, SS_TYPE_PICTURE);
        }
        // Saved while the picture is still in the cell; the next lines replace it and free the
        // icon.
        ASSERT_TRUE(SSSaveToFile(g.grid, file.c_str(), FALSE));
        SSCELLTYPE edit;
        SSSetTypeEdit(g.grid, &edit, 0, 10, 0, 1);
        SSSetCellType(g.grid, 2, 2, &edit);
        EXPECT_EQ(win::iconPixels(owned), nullptr) << "the grid destroyed the icon it owned";
        EXPECT_NE(win::iconPixels(kept), nullptr);
        EXPECT_TRUE(DestroyIcon(kept));
    }
    // With the grid gone and the kept icon destroyed, the count returns to its start, so the copy
    // made for cell (3, 3) has been freed as well.
    EXPECT_EQ(win::iconCount(), icons);
    // A fresh grid, loaded after both icons are destroyed, can get the picture only from the
    // pixels in the file. It comes back at the 16 by 12 pixels of the first icon.
    TestGrid loaded;
    ASSERT_TRUE(SSLoadFromFile(loaded.grid, file.c_str()));
    SSCELLTYPE read;
    EXPECT_TRUE(SSGetCellType(loaded.grid, 2, 2, &read));
    EXPECT_EQ(read.Type, SS_TYPE_PICTURE);
    double w = 0, h = 0;
    EXPECT_TRUE(SSGetMaxTextCellSize(loaded.grid, 2, 2, &w, &h));
    EXPECT_DOUBLE_EQ(w * 8, 16) << "the icon's picture was saved";
    EXPECT_DOUBLE_EQ(h * 4 / 3, 12);
}

} // namespace
