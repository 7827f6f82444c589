/*
 * Saves sheets to bytes or files, loads them again and compares the results. richSheet builds a
 * sheet that uses the cell types, formulas, formats, spans and sizes under test, and saved turns a
 * sheet into a string, so two sheets can be compared as one value. On that rest the checks that a
 * good file keeps its content and that a refused one leaves the target unchanged. The last tests
 * follow picture handles through copying, clearing and saving to see when they are released.
 */
#include "spread/sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace spread {
namespace {

namespace fs = std::filesystem;

// Reports a failed save as a test failure but still returns the bytes, since a function with a
// result cannot use ASSERT_TRUE.
std::string saved(const Sheet& sheet) {
    std::string bytes;
    EXPECT_TRUE(sheet.save(bytes));
    return bytes;
}

// Bytes 1 to 255, which include the tab, line breaks and backslash that the file format must
// escape. The counter is an int because an 8-bit one could not reach the end value 256.
std::string everyByte() {
    std::string s;
    for (int b = 1; b < 256; ++b)
        s += char(b);
    return s;
}

// The destructor removes the folder even when a failed assertion leaves the test early.
struct TempDir {
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path path = fs::temp_directory_path() / ("sheet_file_test_" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

void writeFile(const fs::path& p, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a caller opens the file. Binary mode stops line breaks from being converted.
    std::ofstream(p, std::ios::binary) << bytes;
}

// A sheet holding every kind of thing the file keeps.
Sheet richSheet(const fs::path& dir) {
    Sheet sheet;
    // The counts bound what the file may hold: a cell beyond them is refused on load, as the
    // damaged-file test shows.
    sheet.setMaxCols(8);
    sheet.setMaxRows(6);
    sheet.setDefaultFont(Font{"Tahoma", 15, false, false, false});
    // The literal is split before the A, which would otherwise be read as a third hex digit.
    sheet.setData(1, 0,
                  "Name\xA4"
                  "A");
    sheet.setData(0, 1, "Row \xB0");
    // Holds the characters that separate fields and lines in the file, and the escape character
    // itself.
    sheet.setTag(0, 0, "settings\xA4with\ttab\r\nand \\ backslash");

    sheet.setCellType(1, 1, std::make_shared<EditCellType>(0x110000, 200, 0, 1));
    sheet.setData(1, 1, everyByte());
    // The cell shows two decimals but has to keep the exact number, so the later checks expect
    // 1234.57 as text and 1234.5678 as value.
    sheet.setCellType(2, 1,
                      std::make_shared<NumberCellType>(0x10000000 | 0x400000, 2, -99999999999999,
                                                       99999999999999, false));
    sheet.setValue(2, 1, "1234.5678");
    sheet.setCellType(3, 1, std::make_shared<StaticTextCellType>(140));
    sheet.setData(3, 1, "static");
    // The items are separated by tabs and counted from 0, so the value 2 set below selects the
    // third, the one starting with 0xA4.
    auto combo = std::make_shared<ComboBoxCellType>(0x100002, "Bolt\tWeld\t\xA4 sign");
    // Three cells get the same type object. The file has to keep that sharing and not write three
    // separate types.
    sheet.setCellTypeRange(4, 1, 4, 3, combo);
    sheet.setValue(4, 1, "2");

    // The picture's file is gone before the save: the sheet kept its bytes.
    fs::path bmp = dir / "pic.bmp";
    // The length of 10 takes in the nine bytes written here and the literal's closing NUL, so the
    // picture has a zero byte both inside and at its end.
    writeFile(bmp, std::string("BM\0\x01\xFF\xA4\n\r\t", 10));
    PicturePtr pic = Picture::fromFile(bmp.string());
    fs::remove(bmp);
    // Confirms that the file is really gone and that a picture is not found again by its former
    // path.
    EXPECT_EQ(Picture::fromFile(bmp.string()), nullptr);
    sheet.setCellType(5, 1, std::make_shared<PictureCellType>(36, pic));

    // The slots not assigned here stay without a picture, which the file must bring back as null.
    std::vector<PictureRef> checks(CheckBoxCellType::SlotCount);
    checks[CheckBoxCellType::Unchecked] = {Picture::fromBytes("off"), 6};
    checks[CheckBoxCellType::Checked] = {Picture::fromBytes("on"), 6};
    checks[CheckBoxCellType::FocusChecked] = {pic, 6}; // shared with the picture cell
    sheet.setCellType(6, 1, std::make_shared<CheckBoxCellType>(768, "tick", checks));
    sheet.setValue(6, 1, "1");

    ButtonCellType::Params button;
    button.text = "Go";
    button.picture = {Picture::fromBytes("btn"), 1};
    button.buttonType = 1;
    button.shadowSize = 2;
    button.colors = {0x112233, kDefaultColor, 0};
    sheet.setCellType(7, 1, std::make_shared<ButtonCellType>(3, button));

    // The results are set by hand and not calculated: B1*2 is given 0.1 + 0.2, whatever B1 holds.
    // After a load the stored result must come back. The four formulas cover a number, an error, a
    // logical value and a text.
    sheet.setFormula(8, 1, "B1*2");
    sheet.setResult(8, 1, CellResult{CellResult::Kind::Number, 0.1 + 0.2, ""});
    sheet.setFormula(8, 2, "1/0");
    sheet.setResult(8, 2, CellResult{CellResult::Kind::Error, 0, "#DIV/0!"});
    sheet.setFormula(8, 3, "A1=A1");
    sheet.setResult(8, 3, CellResult{CellResult::Kind::Bool, 1, ""});
    sheet.setFormula(8, 4, "\"x\"&\"\xA4\"");
    sheet.setResult(8, 4, CellResult{CellResult::Kind::Text, 0, "x\xA4"});

    sheet.setLockRange(1, 2, 3, 2, true);
    sheet.setColorRange(1, 3, 2, 3, 0xE6E6E6, 0x0A246A);
    sheet.setBorder(2, 4, 1 | 2 | 16, 6, 0x323232);
    sheet.setFontRange(1, 0, 8, 0, Font{"Courier New", 11, true, true, true});
    // This span and the next do not overlap; a file whose spans do is refused as damaged.
    sheet.addSpan(1, 5, 3, 2);
    sheet.addSpan(6, 0, 2, 1);
    // Sizes are set both in the sheet's own units and in pixels, and each must read back exactly
    // in the unit it was given.
    sheet.setColWidth(0, 4.5);
    sheet.setColWidthInPixels(3, 123);
    sheet.setRowHeight(2, 30.25);
    sheet.setRowHeightInPixels(0, 20);
    return sheet;
}

TEST(SheetFile, RoundTripKeepsEverythingTheSheetHolds) {
    TempDir dir;
    Sheet source = richSheet(dir.path);
    std::string bytes = saved(source);

    Sheet loaded;
    ASSERT_TRUE(loaded.load(bytes));
    // Equal bytes show that loading and saving agree, but not that a property is stored at all:
    // one that both leave out would pass. The checks below therefore read the properties one by
    // one.
    EXPECT_EQ(saved(loaded), bytes);

    EXPECT_EQ(loaded.maxCols(), 8);
    EXPECT_EQ(loaded.maxRows(), 6);
    EXPECT_EQ(loaded.data(1, 0), "Name\xA4"
                                 "A");
    EXPECT_EQ(loaded.data(0, 1), "Row \xB0");
    EXPECT_EQ(loaded.tag(0, 0), "settings\xA4with\ttab\r\nand \\ backslash");
    EXPECT_EQ(loaded.data(1, 1), everyByte());
    // One cell, three readings: value gives the rounded text, data the formatted text with its
    // separator, and getFloat the unrounded number.
    EXPECT_EQ(loaded.value(2, 1), "1234.57");
    EXPECT_EQ(loaded.data(2, 1), "1,234.57");
    double v = 0;
    ASSERT_TRUE(loaded.getFloat(2, 1, v));
    EXPECT_EQ(v, 1234.5678);
    EXPECT_EQ(loaded.data(3, 1), "static");
    EXPECT_EQ(loaded.value(4, 1), "2");
    EXPECT_EQ(loaded.data(4, 1), "\xA4 sign");
    // Compares pointers, not contents.
    EXPECT_EQ(loaded.cellType(4, 1), loaded.cellType(4, 3)); // still one shared record
    // The raw pointer stays valid because the loaded sheet keeps the type alive. Where the cell
    // has another type the cast gives null, so the assertion has to come before the first use.
    auto* combo = dynamic_cast<const ComboBoxCellType*>(loaded.cellType(4, 2).get());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->style(), 0x100002u);
    EXPECT_TRUE(combo->editable());

    auto* pic = dynamic_cast<const PictureCellType*>(loaded.cellType(5, 1).get());
    ASSERT_NE(pic, nullptr);
    ASSERT_NE(pic->picture(), nullptr);
    EXPECT_EQ(pic->picture()->bytes(), std::string("BM\0\x01\xFF\xA4\n\r\t", 10));
    EXPECT_EQ(pic->style(), 36u);

    auto* check = dynamic_cast<const CheckBoxCellType*>(loaded.cellType(6, 1).get());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text(), "tick");
    EXPECT_EQ(check->pictures()[CheckBoxCellType::Checked].picture->bytes(), "on");
    // The picture was shared between a check box and a picture cell, and after loading both must
    // again point to one object, not to two with equal bytes.
    EXPECT_EQ(check->pictures()[CheckBoxCellType::FocusChecked].picture, pic->picture());
    EXPECT_EQ(check->pictures()[CheckBoxCellType::DisabledChecked].picture, nullptr);
    EXPECT_EQ(loaded.value(6, 1), "1");

    auto* button = dynamic_cast<const ButtonCellType*>(loaded.cellType(7, 1).get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->params().text, "Go");
    EXPECT_EQ(button->params().picture.picture->bytes(), "btn");
    EXPECT_EQ(button->params().picture.pictureType, 1);
    EXPECT_EQ(button->params().pressedPicture.picture, nullptr);
    EXPECT_EQ(button->params().shadowSize, 2);
    EXPECT_EQ(button->params().colors, (std::vector<uint32_t>{0x112233, kDefaultColor, 0}));

    EXPECT_EQ(loaded.formula(8, 1), "B1*2");
    // The full double must survive, 0.30000000000000004 and not the 0.3 shown as text.
    EXPECT_EQ(loaded.result(8, 1).number, 0.1 + 0.2);
    EXPECT_EQ(loaded.value(8, 1), "0.3");
    EXPECT_EQ(loaded.value(8, 2), "#DIV/0!");
    EXPECT_EQ(loaded.value(8, 3), "TRUE");
    EXPECT_EQ(loaded.value(8, 4), "x\xA4");
    EXPECT_EQ(loaded.formula(8, 4), "\"x\"&\"\xA4\"");

    EXPECT_TRUE(loaded.locked(3, 2));
    EXPECT_FALSE(loaded.locked(4, 2));
    uint32_t back = 0, fore = 0;
    loaded.getColor(2, 3, back, fore);
    EXPECT_EQ(back, 0xE6E6E6u);
    EXPECT_EQ(fore, 0x0A246Au);
    EXPECT_EQ(loaded.border(2, 4).type, 1u | 2 | 16);
    EXPECT_EQ(loaded.border(2, 4).sides[Border::Right], (Border::Line{6, 0x323232}));
    EXPECT_EQ(loaded.font(7, 0), (Font{"Courier New", 11, true, true, true}));
    EXPECT_EQ(loaded.defaultFont(), (Font{"Tahoma", 15, false, false, false}));
    EXPECT_EQ(loaded.spans(), source.spans());
    EXPECT_EQ(loaded.colWidth(0), 4.5);
    EXPECT_EQ(loaded.colWidthInPixels(3), 123);
    EXPECT_EQ(loaded.rowHeight(2), 30.25);
    EXPECT_EQ(loaded.rowHeightInPixels(0), 20);
}

// Counts the notifications, so the test can tell a refused load from one that replaced the
// content.
struct ReplacedCounter : SheetObserver {
    int replaced = 0;
    void onSheetReplaced() override { ++replaced; }
};

// Options belong to the sheet object and not to the file. The source sets option 26 and turns
// AutoCalc off, yet the target keeps its own settings, even its Modified mark, after taking over
// the content.
TEST(SheetFile, OptionsAndObserverStayWithTheSheetThatLoads) {
    TempDir dir;
    Sheet source = richSheet(dir.path);
    source.setOption(26, 1);
    source.setOption(Sheet::AutoCalc, 0);
    Sheet target;
    ReplacedCounter counter;
    target.setObserver(&counter);
    target.setOption(Sheet::Modified, 1);
    // A header without the closing end record is refused, and a refused load must not notify the
    // observer.
    EXPECT_FALSE(target.load("QNDSHEET\t1\n"));
    EXPECT_EQ(counter.replaced, 0);
    ASSERT_TRUE(target.load(saved(source)));
    EXPECT_EQ(counter.replaced, 1);
    EXPECT_EQ(target.observer(), &counter);
    EXPECT_FALSE(target.option(26));
    EXPECT_TRUE(target.autoCalc());
    EXPECT_TRUE(target.modified());
    // A copy starts without an observer, so changes to it are not reported to the one watching the
    // original.
    Sheet copy = target;
    EXPECT_EQ(copy.observer(), nullptr);
}

// Loading is all or nothing. A small sheet with its own text, tag and span is the target, and its
// saved bytes must be the same after each refusal.
TEST(SheetFile, EveryDamagedFileLeavesTheSheetAsItWas) {
    TempDir dir;
    Sheet good = richSheet(dir.path);
    const std::string file = saved(good);

    Sheet sheet;
    sheet.setMaxCols(2);
    sheet.setMaxRows(2);
    sheet.setData(1, 1, "keep me");
    sheet.setTag(0, 0, "and me");
    sheet.addSpan(1, 1, 2, 1);
    const std::string before = saved(sheet);

    // Changes the first occurrence in the good file. A pattern that is not found fails the test
    // here; otherwise the undamaged file would be tested under the name of a damage.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = file;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    // Each entry breaks one rule. Adding a single 0 to the picture's hex data makes its digit
    // count odd, the added span covers a cell already in another span, and the lock flag 2 is
    // neither 0 nor 1.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"garbage", "\x01\x02 not a sheet\n"},
        {"wrong magic", replaced("QNDSHEET", "QNDSHEEP")},
        {"newer version", replaced("QNDSHEET\t1", "QNDSHEET\t2")},
        {"counts too large", replaced("size\t8\t6", "size\t8\t1000001")},
        {"counts negative", replaced("size\t8\t6", "size\t-1\t6")},
        {"unknown record", replaced("\nend\n", "\nwhatever\t1\nend\n")},
        {"data after the end", file + "cell\t1\t1\t-1\t-1\t0\tx\n"},
        {"bad escape", replaced("static", "sta\\qtic")},
        {"escape cut short", replaced("static", "static\\x4")},
        {"cell outside the counts", replaced("cell\t1\t1\t", "cell\t9\t1\t")},
        {"cells out of order", replaced("cell\t1\t1\t", "cell\t1\t5\t")},
        {"undefined type", replaced("cell\t1\t1\t", "cell\t1\t1\t99\t")},
        {"bad lock flag", replaced("cell\t1\t1\t", "cell\t1\t1\t-1\t-1\t2\t")},
        {"odd hex", replaced("picture\t0\t", "picture\t0\t0")},
        {"id out of sequence", replaced("picture\t0\t", "picture\t5\t")},
        {"span overlapping", replaced("\nend\n", "\nspan\t2\t5\t2\t1\nend\n")},
        {"negative width", replaced("width\t0\t4.5", "width\t0\t-4.5")},
        {"unknown cell key", replaced("\tformula\t", "\tfornula\t")},
        {"bad result kind", replaced("\tresult\tn:", "\tresult\tq:")},
        {"number param not a number", replaced("\tnumber\t", "\tnumber\tx")},
    };
    // The same sheet meets one damaged file after another, so a trace left by any of them would
    // show in the next comparison.
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(sheet.load(bytes));
        EXPECT_EQ(saved(sheet), before);
    }
    // Cut anywhere, the file is refused.
    for (size_t n = 0; n < file.size(); ++n) {
        ASSERT_FALSE(sheet.load(file.substr(0, n))) << "cut at " << n;
    }
    EXPECT_EQ(saved(sheet), before);
    // A separator or an escape dropped in anywhere: refused whole, or read whole.
    for (size_t n = 0; n < file.size(); ++n) {
        for (char ch : {'\t', '\\'}) {
            std::string damaged = file;
            damaged[n] = ch;
            // Works on a copy, because some of these changes still give a valid file and would
            // replace the sheet that the next step starts from.
            Sheet probe = sheet;
            // When the load succeeds nothing more is checked: a changed byte inside a text can be
            // valid content.
            if (!probe.load(damaged)) {
                ASSERT_EQ(saved(probe), before) << "byte " << n;
            }
        }
    }
    // The undamaged file loads into the same sheet, so the refusals above came from the damage and
    // not from the target.
    EXPECT_TRUE(sheet.load(file));
}

TEST(SheetFile, ReadsAWrittenFileWithCrLfLines) {
    Sheet sheet;
    const std::string fixture = QND_FIXTURES_DIR "/spread/typed_sheet.qss";
    ASSERT_TRUE(sheet.loadFile(fixture));
    EXPECT_EQ(sheet.maxCols(), 3);
    EXPECT_EQ(sheet.maxRows(), 4);
    EXPECT_EQ(sheet.data(1, 0), "Part");
    EXPECT_EQ(sheet.data(2, 0), "Length");
    EXPECT_EQ(sheet.data(1, 1), "Plate\xA4"
                                "10");
    EXPECT_EQ(sheet.data(2, 1), "1,250.0");
    EXPECT_EQ(sheet.value(2, 1), "1250");
    EXPECT_EQ(sheet.value(3, 1), "1");
    EXPECT_EQ(sheet.data(3, 2), "Weld");
    EXPECT_EQ(sheet.value(3, 2), "1");
    EXPECT_EQ(sheet.tag(0, 0), "a\tb");
    EXPECT_TRUE(sheet.locked(1, 1));
    Span span;
    EXPECT_TRUE(sheet.getSpan(2, 4, span));
    EXPECT_EQ(sheet.colWidthInPixels(1), 100);

    // Builds the same file with CRLF line ends. Both streams of bytes must load to equal sheets,
    // so the carriage return may not end up in the last field of a line.
    std::ifstream in(fixture, std::ios::binary);
    std::string lf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string crlf;
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // A fresh sheet, so that nothing from the first load can hide a field the second one lost.
    Sheet again;
    ASSERT_TRUE(again.load(crlf));
    EXPECT_EQ(saved(again), saved(sheet));
}

TEST(SheetFile, SavesToAndLoadsFromAFile) {
    TempDir dir;
    Sheet source = richSheet(dir.path);
    const std::string path = (dir.path / "sheet.qss").string();
    ASSERT_TRUE(source.saveFile(path));
    // No temporary file with this name may be left beside the saved one.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    Sheet loaded;
    ASSERT_TRUE(loaded.loadFile(path));
    EXPECT_EQ(saved(loaded), saved(source));
    // A missing file and a missing folder are reported through the return value.
    EXPECT_FALSE(loaded.loadFile((dir.path / "missing.qss").string()));
    EXPECT_FALSE(source.saveFile((dir.path / "no such folder" / "x.qss").string()));
}

// A picture made from a handle calls its release function when the last owner goes. Here the
// owners are two cells and a copy of the whole sheet, and the count must go from 0 to 1 and no
// further.
TEST(SheetFile, HandlePicturesAreReleasedOnceWhateverSharesThem) {
    int released = 0;
    int token = 7;
    {
        Sheet sheet;
        auto pic = Picture::fromHandle(
            &token, [&](void* h) { released += h == &token; }, "bitmap bytes");
        sheet.setCellType(1, 1, std::make_shared<PictureCellType>(0x210024, pic));
        // Drops the test's own reference, leaving the sheets as the sole owners.
        pic.reset();
        ASSERT_TRUE(sheet.copyRange(1, 1, 1, 1, 2, 2));
        Sheet copy = sheet;
        sheet.clearCell(1, 1);
        // The first cell is empty now, but the copied range and the copied sheet still use the
        // handle.
        EXPECT_EQ(released, 0);
        Sheet reloaded;
        // The file stores the bytes given beside the handle, because a pointer would mean nothing
        // after loading.
        ASSERT_TRUE(reloaded.load(saved(copy)));
        auto* type = dynamic_cast<const PictureCellType*>(reloaded.cellType(2, 2).get());
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->picture()->bytes(), "bitmap bytes");
        EXPECT_EQ(type->picture()->handle(), nullptr); // a loaded picture has bytes, no handle yet
    }
    // All three sheets are destroyed at the end of the block, so the release must have happened by
    // now.
    EXPECT_EQ(released, 1);
}

TEST(SheetFile, BitmapPicturesKeepTheirPixelsAndDeleteTheirHandleOnce) {
    TempDir dir;
    // Taken before the bitmap exists. The later counts are compared with it, which exposes both a
    // leaked handle and one deleted too early.
    const size_t objects = win::gdiObjectCount();
    // Two pixels in opposite corners differ from the fill colour, so swapped rows or columns would
    // show in the checks at the end.
    win::BitmapPixels px(3, 2, 32, RGB(1, 2, 3));
    px.at(2, 1) = RGB(200, 100, 50);
    px.at(0, 0) = RGB(255, 255, 255);
    HBITMAP bmp = win::createBitmap(px);
    std::string bytes;
    {
        Sheet sheet;
        // The picture takes over the bitmap, so the test does not delete it: once the last owner
        // is gone the handle must be dead.
        PicturePtr pic = Picture::fromBitmap(bmp, true);
        ASSERT_NE(pic, nullptr);
        sheet.setCellType(1, 1, std::make_shared<PictureCellType>(0x210024, pic));
        // The same picture as a file that is deleted once the cell has it.
        fs::path file = dir.path / "same.bmp";
        // The bytes are written while pic is still held; it is reset further down.
        writeFile(file, pic->bytes());
        sheet.setCellType(2, 1,
                          std::make_shared<PictureCellType>(36, Picture::fromFile(file.string())));
        fs::remove(file);
        pic.reset();
        Sheet copy = sheet;
        sheet.clearCell(1, 1);
        // One object above the start is the bitmap itself, kept alive by the copied sheet. The
        // picture read from a file and the copies add none.
        EXPECT_EQ(win::gdiObjectCount(), objects + 1);
        // Saved inside the block but loaded after it, when the bitmap no longer exists, so the
        // pixels below can come from the file alone.
        bytes = saved(copy);
    }
    EXPECT_EQ(win::gdiObjectCount(), objects);
    // The handle value is still in the variable, but looking it up must find no bitmap.
    EXPECT_EQ(win::bitmapPixels(bmp), nullptr);

    Sheet loaded;
    ASSERT_TRUE(loaded.load(bytes));
    // Column 1 came from a bitmap handle and column 2 from a file, and both must give the same
    // pixels.
    for (int c : {1, 2}) {
        SCOPED_TRACE(c);
        auto* type = dynamic_cast<const PictureCellType*>(loaded.cellType(c, 1).get());
        ASSERT_NE(type, nullptr);
        const win::BitmapPixels* back = type->picture()->pixels();
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->width(), 3);
        ASSERT_EQ(back->height(), 2);
        EXPECT_EQ(back->at(2, 1), RGB(200, 100, 50));
        EXPECT_EQ(back->at(0, 0), RGB(255, 255, 255));
        EXPECT_EQ(back->at(1, 0), RGB(1, 2, 3));
    }
    // A null bitmap gives no picture at all, while bytes that are no image give a picture whose
    // pixels are null.
    EXPECT_EQ(Picture::fromBitmap(nullptr, true), nullptr);
    EXPECT_EQ(Picture::fromBytes("not a picture")->pixels(), nullptr);
}

} // namespace
} // namespace spread
