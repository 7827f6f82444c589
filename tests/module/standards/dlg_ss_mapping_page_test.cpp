// The spreadsheet-mapping page driven as a person uses it: choosing properties for the
// variables of a standard, changing the list of spreadsheets, and confirming; what
// reaches the mapping files and the record.
#include "standards/dlg_ss_mapping_page.h"

#include "core/button_st.h"
#include "core/qnd_settings.h"
#include "evaluation_support.h"
#include "frame/module_entry.h"
#include "grid/spread_notification.h"
#include "module/grid/grid_test_support.h"
#include "res/dlg_ss_mapping_page_res.h"
#include "spread/cell_type.h"
#include "spread/grid_driver.h"
#include "spread/ss.h"
#include "standards/mapping_file.h"
#include "win/icon.h"
#include "win/module_state.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace standards_test;
using Texts = std::vector<std::string>;

// Rows of the variable grid for the end-plate sheet below: a spacer and a title before
// each section's variables.
constexpr int kRowN = 3;
constexpr int kRowW = 4;
constexpr int kRowS = 5;
// Counted from 1: rows 1 and 2 are the spacer and title of Input, N, W and S take rows 3 to 5,
// rows 6 and 7 are the spacer and title of Output, and H follows in row 8.
constexpr int kRowH = 8;

// One inner list per sheet row. "Input" and "Output" open a section, and the rows after them
// declare variables as type and name.
const SheetText kEndPlateSheet = {{"Input"},    {"Int N"},  {"Double W"},
                                  {"String S"}, {"Output"}, {"Double H"}};
// Its first variable also lands in row 3, so the name in that row tells which spreadsheet the page
// shows: N for the end plate, A for this one.
const SheetText kOtherSheet = {{"Input"}, {"Double A"}, {"Output"}};

// A cell that is no combo box gives an empty list, which choose() then reports as a missing entry.
Texts comboItems(HWND grid, int column, int row) {
    SSCELLTYPE type;
    SSGetCellType(grid, column, row, &type);
    const auto* combo = dynamic_cast<const spread::ComboBoxCellType*>(type.type.get());
    return combo ? combo->items() : Texts{};
}

// Picks the combo entry of that text, as a person reading the list does.
void choose(HWND grid, int column, int row, const std::string& text) {
    // The driver wants the entry's position, counted from 0, so the text is looked up first. If a
    // text occurs twice, the first entry is taken.
    const Texts items = comboItems(grid, column, row);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == text) {
            spread::GridDriver(grid).choose(column, row, int(i));
            return;
        }
    }
    // Marks the test as failed but lets it go on, so the checks that follow still report what the
    // page did.
    ADD_FAILURE() << "no entry " << text << " at " << column << "," << row;
}

// "variable=object text" of each binding of the key's line, in file order.
Texts storedBindings(const char* standard, const Qnd_String& key) {
    // Reads the file with the module's own reader, as a check beside the comparisons of the raw
    // text. The standard is named as in the spreadsheet list, with a backslash and without
    // extension.
    TsSSMapping mapping;
    EXPECT_EQ(mapping.getMappingFromFile(standard, key), Acad::eOk) << key.str();
    Texts out;
    for (int i = 0; i < mapping.mappedObjects().length(); ++i) {
        Qnd_String objectText, variable;
        // The object text comes out first and the variable second, the reverse of the order in the
        // file and in the result.
        mapping.mappedObjects()[i].setMappingToStrs(objectText, variable);
        out.push_back(variable.str() + "=" + objectText.str());
    }
    return out;
}

// One line of a mapping file as it should be on disk: the key, "=", the bindings with \xBF between
// them, and a Windows line end. line("K1", {kBindN, kBindW}) gives K1=, the binding of N, \xBF,
// the binding of W and the line end.
std::string line(const std::string& key, const Texts& pairs) {
    std::string text = key + "=";
    for (std::size_t i = 0; i < pairs.size(); ++i)
        text += (i ? "\xBF" : "") + pairs[i];
    return text + "\r\n";
}

// The library folder's files, by name.
Texts libraryFiles() {
    // The setting holds a Windows path. Where "/" is the separator, std::filesystem takes a
    // backslash for an ordinary character, so the path is converted first.
    std::string folder = gSettings.libDir().str();
    for (char& c : folder)
        c = c == '\\' ? '/' : c;
    Texts files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to be comparable with a
    // literal list.
    std::sort(files.begin(), files.end());
    return files;
}

// A binding as stored: the variable, \x83, then the object text with \x95 inside it. The literal
// is split after \x95 because a hexadecimal escape takes in every hex digit that follows, and the
// D of "Distance" is one.
const std::string kBindN = "N\x83Plates\x95"
                           "Distance H";
const std::string kBindW = "W\x83Plates\x95"
                           "Distance W";

// Holds one record, the page that edits it and a library folder with two spreadsheets. The page
// works on the record through a pointer, so tests can read the record right after an action and
// open a new page on the same data.
class DlgSSMappingPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        instance = win::createModuleHandle("qndss.so");
        ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
        // Written before a test opens the page, which reads the variables from these files. Tests
        // list them as "Plates\\EndPlate" and "Other".
        library.write("Plates/EndPlate.tss", sheetFile(kEndPlateSheet));
        library.write("Other.tss", sheetFile(kOtherSheet));
        ASSERT_EQ(candidates.initAllVarsFromMacro(drawing.dbMacro, drawing.transaction), Acad::eOk);
        data.moduleNames.append(Qnd_String("Plates"));
        // The record holds just a pointer. The candidates are a member of the fixture, so they
        // stay alive while a page uses them.
        data.candidates = &candidates;
    }
    void TearDown() override {
        // The page goes first, while its module is still attached, and before the check below, so
        // that anything the page brings up while closing is reported too.
        closePage();
        EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().front();
        DllMain(instance, DLL_PROCESS_DETACH, nullptr);
        win::freeModuleHandle(instance);
        AfxSetResourceHandle(win::applicationInstance());
    }

    // Fills the parallel lists of the record, so both arguments need the same length. An empty
    // target means no key yet, "K1" is a key into the mapping file, and "Module.Plates" stands for
    // a module group. Call it before openPage().
    void list(const Texts& sheets, const Texts& targets) {
        for (const std::string& sheet : sheets)
            data.sheetNames.append(Qnd_String(sheet));
        for (const std::string& target : targets)
            data.targets.append(Qnd_String(target));
    }
    // Can be called again in the same test: the earlier page is closed first, and the new one
    // starts from the record and the files as they are then.
    void openPage() {
        closePage();
        page = std::make_unique<DlgTabMapping>();
        // Set before Create, which initialises the dialog before it returns.
        page->data = &data;
        ASSERT_TRUE(page->Create(IDD_DLG_SS_MAPPING_PAGE, &parent.wnd));
        page->ShowWindow(SW_SHOW);
        driver = std::make_unique<win::ModalDriver>(user, page->m_hWnd, IDD_DLG_SS_MAPPING_PAGE);
    }
    // The driver goes before the window whose handle it was given, and the window before its C++
    // object. Without an open page this does nothing, so openPage() and TearDown() can both call
    // it.
    void closePage() {
        driver.reset();
        if (page && page->m_hWnd)
            page->DestroyWindow();
        page.reset();
    }
    // Confirms as the settings dialog does.
    bool confirm(Acad::ErrorStatus expected = Acad::eOk) {
        // Leaves the page open and checks the status on the way. The result tells whether storing
        // changed anything.
        bool changed = false;
        EXPECT_EQ(page->storeMapping(changed), expected);
        return changed;
    }
    // Looked up at each call, because a reopened page has new windows. A page must be open.
    HWND sheetGrid() const { return page->GetDlgItem(IDC_SS_MAPPING_SHEETS_GRID)->m_hWnd; }
    HWND varGrid() const { return page->GetDlgItem(IDC_SS_MAPPING_VARS_GRID)->m_hWnd; }
    // Column 2 of the variable grid shows the bound property, and column 1 the variable's name.
    std::string shown(int row) const { return grid_test::cellData(varGrid(), 2, row); }

    HINSTANCE instance = nullptr;
    win::ScriptedUser user;
    LibraryFolder library;
    EndPlate drawing;
    TsSSMapping candidates;
    TabMappingData data;
    grid_test::ParentWindow parent;
    // Declared after the parent window, the record and the user they work with. Members are
    // destroyed in reverse order, so these two would go first even without closePage().
    std::unique_ptr<DlgTabMapping> page;
    std::unique_ptr<win::ModalDriver> driver;
};

// A combo list of the spreadsheet list that closes makes the page follow the selected
// row, as the other notifications of that grid do; the same from another grid does not.
TEST_F(DlgSSMappingPageTest, AClosedComboListOfTheSpreadsheetListShowsTheSelectedRow) {
    list({"Plates\\EndPlate", "Other"}, {"", ""});
    openPage();
    const std::string first = grid_test::cellData(varGrid(), 1, 3);
    ASSERT_TRUE(SSSetActiveCell(sheetGrid(), 1, 2)); // by code: the grid tells nobody
    EXPECT_EQ(grid_test::cellData(varGrid(), 1, 3), first);
    // Can live on the stack, since SendMessage returns after the page has handled the
    // notification. Both messages carry this same record and differ in the control id alone.
    SSNOTIFY record;
    record.Col = 1;
    record.Row = 2;
    page->SendMessage(SPREAD_COMBOCLOSEUP, MAKEWPARAM(IDC_SS_MAPPING_VARS_GRID, 0),
                      reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(grid_test::cellData(varGrid(), 1, 3), first) << "not the spreadsheet list";
    page->SendMessage(SPREAD_COMBOCLOSEUP, MAKEWPARAM(IDC_SS_MAPPING_SHEETS_GRID, 0),
                      reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(grid_test::cellData(varGrid(), 1, 3), "A") << "the variables of Other";
    EXPECT_TRUE(confirm());
}

TEST_F(DlgSSMappingPageTest, TheMoveButtonsShowTheModulesArrows) {
    list({"Plates\\EndPlate"}, {""});
    openPage();
    // This page has icons of its own, 261 and 262, not the pair used by the general-variables
    // dialog.
    const std::pair<UINT, int> buttons[] = {{IDC_SS_MAPPING_UP, 261}, {IDC_SS_MAPPING_DOWN, 262}};
    for (auto [id, icon] : buttons) {
        auto* button = dynamic_cast<CButtonST*>(CWnd::FromHandlePermanent(driver->item(id)));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->state().iconIn, icon) << id;
        EXPECT_NE(win::iconPixels(button->state().iconHandleIn), nullptr) << id;
    }
}

TEST_F(DlgSSMappingPageTest, IntAndDoubleVariablesBoundAndReadBack) {
    list({"Plates\\EndPlate"}, {""});
    openPage();
    EXPECT_EQ(grid_test::cellData(varGrid(), 1, kRowN), "N");
    // The row header shows the type of the variable: "Getal" for Int and "Decim" for Double.
    EXPECT_EQ(grid_test::cellData(varGrid(), SS_HEADER, kRowN), "Getal");
    EXPECT_EQ(grid_test::cellData(varGrid(), SS_HEADER, kRowW), "Decim");
    EXPECT_EQ(shown(kRowN), "");
    choose(varGrid(), 2, kRowN, "Plates.H");
    choose(varGrid(), 2, kRowW, "Plates.W");
    EXPECT_TRUE(confirm());

    // The target was empty, so confirming made a new key of 24 characters and put it in the
    // record.
    const Qnd_String key = data.targets[0];
    EXPECT_EQ(key.length(), 24);
    // Compares the whole file: the version line and a single line with the bindings in grid order.
    // S and H were left unbound and do not appear. The list shows "Plates.H" where the file holds
    // the longer object text.
    EXPECT_EQ(library.read("Plates/EndPlate.map"),
              "Mapping version 1.0\r\n" + line(key.str(), {kBindN, kBindW}));
    EXPECT_EQ(storedBindings("Plates\\EndPlate", key), (Texts{"N=Plates\x95"
                                                              "Distance H",
                                                              "W=Plates\x95"
                                                              "Distance W"}));

    // Shown again from the file the next time the page opens; nothing new is written.
    openPage();
    EXPECT_EQ(shown(kRowN), "Plates.H");
    EXPECT_EQ(shown(kRowW), "Plates.W");
    EXPECT_EQ(shown(kRowS), "");
    const std::string before = library.read("Plates/EndPlate.map");
    // Nothing was chosen since the page opened, so confirming reports no change, and both the file
    // and the key stay as they were.
    EXPECT_FALSE(confirm());
    EXPECT_EQ(library.read("Plates/EndPlate.map"), before);
    EXPECT_EQ(data.targets[0], key);
}

TEST_F(DlgSSMappingPageTest, CombosOfferThePropertiesThatSuitTheType) {
    list({"Plates\\EndPlate"}, {""});
    openPage();
    const Texts number = comboItems(varGrid(), 2, kRowN);
    const Texts text = comboItems(varGrid(), 2, kRowS);
    auto has = [](const Texts& items, const char* item) {
        return std::find(items.begin(), items.end(), item) != items.end();
    };
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(number[0], "") << "the first entry leaves the variable unbound";
    EXPECT_TRUE(has(number, "Plates.W"));
    EXPECT_TRUE(has(number, "gen_Gap.GenVar"));
    EXPECT_FALSE(has(number, "S1.Stiffener.OwnedMemberName"));
    EXPECT_TRUE(has(text, "S1.Stiffener.OwnedMemberName"));
    EXPECT_TRUE(has(text, "Prof0.PrPlMaterial"));
    EXPECT_FALSE(has(text, "Plates.W"));
    // H is a Double of the Output section and N an Int of the Input section, so neither the
    // section nor the kind of number changes the list.
    EXPECT_EQ(comboItems(varGrid(), 2, kRowH), number);
}

// Changed bindings go under a new key in a new line after the old one. The K1 line stays as it
// was, so another record that still holds K1 finds the same bindings as before.
TEST_F(DlgSSMappingPageTest, RemovedBindingIsGoneFromTheNewLine) {
    library.write("Plates/EndPlate.map", "Mapping version 1.0\r\n" + line("K1", {kBindN, kBindW}));
    list({"Plates\\EndPlate"}, {"K1"});
    openPage();
    EXPECT_EQ(shown(kRowW), "Plates.W");
    // The empty first entry of the list removes the binding.
    choose(varGrid(), 2, kRowW, "");
    EXPECT_TRUE(confirm());

    const Qnd_String key = data.targets[0];
    EXPECT_NE(key, Qnd_String("K1"));
    EXPECT_EQ(storedBindings("Plates\\EndPlate", key), (Texts{"N=Plates\x95"
                                                              "Distance H"}));
    EXPECT_EQ(library.read("Plates/EndPlate.map"),
              "Mapping version 1.0\r\n" + line("K1", {kBindN, kBindW}) + line(key.str(), {kBindN}));
}

// Choosing another name in the spreadsheet list replaces the shown spreadsheet. Its bindings have
// to be written under the old name before the record takes the new one.
TEST_F(DlgSSMappingPageTest, BindingsAreStoredWhenTheShownSpreadsheetIsReplaced) {
    list({"Plates\\EndPlate"}, {""});
    openPage();
    choose(varGrid(), 2, kRowW, "Plates.W");
    choose(sheetGrid(), 1, 1, "Other");

    EXPECT_EQ(grid_test::cellData(varGrid(), 1, 3), "A") << "the new spreadsheet's variables";
    ASSERT_EQ(data.sheetNames.length(), 1);
    EXPECT_EQ(data.sheetNames[0], Qnd_String("Other"));
    EXPECT_EQ(data.targets[0], Qnd_String()) << "a key belongs to its own spreadsheet";
    // The binding made before is not lost: it went to the earlier spreadsheet's file.
    const std::string map = library.read("Plates/EndPlate.map");
    // The record no longer holds the key of that line, so the text after the key is searched for.
    // The "=" before it and the line end after it show that W is the line's single binding.
    EXPECT_NE(map.find("=" + kBindW + "\r\n"), std::string::npos) << map;
    EXPECT_TRUE(confirm());
}

// A target that names a module group is no key. Going back to the entire macro must therefore
// clear it, or confirming would treat the group's name as a key.
TEST_F(DlgSSMappingPageTest, ModuleGroupSwitchedBackToTheEntireMacroStartsWithoutKey) {
    list({"Plates\\EndPlate"}, {"Module.Plates"});
    openPage();
    EXPECT_EQ(SSGetMaxRows(varGrid()), 0) << "a module group has no bindings to edit";
    choose(sheetGrid(), 2, 1, "<Entire macro>");
    EXPECT_EQ(data.targets[0], Qnd_String());
    EXPECT_EQ(grid_test::cellData(varGrid(), 1, kRowW), "W");
    // Switching alone writes nothing. The key appears on confirming, even though no property was
    // chosen.
    EXPECT_EQ(library.read("Plates/EndPlate.map"), "");
    EXPECT_TRUE(confirm());
    EXPECT_EQ(data.targets[0].length(), 24);
}

// Selecting another row is enough to store the bindings of the row that is left, without
// confirming, since the variable grid shows one spreadsheet at a time.
TEST_F(DlgSSMappingPageTest, LeavingASpreadsheetWritesItsChangedBindings) {
    library.write("Plates/EndPlate.map", "Mapping version 1.0\r\n" + line("K1", {kBindN}));
    list({"Plates\\EndPlate", "Other"}, {"K1", ""});
    openPage();
    choose(varGrid(), 2, kRowW, "Plates.W");
    spread::GridDriver(sheetGrid()).click(1, 2);

    const Qnd_String key = data.targets[0];
    EXPECT_NE(key, Qnd_String("K1"));
    EXPECT_EQ(storedBindings("Plates\\EndPlate", key), (Texts{"N=Plates\x95"
                                                              "Distance H",
                                                              "W=Plates\x95"
                                                              "Distance W"}));
    EXPECT_EQ(grid_test::cellData(varGrid(), 1, 3), "A");
    // The first row is already stored, but confirming still reports a change, because the second
    // row has no key yet.
    EXPECT_TRUE(confirm());
    EXPECT_EQ(data.targets[1].length(), 24) << "a spreadsheet without a key gets one";
}

// The list of spreadsheets for one case. Row 1 is the end plate with key K1 in each case, and row
// 2 leads to the row under test.
struct SilentRowCase {
    const char* name;
    Texts sheets;
    Texts targets;
    bool addRow; // the user adds an empty row before confirming
};

class DlgSSMappingPageSilentTest : public DlgSSMappingPageTest,
                                   public ::testing::WithParamInterface<SilentRowCase> {};

// Selecting a row without variables must empty the grid, and confirming must not write bindings
// left over from the row shown before.
TEST_P(DlgSSMappingPageSilentTest, RowWithoutVariablesWritesNoMappingFile) {
    const SilentRowCase& c = GetParam();
    // The first row shows bindings, so that a page that kept them would show and store
    // them for the row under test.
    library.write("Plates/EndPlate.map", "Mapping version 1.0\r\n" + line("K1", {kBindN, kBindW}));
    list(c.sheets, c.targets);
    openPage();
    EXPECT_EQ(shown(kRowW), "Plates.W");
    if (c.addRow) {
        // The listed second row is a module group and writes nothing itself, so an additional file
        // could come from the added row alone.
        spread::GridDriver(sheetGrid()).click(1, 2);
        driver->click(IDC_SS_MAPPING_ADD);
    } else {
        spread::GridDriver(sheetGrid()).click(1, 2);
    }
    EXPECT_EQ(SSGetMaxRows(varGrid()), 0);
    // The returned flag is not looked at, as the files are what counts here. confirm() still
    // checks the status.
    confirm();
    // Compares the complete list of files, so a mapping file under an unexpected name, such as
    // Other.map or Missing.map, would show up too.
    EXPECT_EQ(libraryFiles(), (Texts{"EndPlate.map", "EndPlate.tss", "Other.tss"}));
    EXPECT_EQ(library.read("Plates/EndPlate.map"),
              "Mapping version 1.0\r\n" + line("K1", {kBindN, kBindW}));
}

// "Missing" has no spreadsheet file in the library folder, which is what keeps it from loading.
INSTANTIATE_TEST_SUITE_P(
    Rows, DlgSSMappingPageSilentTest,
    ::testing::Values(
        SilentRowCase{
            "module_group", {"Plates\\EndPlate", "Other"}, {"K1", "Module.Plates"}, false},
        SilentRowCase{
            "spreadsheet_that_does_not_load", {"Plates\\EndPlate", "Missing"}, {"K1", ""}, false},
        SilentRowCase{"new_row_without_a_name",
                      {"Plates\\EndPlate", "Other"},
                      {"K1", "Module.Plates"},
                      true}),
    [](const ::testing::TestParamInfo<SilentRowCase>& info) { return info.param.name; });

TEST_F(DlgSSMappingPageTest, FailedWriteIsReportedAndTheKeyKept) {
    // A folder where the mapping file should be: it can be neither read nor replaced.
    library.write("Plates/EndPlate.map/placeholder", "");
    list({"Plates\\EndPlate"}, {"K1"});
    openPage();
    // Gives the page a new binding that it has to write when confirming.
    choose(varGrid(), 2, kRowW, "Plates.W");
    EXPECT_FALSE(confirm(Acad::eInvalidInput));
    // The record must not take a new key before its line is in the file, or it would refer to
    // bindings that are not there.
    EXPECT_EQ(data.targets[0], Qnd_String("K1"));
    ASSERT_EQ(user.messageBoxes().size(), 1u);
    EXPECT_EQ(user.messageBoxes()[0].icon, UINT(MB_ICONEXCLAMATION));
}

// Name and target leave the record at once, before confirming. If the name alone were removed,
// Other would inherit K1, a key of the end plate's file.
TEST_F(DlgSSMappingPageTest, RemovedSpreadsheetLeavesTheListWithItsTarget) {
    list({"Plates\\EndPlate", "Other"}, {"K1", "Module.Plates"});
    openPage();
    spread::GridDriver(sheetGrid()).click(1, 1);
    driver->click(IDC_SS_MAPPING_REMOVE);
    ASSERT_EQ(data.sheetNames.length(), 1);
    EXPECT_EQ(data.sheetNames[0], Qnd_String("Other"));
    EXPECT_EQ(data.targets[0], Qnd_String("Module.Plates"));
    EXPECT_EQ(SSGetMaxRows(sheetGrid()), 1);
    EXPECT_EQ(SSGetMaxRows(varGrid()), 0) << "the module group now selected shows nothing";
    EXPECT_TRUE(confirm());
}

TEST_F(DlgSSMappingPageTest, MovedSpreadsheetTakesItsTargetAlong) {
    list({"Plates\\EndPlate", "Other"}, {"K1", "Module.Plates"});
    openPage();
    spread::GridDriver(sheetGrid()).click(1, 1);
    driver->click(IDC_SS_MAPPING_UP); // nothing above the first
    EXPECT_EQ(data.sheetNames[0], Qnd_String("Plates\\EndPlate"));
    driver->click(IDC_SS_MAPPING_DOWN);
    ASSERT_EQ(data.sheetNames.length(), 2);
    EXPECT_EQ(data.sheetNames[0], Qnd_String("Other"));
    EXPECT_EQ(data.targets[0], Qnd_String("Module.Plates"));
    EXPECT_EQ(data.sheetNames[1], Qnd_String("Plates\\EndPlate"));
    // Column 2 shows the target in readable form: "Module.Plates" as "Plates", and a key such as
    // K1 as "<Entire macro>".
    EXPECT_EQ(grid_test::cellData(sheetGrid(), 2, 1), "Plates");
    EXPECT_EQ(grid_test::cellData(sheetGrid(), 2, 2), "<Entire macro>");
    EXPECT_EQ(shown(kRowW), "") << "the moved row stays selected";
    EXPECT_TRUE(confirm());
    // No mapping file was written before, so K1 leads to no line. Confirming replaces this key of
    // 2 characters with a new one of 24.
    EXPECT_EQ(data.targets[1].length(), 24);
}

} // namespace
