// The macro selection's filter and preview pictures on small macro drawings.
#include "core/macro_props_filter.h"

#include "acad/command_line.h"
#include "core/macro_module.h"
#include "core/preview_bmps.h"
#include "temp_folder_support.h"
#include "win/gdi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A drawing with one macro whose modules are given as (kind, name, variables).
struct ModuleShape {
    const char* kind;
    const char* name;
    std::vector<const char*> variables;
};

// Object 1, the row pattern, is written into each drawing, also when no bolt module uses it,
// because a bolt module refers to it with "patterns": [1]. The macro itself is object 2. Names are
// pasted in unescaped, so a quote or a backslash in them would break the JSON text.
std::string macroDrawing(const char* macro, const std::vector<ModuleShape>& modules) {
    std::string json = R"({"drawing": 1, "objects": [{"id": 1, "class": "pattern", "name": "Row",
        "secondDirection": false, "nrBolts1": 2, "nrBolts2": 1, "reverseStart1": false,
        "reverseStart2": false}, {"id": 2, "class": "macro", "name": ")";
    json += macro;
    json += R"(", "baseProfiles": [], "generalVariables": [], "modules": [)";
    for (std::size_t m = 0; m < modules.size(); ++m) {
        const ModuleShape& module = modules[m];
        json += m ? ", " : "";
        json += std::string(R"({"kind": ")") + module.kind + R"(", "name": ")" + module.name +
                R"(", "group": "", "variables": [)";
        // An empty variable list runs no round and leaves "variables": [], which is how the Beam
        // module gets no properties.
        for (std::size_t v = 0; v < module.variables.size(); ++v)
            json += std::string(v ? ", " : "") + R"({"name": ")" + module.variables[v] +
                    R"(", "value": 1, "shown": true, "editable": true, "flexFixGroup": "",
                    "flexFixState": 0})";
        json += R"(], "cuts": [])";
        // The extra fields depend on the kind: a bolt module names its pattern, diameter and hole
        // tolerance, a profile module its placements. A plain module ends after its cuts.
        if (std::string(module.kind) == "bolt")
            json += R"(, "patterns": [1], "diameter": "20", "holeTolerance": "2")";
        if (std::string(module.kind) == "profile")
            json += R"(, "placements": [])";
        json += "}";
    }
    json += "]}]}";
    return json;
}

// A std::vector lets EXPECT_EQ compare a whole list, order included, with a Names literal and
// print both on failure.
std::vector<std::string> texts(const Qnd_StringArray& array) {
    std::vector<std::string> out;
    for (int i = 0; i < array.length(); ++i)
        out.push_back(array[i].str());
    return out;
}

class MacroPropsFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The two plate drawings overlap on purpose: module "Plate" and "plate", variable "W" and
        // "w" differ in case alone, while H is found in Plate1 and T and the bolts in Plate2.
        folder.write("Plate1.dwg", macroDrawing("Plate1", {{"plain", "Plate", {"W", "H"}}}));
        folder.write("Plate2.dwg", macroDrawing("Plate2", {{"plain", "plate", {"w", "T"}},
                                                           {"bolt", "Bolts", {"D"}}}));
        folder.write("Beam1.dwg", macroDrawing("Beam1", {{"profile", "Beam", {}}}));
        folder.write("Broken.dwg", "this is no drawing");
        // The unreadable drawing stands second, so the tests notice if skipping it shifts the
        // places of the drawings behind it.
        for (const char* name : {"Plate1.dwg", "Broken.dwg", "Plate2.dwg", "Beam1.dwg"})
            files.append(folder.module(name).c_str());
        // The tests search the command line for messages, so text left by an earlier test must not
        // be there.
        acad::clearCommandLine();
    }

    // Gives the bare file names in the filter's order, because the folder part differs from run to
    // run. Without a backslash find_last_of returns npos, npos + 1 wraps to 0 and the whole text
    // is kept.
    std::vector<std::string> filtered() const {
        Qnd_StringArray out;
        filter.getFilteredMacros(out);
        std::vector<std::string> names;
        for (int i = 0; i < out.length(); ++i) {
            const std::string path = out[i].str();
            names.push_back(path.substr(path.find_last_of('\\') + 1));
        }
        return names;
    }

    qnd_test::TempFolder folder;
    Qnd_StringArray files;
    Qnd_MacroPropsFilter filter;
};

using Names = std::vector<std::string>;

TEST_F(MacroPropsFilterTest, AnUnreadableDrawingIsLeftOutWithALineAndAFalseFlagLeavesOneOut) {
    AcArray<bool> flags;
    flags.append(true);
    flags.append(true);
    flags.append(true);
    // The flags go by place in the list handed in, unreadable drawings included: place 3 is
    // Beam1.dwg. With Broken.dwg dropped before counting, this flag would hit nothing and three
    // drawings would remain instead of two.
    flags.append(false);
    ASSERT_TRUE(filter.initialize(files, flags, 40, 30));
    EXPECT_EQ(filter.pictureWidth, 40);
    EXPECT_EQ(filter.pictureHeight, 30);
    EXPECT_NE(acad::commandLine().find("Broken.dwg"), std::string::npos) << acad::commandLine();
    Qnd_StringArray all;
    filter.getAllDwgFiles(all);
    ASSERT_EQ(all.length(), 2);
    EXPECT_EQ(filtered(), (Names{"Plate1.dwg", "Plate2.dwg"}));

    Qnd_StringArray none;
    EXPECT_FALSE(filter.initialize(none, AcArray<bool>(), 40, 30)) << "nothing to offer";
}

TEST_F(MacroPropsFilterTest, ModulesAndPropertiesMergeByNameIgnoringCase) {
    // An empty flag array leaves no drawing out, so Beam1 takes part here and gives the third row.
    ASSERT_TRUE(filter.initialize(files, AcArray<bool>(), 40, 30));
    Qnd_Array<Qnd_StringArray> names;
    Qnd_Array<Qnd_StringArray> labels;
    AcArray<AcArray<bool>> states;
    ASSERT_TRUE(filter.getMergedProperties(names, labels, states));
    ASSERT_EQ(names.length(), 3);
    // A row starts with the module's name and goes on with its properties in the order they were
    // met. Plate1 gives W and H; the "w" of Plate2 falls together with W, so T is the one
    // addition, and the spelling met first stands.
    EXPECT_EQ(texts(names[0]), (Names{"Plate", "W", "H", "T"}));
    EXPECT_EQ(texts(names[1]), (Names{"Bolts", "D"}));
    EXPECT_EQ(texts(names[2]), (Names{"Beam"}));
    ASSERT_EQ(labels.length(), 3);
    EXPECT_EQ(texts(labels[0]), (Names{"Plate", "W", "H", "T"}));
    ASSERT_EQ(states.length(), 3);
    // The states run parallel to the names: place 0 is the module, places 1 to 3 are W, H and T.
    // They start switched on.
    EXPECT_EQ(states[0].length(), 4);
    EXPECT_TRUE(states[0].valueAt(3));
}

TEST_F(MacroPropsFilterTest, SwitchingOffHidesTheDrawingsThatHoldItAndOnBringsThemBack) {
    ASSERT_TRUE(filter.initialize(files, AcArray<bool>(), 40, 30));
    const Names all{"Plate1.dwg", "Plate2.dwg", "Beam1.dwg"};
    EXPECT_EQ(filtered(), all);

    // The names are matched without regard to case: "PLATE" and "t" reach the row "Plate" and its
    // property "T".
    EXPECT_TRUE(filter.setModulePropStatus("PLATE", "t", false));
    EXPECT_EQ(filtered(), (Names{"Plate1.dwg", "Beam1.dwg"})) << "only Plate2 has T";
    EXPECT_TRUE(filter.setModuleStatus("Bolts", false));
    EXPECT_EQ(filtered(), (Names{"Plate1.dwg", "Beam1.dwg"}));
    EXPECT_TRUE(filter.setModulePropStatus("Plate", "T", true));
    EXPECT_EQ(filtered(), (Names{"Plate1.dwg", "Beam1.dwg"})) << "Plate2's bolts are still off";
    EXPECT_TRUE(filter.setModuleStatus("Bolts", true));
    EXPECT_EQ(filtered(), all);

    // Both plate drawings hold this module, so the beam drawing alone is left.
    EXPECT_TRUE(filter.setModuleStatus("Plate", false));
    EXPECT_EQ(filtered(), (Names{"Beam1.dwg"}));

    Qnd_Array<Qnd_StringArray> names;
    Qnd_Array<Qnd_StringArray> labels;
    AcArray<AcArray<bool>> states;
    filter.getMergedProperties(names, labels, states);
    EXPECT_FALSE(states[0].valueAt(0)) << "the row states follow";

    // A module or a property that no drawing has is refused with false, also when the property
    // name exists under another module, as W does for "Column".
    EXPECT_FALSE(filter.setModuleStatus("Column", false));
    EXPECT_FALSE(filter.setModulePropStatus("Plate", "X", false));
    EXPECT_FALSE(filter.setModulePropStatus("Column", "W", false));
}

TEST_F(MacroPropsFilterTest, PreviewsAreBmpsOfTheSizeDrawnFromTheModules) {
    Qnd_StringArray drawings;
    // The unreadable drawing stands between two readable ones: the result is false, yet Beam1
    // behind it must still get its picture.
    drawings.append(folder.module("Plate2.dwg").c_str());
    drawings.append(folder.module("Broken.dwg").c_str());
    drawings.append(folder.module("Beam1.dwg").c_str());
    EXPECT_FALSE(CreatePreviewBMPs(40, 30, drawings, "abm")) << "one drawing cannot be read";
    EXPECT_NE(acad::commandLine().find("Broken.dwg"), std::string::npos);

    const std::string bytes = folder.read("Plate2.abm");
    win::BitmapPixels pixels;
    ASSERT_TRUE(
        win::decodeBmp(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), pixels));
    EXPECT_EQ(pixels.width(), 40);
    EXPECT_EQ(pixels.height(), 30);
    EXPECT_EQ(pixels.at(0, 0), RGB(128, 128, 128)) << "the frame";
    EXPECT_EQ(pixels.at(20, 15), RGB(255, 255, 255)) << "the field";
    // Two modules: the plain one (two properties) spans the field, the bolts (one) half.
    EXPECT_EQ(pixels.at(2, 2), RGB(40, 90, 200));
    EXPECT_EQ(pixels.at(37, 2), RGB(40, 90, 200));
    // The lower half belongs to the bolts. One property against the largest count of two gives a
    // bar over half the width, so (2, 15) is inside it while (20, 15) and (30, 15) show the white
    // field.
    EXPECT_EQ(pixels.at(2, 15), RGB(200, 40, 40));
    EXPECT_EQ(pixels.at(30, 15), RGB(255, 255, 255));
    EXPECT_EQ(folder.read("Broken.abm"), "");
    EXPECT_FALSE(folder.read("Beam1.abm").empty());

    EXPECT_FALSE(CreatePreviewBMPs(0, 30, drawings, "abm"));
    EXPECT_FALSE(CreatePreviewBMPs(40, kMaxPreviewSide + 1, drawings, "abm"));
}

} // namespace
