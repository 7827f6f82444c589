// The levels dialog on a drawing with the levels Ground and First, driven as a person
// uses it: adding, refusing names, deleting and editing values.
#include "project/dlg_levels.h"

#include "core/db_levels.h"
#include "core/dial_string.h"
#include "core/drawing_file.h"
#include "project_test_support.h"
#include "res/dlg_levels_res.h"
#include "res/dlg_text_input_res.h"

namespace {

using project_test::comboEntries;
using Texts = std::vector<std::string>;

// A level's real value is its own value plus the real value of its reference: First is 12.3456 +
// 3.2 = 15.5456. Ground has no reference, so its two values are equal.
const char* const kDrawing = R"({"drawing": 1, "objects": [
  {"id": 1, "class": "levels", "levels": [
    {"name": "Ground", "reference": "", "value": 12.3456, "realValue": 12.3456},
    {"name": "First", "reference": "Ground", "value": 3.2, "realValue": 15.5456}]}]})";

// Queues one answer to the name question. Several calls answer successive questions in the same
// order.
void answerName(win::ScriptedUser& user, const char* name) {
    user.onModal(IDD_DLG_TEXT_INPUT, [name](win::ModalDriver& d) {
        d.type(IDC_TEXT_INPUT_VALUE, name);
        d.click(IDOK);
    });
}

class DlgLevelsTest : public project_test::ModuleTest {
protected:
    project_test::Drawing drawing{kDrawing};
    TsLevelsDlgData data;
    void SetUp() override {
        ModuleTest::SetUp();
        // The levels are read from the drawing into the record before each test, and the dialog
        // edits that record.
        data.initialize(drawing.transaction());
    }
};

TEST_F(DlgLevelsTest, ShowsTheFirstLevelWithThreeDecimals) {
    user.onModal(IDD_DLG_LEVELS, [](win::ModalDriver& d) {
        EXPECT_EQ(comboEntries(d, IDC_LEVELS_LIST), (Texts{"Ground", "First"}));
        EXPECT_EQ(d.text(IDC_LEVELS_LIST), "Ground");
        EXPECT_EQ(d.text(IDC_LEVELS_NAME), "Ground");
        EXPECT_EQ(d.text(IDC_LEVELS_VALUE), "12.346");
        EXPECT_EQ(d.text(IDC_LEVELS_REAL), "12.346");
        // A level cannot refer to itself, so the shown one is left out of its own reference list.
        EXPECT_EQ(comboEntries(d, IDC_LEVELS_REFERENCE), (Texts{"First"}));
        // The reference can be chosen for a level that was just added. For a level that came with
        // the drawing it is fixed.
        EXPECT_FALSE(d.enabled(IDC_LEVELS_REFERENCE));
        EXPECT_FALSE(d.enabled(IDC_LEVELS_NAME));
        EXPECT_FALSE(d.enabled(IDC_LEVELS_REAL));
        d.select(IDC_LEVELS_LIST, "First");
        EXPECT_EQ(d.text(IDC_LEVELS_REFERENCE), "Ground");
        EXPECT_EQ(d.text(IDC_LEVELS_REAL), "15.546");
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgLevels(data));
    // OK without an edit keeps the values exactly, not as shown.
    EXPECT_DOUBLE_EQ(data.levels[0].value, 12.3456);
    EXPECT_DOUBLE_EQ(data.levels[1].value, 3.2);
}

TEST_F(DlgLevelsTest, RefusesTakenNamesAndAddsANewLevelWithItsReference) {
    // One Add click uses up all three answers, because a refused name is asked for again. "wcs" is
    // taken although no level bears it, and "GROUND" matches Ground without regard to case.
    answerName(user, "wcs");
    answerName(user, "GROUND");
    answerName(user, "Roof");
    user.onModal(IDD_DLG_LEVELS, [](win::ModalDriver& d) {
        // Typed while Ground is shown. Add has to store it there before the controls switch to the
        // new level.
        d.type(IDC_LEVELS_VALUE, "1");
        d.click(IDC_LEVELS_ADD);
        EXPECT_EQ(comboEntries(d, IDC_LEVELS_LIST), (Texts{"Ground", "First", "Roof"}));
        EXPECT_EQ(d.text(IDC_LEVELS_LIST), "Roof");
        EXPECT_EQ(d.text(IDC_LEVELS_NAME), "Roof");
        EXPECT_TRUE(d.enabled(IDC_LEVELS_REFERENCE));
        EXPECT_EQ(comboEntries(d, IDC_LEVELS_REFERENCE), (Texts{"Ground", "First"}));
        d.select(IDC_LEVELS_REFERENCE, "First");
        d.type(IDC_LEVELS_VALUE, "2.5");
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgLevels(data));
    ASSERT_EQ(user.messageBoxes().size(), 2u);
    for (const win::MessageBoxCall& box : user.messageBoxes()) {
        EXPECT_EQ(box.text, std::string(dialString(857)) + ".\n" + dialString(858) + ".");
        EXPECT_EQ(box.caption, "Name in use");
        EXPECT_EQ(box.icon, (UINT)MB_ICONEXCLAMATION);
    }
    ASSERT_EQ(data.levels.size(), 3u);
    EXPECT_DOUBLE_EQ(data.levels[0].value, 1.0) << "stored before the name was asked";
    EXPECT_EQ(data.levels[2].reference, "First");
    EXPECT_DOUBLE_EQ(data.levels[2].value, 2.5);
    // Real values follow the chain of references: Ground 1.0, First 1.0 + 3.2 = 4.2, Roof 4.2 +
    // 2.5 = 6.7.
    ASSERT_TRUE(data.setRealLevels());
    EXPECT_DOUBLE_EQ(data.levels[2].realValue, 1.0 + 3.2 + 2.5);
}

// The repeated question has a limit of twenty tries, so a script or user that keeps giving a taken
// name cannot hold the dialog forever. Twenty messages and no pending script show that it stops
// exactly there.
TEST_F(DlgLevelsTest, TwentyRefusedNamesEndTheQuestionAndAddNothing) {
    for (int i = 0; i < 20; ++i)
        answerName(user, "First");
    user.onModal(IDD_DLG_LEVELS, [](win::ModalDriver& d) {
        d.click(IDC_LEVELS_ADD);
        EXPECT_EQ(comboEntries(d, IDC_LEVELS_LIST), (Texts{"Ground", "First"}));
        EXPECT_EQ(d.text(IDC_LEVELS_LIST), "Ground");
        // Ground stays shown after the failed Add. If its reference became editable as for a new
        // level, OK could give it a reference it never had.
        EXPECT_FALSE(d.enabled(IDC_LEVELS_REFERENCE)) << "no level was added";
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgLevels(data));
    EXPECT_EQ(user.messageBoxes().size(), 20u);
    EXPECT_EQ(user.pendingScripts(), 0u);
    EXPECT_EQ(data.levels.size(), 2u);
    EXPECT_EQ(data.levels[0].reference, "") << "the shown level took no reference";
}

// After the first level goes, First moves up to index 0, the place Ground had. Showing no level
// keeps Ground's leftover texts from being stored into it on the next click or on OK.
TEST_F(DlgLevelsTest, DeletingTheFirstLevelShowsNoneAndStoresNothingIntoTheNext) {
    user.onModal(IDD_DLG_LEVELS, [](win::ModalDriver& d) {
        d.click(IDC_LEVELS_DELETE);
        EXPECT_EQ(comboEntries(d, IDC_LEVELS_LIST), (Texts{"First"}));
        EXPECT_EQ(d.text(IDC_LEVELS_LIST), "");
        EXPECT_EQ(d.text(IDC_LEVELS_NAME), "");
        d.click(IDC_LEVELS_DELETE); // no level shown: nothing to delete
        EXPECT_EQ(comboEntries(d, IDC_LEVELS_LIST), (Texts{"First"}));
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgLevels(data));
    ASSERT_EQ(data.levels.size(), 1u);
    EXPECT_EQ(data.levels[0].name, "First");
    EXPECT_DOUBLE_EQ(data.levels[0].value, 3.2);
}

TEST_F(DlgLevelsTest, DeletingALaterLevelShowsTheOneBefore) {
    user.onModal(IDD_DLG_LEVELS, [](win::ModalDriver& d) {
        d.select(IDC_LEVELS_LIST, "First");
        d.type(IDC_LEVELS_VALUE, "abc");
        d.click(IDC_LEVELS_DELETE);
        // Deleting at index 1 selects index 0. The controls are filled from Ground again, so the
        // typed text that follows belongs to Ground.
        EXPECT_EQ(d.text(IDC_LEVELS_LIST), "Ground");
        EXPECT_EQ(d.text(IDC_LEVELS_NAME), "Ground");
        d.type(IDC_LEVELS_VALUE, "x");
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgLevels(data));
    ASSERT_EQ(data.levels.size(), 1u);
    EXPECT_DOUBLE_EQ(data.levels[0].value, 0.0) << "a text that is no number is 0";
}

// The typed 99 stays in the controls: the caller's record is left as it was and the start function
// returns false.
TEST_F(DlgLevelsTest, CancelGivesNothingBack) {
    user.onModal(IDD_DLG_LEVELS, [](win::ModalDriver& d) {
        d.type(IDC_LEVELS_VALUE, "99");
        d.click(IDCANCEL);
    });
    EXPECT_FALSE(StartDlgLevels(data));
    EXPECT_DOUBLE_EQ(data.levels[0].value, 12.3456);
}

TEST_F(DlgLevelsTest, AppliedLevelsReachTheDrawingFile) {
    data.levels[1].value = 4.0;
    // Besides computing the real values, this call puts the levels into the drawing. Without it
    // the saved text would still hold 3.2 for First.
    ASSERT_TRUE(data.setRealLevels());
    const std::string saved = drawing.save();
    // A second database filled from the saved text, so the check depends on what was written and
    // not on objects still in memory.
    AcDbDatabase again;
    Qnd_String error;
    ASSERT_TRUE(readDrawingText(saved, again, error)) << error.str();
    AcTransaction* tr = again.transactionManager()->startTransaction();
    // The levels are returned by value, so they stay usable after the transaction ends.
    const std::vector<Qnd_Level> levels = readDrawingLevels(tr);
    again.transactionManager()->endTransaction();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1].reference, "Ground");
    // First now gives 12.3456 + 4.0 = 16.3456, with Ground unchanged as its base.
    EXPECT_DOUBLE_EQ(levels[1].realValue, 12.3456 + 4.0);
}

} // namespace
