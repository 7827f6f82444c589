// The grid lines dialog: counts read as leading digits, the other texts as typed.
#include "project/dlg_grid.h"

#include "project_test_support.h"
#include "res/dlg_grid_res.h"

namespace {

class DlgGridTest : public project_test::ModuleTest {};

TEST_F(DlgGridTest, ShowsTheRecordAndReadsCountsAsLeadingDigits) {
    // Digits are read up to the first other character, so "12a" gives 12. A text without leading
    // digits, even an empty one, gives 0 and is not refused.
    const struct {
        const char* typed;
        int count;
    } cases[] = {{"12a", 12}, {"x", 0}, {"7", 7}, {"", 0}};
    for (const auto& c : cases) {
        // A new record for each case, because OK writes into it and the checks below expect the
        // default counts 4 and 3 on opening.
        TsGridDlgData data;
        user.onModal(IDD_DLG_GRID, [&c](win::ModalDriver& d) {
            EXPECT_EQ(d.text(IDC_GRID_X_COUNT), "4");
            EXPECT_EQ(d.text(IDC_GRID_Y_COUNT), "3");
            EXPECT_EQ(d.text(IDC_GRID_X_SPACING), "5000");
            EXPECT_EQ(d.text(IDC_GRID_Y_LABEL), "1");
            EXPECT_EQ(d.checked(IDC_GRID_OPTION), BST_UNCHECKED);
            d.type(IDC_GRID_X_COUNT, c.typed);
            // The trailing space must come back too: spacings and labels are handed over without
            // trimming or parsing.
            d.type(IDC_GRID_Y_SPACING, "2*3000 ");
            d.type(IDC_GRID_X_LABEL, "");
            d.click(IDC_GRID_OPTION);
            d.click(IDOK);
        });
        ASSERT_TRUE(StartDlgGrid(data)) << c.typed;
        EXPECT_EQ(data.xCount, c.count) << c.typed;
        EXPECT_EQ(data.yCount, 3);
        EXPECT_EQ(data.ySpacing, "2*3000 ");
        EXPECT_EQ(data.xFirstLabel, "");
        EXPECT_TRUE(data.option1380);
    }
}

TEST_F(DlgGridTest, CancelGivesNothingBack) {
    TsGridDlgData data;
    // Set against its default, so the ticked box proves that the dialog shows the record passed
    // in.
    data.option1380 = true;
    user.onModal(IDD_DLG_GRID, [](win::ModalDriver& d) {
        EXPECT_EQ(d.checked(IDC_GRID_OPTION), BST_CHECKED);
        d.type(IDC_GRID_X_COUNT, "9");
        d.click(IDCANCEL);
    });
    EXPECT_FALSE(StartDlgGrid(data));
    EXPECT_EQ(data.xCount, 4);
}

} // namespace
