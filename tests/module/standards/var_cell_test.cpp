/*
 * Tests variable cells singly and in lists: reading a declaration, comparing lists, and moving
 * values between a list, the sheet and the macro. The kind of a cell decides which way its value
 * goes. Inputs and outputs are both read from the macro, but just outputs are read back from the
 * sheet and written to the macro. Problems with single names are reported in message boxes, and
 * only if the document settings ask for them, while the calls still succeed.
 */
#include "standards/var_cell.h"

#include "core/document_settings.h"
#include "standards/dlg_standards_data.h"
#include "standards/profiling_timers.h"
#include "standards/var_cells.h"
#include "standards_sheet_support.h"
#include "standards_support.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

namespace {

using standards_test::SheetWindow;

TEST(TsVarCell, DeclarationsGiveTypeAndName) {
    struct Case {
        const char* text;
        bool declares;
        TsValueType type;
        const char* name;
    };
    // The type word must come first, in any case, so "W = Double H" declares nothing. What follows
    // is the name, trimmed at its ends but with its inner spaces kept. A type word alone still
    // declares, with an empty name.
    const Case cases[] = {
        {"Double W", true, kTsDouble, "W"},
        {"Double", true, kTsDouble, ""},
        {"double w", true, kTsDouble, "w"},
        {"INT n", true, kTsInt, "n"},
        {"Integer n", true, kTsInt, "n"},
        {"  String  Mat ", true, kTsString, "Mat"},
        {"String plate name", true, kTsString, "plate name"},
        {"Number x", false, kTsString, ""},
        {"", false, kTsString, ""},
        {"W = Double H", false, kTsString, ""},
    };
    for (const Case& c : cases) {
        // The start value is the type the refused texts expect, so for them the call must not
        // report another type.
        TsValueType type = kTsString;
        Qnd_String name;
        EXPECT_EQ(readDeclaration(c.text, type, name), c.declares) << c.text;
        EXPECT_EQ(type, c.type) << c.text;
        EXPECT_EQ(name.str(), c.name) << c.text;
    }
}

TEST(TsVarCell, ValuesReplaceDeclarationsInCellsOfTheirType) {
    SheetWindow window;
    window.fill({{"Double W", "Int n", "String Mat", "Double H"}});
    TsVarCells cells;
    for (int column = 1; column <= 4; ++column) {
        TsVarCell cell;
        ASSERT_EQ(cell.initialize(window.sheet, column, 1, kTsInputCell), Acad::eOk);
        cells.append(cell);
    }
    TsVarCell outside;
    // The grid was sized to the four texts, so column 5 lies just outside it.
    EXPECT_EQ(outside.initialize(window.sheet, 5, 1, kTsInputCell), Acad::eInvalidInput);
    const char* values[] = {"2.5", "3", "S235", "7"};
    for (int i = 0; i < 4; ++i)
        cells[i].value = values[i];
    // The cell was valid when initialized and is moved off the grid only now, so the failure comes
    // at the last of four writes. Values are written in list order up to the first failure, and
    // those already written stay.
    cells[3].column = 200000; // past every column the grid can have

    EXPECT_EQ(cells.setValuesToSS(window.sheet), Acad::eInvalidInput);
    // A double is shown with seven decimals, while its value text stays "2.5".
    EXPECT_EQ(window.data(1, 1), "2.5000000");
    EXPECT_EQ(window.value(1, 1), "2.5");
    EXPECT_EQ(window.data(2, 1), "3");
    EXPECT_EQ(window.data(3, 1), "S235");
    EXPECT_EQ(window.data(4, 1), "Double H"); // never reached
    // A string needs an edit cell, which takes free text; the cell of a double must have another
    // type.
    SSCELLTYPE type;
    ASSERT_TRUE(window.sheet.GetCellType(3, 1, &type));
    EXPECT_EQ(type.Type, SS_TYPE_EDIT);
    ASSERT_TRUE(window.sheet.GetCellType(1, 1, &type));
    EXPECT_NE(type.Type, SS_TYPE_EDIT);

    // Outputs are read back from their cells; inputs keep their values.
    cells[1].cellType = kTsOutputCell;
    window.sheet.SetValue(2, 1, "4");
    window.sheet.SetValue(1, 1, "9");
    EXPECT_EQ(cells.getValuesFromSS(window.sheet), Acad::eOk);
    EXPECT_EQ(cells[1].value.str(), "4");
    EXPECT_EQ(cells[0].value.str(), "2.5");
}

// Builds a list from name, kind, value type and value. Columns and rows are not set, so these
// lists suit comparisons and the macro but not a sheet.
TsVarCells list(std::initializer_list<std::tuple<const char*, int, int, const char*>> items) {
    TsVarCells cells;
    for (const auto& [name, kind, type, value] : items) {
        TsVarCell cell;
        cell.name = name;
        cell.cellType = kind;
        cell.valueType = type;
        cell.value = value;
        cells.append(cell);
    }
    return cells;
}

TEST(TsVarCells, FindsNamesAndComparesInputs) {
    const TsVarCells mine = list({{"W", kTsInputCell, kTsDouble, "100"},
                                  {"Mat", kTsInputCell, kTsString, "s235"},
                                  {"H", kTsOutputCell, kTsDouble, "1"}});
    int index = -1;
    EXPECT_EQ(mine.findVarCell("mat", index), Acad::eOk);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(mine.findVarCell("T", index), Acad::eInvalidInput);
    struct Case {
        const char* what;
        TsVarCells other;
        bool same;
    };
    // Only the inputs of the list that is asked count: H may differ because it is an output there.
    // The other list is matched by name, type and value, without regard to order, case or its own
    // kind, so "mat" as an output with "S235" equals the input "Mat" with "s235". The type counts
    // even if the text is the same, as with 100 as Int and as Double.
    const Case cases[] = {
        {"same inputs, other output",
         list({{"mat", kTsOutputCell, kTsString, "S235"},
               {"w", kTsInputCell, kTsDouble, "100"},
               {"H", kTsOutputCell, kTsDouble, "2"}}),
         true},
        {"other value",
         list({{"W", kTsInputCell, kTsDouble, "101"}, {"Mat", 0, kTsString, "S235"}}), false},
        {"other type", list({{"W", kTsInputCell, kTsInt, "100"}, {"Mat", 0, kTsString, "S235"}}),
         false},
        {"an input missing", list({{"W", kTsInputCell, kTsDouble, "100"}}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mine.hasSameInput(c.other), c.same) << c.what;
}

// The declarations of a standard for the module group Plates of the end plate.
TsVarCells plateVariables() {
    // Gap, T and H exist in the module group, while Missing and Lost do not. The local starts with
    // a value so that a test can see it being cleared.
    return list({{"gen.Gap", kTsInputCell, kTsDouble, ""},
                 {"T", kTsInputCell, kTsInt, ""},
                 {"Missing", kTsInputCell, kTsDouble, ""},
                 {"H", kTsOutputCell, kTsDouble, ""},
                 {"Lost", kTsOutputCell, kTsDouble, ""},
                 {"tmp", kTsLocalCell, kTsDouble, "stale"}});
}

TEST(TsVarCells, ReadFromTheMacroNamingWhatIsMissing) {
    // Both rounds must read the same values; the setting decides only whether the missing names
    // are shown.
    for (bool messages : {false, true}) {
        standards_test::EndPlate plate;
        win::ScriptedUser user;
        Qnd_DocSettings::current().setStandardsMessages(messages);
        TsDlgStandardsData data = plate.record("Plates");
        TsVarCells cells = plateVariables();
        EXPECT_EQ(cells.getFromMacro(data), Acad::eOk);
        // The setting outlives the test, so it is put back before the checks, where a failing
        // ASSERT would leave the function.
        Qnd_DocSettings::current().setStandardsMessages(false);

        // H is an output and is read as well. Names that are not found end up empty, and so does
        // the local, which loses its "stale".
        const char* expected[] = {"5", "10", "", "200", "", ""};
        for (int i = 0; i < cells.length(); ++i)
            EXPECT_EQ(cells[i].value.str(), expected[i]) << cells[i].name.str();
        if (!messages) {
            EXPECT_TRUE(user.messageBoxes().empty());
            continue;
        }
        // One box for each kind, inputs first, and none for locals.
        ASSERT_EQ(user.messageBoxes().size(), 2u);
        EXPECT_EQ(user.messageBoxes()[0].text,
                  "The following Input variable couldn't be retrieved : \nMissing\n"
                  "Make sure the variable exists in the macro or module.\n"
                  "Spreadsheet : Plates\\EndPlate");
        EXPECT_EQ(user.messageBoxes()[0].icon, UINT(MB_ICONEXCLAMATION));
        EXPECT_NE(user.messageBoxes()[1].text.find("Output variable couldn't be set : \nLost\n"),
                  std::string::npos);
    }
}

TEST(TsVarCells, AMissingMappingReadsNothingAndIsNoFailure) {
    // Without a module group the record uses a mapping file. The new library folder has none, so
    // the values stay empty and no box appears even with messages on.
    standards_test::EndPlate plate;
    standards_test::LibraryFolder library; // no mapping file for the key
    win::ScriptedUser user;
    Qnd_DocSettings::current().setStandardsMessages(true);
    TsDlgStandardsData data = plate.record();
    TsVarCells cells = plateVariables();
    EXPECT_EQ(cells.getFromMacro(data), Acad::eOk);
    Qnd_DocSettings::current().setStandardsMessages(false);
    // Stops before the last cell, the local, whose starting value is not checked here.
    for (int i = 0; i < cells.length() - 1; ++i)
        EXPECT_TRUE(cells[i].value.isEmpty()) << cells[i].name.str();
    EXPECT_TRUE(user.messageBoxes().empty());
    EXPECT_FALSE(gInitMapping.isRunning());

    TsDlgStandardsData neither;
    EXPECT_EQ(cells.getFromMacro(neither), Acad::eInvalidInput);
    EXPECT_FALSE(gInitMapping.isRunning()); // ended on the failing path as well
    // Shows that the timer did run, as one that was not started would pass the checks above too.
    // The reset keeps this count out of later tests.
    EXPECT_GT(gInitMapping.count(), 0);
    gInitMapping.reset();
}

TEST(TsVarCells, OnlyOutputsAreWrittenIntoTheMacro) {
    standards_test::EndPlate plate;
    TsDlgStandardsData data = plate.record("Plates");
    TsVarCells cells = plateVariables();
    ASSERT_EQ(cells.getFromMacro(data), Acad::eOk);
    cells[1].value = "99";  // input T
    cells[3].value = "250"; // output H
    cells[4].value = "1";   // output Lost: not in the macro, dropped
    EXPECT_EQ(cells.setToMacro(data), Acad::eOk);
    // The output written through the group arrives in module P1, while T in P2 keeps its 10
    // although the list says 99.
    EXPECT_EQ(plate.variable("P1", "H"), 250);
    EXPECT_EQ(plate.variable("P2", "T"), 10);
}

} // namespace
