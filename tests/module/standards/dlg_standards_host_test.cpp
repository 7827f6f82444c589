// The whole road of an evaluation: a parent standard for the end-plate macro, computing
// with a general variable, a local and a child standard, written back into the macro.
#include "standards/dlg_standards_host.h"

#include "evaluation_support.h"
#include "frame/ss_dlgs_mgr.h"
#include "frame/standards_launchers.h"
#include "res/dlg_standards_host_res.h"

#include <gtest/gtest.h>

namespace {

using namespace standards_test;

// H and Gap in, W and T out: Half = H / 2 + gen_Edge, then the child widens Half by twice
// Gap into W and gives T as Half / 10 brought to a multiple of 4. Extra is bound to
// nothing, so the macro cannot give it.
const SheetText kParent = {
    {"Input"},
    {"Double H", "Double Gap"},
    {"Double Extra"},
    {"Output"},
    {"Double W", "Double T"},
    {"Local"},
    {"Double Half"},
    {"Calc"},
    {"Half = h / 2 + gen_Edge"},
    {"W = CallChild(\"Widen.tss\", Half, Gap, W, T)"},
};
const SheetText kChild = {
    {"Input"},
    {"Double Base"},
    {"Double Add"},
    {"Output"},
    {"Double Width"},
    {"Double Thick"},
    {"Calc"},
    {"Width = Base + 2 * Add"},
    {"Thick = ROUNDTO(Base / 10, 4)"},
};
const char* const kMapping = "Mapping version 1.0\r\n"
                             "K=H\x83Plates\x95"
                             "Distance H\xBFGap\x83\x95GenVar gen_Gap\xBFW\x83Plates\x95"
                             "Distance W\xBFT\x83Plates\x95"
                             "Distance T\r\n";

class EvaluationRoad : public ::testing::Test {
protected:
    void SetUp() override {
        registerDlgStandardsHostResource(nullptr);
        gSSDlgsMgr.destroyAll();
        library.write("Plates/EndPlate.tss", sheetFile(kParent));
        library.write("Plates/EndPlate.map", kMapping);
        library.write("Childs/Widen.tss", sheetFile(kChild));
    }

    // The pool is left empty: hosts outliving the window layer at exit cannot be destroyed.
    void TearDown() override { gSSDlgsMgr.destroyAll(); }

    TsDlgStandardsData record() {
        TsDlgStandardsData data = plate.record();
        data.takeGeneralVariables(plate.macro()); // gen_Gap 5, gen_Edge 30
        return data;
    }

    LibraryFolder library;
    EndPlate plate;
};

TEST_F(EvaluationRoad, OutputsReachTheMacroAndBothHostsAreFreeAgain) {
    win::ScriptedUser user;
    TsDlgStandardsData data = record();
    ASSERT_TRUE(StartDlgStandardsSS(data));

    // Half = 200 / 2 + 30 = 130; W = 130 + 2 * 5; T = ROUNDTO(13, 4).
    for (const char* module : {"P1", "P2", "P3"})
        EXPECT_DOUBLE_EQ(plate.variable(module, "W"), 140) << module;
    EXPECT_DOUBLE_EQ(plate.variable("P2", "T"), 12);
    EXPECT_DOUBLE_EQ(plate.variable("P1", "H"), 200);

    std::string values;
    for (int i = 0; i < data.varCells.length(); ++i)
        values += data.varCells[i].name.str() + "=" + data.varCells[i].value.str() + " ";
    EXPECT_EQ(values, "H=200 Gap=5 Extra= W=140 T=12 Half=130 ");

    EXPECT_EQ(gSSDlgsMgr.dlgCount(), 2);
    EXPECT_EQ(gSSDlgsMgr.freeCount(), 2);
    EXPECT_TRUE(user.messageBoxes().empty());
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(EvaluationRoad, AVariableTheMacroCannotGiveIsNamedOnlyWithMessagesOn) {
    for (bool on : {true, false}) {
        StandardsMessages messages(on);
        win::ScriptedUser user;
        TsDlgStandardsData data = record();
        ASSERT_TRUE(StartDlgStandardsSS(data));
        const std::vector<std::string> texts = boxTexts(user);
        ASSERT_EQ(texts.size(), on ? 1u : 0u);
        if (on) {
            EXPECT_NE(texts[0].find("Input variable couldn't be retrieved : \nExtra\n"),
                      std::string::npos)
                << texts[0];
        }
        EXPECT_DOUBLE_EQ(plate.variable("P1", "W"), 140);
    }
}

// A pooled host keeps its sheet between evaluations; the bindings an earlier evaluation
// read must not reach a later one whose mapping cannot be found.
TEST_F(EvaluationRoad, AMappingNotFoundBindsNothingAfterAnEvaluationThatHadOne) {
    struct Case {
        const char* what;
        const char* key;
        const char* mapping; // the mapping file for the second evaluation
    } cases[] = {
        {"a key the file lacks", "Other", kMapping},
        {"a file without mapping lines", "K", "Mapping version 1.0\r\n"},
    };
    for (const Case& c : cases) {
        library.write("Plates/EndPlate.map", kMapping);
        win::ScriptedUser user;
        TsDlgStandardsData first = record();
        ASSERT_TRUE(StartDlgStandardsSS(first)) << c.what;
        ASSERT_DOUBLE_EQ(plate.variable("P1", "W"), 140) << c.what;

        library.write("Plates/EndPlate.map", c.mapping);
        TsDlgStandardsData second = record();
        second.mappingKey = c.key;
        ASSERT_TRUE(StartDlgStandardsSS(second)) << c.what;
        EXPECT_EQ(gSSDlgsMgr.dlgCount(), 2) << c.what << ": the same hosts again";
        for (const char* module : {"P1", "P2", "P3"})
            EXPECT_DOUBLE_EQ(plate.variable(module, "W"), 140) << c.what << " " << module;
        int index = -1;
        ASSERT_EQ(second.varCells.findVarCell("H", index), Acad::eOk);
        EXPECT_EQ(second.varCells[index].value.str(), "") << c.what << ": nothing read";
    }
}

TEST_F(EvaluationRoad, AFailedEvaluationLeavesRecordAndMacroAsTheyWere) {
    SheetText noCalc(kParent.begin(), kParent.begin() + 7);
    library.write("Plates/EndPlate.tss", sheetFile(noCalc));
    win::ScriptedUser user;
    TsDlgStandardsData data = record();
    data.varCells.append(TsVarCell());
    data.varCells[0].name = "Mine";
    EXPECT_FALSE(StartDlgStandardsSS(data));
    ASSERT_EQ(data.varCells.length(), 1);
    EXPECT_EQ(data.varCells[0].name, Qnd_String("Mine"));
    EXPECT_EQ(data.file, Qnd_String("Plates\\EndPlate"));
    EXPECT_DOUBLE_EQ(plate.variable("P1", "W"), 100);
    EXPECT_EQ(gSSDlgsMgr.freeCount(), gSSDlgsMgr.dlgCount());
}

} // namespace
