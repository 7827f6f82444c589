// A bill written into the output grid by the core library's list output, and saved.
#include "grid/bill_output.h"

#include "acad/database.h"
#include "acad/transaction.h"
#include "core/current_time.h"
#include "frame/module_entry.h"
#include "grid/sheet_settings.h"
#include "grid_test_support.h"
#include "win/module_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using grid_test::cellValue;
using grid_test::TempFolder;

Qnd_StringArray strings(std::initializer_list<const char*> items) {
    Qnd_StringArray out;
    for (const char* item : items)
        out.append(item);
    return out;
}

AcArray<int> ints(std::initializer_list<int> items) {
    AcArray<int> out;
    for (int item : items)
        out.append(item);
    return out;
}

// Returns the kind of a cell as the grid stores it, which tells a number or picture cell from one
// that merely shows similar text.
int cellType(HWND grid, int column, int row) {
    SSCELLTYPE type;
    SSGetCellType(grid, column, row, &type);
    return type.Type;
}

// The part pictures that createImage handed out and nobody deleted.
int leftPartPictures() {
    int count = 0;
    // The process id in the prefix limits the count to pictures of this run. Below, rfind from
    // position 0 is a test for "starts with", and each match adds 1.
    const std::string prefix = "qndpart-" + std::to_string(getpid()) + "-";
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        count += entry.path().filename().string().rfind(prefix, 0) == 0;
    return count;
}

// The module is attached as the loader does, so that the output window and its
// picture-row bitmap come from the module's own resources.
class BillOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        instance = win::createModuleHandle("qndss.so");
        ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
        std::tm when{};
        // tm_year counts from 1900 and tm_mon from 0, so month 2 is March. Pinning the time makes
        // the bill's Date predictable: "05 March, 2026 (14:07)".
        when.tm_year = 2026 - 1900;
        when.tm_mon = 2;
        when.tm_mday = 5;
        when.tm_hour = 14;
        when.tm_min = 7;
        qnd::pinCurrentTime(when);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the clock first, then the module is detached before its handle
        // is freed.
        qnd::releaseCurrentTime();
        DllMain(instance, DLL_PROCESS_DETACH, nullptr);
        win::freeModuleHandle(instance);
        // The resource handle is global, so it is pointed back at the application once the module
        // is gone.
        AfxSetResourceHandle(win::applicationInstance());
    }
    HINSTANCE instance = nullptr;
};

TEST_F(BillOutputTest, ABillOfThreeLinesWithAPictureRowIsSavedWithItsPictures) {
    TempFolder root("inst");
    // The string is broken after \xA4 because a hex escape takes in the hex digits that follow:
    // "\xA44" or "\xA4d" would be read as one oversized character.
    root.write("inst/Bills.tsd", "headerFile\xA4"
                                 "4\xA4"
                                 "pics\\head.bmp\xA4"
                                 "defaultTextHeight\xA4"
                                 "2\xA4"
                                 "14\xA4");
    root.write("inst/pics/head.bmp", grid_test::bitmapFile(8, 4));
    root.write("parts/B2.bmp", grid_test::bitmapFile(30, 20));
    // An otherwise unused file that makes sure the bills folder exists when the bill is saved
    // there.
    root.write("bills/keep", "");

    Qnd_Bill bill;
    bill.addRow(strings({"B1", "HEA 200", "2", "12.5"}));
    bill.addRow(strings({"B2", "IPE 300", "1", "30.26"}));
    bill.addRow(strings({"B3", "FL 10x100", "4", "3.5"}));
    // The picture belongs to the second line only, so a single picture row is expected, right
    // below that line.
    bill.setPartPicture("B2", root.module("parts\\B2.bmp").str());
    AcDbDatabase database;
    AcTransaction* transaction = database.transactionManager()->startTransaction();

    TsSSBillOutput output;
    // The grid window is made by init, so there is none to ask for yet.
    EXPECT_EQ(output.getSSPointer(), nullptr);
    output.setVars(-1, 5, 0, true, true, &bill, transaction);
    // The \xBF divides the file name: what follows it, without the extension, becomes the sheet's
    // Title variable, "Order 7".
    const Qnd_String billFile = root.module("bills\\Project\xBFOrder 7.sss").str();
    ASSERT_EQ(output.init(billFile, strings({"Mark", "Section", "Count", "Length"}), AcArray<int>(),
                          ints({kBillText, kBillText, kBillWholeNumber, kBillNumber}), "Bills",
                          strings({"Client"}), strings({"Smith"})),
              Acad::eOk);
    Qnd_Spread* grid = output.getSSPointer();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->GetMaxCols(), 4);
    EXPECT_EQ(grid_test::cellData(grid->m_hWnd, 4, SS_HEADER), "Length");

    EXPECT_EQ(bill.feed(output), Acad::eOk);
    // After the feed the picture window must be closed and its temporary picture files deleted.
    EXPECT_EQ(qnd::bmpDialogSizeCode(), 25);
    EXPECT_FALSE(qnd::bmpDialogOpen());
    EXPECT_EQ(leftPartPictures(), 0);

    const HWND g = grid->m_hWnd;
    // B1 and B2 take rows 1 and 2, the picture of B2 takes row 3, and B3 moves down to row 4.
    ASSERT_EQ(grid->GetMaxRows(), 4) << "three lines and one picture row";
    EXPECT_EQ(cellValue(g, 2, 1), "HEA 200");
    EXPECT_EQ(cellValue(g, 2, 2), "IPE 300");
    EXPECT_EQ(cellValue(g, 1, 4), "B3");
    EXPECT_EQ(cellType(g, 3, 1), SS_TYPE_NUMBER);
    // The column was declared kBillNumber, which shows 30.26 with one decimal.
    EXPECT_EQ(cellValue(g, 4, 2), "30.3");
    EXPECT_EQ(cellType(g, 1, 3), SS_TYPE_PICTURE) << "the picture row's mark";
    EXPECT_EQ(cellType(g, 2, 3), SS_TYPE_PICTURE) << "the part's picture";
    SS_COORD anchorColumn = 0, anchorRow = 0, columns = 0, rows = 0;
    // Column 3 has no cell of its own in the picture row: it lies in the span that begins at
    // column 2 and holds the picture.
    EXPECT_TRUE(SSGetCellSpan(g, 3, 3, &anchorColumn, &anchorRow, &columns, &rows));
    EXPECT_EQ(anchorColumn, 2);
    int height = 0;
    SSGetRowHeightInPixels(g, 3, &height);
    // The row takes the height of the 30 by 20 bitmap.
    EXPECT_EQ(height, 20);
    // The output was given this transaction, so it stays open until the feed is done.
    database.transactionManager()->endTransaction();

    // The file holds the sheet, its variables and the header picture beside it.
    EXPECT_EQ(root.read("bills/head.bmp"), root.read("inst/pics/head.bmp"));
    grid_test::ParentWindow parent;
    TSpread loaded;
    ASSERT_TRUE(loaded.Create(0x50000000, CRect(0, 0, 300, 200), &parent.wnd, 1));
    // Loading into a second grid shows what really went into the file and not just what the first
    // window holds.
    ASSERT_TRUE(loaded.LoadFromFile(billFile.c_str()));
    EXPECT_EQ(cellType(loaded.m_hWnd, 2, 3), SS_TYPE_PICTURE);
    SheetSettings settings;
    ASSERT_TRUE(settings.readFromGrid(&loaded));
    // Date, Title and BillFilename are added by the output itself and come before the variable
    // passed to init, Client.
    EXPECT_EQ(settings.varNames, (std::vector<CString>{"Date", "Title", "BillFilename", "Client"}));
    EXPECT_EQ(settings.varValues,
              (std::vector<CString>{"05 March, 2026 (14:07)", "Order 7", billFile.str(), "Smith"}));
    // The path in the settings file was "pics\head.bmp". The bill stores the name of the copy
    // beside it, so the two files can be moved together.
    EXPECT_EQ(settings.headerFile, "\\head.bmp");
    EXPECT_EQ(settings.defaultTextHeight, 14);
}

TEST_F(BillOutputTest, RowsComeInBlocksOfAHundredAndAFailedSaveIsReported) {
    TempFolder root("");
    TsSSBillOutput output;
    // The folder "missing" is not created. Init does not mind, since the file is first needed when
    // the feed ends.
    ASSERT_EQ(output.init(root.module("missing\\bill.sss").str(), strings({"A", "B"}),
                          AcArray<int>(), AcArray<int>(), "None", Qnd_StringArray(),
                          Qnd_StringArray()),
              Acad::eOk);
    Qnd_Spread* grid = output.getSSPointer();
    EXPECT_EQ(output.onStartFeed(), Acad::eOk);
    EXPECT_FALSE(qnd::bmpDialogOpen()) << "no picture window without a bill";
    std::vector<int> counts;
    for (int row = 1; row <= 250; ++row) {
        EXPECT_EQ(output.onAddRow(strings({"x", std::to_string(row).c_str()})), Acad::eOk);
        if (row == 11 || row == 12 || row == 112 || row == 113 || row == 213 || row == 214)
            counts.push_back(grid->GetMaxRows());
    }
    // The grid grows when a row no longer fits, to that row plus 100 spare ones: row 12 makes 112,
    // row 113 makes 213 and row 214 makes 314. Rows in between change nothing.
    EXPECT_EQ(counts, (std::vector<int>{11, 112, 112, 213, 213, 314}));
    EXPECT_EQ(grid_test::cellValue(grid->m_hWnd, 2, 250), "250");
    // This is row 251, with three cells under two headings.
    output.onAddRow(strings({"a", "b", "c"}));
    EXPECT_EQ(grid->GetMaxCols(), 3) << "a longer line widens the sheet";

    EXPECT_EQ(output.onEndFeed(), Acad::eInvalidInput) << "the bill could not be saved";
    // The spare rows are cut off even though the save failed: 314 rows shrink to the 251 written.
    EXPECT_EQ(grid->GetMaxRows(), 251);
}

TEST_F(BillOutputTest, SubTotalsColourOnlyTheColumnsWithATotal) {
    TempFolder root("");
    TsSSBillOutput output;
    ASSERT_EQ(output.init(root.module("bill.sss").str(), strings({"A", "B", "C", "D"}),
                          AcArray<int>(), AcArray<int>(), "None", Qnd_StringArray(),
                          Qnd_StringArray()),
              Acad::eOk);
    output.onAddRow(strings({"1", "2", "3", "4"}));
    // Empty strings mark columns without a total, here 1 and 3.
    EXPECT_EQ(output.onAddSubTotals(strings({"", "Sum", "", "12"}), Qnd_StringArray(), false, 0),
              Acad::eOk);
    const HWND g = output.getSSPointer()->m_hWnd;
    // Zero only means "not the total's colour". The loop compares two yes-or-no answers, so the
    // grid's usual background need not be known.
    const COLORREF expected[] = {0, 0xFFD1A4, 0, 0xFFD1A4};
    for (int column = 1; column <= 4; ++column) {
        COLORREF back = 0, fore = 0, rowAbove = 0;
        SSGetColor(g, column, 2, &back, &fore);
        // Row 1 is the ordinary line above the totals, and the colour must not spill over to it.
        // The text colour is read merely because the call wants a place for it.
        SSGetColor(g, column, 1, &rowAbove, &fore);
        EXPECT_EQ(back == 0xFFD1A4, expected[column - 1] != 0) << column;
        EXPECT_NE(rowAbove, 0xFFD1A4u) << column;
    }
    EXPECT_EQ(output.onEndFeed(), Acad::eOk);
    EXPECT_TRUE(root.exists("bill.sss"));

    TsSSBillOutput copy(output);
    EXPECT_EQ(copy.getSSPointer(), nullptr) << "a copy has a window of its own, not yet made";
    // Without init there is no sheet to save, so ending the feed is an error.
    TsSSBillOutput none;
    EXPECT_EQ(none.onEndFeed(), Acad::eInvalidInput);
}

} // namespace
