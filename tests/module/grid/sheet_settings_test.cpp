/*
 * Checks how the settings of a sheet are kept and moved. They are written as text made of key,
 * type and value entries, and that text is read back from a string, from the tag of a grid's
 * corner cell, or from a named set in the installation folder. Reading from a grid or a set marks
 * the settings as loaded, which writing to a grid requires. The last test covers picture paths,
 * which are stored relative to the sheet or the installation folder and resolved again on use.
 */
#include "grid/sheet_settings.h"

#include "grid/property_store.h"
#include "grid/tspread.h"
#include "grid_test_support.h"

#include <gtest/gtest.h>

namespace {

using grid_test::TempFolder;

// Builds one entry of the settings text, with key, type number and value each closed by the byte
// A4. field("marginLeft", 2, "9") gives marginLeft, 2 and 9, with that byte after each, the last
// one included.
std::string field(const char* key, int type, const char* value) {
    return std::string(key) + "\xA4" + std::to_string(type) + "\xA4" + value + "\xA4";
}

// The whole text is compared, so a changed order, type or default, or an additional key, fails
// here. Flags are written with type 2 as "1", like the numbers, and list items carry their index
// in the key, starting at 0.
TEST(SheetSettings, DefaultsAreWrittenUnderTheirKeysInOrder) {
    SheetSettings settings;
    EXPECT_FALSE(settings.loaded);
    settings.varNames = {"Title"};
    settings.varValues = {"Beams"};
    CString text;
    settings.writeToString(text);
    EXPECT_EQ(text.str(), field("headerFile", 4, "") + field("footerFile", 4, "") +
                              field("defaultFont", 4, "Tahoma") +
                              field("defaultTextHeight", 2, "13") + field("marginLeft", 2, "9") +
                              field("marginRight", 2, "5") + field("marginTop", 2, "5") +
                              field("marginBottom", 2, "5") + field("smartPrint", 2, "1") +
                              field("colors", 2, "1") + field("colHeader", 2, "1") +
                              field("rowHeader", 2, "1") + field("cellSeperators", 2, "1") +
                              field("border", 2, "1") + field("varNames0", 4, "Title") +
                              field("varValues0", 4, "Beams"));
}

TEST(SheetSettings, ReadingTakesTheKeysOfTheirTypeAndPairsTheVariables) {
    SheetSettings settings;
    // Keys match without regard to case, so MARGINLEFT sets marginLeft. An entry whose type does
    // not fit its key is passed over and the default stays.
    ASSERT_TRUE(settings.readFromString(CString(
        field("MARGINLEFT", 2, "20") + field("marginTop", 4, "7") + field("colors", 2, "0") +
        field("border", 3, "0") + field("defaultFont", 4, "Arial") + field("varNames0", 4, "A") +
        field("varNames1", 4, "B") + field("varNames2", 4, "C") + field("varValues0", 4, "1") +
        field("varValues1", 4, "2") + field("varValues3", 4, "after a gap"))));
    EXPECT_EQ(settings.marginLeft, 20);
    EXPECT_EQ(settings.marginTop, 5) << "a text under an int key is ignored";
    EXPECT_FALSE(settings.colors);
    EXPECT_TRUE(settings.border) << "a long under a bool key is ignored";
    EXPECT_EQ(settings.defaultFont, "Arial");
    // The values end at the missing varValues2, so varValues3 is not reached. That leaves three
    // names for two values, and the name C without a partner is dropped.
    EXPECT_EQ(settings.varNames, (std::vector<CString>{"A", "B"}));
    EXPECT_EQ(settings.varValues, (std::vector<CString>{"1", "2"}));
}

// The corner cell's tag carries the settings with the sheet, also through its file.
TEST(SheetSettings, TagRoundTripKeepsValuesHoldingTheSeparator) {
    TempFolder folder;
    grid_test::ParentWindow parent;
    TSpread grid;
    ASSERT_TRUE(grid.Create(0x50000000, CRect(0, 0, 300, 200), &parent.wnd, 1196));

    SheetSettings settings;
    EXPECT_FALSE(settings.writeToGrid(&grid)) << "not loaded";
    // A failed read still marks the settings as loaded and records the grid's window. That is why
    // the write further down succeeds where the one above was refused.
    EXPECT_FALSE(settings.readFromGrid(&grid)) << "a new grid's corner cell holds no settings";
    EXPECT_TRUE(settings.loaded);
    EXPECT_EQ(settings.gridWindow, grid.m_hWnd);
    // The literal is split because a hex escape takes in all hex digits that follow, so the 1 of
    // "1.bmp" would become part of it.
    settings.headerFile = "\\pics\\head\xA4"
                          "1.bmp";
    settings.varNames = {"Price\xA4", "Title"};
    settings.varValues = {"12\xA4"
                          "50",
                          "Beams"};
    settings.marginBottom = 12;
    ASSERT_TRUE(settings.writeToGrid(&grid));

    const CString file = folder.module("sheet.sss");
    ASSERT_TRUE(grid.SaveToFile(file, FALSE));
    // A second grid loads the file, so the values read below can only have come through the file
    // and not from the first grid's tag.
    TSpread loaded;
    ASSERT_TRUE(loaded.Create(0x50000000, CRect(0, 0, 300, 200), &parent.wnd, 1197));
    ASSERT_TRUE(loaded.LoadFromFile(file));

    SheetSettings back;
    ASSERT_TRUE(back.readFromGrid(&loaded));
    EXPECT_TRUE(back.loaded);
    EXPECT_EQ(back.headerFile.str(), "\\pics\\head\xA4"
                                     "1.bmp");
    EXPECT_EQ(back.varNames, settings.varNames);
    EXPECT_EQ(back.varValues, settings.varValues);
    EXPECT_EQ(back.marginBottom, 12);
    EXPECT_TRUE(back.border);
}

TEST(SheetSettings, ReadsASettingsSetOfTheInstallationFolder) {
    TempFolder install("");
    install.write("Bills.tsd", field("defaultTextHeight", 2, "16") + field("smartPrint", 2, "0"));
    EXPECT_EQ(SheetSettings::getFileName("Bills"), install.module("Bills.tsd"));

    SheetSettings settings;
    // The set is found although its name is given in lower case.
    EXPECT_TRUE(settings.readFromFile("bills"));
    EXPECT_TRUE(settings.loaded);
    EXPECT_EQ(settings.defaultTextHeight, 16);
    EXPECT_FALSE(settings.smartPrint);

    // A missing set reports failure but also puts the defaults back, so the 16 and the 0 read from
    // Bills do not linger: the height is 13 again and smartPrint is on.
    EXPECT_FALSE(settings.readFromFile("Missing"));
    EXPECT_TRUE(settings.loaded);
    EXPECT_EQ(settings.defaultTextHeight, 13);
    EXPECT_TRUE(settings.smartPrint);
}

TEST(SheetSettings, PicturePathsAreMadeAbsoluteAndRelative) {
    TempFolder root("inst");
    // logo.bmp lies in both folders to show which is searched first, while only.bmp exists just
    // below inst to show the fallback.
    root.write("inst/pics/logo.bmp", "BM");
    root.write("inst/pics/only.bmp", "BM");
    root.write("bills/pics/logo.bmp", "BM");
    root.write("shared/up.bmp", "BM");
    root.write("bills/sub/x", "");
    const CString sheet = root.module("bills\\bill.sss");
    const CString deeper = root.module("bills\\sub\\bill.sss");

    // A drive or server path comes back unchanged. A leading backslash means the folder of the
    // sheet file first, then the installation folder. For the deeper sheet, bills\sub plus
    // \..\pics\logo.bmp gives bills\pics\logo.bmp. A picture found in neither place keeps its
    // stored text.
    const struct {
        const char* stored;
        CString base;
        CString absolute;
    } cases[] = {
        {"C:\\elsewhere\\logo.bmp", sheet, "C:\\elsewhere\\logo.bmp"},
        {"\\\\server\\pics\\logo.bmp", sheet, "\\\\server\\pics\\logo.bmp"},
        {"\\pics\\logo.bmp", sheet, root.module("bills\\pics\\logo.bmp")},
        {"\\pics\\only.bmp", sheet, root.module("inst\\pics\\only.bmp")},
        {"pics\\logo.bmp", "", root.module("inst\\pics\\logo.bmp")},
        {"\\..\\pics\\logo.bmp", deeper, root.module("bills\\pics\\logo.bmp")},
        {"..\\shared\\up.bmp", "", root.module("shared\\up.bmp")},
        {"\\pics\\gone.bmp", sheet, "\\pics\\gone.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetSettings::makeAbsolutePath(c.base, c.stored), c.absolute) << c.stored;

    SheetSettings settings;
    // Storing runs the other way: a picture below the sheet's folder gets a leading backslash, one
    // below the installation folder gets none. Otherwise the full path is kept, also when the file
    // does not exist.
    settings.setHeaderFile(sheet, root.module("bills\\pics\\logo.bmp"));
    EXPECT_EQ(settings.headerFile, "\\pics\\logo.bmp");
    settings.setFooterFile(sheet, root.module("inst\\pics\\only.bmp"));
    EXPECT_EQ(settings.footerFile, "pics\\only.bmp");
    CString path;
    settings.getFooterFile(sheet, path);
    EXPECT_EQ(path, root.module("inst\\pics\\only.bmp"));
    settings.setHeaderFile(sheet, root.module("shared\\up.bmp"));
    EXPECT_EQ(settings.headerFile, root.module("shared\\up.bmp")) << "below neither folder";
    settings.setHeaderFile(sheet, root.module("bills\\pics\\none.bmp"));
    EXPECT_EQ(settings.headerFile, root.module("bills\\pics\\none.bmp")) << "no such file";
}

} // namespace
