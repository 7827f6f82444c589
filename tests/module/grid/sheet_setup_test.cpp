/*
 * Checks the life of a sheet from setup to saving. Setup fills a grid from a named settings set,
 * from the default set named in the registry, or from built-in defaults, and keeps the result in
 * the corner cell's tag. Saving copies the header and footer pictures beside the target file and
 * changes their names in that tag before the sheet is written. Storing variables also works on the
 * tag, so most tests write settings to the grid, run one operation and read them back.
 */
#include "grid/sheet_setup.h"

#include "grid/qnd_spread.h"
#include "grid/sheet_settings.h"
#include "grid_host_support.h"
#include "grid_test_support.h"
#include "win/registry.h"

#include <gtest/gtest.h>

namespace {

using grid_test::TempFolder;

// Setup has to look up "Default Settings" under this same key, or the case that relies on the
// registry would end with the default margin of 9 instead of 30.
const char* const kKey = "HKEY_LOCAL_MACHINE\\Software\\Tessomar\\Spreadsheet Editor v1.0";

// Makes one entry of a set file: entry("marginLeft", 2, "20") gives the key, the type and the
// value, each closed by the byte A4.
std::string entry(const char* key, int type, const std::string& value) {
    return std::string(key) + "\xA4" + std::to_string(type) + "\xA4" + value + "\xA4";
}

class SheetSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.Create(0x50000000, CRect(0, 0, 300, 200), &parent.wnd, 1));
    }
    // Registry values would otherwise outlive the test and could choose a set for a later one.
    void TearDown() override { win::registryClear(); }
    // Declared before the grid so that it is destroyed after it; the grid's window is a child of
    // this one.
    grid_test::ParentWindow parent;
    TSpread grid;
};

TEST_F(SheetSetupTest, ANewSheetTakesTheNamedSetOrTheRegistrysDefault) {
    // marginLeft tells which source was used: 20 comes from Bills, 30 from Office, and 9 is the
    // default when neither set can be read.
    const struct {
        const char* what;
        const char* name;
        const char* registryDefault; // null: no value
        int marginLeft;
    } cases[] = {
        {"the named set", "Bills", "Office", 20},
        {"missing set: the registry's default", "Missing", "Office", 30},
        {"neither: the defaults", "Missing", nullptr, 9},
    };
    for (const auto& c : cases) {
        // Folder and registry are fresh for each case, but the grid is shared. Its corner tag
        // still holds the previous case's settings, so setup must replace them: 20 gives way to
        // 30, then 30 to 9.
        TempFolder install("");
        install.write("Bills.tsd", entry("marginLeft", 2, "20"));
        install.write("Office.tsd", entry("marginLeft", 2, "30"));
        win::registryClear();
        if (c.registryDefault)
            win::registrySetValue(kKey, "Default Settings", c.registryDefault);
        // Switched off first, because on the shared grid it would still be on from the case before
        // and the check below would prove nothing.
        SSSetBool(grid.m_hWnd, 7, FALSE);

        setupSheet(&grid, c.name, true);
        EXPECT_EQ(grid.GetMaxCols(), 6) << c.what;
        EXPECT_EQ(grid.GetMaxRows(), 11) << c.what;
        for (short option : {12, 25, 7, 21})
            EXPECT_TRUE(grid.GetBool(option)) << c.what << " option " << option;
        SSCELLTYPE type;
        // The last cell of the 6 by 11 sheet, which shows that the cell type reaches the far
        // corner.
        grid.GetCellType(6, 11, &type);
        EXPECT_EQ(type.Type, SS_TYPE_EDIT) << c.what;
        SheetSettings settings;
        EXPECT_TRUE(settings.readFromGrid(&grid)) << c.what;
        EXPECT_EQ(settings.marginLeft, c.marginLeft) << c.what;
        // Both start at 0, so the 2 and the 10 expected below must come from the grid.
        WORD status = 0;
        LONG delay = 0;
        LOGFONT font{};
        COLORREF back = 0, fore = 0;
        grid.GetTextTip(&status, &delay, &font, &back, &fore);
        EXPECT_EQ(status, 2) << c.what;
        EXPECT_EQ(delay, 10) << c.what;
    }
}

// The pictures are copied and named in the settings before the sheet is written, so
// the saved file names the copies beside it.
TEST_F(SheetSetupTest, SavingCopiesBothPicturesBesideTheFileItNames) {
    TempFolder root("inst");
    root.write("inst/pics/head.bmp", "BMhead");
    root.write("elsewhere/foot.jpg", "JPfoot");
    // The settings name only foot.jpg, yet the bitmap of the same base name beside it is expected
    // to be copied along.
    root.write("elsewhere/foot.bmp", "BMfoot");
    root.write("bills/keep", "");
    SheetSettings settings;
    // Set by hand, since these settings were not read from anywhere and writeToGrid refuses
    // settings that are not loaded.
    settings.loaded = true;
    settings.headerFile = "pics\\head.bmp";
    settings.footerFile = root.module("elsewhere\\foot.jpg");
    ASSERT_TRUE(settings.writeToGrid(&grid));
    // Raised here so that finding it cleared afterwards shows that a successful save resets it.
    grid.SetBool(SSB_CHANGEMADE, TRUE);

    const CString file = root.module("bills\\b.sss");
    ASSERT_TRUE(saveSheet(&grid, file));
    EXPECT_EQ(root.read("bills/head.bmp"), "BMhead");
    EXPECT_EQ(root.read("bills/foot.jpg"), "JPfoot");
    EXPECT_EQ(root.read("bills/foot.bmp"), "BMfoot");
    EXPECT_FALSE(grid.GetBool(SSB_CHANGEMADE));

    TSpread loaded;
    ASSERT_TRUE(loaded.Create(0x50000000, CRect(0, 0, 300, 200), &parent.wnd, 2));
    ASSERT_TRUE(loaded.LoadFromFile(file));
    SheetSettings saved;
    ASSERT_TRUE(saved.readFromGrid(&loaded));
    // The leading backslash stands for the folder of the sheet file, so the saved names no longer
    // depend on the installation folder or on elsewhere.
    EXPECT_EQ(saved.headerFile, "\\head.bmp");
    EXPECT_EQ(saved.footerFile, "\\foot.jpg");
    CString header;
    saved.getHeaderFile(file, header);
    EXPECT_EQ(header, root.module("bills\\head.bmp"));

    // Saved again, the sheet finds its pictures beside it and leaves them in place.
    root.write("bills/head.bmp", "BMmine");
    ASSERT_TRUE(saveSheet(&loaded, file));
    EXPECT_EQ(root.read("bills/head.bmp"), "BMmine");
    SheetSettings again;
    again.readFromGrid(&loaded);
    EXPECT_EQ(again.headerFile, "\\head.bmp");
}

TEST_F(SheetSetupTest, APictureIsCopiedUnlessAnEqualOrNewerCopyIsThere) {
    // The picture itself is dated 1500000000. A copy dated 1000000000 is older and is overwritten,
    // while one dated 2000000000 is newer and keeps its content BMmine.
    const struct {
        const char* what;
        const char* stored;
        long targetTime; // 0: no copy there yet
        bool result;
        const char* target;
    } cases[] = {
        {"no copy yet", "pics\\head.bmp", 0, true, "BMhead"},
        {"older copy", "pics\\head.bmp", 1000000000, true, "BMhead"},
        {"newer copy", "pics\\head.bmp", 2000000000, true, "BMmine"},
        {"no such picture", "pics\\none.bmp", 0, false, ""},
    };
    for (const auto& c : cases) {
        TempFolder root("inst");
        root.write("inst/pics/head.bmp", "BMhead");
        root.setTime("inst/pics/head.bmp", 1500000000);
        root.write("bills/keep", "");
        if (c.targetTime) {
            root.write("bills/head.bmp", "BMmine");
            root.setTime("bills/head.bmp", c.targetTime);
        }
        SheetSettings settings;
        settings.headerFile = c.stored;
        // The result is true also when a newer copy is left alone, because the settings can name
        // it either way. Only a picture that cannot be found gives false, and then the stored name
        // stays as it was.
        EXPECT_EQ(copySheetPicture(settings, root.module("bills\\b.sss"), true), c.result)
            << c.what;
        EXPECT_EQ(root.read("bills/head.bmp"), c.target) << c.what;
        EXPECT_EQ(settings.headerFile, c.result ? "\\head.bmp" : c.stored) << c.what;
    }
}

TEST_F(SheetSetupTest, AFailedSaveLeavesTheSettingsAsTheyWere) {
    TempFolder root("inst");
    root.write("inst/pics/head.bmp", "BMhead");
    SheetSettings settings;
    settings.loaded = true;
    settings.headerFile = "pics\\head.bmp";
    settings.writeToGrid(&grid);
    // The tag is kept as raw text, so even a picture name changed ahead of the failed save would
    // show up in the comparison.
    const std::string before = grid_test::cellTag(grid.m_hWnd, 0, 0);
    grid.SetBool(SSB_CHANGEMADE, TRUE);

    // The target folder does not exist, so the save cannot succeed. The change mark has to stay
    // set, as the sheet is still unsaved.
    EXPECT_FALSE(saveSheet(&grid, root.module("missing\\b.sss")));
    EXPECT_EQ(grid_test::cellTag(grid.m_hWnd, 0, 0), before);
    EXPECT_TRUE(grid.GetBool(SSB_CHANGEMADE));
    EXPECT_FALSE(saveSheet(nullptr, root.module("b.sss")));
}

TEST_F(SheetSetupTest, VariablesReplaceThoseInTheSettings) {
    SheetSettings settings;
    settings.loaded = true;
    settings.marginTop = 8;
    settings.varNames = {"Old"};
    settings.varValues = {"1"};
    settings.writeToGrid(&grid);
    Qnd_StringArray names, values;
    names.append("Title").append("Price");
    values.append("Beams").append("12\xA4"
                                  "50");
    // Both lists are replaced as a whole, so Old is gone, while the other settings in the tag
    // stay: marginTop is still 8. The second value holds the separator byte and must come back in
    // one piece.
    EXPECT_TRUE(storeVariables(grid, names, values));
    SheetSettings back;
    back.readFromGrid(&grid);
    EXPECT_EQ(back.varNames, (std::vector<CString>{"Title", "Price"}));
    EXPECT_EQ(back.varValues, (std::vector<CString>{"Beams", "12\xA4"
                                                             "50"}));
    EXPECT_EQ(back.marginTop, 8);
}

// The set's face and height become the grid font: normal on the cells, bold on the
// headers, also where the grid font is applied again later.
using SheetSetupGridTest = gridtest::GridHostTest;

TEST_F(SheetSetupGridTest, ASetsFontFaceAndHeightShowInTheGridsCells) {
    TempFolder install("");
    install.write("Drawing.tsd",
                  entry("defaultFont", 4, "Courier New") + entry("defaultTextHeight", 2, "11"));
    open(2, 2);
    ASSERT_TRUE(grid().setupWithSettings("Drawing"));
    // Setup leaves 11 rows, so row 12 is added only now. Its cell and its row header, both checked
    // below, must take on the set's font although they did not exist when it was applied.
    grid().setMaxRows(12, false);
    const struct {
        int col, row;
        bool bold;
    } cells[] = {
        {1, 1, false}, {6, 11, false}, {3, 12, false}, {2, SS_HEADER, true}, {SS_HEADER, 12, true}};
    for (const auto& c : cells) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
        EXPECT_EQ(grid_test::cellFont(grid().m_hWnd, c.col, c.row),
                  (grid_test::CellFont{"Courier New", 11, c.bold}));
    }

    Qnd_StringArray names, values;
    names.append("Title");
    values.append("Beams");
    EXPECT_TRUE(grid().storeVariables(names, values));
    SheetSettings back;
    back.readFromGrid(&grid());
    EXPECT_EQ(back.varNames, (std::vector<CString>{"Title"}));
    EXPECT_EQ(back.defaultFont, "Courier New") << "the set stays in the grid";
}

} // namespace
