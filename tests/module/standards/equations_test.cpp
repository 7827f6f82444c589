// Equations of a standard computed for the end-plate macro's group Plates (H 200 in,
// W 100 and T 10 out, read by name): what a good equation gives, and what a failed one
// leaves.
#include "standards/equations.h"

#include "evaluation_support.h"
#include "frame/ss_dlgs_mgr.h"
#include "frame/standards_launchers.h"
#include "res/dlg_standards_host_res.h"
#include "standards/dlg_standards_host.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace standards_test;

SheetText sheetWith(const std::string& equation) {
    return {{"Input"}, {"Double H"}, {"Output"}, {"Double W", "Double T"}, {"Calc"}, {equation}};
}

class Equations : public ::testing::Test {
protected:
    void SetUp() override {
        registerDlgStandardsHostResource(nullptr);
        gSSDlgsMgr.destroyAll();
    }
    void TearDown() override { gSSDlgsMgr.destroyAll(); }

    // Evaluates the sheet for the group; the message boxes shown with messages on.
    std::vector<std::string> evaluate(const SheetText& sheet, bool succeeds = true) {
        library.write("Plates/EndPlate.tss", sheetFile(sheet));
        StandardsMessages messages(true);
        win::ScriptedUser user;
        plate.emplace(); // the drawing as the file has it
        TsDlgStandardsData data = plate->record("Plates");
        EXPECT_EQ(StartDlgStandardsSS(data), succeeds);
        return boxTexts(user);
    }

    LibraryFolder library;
    std::optional<EndPlate> plate{std::in_place};
};

TEST_F(Equations, GoodEquationsSetTheirVariable) {
    struct Case {
        const char* equation;
        double w;
    } cases[] = {
        {"W = H * 2", 400},
        {"w=2*h", 400},                      // names ignoring case, no blanks needed
        {"W = H + 1 = 1", 0},                // divided at the first "=": FALSE
        {"W = IF(H > 100, H - 50, 0)", 150}, // the grid's own functions
        {"W = ROUNDTO(H / 3, 5)", 65},       // and the custom ones
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(evaluate(sheetWith(c.equation)).empty()) << c.equation;
        EXPECT_DOUBLE_EQ(plate->variable("P3", "W"), c.w) << c.equation;
    }
}

TEST_F(Equations, TheEquationCellComputesWithTheDeclarationCellsAddress) {
    evaluate(sheetWith("W = H * 2"));
    auto* host = static_cast<DlgStandardsHost*>(gSSDlgsMgr.getDlg());
    ASSERT_NE(host, nullptr);
    char formula[64] = {};
    host->sheet.GetFormula(1, 6, formula);
    EXPECT_STREQ(formula, "A2*2");
    SSCELLTYPE type;
    ASSERT_TRUE(host->sheet.GetCellType(1, 6, &type));
    EXPECT_EQ(type.Type, 14 + 0) << "a number cell";
    char value[64] = {};
    host->sheet.GetValue(1, 4, value);
    EXPECT_STREQ(value, "400");
    gSSDlgsMgr.releaseDlg(host);
}

TEST_F(Equations, AFailedEquationIsNamedAndItsVariableKeepsTheMacroValue) {
    struct Case {
        const char* equation;
        const char* shown; // the equation as the message shows it
    } cases[] = {
        {"W = H / 0", "W = A2 / 0"}, // an error value
        {"W = GETCELL(\"missing.txt\", H)",
         "W = GETCELL(\"missing.txt\", A2)"},      // a failed function
        {"W = H +", "W = A2 +"},                   // refused by the grid
        {"W = UNKNOWNFN(H)", "W = UNKNOWNFN(A2)"}, // an unknown function
        {"Nope = H * 2", "Nope = H * 2"},          // no such variable
        {"just a note", "just a note"},            // no "="
        {"W = H2 + Wb", "W = H2 + Wb"},            // whole words only
        // A Double given a text that is no finite number would reach the macro as 0.
        {"W = \"12abc\"", "W = \"12abc\""},
        {"W = \"1e400\"", "W = \"1e400\""},
        {"W = \"nan\"", "W = \"nan\""},
        {"W = \"\"", "W = \"\""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> boxes = evaluate(sheetWith(c.equation));
        ASSERT_EQ(boxes.size(), 1u) << c.equation;
        EXPECT_EQ(boxes[0].rfind("The following equation failed:\n" + std::string(c.shown) +
                                     "\nSpreadsheet : ",
                                 0),
                  0u)
            << boxes[0];
        EXPECT_NE(boxes[0].find("EndPlate.tss (line: 6)\n"), std::string::npos) << boxes[0];
        // The value the macro gave for the group goes back as it was.
        EXPECT_DOUBLE_EQ(plate->variable("P1", "W"), 100) << c.equation;
        EXPECT_DOUBLE_EQ(plate->variable("P3", "W"), 100) << c.equation;
    }
}

TEST_F(Equations, LaterEquationsStillRunAndOnlyAMissingCalcFailsTheEvaluation) {
    SheetText sheet = sheetWith("W = H / 0");
    sheet.push_back({"T = H / 4"});
    EXPECT_EQ(evaluate(sheet).size(), 1u);
    EXPECT_DOUBLE_EQ(plate->variable("P2", "T"), 50);

    SheetText noCalc = sheetWith("");
    noCalc[4] = {"Notes"};
    EXPECT_TRUE(evaluate(noCalc, false).empty());
    EXPECT_DOUBLE_EQ(plate->variable("P2", "T"), 10);
}

// Listed whatever the message setting, and only for the evaluation that ran last.
TEST_F(Equations, TheFailedEquationsOfTheLastEvaluationAreListed) {
    SheetText sheet = sheetWith("W = H / 0");
    sheet.push_back({"T = H / 4"});
    library.write("Plates/EndPlate.tss", sheetFile(sheet));
    win::ScriptedUser user; // messages are off
    TsDlgStandardsData data = plate->record("Plates");
    ASSERT_TRUE(StartDlgStandardsSS(data));
    EXPECT_TRUE(user.messageBoxes().empty());
    ASSERT_EQ(failedEquations().length(), 1);
    const std::string failed = failedEquations()[0].str();
    EXPECT_EQ(failed.rfind("W = A2 / 0 (", 0), 0u) << failed;
    EXPECT_NE(failed.find("EndPlate.tss, line 6)"), std::string::npos) << failed;

    evaluate(sheetWith("W = H * 2"));
    EXPECT_EQ(failedEquations().length(), 0) << "each evaluation starts afresh";
}

TEST_F(Equations, DuplicateNamesAreAlwaysNamedAndTheFirstDeclarationCounts) {
    SheetText sheet = {{"Input"},  {"Double H", "Double h"},
                       {"Output"}, {"Double W", "Double W"},
                       {"Calc"},   {"W = H + 1"}};
    library.write("Plates/EndPlate.tss", sheetFile(sheet));
    win::ScriptedUser user; // messages are off
    TsDlgStandardsData data = plate->record("Plates");
    ASSERT_TRUE(StartDlgStandardsSS(data));
    ASSERT_EQ(user.messageBoxes().size(), 1u);
    const win::MessageBoxCall& box = user.messageBoxes()[0];
    EXPECT_EQ(box.caption, "Variable names must be unique");
    EXPECT_EQ(box.icon, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_NE(box.text.find("EndPlate.tss.\nThe duplicates will be ignored. Please correct this "
                            "file.\nDuplicate variable names:\n\nh\nW"),
              std::string::npos)
        << box.text;
    EXPECT_DOUBLE_EQ(plate->variable("P3", "W"), 201);
    EXPECT_EQ(data.varCells.length(), 2);
}

TEST_F(Equations, AStringMayComputeTheEmptyTextWhileAFunctionWithoutValueStillFails) {
    struct Case {
        const char* equation;
        const char* value; // S as the evaluation hands it back
        bool fails;
    } cases[] = {
        {"S = \"\"", "", false},         // the empty text is a value
        {"S = \"#N/A\"", "#N/A", false}, // a text that looks like an error is one too
        {"S = H & \"\"", "200", false},  // the grid's own text
        {"S = GETCELL(\"missing.txt\", H)", "before", true}, // no value: read back as ""
        {"S = H / 0", "before", true},
    };
    for (const Case& c : cases) {
        library.write("Plates/EndPlate.tss", sheetFile({{"Input"},
                                                        {"Double H"},
                                                        {"Output"},
                                                        {"String S"},
                                                        {"Calc"},
                                                        {"S = \"before\""},
                                                        {c.equation}}));
        StandardsMessages messages(true);
        win::ScriptedUser user;
        TsDlgStandardsData data = plate->record("Plates");
        ASSERT_TRUE(StartDlgStandardsSS(data)) << c.equation;
        int index = -1;
        ASSERT_EQ(data.varCells.findVarCell("S", index), Acad::eOk);
        EXPECT_EQ(data.varCells[index].value.str(), c.value) << c.equation;
        // The group has no S to give, which is named too; only equations count here.
        int failed = 0;
        for (const std::string& text : boxTexts(user))
            failed += text.rfind("The following equation failed:\n", 0) == 0;
        EXPECT_EQ(failed, c.fails ? 1 : 0) << c.equation;
    }
}

} // namespace
