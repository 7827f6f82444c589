/*
 * Tests the sheet class on a live grid: how markers split it into sections, which texts become
 * variable cells, how general variables are put into texts and formulas, how files are found, and
 * how a child call or a macro call fills the declarations. The tests fill or load a SheetWindow,
 * run the sheet's own steps and read the cells or the collected variables back. Columns and rows
 * count from 1.
 */
#include "standards/standards_ss.h"

#include "core/qnd_settings.h"
#include "standards/dlg_standards_data.h"
#include "standards/profiling_timers.h"
#include "standards_sheet_support.h"
#include "standards_support.h"

#include <gtest/gtest.h>

namespace {

using standards_test::SheetRows;
using standards_test::SheetWindow;

TEST(TsStandardsSS, SectionsFollowTheirMarkers) {
    struct Case {
        const char* what;
        SheetRows rows;
        bool built;
        const char* variables;
    };
    // The expected texts show three rules. Input and Output must both be there, while Local and
    // Calc may be missing. Inputs are listed before outputs and locals, wherever their sections
    // stand. The row of the next marker still belongs to the section above it: Mat stands beside
    // the Output marker in row 3 and is collected with kind 0, as an input. The last case shows
    // that a first word which merely begins with a type name, as in "stringy s", declares a
    // variable too.
    const Case cases[] = {
        {"all four sections",
         {{"Input"},
          {"Double W", "Int n"},
          {"Output", "String Mat"},
          {"Double H"},
          {"Local"},
          {"Double tmp"},
          {"Calc"},
          {"Double notAVariable"}},
         true,
         "W:0@1,2 n:0@2,2 Mat:0@2,3 H:1@1,4 tmp:2@1,6"},
        {"markers in any case and any order",
         {{"", "output"}, {"Double H"}, {"INPUT"}, {"", "Double W"}, {"calc"}},
         true,
         "W:0@2,4 H:1@1,2"},
        {"no Local", {{"Input"}, {"Double W"}, {"Output"}, {"Double H"}}, true, "W:0@1,2 H:1@1,4"},
        {"no Output", {{"Input"}, {"Double W"}, {"Local"}, {"Double H"}}, false, ""},
        {"no Input", {{"Output"}, {"Double H"}}, false, ""},
        {"texts that declare nothing",
         {{"Input"}, {"W", "Number x", "  Double  W2 ", "Integer i"}, {"Output"}, {"stringy s"}},
         true,
         "W2:0@3,2 i:0@4,2 s:1@1,4"},
    };
    for (const Case& c : cases) {
        SheetWindow window;
        window.fill(c.rows);
        EXPECT_EQ(window.sheet.initVarCells() == Acad::eOk, c.built) << c.what;
        if (c.built) {
            EXPECT_EQ(window.variables(), c.variables) << c.what;
        }
    }
}

TEST(TsStandardsSS, SectionRowsEndAtTheNextMarker) {
    SheetWindow window;
    // The markers are in rows 1, 4, 6 and 8 of nine. A section starts one row below its marker and
    // ends on the row of the next one, so Input runs from 2 to 4. Local has no marker after it and
    // ends at the last row, 9. The arrays go by section and not by place on the sheet, which is
    // why Local's 9 comes before Calc's 7.
    window.fill({{"Input"}, {"Double W"}, {""}, {"Output"}, {""}, {"Calc"}, {""}, {"Local"}, {""}});
    int starts[kSheetSectionCount];
    int ends[kSheetSectionCount];
    window.sheet.findSectionMarkers(starts, ends);
    const int expectedStarts[] = {2, 5, 9, 7};
    const int expectedEnds[] = {4, 6, 9, 8};
    for (int s = 0; s < kSheetSectionCount; ++s) {
        EXPECT_EQ(starts[s], expectedStarts[s]) << s;
        EXPECT_EQ(ends[s], expectedEnds[s]) << s;
    }
    // The grid now has one row with the Input marker alone. A section without a marker has the
    // start -1, and collectVarCells must refuse that value as a row.
    window.fill({{"Input"}});
    window.sheet.findSectionMarkers(starts, ends);
    EXPECT_EQ(starts[kSectionOutput], -1);
    EXPECT_EQ(window.sheet.collectVarCells(-1, 5, kTsOutputCell), Acad::eInvalidInput);
}

TEST(TsStandardsSS, GeneralVariablesAreReplacedAsWholeWords) {
    SheetWindow window;
    // Digits and underscores count as parts of a word, so gen_Gap2, gen_Gap_x and x_gen_Gap must
    // stay as they are. GEN_GAP matches because case is ignored.
    window.fill({{"=gen_Gap+1", "=gen_Gap2+gen_Gap_x+x_gen_Gap", "=(GEN_GAP)*gen_Mat"},
                 {"=IF(gen_Gap>1,\"gen_Gap\",0)", "Double gen_Gap", "plain"}});
    TsStandardsSS& sheet = window.sheet;
    // The empty third name must be passed over; if it matched, its value would turn up in the
    // texts.
    for (const char* name : {"gen_Gap", "gen_Mat", ""})
        sheet.genVarNames.append(name);
    for (const char* value : {"5", "S\"235", "everywhere"})
        sheet.genVarValues.append(value);
    EXPECT_EQ(sheet.replaceGenVars(), Acad::eOk);
    EXPECT_EQ(window.data(1, 1), "=5+1");
    EXPECT_EQ(window.data(2, 1), "=gen_Gap2+gen_Gap_x+x_gen_Gap");
    // In a formula the text value becomes a string literal with its own quote doubled, while 5
    // goes in bare. A name inside a literal, as in the IF formula below, is left alone.
    EXPECT_EQ(window.data(3, 1), "=(5)*\"S\"\"235\"");
    EXPECT_EQ(window.data(1, 2), "=IF(5>1,\"gen_Gap\",0)");
    EXPECT_EQ(window.data(2, 2), "Double 5");
    EXPECT_EQ(window.data(3, 2), "plain");
}

TEST(TsStandardsSS, FilesAreFoundUnderTheirNameOrInTheStandardsFolder) {
    standards_test::LibraryFolder library;
    // Read after the library folder is made, because its constructor changes the setting this path
    // is built from.
    const Qnd_String standards = gSettings.libDir() + "Connection Standards\\";
    struct Saved {
        const char* path;
        const char* marker;
    };
    // The marker in the first cell tells which of the files was loaded. Cleat.tss and
    // Cleat.txt.tss differ only in the inner extension, so a lookup that dropped ".txt" would show
    // the wrong marker.
    const Saved saved[] = {{"Plates\\Cleat.tss", "cleat"},
                           {"Plates\\Cleat.txt.tss", "cleat with extension"},
                           {"Own.tss", "own name"}};
    for (const Saved& s : saved) {
        SheetWindow writer;
        writer.fill({{s.marker}});
        ASSERT_TRUE(writer.sheet.SaveToFile((standards + s.path).c_str(), FALSE)) << s.path;
    }
    struct Case {
        Qnd_String name;
        const char* marker;
        Qnd_String file;
    };
    // The names come without ".tss" below the standards folder or as a full path with it. The
    // lower-case name must find the file saved with capitals, and the expected path has the
    // caller's spelling.
    const Case cases[] = {
        {"Plates\\Cleat", "cleat", standards + "Plates\\Cleat.tss"},
        {"plates\\cleat.txt", "cleat with extension", standards + "plates\\cleat.txt.tss"},
        {standards + "Own.tss", "own name", standards + "Own.tss"},
        {"Plates\\Missing", "", ""},
    };
    for (const Case& c : cases) {
        SheetWindow window;
        // An empty marker stands for the file that is not there: loading fails, and the cell and
        // the recorded path stay empty.
        bool loads = *c.marker != 0;
        EXPECT_EQ(window.sheet.loadFile(c.name) == Acad::eOk, loads) << c.name.str();
        EXPECT_EQ(window.value(1, 1), c.marker) << c.name.str();
        EXPECT_EQ(window.sheet.file, c.file) << c.name.str();
        EXPECT_FALSE(window.sheet.GetBool(7)) << "calculation stays off";
    }
}

// A child sheet with the inputs A and B, the output R and the local L.
const SheetRows kChild = {
    {"Input"}, {"Double A", "String B"}, {"Output"}, {"Double R"}, {"Local"}, {"Double L"}};

// Makes the parent's side of an argument. It has no name, since arguments are paired with the
// child's variables by position.
TsVarCell argument(const char* value, TsCellType type) {
    TsVarCell cell;
    cell.value = value;
    cell.cellType = type;
    return cell;
}

TEST(TsStandardsSS, ChildCallsTakeTheirArgumentsByPosition) {
    struct Case {
        const char* what;
        std::vector<TsVarCell> arguments;
        bool prepared;
    };
    // The child takes three arguments, for A, B and R; its local L takes none. Two or four are
    // therefore refused. The kind counts as well: a parent's local may feed the input B, but a
    // parent's input may not stand for the output R.
    const Case cases[] = {
        {"one argument each",
         {argument("2.5", kTsInputCell), argument("S235", kTsLocalCell),
          argument("9", kTsOutputCell)},
         true},
        {"an argument beyond the child's variables",
         {argument("2.5", kTsInputCell), argument("S235", kTsInputCell),
          argument("9", kTsOutputCell), argument("extra", kTsOutputCell)},
         false},
        {"too few arguments",
         {argument("2.5", kTsInputCell), argument("S235", kTsInputCell)},
         false},
        {"an output taken from the parent's input",
         {argument("2.5", kTsInputCell), argument("S235", kTsInputCell),
          argument("9", kTsInputCell)},
         false},
    };
    for (const Case& c : cases) {
        SheetWindow window;
        window.fill(kChild);
        TsDlgStandardsData data;
        data.mode = 1;
        for (const TsVarCell& a : c.arguments)
            data.varCells.append(a);
        data.genVarNames.append("gen_X");
        data.genVarValues.append("1");
        EXPECT_EQ(window.sheet.getFromVars(data) == Acad::eOk, c.prepared) << c.what;
        if (!c.prepared)
            continue;
        EXPECT_EQ(window.value(1, 2), "2.5") << c.what;
        EXPECT_EQ(window.value(2, 2), "S235") << c.what;
        EXPECT_EQ(window.value(1, 4), "9") << c.what;
        EXPECT_EQ(window.value(1, 6), "") << c.what; // the local's declaration emptied
        EXPECT_EQ(window.sheet.genVarNames.length(), 1) << c.what;
    }
}

TEST(TsStandardsSS, AMacroCallFillsTheDeclarationsAndTheGeneralVariables) {
    standards_test::EndPlate plate;
    SheetWindow window;
    // "gen.Gap" with a dot is declared as a variable and gets its value from the macro. "gen_Edge"
    // with an underscore is a general variable of the record and is replaced inside the text.
    window.fill({{"Input"},
                 {"Double gen.Gap", "Int T"},
                 {"Output"},
                 {"Double H"},
                 {"Calc"},
                 {"X = gen_Edge * 2"}});
    TsDlgStandardsData data = plate.record("Plates");
    data.genVarNames.append("gen_Edge");
    data.genVarValues.append("30");
    EXPECT_EQ(window.sheet.initSSForInput(data), Acad::eOk);
    EXPECT_EQ(window.data(1, 2), "5.0000000");
    EXPECT_EQ(window.data(2, 2), "10");
    EXPECT_EQ(window.value(1, 4), "200");
    // The text has no leading equals sign, so the name is replaced but nothing is calculated.
    EXPECT_EQ(window.data(1, 6), "X = 30 * 2");
    EXPECT_EQ(window.sheet.varCells().length(), 3);
    // A timer still running here would mean that one of the steps returned without ending it.
    for (const Qnd_Timer* timer :
         {&gInitSSForInput, &gSSSGetFromMacro, &gSetMacroValuelsToSS, &gSSSreplaceGenVars})
        EXPECT_FALSE(timer->isRunning()) << timer->name().str();

    // Clears the record's own pointer only; the plate keeps its transaction and ends it in its
    // destructor.
    data.transaction = nullptr;
    EXPECT_EQ(window.sheet.initSSForInput(data), Acad::eInvalidInput);
}

} // namespace
