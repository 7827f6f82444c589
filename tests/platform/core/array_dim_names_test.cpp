// The dimension names that the array dialog offers for a tab: the macros' general
// variables and the shown variables of the tab's module group, as far as every macro
// has them.
#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/drawing_file.h"
#include "core/macro_array_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives the JSON of one module variable. A false shown flag makes a variable that the module has
// but the dialog must not offer.
std::string variable(const char* name, bool shown = true) {
    return std::string(R"({"name": ")") + name + R"(", "value": 1, "shown": )" +
           (shown ? "true" : "false") +
           R"(, "editable": true, "flexFixGroup": "", "flexFixState": 0})";
}

// Gives the JSON of one macro with two modules, one in group J and one in group K. The variables
// arrive as ready JSON lists, joined by commas where there are several.
std::string macro(int id, const char* generals, const std::string& jVariables,
                  const std::string& kVariables) {
    return "{\"id\": " + std::to_string(id) +
           R"(, "class": "macro", "name": "M", "baseProfiles": [], "generalVariables": [)" +
           generals + R"(], "modules": [
        {"kind": "plain", "name": "J1", "group": "J", "variables": [)" +
           jVariables + R"(], "cuts": []},
        {"kind": "plain", "name": "K1", "group": "K", "variables": [)" +
           kVariables + R"(], "cuts": []}]})";
}

class ArrayDimNamesTest : public ::testing::Test {
protected:
    // Macro 2 spells its names in other case than macro 1 and lacks gen_B and length, so that the
    // tests can tell shared names from those of one macro.
    void SetUp() override {
        const std::string text =
            R"({"drawing": 1, "objects": [)" +
            macro(1, R"({"name": "gen_A", "value": 1}, {"name": "gen_B", "value": 2})",
                  variable("W") + ", " + variable("length") + ", " + variable("Hidden", false),
                  variable("Z")) +
            ", " + macro(2, R"({"name": "gen_a", "value": 1})", variable("w"), variable("Z")) +
            "]}";
        Qnd_String error;
        ASSERT_TRUE(readDrawingText(text, db, error)) << error.c_str();
        acdbHostApplicationServices()->setWorkingDatabase(&db);
    }
    // The fixture's database dies with it, so the services must let go of the pointer first.
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // Macro numbers are the ids written in the drawing text, which is why they can be turned
    // straight into object ids.
    std::vector<std::string> names(std::vector<int> macros, const char* tab, int type = 2) {
        AcArray<AcDbObjectId> ids;
        for (int id : macros)
            ids.append(AcDbObjectId().setFromOldId(id));
        Qnd_StringArray found;
        EXPECT_TRUE(DynArrayData::getValidDimNames(ids, tab, type, false, true, false, found));
        std::vector<std::string> out;
        for (int i = 0; i < found.length(); ++i)
            out.push_back(found[i].str());
        return out;
    }

    AcDbDatabase db;
};

TEST_F(ArrayDimNamesTest, TheTabsGroupGivesItsShownVariablesBesideTheGeneralOnes) {
    using Names = std::vector<std::string>;
    // Hidden is left out as not shown, and length comes before W because the order ignores case.
    EXPECT_EQ(names({1}, "J"), (Names{"gen_A", "gen_B", "length", "W"}));
    EXPECT_EQ(names({1}, "k"), (Names{"gen_A", "gen_B", "Z"})) << "the group ignoring case";
    EXPECT_EQ(names({1}, "Other"), (Names{"gen_A", "gen_B"})) << "no group of that name";
    // gen_a matches gen_A and w matches W; the result keeps the first macro's spelling, while
    // gen_B and length drop out because macro 2 has neither.
    EXPECT_EQ(names({1, 2}, "J"), (Names{"gen_A", "W"})) << "what every macro has";
    EXPECT_EQ(names({1, 2}, "K", 1), (Names{"gen_A", "Z"}));
}

} // namespace
