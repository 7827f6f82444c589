// MacroData::loadFromStandards with an evaluation of the test's own in place of the
// module's.
#include "core/macro_standards_evaluator.h"

#include "acad/command_line.h"
#include "core/dial_string.h"
#include "core/document_settings.h"
#include "core/macro_filters.h"
#include "core/merged_macro_data.h"
#include "two_macro_drawing_support.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One entry per evaluation, in order. Its size before a call is that call's number, so a test that
// sets gFailAt has to start from an empty list.
std::vector<std::string> gCalls;
int gFailAt = -1; // the call that fails, counted from 0

// Sets W of the standard's module group to H / 2 and the bolt diameter of its own
// macro data to "24".
bool fakeEvaluation(Qnd_DbMacro* dbMacro, const Qnd_String& standard, const Qnd_String& key,
                    MacroData& data, AcTransaction* transaction) {
    const int call = static_cast<int>(gCalls.size());
    gCalls.push_back(dbMacro->macro()->name.str() + " " + standard.str() + " " + key.str());
    // A failing call has been recorded already but has changed nothing, so what the test must see
    // undone is the work of the calls before it.
    if (call == gFailAt || !transaction)
        return false;
    Qnd_Module* plate = dbMacro->macroWrite()->findModuleWrite("P1");
    // H is 350 in macro 10 and 400 in macro 11, so W becomes 175 and 200.
    plate->findVariable("W")->value = plate->findVariable("H")->value / 2;
    int bolts = 0;
    // Written into the macro data and not into the drawing, to show that loadFromStandards carries
    // such changes over.
    if (data.findTab("B1", bolts))
        data.tabs[bolts].boltData.diameter = "24";
    return true;
}

class LoadFromStandards : public qnd_test::TwoMacroDrawing {
protected:
    void SetUp() override {
        TwoMacroDrawing::SetUp();
        // The two globals outlive a test, so each one starts with no calls and no failure planned.
        gCalls.clear();
        gFailAt = -1;
        setMacroStandardsEvaluator(&fakeEvaluation);
    }
    void TearDown() override {
        // The evaluator and the messages setting are shared by the whole process. They are put
        // back here because TearDown also runs after a failed ASSERT.
        setMacroStandardsEvaluator(nullptr);
        Qnd_DocSettings::current().setStandardsMessages(false);
        TwoMacroDrawing::TearDown();
    }
};

TEST_F(LoadFromStandards, EveryMacroGetsItsStandardAndTheTabsAreReadAgain) {
    MacroData data;
    ASSERT_TRUE(editMacros(data, ids({10, 11})));
    win::ScriptedUser user;
    ASSERT_TRUE(data.loadFromStandards());
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"EndPlate PlateWidth Plate", "EndPlate PlateWidth Plate"}));
    EXPECT_EQ(variable(10, "P1", "W"), 175);
    EXPECT_EQ(variable(11, "P1", "W"), 200);
    ASSERT_EQ(data.tabs.length(), 2);
    // The tabs show both macros merged: where W differs, the cell holds the text for mixed values
    // instead of a number.
    EXPECT_EQ(data.tabs[0].cells[0].value.str(), std::string(dialString(695))) << "175 and 200";
    EXPECT_EQ(data.tabs[1].boltData.diameter.str(), "24")
        << "what the standard put into the macro data went into the drawing";
    EXPECT_TRUE(user.messageBoxes().empty());
}

TEST_F(LoadFromStandards, TheChosenMacroAloneIsLoadedAndShown) {
    MacroData data;
    ASSERT_TRUE(editMacros(data, ids({10, 11})));
    // Index 0 chooses macro 10. UpdateAllFilterModified has to follow, as it brings the data in
    // line with the new index.
    data.secondFilterIndex = 0;
    ASSERT_TRUE(UpdateAllFilterModified(data, false));
    win::ScriptedUser user;
    ASSERT_TRUE(data.loadFromStandards());
    EXPECT_EQ(gCalls.size(), 1u);
    EXPECT_EQ(data.tabs[0].cells[0].value.str(), "175");
    // Macro 11 keeps its 220; an evaluation would have made it 200.
    EXPECT_EQ(variable(11, "P1", "W"), 220);
}

TEST_F(LoadFromStandards, AFailureOfAnyMacroKeepsTheDrawingAndTheData) {
    // The command line gets the message in both rounds, the message box appears just in the round
    // with messages switched on.
    for (bool messages : {false, true}) {
        SCOPED_TRACE(messages);
        Qnd_DocSettings::current().setStandardsMessages(messages);
        acad::clearCommandLine();
        gCalls.clear();
        // Call 1 is the second macro's. By then W of macro 10 has been set to 175, so finding 200
        // afterwards proves the undo.
        gFailAt = 1;
        MacroData data;
        ASSERT_TRUE(editMacros(data, ids({10, 11})));
        const MacroData before = data;
        win::ScriptedUser user;
        EXPECT_FALSE(data.loadFromStandards());
        EXPECT_EQ(variable(10, "P1", "W"), 200) << "the first macro's evaluation is undone";
        EXPECT_TRUE(data == before);
        const std::string told = std::string(dialString(1806)) + " EndPlate: PlateWidth.";
        EXPECT_EQ(acad::commandLine(), "*Error* " + told + "\n");
        ASSERT_EQ(user.messageBoxes().size(), messages ? 1u : 0u);
        if (messages) {
            EXPECT_EQ(user.messageBoxes()[0].text, told);
        }
    }
}

TEST_F(LoadFromStandards, MacrosThatNameNoStandardAreTold) {
    MacroData data;
    // Macro 12 names no standard, so the call stops before any evaluation and tells the user in a
    // message box.
    ASSERT_TRUE(editMacros(data, ids({12})));
    win::ScriptedUser user;
    EXPECT_FALSE(data.loadFromStandards());
    EXPECT_TRUE(gCalls.empty());
    ASSERT_EQ(user.messageBoxes().size(), 1u);
    EXPECT_EQ(user.messageBoxes()[0].text, dialString(1803));
}

TEST_F(LoadFromStandards, NothingLoadsWithoutTheModulesEvaluation) {
    // Takes out the evaluation that SetUp put in.
    setMacroStandardsEvaluator(nullptr);
    MacroData data;
    ASSERT_TRUE(editMacros(data, ids({10})));
    EXPECT_FALSE(data.loadFromStandards());
    EXPECT_EQ(acad::commandLine(), "*Error* No evaluation of standards is available.\n");
    EXPECT_EQ(variable(10, "P1", "W"), 200);
}

} // namespace
