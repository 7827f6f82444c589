// Child standards called from the equations of a standard evaluated for the end-plate
// macro's group Plates (H 200 in, W 100 and T 10 out).
#include "standards/call_child.h"

#include "evaluation_support.h"
#include "frame/ss_dlgs_mgr.h"
#include "frame/standards_launchers.h"
#include "res/dlg_standards_host_res.h"
#include "standards/dlg_standards_host.h"
#include "standards/evaluation_timers.h"
#include "standards/mapping_file.h"
#include "standards/profiling_timers.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace standards_test;

SheetText parentWith(const std::string& equation) {
    return {{"Input"}, {"Double H"}, {"Output"}, {"Double W", "Double T"},
            {"Local"}, {"Double L"}, {"Calc"},   {equation}};
}

// Width = 2 Base, Thick = Base / 10.
const SheetText kChild = {
    {"Input"},        {"Double Base"}, {"Output"},           {"Double Width"},
    {"Double Thick"}, {"Calc"},        {"Width = Base * 2"}, {"Thick = Base / 10"}};

class ChildCalls : public ::testing::Test {
protected:
    void SetUp() override {
        registerDlgStandardsHostResource(nullptr);
        gSSDlgsMgr.destroyAll();
        library.write("Childs/C.tss", sheetFile(kChild));
    }
    void TearDown() override { gSSDlgsMgr.destroyAll(); }

    // Evaluates the standard "Plates\EndPlate" for the group with messages on; the
    // boxes shown.
    std::vector<std::string> evaluate(const SheetText& sheet) {
        library.write("Plates/EndPlate.tss", sheetFile(sheet));
        StandardsMessages messages(true);
        win::ScriptedUser user;
        plate.emplace(); // the drawing as the file has it
        TsDlgStandardsData data = plate->record("Plates");
        EXPECT_TRUE(StartDlgStandardsSS(data));
        EXPECT_TRUE(user.unexpected().empty());
        return boxTexts(user);
    }

    LibraryFolder library;
    std::optional<EndPlate> plate{std::in_place};
};

TEST_F(ChildCalls, ArgumentsGoByPositionAndOnlyOutputsComeBack) {
    struct Case {
        const char* equation;
        double w;
        double t;
        std::size_t boxes; // the last one names the failed equation
    } cases[] = {
        {"W = CallChild(\"C.tss\", H, W, T)", 400, 20, 0},
        {"W = callchild( C.tss , h, w, t)", 400, 20, 0},
        {"W = CallChild(\"C.tss\", H, W, T, L)", 100, 10, 1}, // too many arguments
        {"W = CallChild(\"C.tss\", H, L, T)", 100, 20, 0},    // a local is not written back
        {"W = CallChild(\"C.tss\", H, W)", 100, 10, 1},       // too few arguments
        {"W = CallChild(\"C.tss\")", 100, 10, 1},
        {"W = CallChild(\"C.tss\", H, Nope, T)", 100, 10, 1},
        {"W = CallChild(\"C.tss\", H, H, T)", 100, 10, 1}, // an input for an output
        {"W = CallChild(\"C\", H, W, T)", 100, 10, 1},     // the extension is not added
        {"W = CallChild(\"Missing.tss\", H, W, T)", 100, 10, 1},
        {"W = CallChild(\"C.tss\", H, W, T", 100, 10, 1},
        {"W = CallChild(\"EndPlate.tss\", H, W, T)", 100, 10, 2}, // itself
    };
    for (const Case& c : cases) {
        const std::vector<std::string> boxes = evaluate(parentWith(c.equation));
        EXPECT_DOUBLE_EQ(plate->variable("P1", "W"), c.w) << c.equation;
        EXPECT_DOUBLE_EQ(plate->variable("P2", "T"), c.t) << c.equation;
        ASSERT_EQ(boxes.size(), c.boxes) << c.equation;
        if (c.boxes) {
            EXPECT_EQ(boxes.back().rfind("The following equation failed:\n", 0), 0u)
                << boxes.back();
        }
        EXPECT_EQ(gSSDlgsMgr.freeCount(), gSSDlgsMgr.dlgCount()) << c.equation;
        EXPECT_LE(gSSDlgsMgr.dlgCount(), 2) << c.equation;
    }
}

// A child that declares no outputs would give nothing back while the call looked done.
TEST_F(ChildCalls, AChildLackingInputOrOutputFailsTheCallingEquation) {
    const SheetText children[] = {
        {{"Input"}, {"Double Base"}, {"Local"}, {"Double Width"}, {"Calc"}, {"Width = Base * 2"}},
        {{"Output"}, {"Double Width"}, {"Calc"}, {"Width = 7"}},
    };
    for (const SheetText& child : children) {
        library.write("Childs/Broken.tss", sheetFile(child));
        const std::vector<std::string> boxes =
            evaluate(parentWith("W = CallChild(\"Broken.tss\", H, W)"));
        ASSERT_EQ(boxes.size(), 1u) << child[0][0];
        EXPECT_EQ(boxes[0].rfind("The following equation failed:\nW = CallChild", 0), 0u)
            << boxes[0];
        EXPECT_DOUBLE_EQ(plate->variable("P1", "W"), 100) << child[0][0];
        EXPECT_EQ(gSSDlgsMgr.freeCount(), gSSDlgsMgr.dlgCount()) << child[0][0];
    }
}

TEST_F(ChildCalls, ACycleOfTwoStandardsStopsWithAClearMessage) {
    // EndPlate calls B, which calls EndPlate again.
    library.write("Childs/B.tss", sheetFile({{"Input"},
                                             {"Double X"},
                                             {"Output"},
                                             {"Double Y"},
                                             {"Calc"},
                                             {"Y = CallChild(\"Plates\\EndPlate.tss\", X, Y, Y)"},
                                             {"Y = X + 1"}}));
    const std::vector<std::string> boxes = evaluate(parentWith("W = CallChild(\"B.tss\", H, W)"));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("Plates\\EndPlate.tss is already being evaluated: standards must not "
                            "call each other in a cycle."),
              std::string::npos)
        << boxes[0];
    EXPECT_NE(boxes[0].find("Plates\\EndPlate.tss -> "), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("Childs\\B.tss -> "), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[1].rfind("The following equation failed:\nY = CallChild", 0), 0u) << boxes[1];
    // B's own second equation still ran.
    EXPECT_DOUBLE_EQ(plate->variable("P1", "W"), 201);
    EXPECT_EQ(gSSDlgsMgr.dlgCount(), 2);
    EXPECT_EQ(gSSDlgsMgr.freeCount(), 2);
}

TEST_F(ChildCalls, NestingEndsAtTheDepthLimit) {
    // D0 calls D1 calls D2 ... each adding 1 on the way back.
    const int last = kMaxChildDepth + 2;
    for (int i = 0; i <= last; ++i) {
        const std::string next = "D" + std::to_string(i + 1) + ".tss";
        library.write("Childs/D" + std::to_string(i) + ".tss",
                      sheetFile({{"Input"},
                                 {"Double X"},
                                 {"Output"},
                                 {"Double Y"},
                                 {"Calc"},
                                 {"Y = X"},
                                 {"Y = CallChild(\"" + next + "\", X, Y)"},
                                 {"Y = Y + 1"}}));
    }
    const std::vector<std::string> boxes = evaluate(parentWith("W = CallChild(\"D0.tss\", H, W)"));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("Child standards are nested deeper than 16 levels; the child "
                            "standard "),
              std::string::npos)
        << boxes[0];
    EXPECT_NE(boxes[0].find("D14.tss -> "), std::string::npos) << boxes[0];
    // The parent and D0 to D14 hold a host each; D14's call of D15 is refused.
    EXPECT_EQ(gSSDlgsMgr.dlgCount(), kMaxChildDepth);
    EXPECT_DOUBLE_EQ(plate->variable("P1", "W"), 200 + kMaxChildDepth - 1);
}

TEST_F(ChildCalls, ADuplicateNameInTheChildMovesNoOutputToAnotherArgument) {
    library.write("Childs/Dup.tss", sheetFile({{"Input"},
                                               {"Double Base"},
                                               {"Output"},
                                               {"Double Width"},
                                               {"Double width"},
                                               {"Double Thick"},
                                               {"Calc"},
                                               {"Width = Base * 2"},
                                               {"Thick = Base / 10"}}));
    const std::vector<std::string> boxes =
        evaluate(parentWith("W = CallChild(\"Dup.tss\", H, W, L, T)"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Duplicate variable names:\n\nwidth"), std::string::npos) << boxes[0];
    EXPECT_DOUBLE_EQ(plate->variable("P1", "W"), 400);
    EXPECT_DOUBLE_EQ(plate->variable("P2", "T"), 20);
}

TEST(FindChildFile, LooksBesideTheSheetThenInTheStandardsFolders) {
    LibraryFolder library;
    struct Case {
        const char* name;
        std::vector<std::string> folders; // where a file of the name lies
        const char* found;                // below the standards folder; "" the name itself
    } cases[] = {
        {"A.tss", {"Plates/", "", "Childs/"}, "Plates\\A.tss"},
        {"B.tss", {"", "Childs/"}, "B.tss"},
        {"C.tss", {"Childs/", "Data/"}, "Childs\\C.tss"},
        {"D.tss", {"Data/", "Parents/"}, "Data\\D.tss"},
        {"E.tss", {"Parents/"}, "Parents\\E.tss"},
    };
    TsStandardsSS sheet;
    sheet.file = getStandardsFolder() + "Plates\\EndPlate.tss";
    for (const Case& c : cases) {
        for (const std::string& folder : c.folders)
            library.write(folder + c.name, "x");
        EXPECT_EQ(findChildFile(sheet, c.name), getStandardsFolder() + c.found) << c.name;
    }
    EXPECT_EQ(findChildFile(sheet, "Nowhere.tss"), Qnd_String("Nowhere.tss"));
    EXPECT_EQ(findChildFile(sheet, "\\A.tss"), getStandardsFolder() + "Plates\\A.tss");
}

// A child that fails ends its steps' timers all the same, and its failure is the calling
// equation's: the next evaluation that fails (the macro launches do not reset the
// timers) is told by its own step, not by the child's.
TEST_F(ChildCalls, AFailedChildLeavesNoTimerRunningAndNoReasonBehind) {
    library.write("Childs/NoCalc.tss",
                  sheetFile({{"Input"}, {"Double Base"}, {"Output"}, {"Double Width"}}));
    resetEvaluationTimers();
    const std::vector<std::string> boxes =
        evaluate(parentWith("W = CallChild(\"NoCalc.tss\", H, W)"));
    EXPECT_EQ(boxes.size(), 1u); // the failed equation
    for (const Qnd_Timer* timer : evaluationTimers())
        EXPECT_FALSE(timer->isRunning()) << timer->name().str();
    EXPECT_EQ(gLoadFile.count(), 2);
    EXPECT_EQ(gCalcCells.count(), 2);
    EXPECT_EQ(failedEvaluationStep(), "");

    library.write("Plates/EndPlate.tss", sheetFile({{"Input"}, {"Double H"}, {"Calc"}}));
    TsDlgStandardsData data = plate->record("Plates");
    EXPECT_FALSE(StartDlgStandardsSS(data));
    EXPECT_EQ(failedEvaluationStep(), "the standard lacks an \"Input\" or \"Output\" section");
    for (const Qnd_Timer* timer : evaluationTimers())
        EXPECT_FALSE(timer->isRunning()) << timer->name().str();
}

} // namespace
