// The profile features dialog: which fields show, the alternative of the third field,
// what OK reads back, and the levels dialog opened from it on a drawing.
#include "project/dlg_prof_features.h"

#include "core/db_levels.h"
#include "core/drawing_file.h"
#include "project_test_support.h"
#include "res/dlg_levels_res.h"
#include "res/dlg_prof_features_res.h"
#include "res/dlg_text_input_res.h"

namespace {

using project_test::comboEntries;
using Texts = std::vector<std::string>;

// First is measured from Ground, so its real value is 0 + 3000 = 3000. The order matters too:
// Ground is index 0 and First is index 1 in the combos.
const char* const kDrawing = R"({"drawing": 1, "objects": [
  {"id": 1, "class": "levels", "levels": [
    {"name": "Ground", "reference": "", "value": 0, "realValue": 0},
    {"name": "First", "reference": "Ground", "value": 3000, "realValue": 3000}]}]})";

class DlgProfFeaturesTest : public project_test::ModuleTest {
protected:
    project_test::Drawing drawing{kDrawing};
    DlgProfFeaturesData data;
    void SetUp() override {
        ModuleTest::SetUp();
        data.transaction = drawing.transaction();
        data.title = "Column";
        data.label1 = "Base";
        data.value1 = "first"; // found ignoring case
        data.label2 = "Length";
        data.value2 = "3000";
        data.label3 = "Top";
        data.altLabel3 = "Top level";
        data.value3 = "2500";
        data.altValue3 = "Ground";
        data.label4 = "Mark";
        data.value4 = "C1";
        data.checkText = "By level";
        // Takes no argument, so it depends on the transaction already being set in data; keep it
        // after that assignment.
        data.getAllLevels();
    }
};

TEST_F(DlgProfFeaturesTest, AllLabelsEmptyHideTheFieldsAndKeepTheValues) {
    // The third field has two labels, one for each state of the check box, so both must be blank
    // for it to disappear.
    data.label1 = data.label2 = data.label3 = data.altLabel3 = data.label4 = "";
    data.checkText = "";
    user.onModal(IDD_DLG_PROF_FEATURES, [](win::ModalDriver& d) {
        for (int id :
             {IDC_FEATURES_LABEL1, IDC_FEATURES_LABEL2, IDC_FEATURES_VALUE2, IDC_FEATURES_LABEL3,
              IDC_FEATURES_VALUE3, IDC_FEATURES_LABEL4, IDC_FEATURES_VALUE4, IDC_FEATURES_CHECK,
              IDC_FEATURES_LEVEL3, IDC_FEATURES_LEVELS3})
            EXPECT_FALSE(d.visible(id)) << id;
        // The first level combo is given another choice although its label is blank. value1 must
        // still come back as "first", which shows that a field without a label is not read back on
        // OK.
        d.select(IDC_FEATURES_LEVEL1, "Ground");
        d.click(IDOK);
    });
    // The dialog writes its results into data itself, so the expected values have to be copied
    // before it runs.
    const DlgProfFeaturesData before = data;
    ASSERT_TRUE(StartDlgProfFeatures(data));
    EXPECT_EQ(data.value1, before.value1);
    EXPECT_EQ(data.value2, before.value2);
    EXPECT_EQ(data.value3, before.value3);
    EXPECT_EQ(data.altValue3, before.altValue3);
    EXPECT_EQ(data.value4, before.value4);
}

TEST_F(DlgProfFeaturesTest, OpensOnTheAlternativeAndStoresWhatTheCheckBoxEndsOn) {
    // With the check box on, the third field opens on altLabel3 and altValue3, "Top level" and
    // "Ground", instead of "Top" and "2500".
    data.checkState = true;
    user.onModal(IDD_DLG_PROF_FEATURES, [](win::ModalDriver& d) {
        CString caption;
        d.dialog()->GetWindowText(caption);
        EXPECT_EQ(caption, "Column");
        EXPECT_EQ(comboEntries(d, IDC_FEATURES_LEVEL1), (Texts{"Ground", "First"}));
        // value1 is "first" in data, but the combo shows the spelling of the level it matched. OK
        // then stores "First", so the value changes although nobody touched the field.
        EXPECT_EQ(d.text(IDC_FEATURES_LEVEL1), "First");
        EXPECT_EQ(d.checked(IDC_FEATURES_CHECK), BST_CHECKED);
        EXPECT_EQ(d.text(IDC_FEATURES_LABEL3), "Top level");
        EXPECT_EQ(d.text(IDC_FEATURES_VALUE3), "Ground");
        // value3IsLevel was not set, so the third value is edited as text, and the level combo and
        // its button stay hidden.
        EXPECT_FALSE(d.visible(IDC_FEATURES_LEVEL3));
        EXPECT_FALSE(d.visible(IDC_FEATURES_LEVELS3));
        // Unchecking swaps label and text to the main pair. The 2600 typed next therefore goes to
        // value3, while altValue3 keeps "Ground".
        d.click(IDC_FEATURES_CHECK);
        EXPECT_EQ(d.text(IDC_FEATURES_LABEL3), "Top");
        EXPECT_EQ(d.text(IDC_FEATURES_VALUE3), "2500");
        d.type(IDC_FEATURES_VALUE3, "2600");
        d.type(IDC_FEATURES_VALUE4, "C2");
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgProfFeatures(data));
    EXPECT_FALSE(data.checkState);
    EXPECT_EQ(data.value3, "2600");
    EXPECT_EQ(data.altValue3, "Ground");
    EXPECT_EQ(data.value1, "First");
    EXPECT_EQ(data.value4, "C2");
}

TEST_F(DlgProfFeaturesTest, ALevelAsThirdValueIsStoredAsTheValueItShows) {
    // value3IsLevel wins over the check box: although checkState asks for the alternative, the
    // combo shows value3. OK has to store "Ground" in value3 and must not copy it into altValue3.
    data.value3IsLevel = true;
    data.value3 = "Ground";
    data.altValue3 = "";
    data.checkState = true;
    user.onModal(IDD_DLG_PROF_FEATURES, [](win::ModalDriver& d) {
        EXPECT_TRUE(d.visible(IDC_FEATURES_LEVEL3));
        EXPECT_FALSE(d.visible(IDC_FEATURES_VALUE3));
        EXPECT_EQ(d.text(IDC_FEATURES_LEVEL3), "Ground");
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgProfFeatures(data));
    EXPECT_EQ(data.value3, "Ground");
    EXPECT_EQ(data.altValue3, "") << "the alternative was never shown";
}

TEST_F(DlgProfFeaturesTest, LevelsAddedFromTheDialogReachTheDrawingAndTheCombosKeepTheirIndex) {
    data.value3IsLevel = true;
    data.value3 = "First";
    // Three dialogs nest here: the features dialog opens the levels dialog, whose Add asks for a
    // name in the text input. Each script is registered under its dialog's id before the outermost
    // one starts.
    user.onModal(IDD_DLG_TEXT_INPUT, [](win::ModalDriver& d) {
        d.type(IDC_TEXT_INPUT_VALUE, "Roof");
        d.click(IDOK);
    });
    user.onModal(IDD_DLG_LEVELS, [](win::ModalDriver& d) {
        d.click(IDC_LEVELS_DELETE); // Ground goes
        d.click(IDC_LEVELS_ADD);
        d.select(IDC_LEVELS_REFERENCE, "First");
        d.type(IDC_LEVELS_VALUE, "2800");
        d.click(IDOK);
    });
    user.onModal(IDD_DLG_PROF_FEATURES, [](win::ModalDriver& d) {
        EXPECT_EQ(d.text(IDC_FEATURES_LEVEL1), "First");
        d.click(IDC_FEATURES_LEVELS3);
        // The combos keep the position and not the name. First was index 1 of Ground, First; once
        // Ground is deleted and Roof is added, index 1 is Roof, so both combos change their level
        // and OK stores "Roof".
        EXPECT_EQ(comboEntries(d, IDC_FEATURES_LEVEL1), (Texts{"First", "Roof"}));
        EXPECT_EQ(d.text(IDC_FEATURES_LEVEL1), "Roof") << "index 1 kept";
        EXPECT_EQ(d.text(IDC_FEATURES_LEVEL3), "Roof");
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgProfFeatures(data));
    EXPECT_EQ(data.value1, "Roof");
    EXPECT_EQ(data.value3, "Roof");
    AcDbDatabase saved;
    Qnd_String error;
    ASSERT_TRUE(readDrawingText(drawing.save(), saved, error)) << error.str();
    // The second database needs a transaction of its own for reading. The levels are held in a
    // local vector, so they can still be checked after it ends.
    AcTransaction* tr = saved.transactionManager()->startTransaction();
    const std::vector<Qnd_Level> levels = readDrawingLevels(tr);
    saved.transactionManager()->endTransaction();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].name, "First");
    EXPECT_EQ(levels[1].name, "Roof");
    EXPECT_EQ(levels[1].reference, "First");
    // Roof lies 2800 above First, whose real value is still 3000 after its own reference, Ground,
    // was deleted: 3000 + 2800 = 5800.
    EXPECT_DOUBLE_EQ(levels[1].realValue, 5800.0);
}

TEST_F(DlgProfFeaturesTest, CancelGivesNothingBack) {
    user.onModal(IDD_DLG_PROF_FEATURES, [](win::ModalDriver& d) {
        // The typed "1" stays in the dialog's field; data is only written on OK, so value2 is
        // still "3000".
        d.type(IDC_FEATURES_VALUE2, "1");
        d.click(IDCANCEL);
    });
    EXPECT_FALSE(StartDlgProfFeatures(data));
    EXPECT_EQ(data.value2, "3000");
}

} // namespace
