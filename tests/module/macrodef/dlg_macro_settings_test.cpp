// The macro settings opened from the definition editor on a fixture drawing whose macro
// carries settings: edits on the pages, OK, Cancel and Escape, and what the drawing
// holds afterwards once written and read back.
#include "macrodef/dlg_macro_settings.h"

#include "acad/editor_view.h"
#include "acad/working_database.h"
#include "core/drawing_file.h"
#include "core/drawing_macro.h"
#include "core/edit_constr_functions.h"
#include "core/file_system.h"
#include "core/native_path.h"
#include "frame/module_entry.h"
#include "macrodef/dlg_edit_constraints.h"
#include "macrodef/dlg_edit_constraints_launchers.h"
#include "macrodef/row_select_guard.h"
#include "module/grid/grid_test_support.h"
#include "module/standards/evaluation_support.h"
#include "res/dlg_edit_constraints_res.h"
#include "res/dlg_macro_settings_res.h"
#include "spread/cell_type.h"
#include "spread/grid_driver.h"
#include "spread/ss.h"
#include "win/messages.h"
#include "win/module_state.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

// The old id of the fixture's macro. It selects the macro for the editor and also finds it in the
// database made from the written text, so it has to survive writing and reading.
constexpr int kMacroId = 10;
// The literal is split after \x95 because a hex escape takes in every hex digit that follows it,
// and the D of Distance is one. The file is later compared with this same text, so a line added by
// OK would show.
const std::string kMapFile = "Mapping version 1.0\r\nK0001=W\x83Plate\x95"
                             "Distance W\r\n";

AcArray<double> doubles(std::initializer_list<double> values) {
    AcArray<double> out;
    for (double v : values)
        out.append(v);
    return out;
}

Qnd_String macroText(const char* text) {
    return Qnd_String(text);
}

// The settings of macro 10 in a database; none when it has no settings.
std::optional<MacroSettingsData> settingsIn(AcDbDatabase& db) {
    AcDbObjectId id;
    id.setFromOldId(kMacroId);
    AcDbObject* object = nullptr;
    if (db.openObject(object, id, AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    // Filled while the object is open and returned as a copy, so the caller never holds a pointer
    // into a closed object. An object of another class, or a macro without settings, leaves it
    // empty but still reaches the close.
    std::optional<MacroSettingsData> out;
    if (auto* dbMacro = dynamic_cast<Qnd_DbMacro*>(object); dbMacro && dbMacro->settings())
        out = *dbMacro->settings();
    object->close();
    return out;
}

// Runs the module against a fixture drawing and a temporary library folder. Most tests go through
// runSettings(), which opens the settings from the editor, and then through readBack(), so that
// they judge what the drawing's file text holds and not what is left in memory. The last two build
// the dialog directly and look at its own settings record.
class DlgMacroSettingsTest : public ::testing::Test {
protected:
    // The order matters: the module is attached first, the library files are in place before the
    // drawing is read, and the database becomes the working one before the current module is
    // chosen in it. A failed ASSERT here skips the test body, but TearDown() still runs.
    void SetUp() override {
        instance = win::createModuleHandle("qndss.so");
        ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
        // The timer id is a global, so one set by an earlier test in the same process would still
        // be there. Its callback is called directly to deal with it before this test starts.
        if (gRowSelectTimer)
            onRowSelectGuardTimer(nullptr, 0, gRowSelectTimer, 0);
        library.write("Plates/EndPlate.tss",
                      standards_test::sheetFile({{"Input"}, {"Double W"}, {"Output"}}));
        library.write("Plates/EndPlate.map", kMapFile);
        std::string text;
        qnd::readFileBytes(
            qnd::modulePath(std::string(QND_FIXTURES_DIR) + "/module/macrodef/settings.json",
                            false),
            text);
        Qnd_String error;
        ASSERT_TRUE(readDrawingText(text, database, error)) << error.str();
        acad::setWorkingDatabase(&database);
        acad::resetEditorView();
        record.macroId.setFromOldId(kMacroId);
        ASSERT_TRUE(SetCurrentModule(record, "Plate"));
    }
    // The editor is closed while the module is still attached, and the working database is unset
    // before the member it points to is destroyed. Dialogs or boxes that no script had foreseen
    // turn up in unexpected() and fail the test here.
    void TearDown() override {
        EndDlgEditConstraints();
        if (!user.unexpected().empty())
            ADD_FAILURE() << user.unexpected().front();
        acad::setWorkingDatabase(nullptr);
        DllMain(instance, DLL_PROCESS_DETACH, nullptr);
        win::freeModuleHandle(instance);
        AfxSetResourceHandle(win::applicationInstance());
    }

    // The editor runs modally; its settings button opens the settings under the script,
    // then the editor is confirmed.
    void runSettings(win::ModalScript script) {
        // The click on the settings button returns only when the settings dialog has closed, so
        // the editor's OK always comes after it. The editor is confirmed even when the script
        // cancels the settings, which makes a later check show that the cancel itself kept the
        // edits out.
        user.onModal(IDD_DLG_EDIT_CONSTRAINTS, [&](win::ModalDriver& d) {
            d.click(IDC_EDIT_CONSTR_SETTINGS);
            d.click(IDOK);
        });
        user.onModal(IDD_DLG_MACRO_SETTINGS, std::move(script));
        EXPECT_TRUE(StartDlgEditConstrModal(record));
    }

    // The drawing written to its file text and read back.
    MacroSettingsData readBack() {
        // The text goes into a second, fresh database, so nothing can be carried over from the one
        // being edited. Without settings the expectation fails and an empty record is returned; a
        // test that then indexes its arrays has no entries to read.
        std::string text;
        Qnd_String error;
        EXPECT_TRUE(writeDrawingText(database, text, error)) << error.str();
        AcDbDatabase again;
        EXPECT_TRUE(readDrawingText(text, again, error)) << error.str();
        std::optional<MacroSettingsData> settings = settingsIn(again);
        EXPECT_TRUE(settings.has_value());
        return settings.value_or(MacroSettingsData());
    }

    // Dereferences the cast unchecked, so it may be used only with the driver of the settings
    // dialog, not with one set on a page.
    static DlgMacroSettings& settingsOf(win::ModalDriver& d) {
        return *dynamic_cast<DlgMacroSettings*>(d.dialog());
    }

    HINSTANCE instance = nullptr;
    standards_test::LibraryFolder library;
    AcDbDatabase database;
    EditConstrData record;
    win::ScriptedUser user;
};

TEST_F(DlgMacroSettingsTest, EditsReachTheDrawingAndWhatWasNotEditedKeepsItsExactValue) {
    runSettings([&](win::ModalDriver& d) {
        DlgMacroSettings& dlg = settingsOf(d);
        // The pages are windows of their own inside the dialog, so each needs its own driver, made
        // from the page's window and its template id.
        win::ModalDriver angle(d.user(), dlg.anglePage().m_hWnd, IDD_DLG_MACRO_SETTINGS_ANGLE);
        EXPECT_EQ(angle.text(IDC_ANGLE_AXIS_VALUE1), "33.33");
        EXPECT_EQ(angle.checked(IDC_ANGLE_AXIS_MODE0), BST_CHECKED);
        // Moves to the second axis filter, whose mode is 1. The click that follows switches that
        // filter off, which also locks its value fields.
        angle.select(IDC_ANGLE_AXIS_COMBO, 1);
        EXPECT_EQ(angle.checked(IDC_ANGLE_AXIS_MODE1), BST_CHECKED);
        angle.click(IDC_ANGLE_AXIS_ACTIVE);
        EXPECT_FALSE(angle.enabled(IDC_ANGLE_AXIS_VALUE1));
        // Two rows for the four stored numbers: 10 with 20, and 30 with 40.
        EXPECT_EQ(dlg.anglePage().grid().GetMaxRows(), 2);

        d.select(IDC_MACRO_SETTINGS_TABS, 3);
        win::ModalDriver options(d.user(), dlg.optionsPage().m_hWnd,
                                 IDD_DLG_MACRO_SETTINGS_OPTIONS);
        EXPECT_EQ(options.text(IDC_OPTIONS_NUMBER), "2");
        options.type(IDC_OPTIONS_NUMBER, "7");
        d.click(IDOK);
    });

    const MacroSettingsData s = readBack();
    const MacroSettingsFilterPart& f = s.filterPart;
    EXPECT_EQ(s.optionsPart.numberChoice, 7);
    ASSERT_EQ(f.axisActive.length(), 2);
    EXPECT_TRUE(f.axisActive.valueAt(0));
    EXPECT_FALSE(f.axisActive.valueAt(1));
    // The field showed 33.33, but the text was not edited, so the stored 33.333 must not be
    // replaced by the rounded reading.
    EXPECT_EQ(f.axisValue1[0], 33.333);
    EXPECT_EQ(f.axisMode[1], 1);
    EXPECT_EQ(f.sectionAnglePairs[0], doubles({10, 20, 30, 40}));
    // Not shown, so not stored anew: the filter that was never selected keeps its list.
    EXPECT_EQ(f.sectionAnglePairs[1].length(), 5);
    EXPECT_EQ(f.sizeValue4[0], 4.125);
    // Every name of the options grid stays, also one that had no value.
    ASSERT_EQ(s.optionsPart.settingNames.length(), 2);
    EXPECT_EQ(s.optionsPart.settingNames[1], macroText("Extra"));
    EXPECT_EQ(s.optionsPart.settingValues[0], 1.005);
    // The bindings shown are those stored under the key: no new key, no new line.
    ASSERT_EQ(s.mappingPart.targets.length(), 1);
    EXPECT_EQ(s.mappingPart.targets[0], macroText("K0001"));
    EXPECT_EQ(library.read("Plates/EndPlate.map"), kMapFile);
    // The values tab was not opened in this run, yet OK stored its page as well: the position 5 of
    // the fixture lies beyond the three rows and comes back as 0.
    EXPECT_EQ(s.valuesPart.valuePositions[1], 0) << "a position beyond the rows shows as none";
}

TEST_F(DlgMacroSettingsTest, CancelAndEscapeLeaveTheSettingsAsTheyWere) {
    const std::optional<MacroSettingsData> before = settingsIn(database);
    ASSERT_TRUE(before.has_value());
    // Both rounds work on the same database, so the second would also notice an edit that the
    // first had let through.
    for (bool escape : {false, true}) {
        runSettings([&](win::ModalDriver& d) {
            DlgMacroSettings& dlg = settingsOf(d);
            win::ModalDriver angle(d.user(), dlg.anglePage().m_hWnd, IDD_DLG_MACRO_SETTINGS_ANGLE);
            angle.type(IDC_ANGLE_AXIS_VALUE1, "12");
            angle.click(IDC_ANGLE_AXIS_ACTIVE);
            if (escape) {
                // The key goes to the page and not to the dialog around it; it must close the
                // whole dialog all the same.
                angle.key(VK_ESCAPE);
            } else {
                d.click(IDCANCEL);
            }
            EXPECT_FALSE(d.isOpen());
        });
        const MacroSettingsData s = readBack();
        EXPECT_TRUE(s.filterPart.axisActive.valueAt(0)) << escape;
        // An edit that got through would read 12 here.
        EXPECT_EQ(s.filterPart.axisValue1[0], 33.333) << escape;
    }
}

TEST_F(DlgMacroSettingsTest, FiltersKeepTheirEditsAcrossSwitchesAndDropEmptyPairs) {
    runSettings([&](win::ModalDriver& d) {
        DlgMacroSettings& dlg = settingsOf(d);
        win::ModalDriver angle(d.user(), dlg.anglePage().m_hWnd, IDD_DLG_MACRO_SETTINGS_ANGLE);
        angle.type(IDC_ANGLE_AXIS_VALUE2, "50");
        angle.select(IDC_ANGLE_AXIS_COMBO, 1);
        EXPECT_EQ(angle.text(IDC_ANGLE_AXIS_VALUE2), "10");
        // Text that is no number is stored as 0, which the check on the second filter's value
        // expects after OK.
        angle.type(IDC_ANGLE_AXIS_VALUE2, "x");
        angle.select(IDC_ANGLE_AXIS_COMBO, 0);
        EXPECT_EQ(angle.text(IDC_ANGLE_AXIS_VALUE2), "50");

        // The first pair emptied; the inactive filter shows its two whole pairs, disabled.
        spread::GridDriver grid(angle.item(IDC_ANGLE_SECTION_GRID));
        // Both cells of row 1 become 0, which makes the pair 0, 0 count as empty. It is dropped
        // when the filter is left, so on return one row remains, the pair 30, 40.
        grid.type(1, 1, "0");
        grid.type(2, 1, "0");
        angle.select(IDC_ANGLE_SECTION_COMBO, 1);
        EXPECT_EQ(dlg.anglePage().grid().GetMaxRows(), 2);
        // Column 1, row 2: the list 1, 2, 3, 4 plus a fifth number is laid out as 1, 2 and 3, 4,
        // and the fifth has no partner and no row.
        EXPECT_EQ(grid_test::cellData(angle.item(IDC_ANGLE_SECTION_GRID), 1, 2), "3.00");
        EXPECT_FALSE(angle.enabled(IDC_ANGLE_SECTION_GRID));
        EXPECT_FALSE(angle.enabled(IDC_ANGLE_SECTION_ADD));
        angle.select(IDC_ANGLE_SECTION_COMBO, 0);
        EXPECT_EQ(dlg.anglePage().grid().GetMaxRows(), 1);

        d.select(IDC_MACRO_SETTINGS_TABS, 1);
        win::ModalDriver size(d.user(), dlg.sizePage().m_hWnd, IDD_DLG_MACRO_SETTINGS_SIZE);
        // The stored 4.125 is shown with two decimals. Reading the field back would store 4.12, so
        // the last check of this test wants the full value kept.
        EXPECT_EQ(size.text(IDC_SIZE_SIZE_VALUE4), "4.12");
        EXPECT_FALSE(size.enabled(IDC_SIZE_SIZE_VALUE4)) << "an inactive filter";
        EXPECT_TRUE(size.enabled(IDC_SIZE_PATH_VALUE1));
        size.type(IDC_SIZE_PATH_VALUE1, "150");
        d.click(IDOK);
    });
    const MacroSettingsFilterPart f = readBack().filterPart;
    EXPECT_EQ(f.axisValue2[0], 50);
    EXPECT_EQ(f.axisValue2[1], 0) << "no number";
    EXPECT_EQ(f.sectionAnglePairs[0], doubles({30, 40}));
    EXPECT_EQ(f.sectionAnglePairs[1], doubles({1, 2, 3, 4})) << "shown, so stored as shown";
    EXPECT_EQ(f.pathValue1[0], 150);
    EXPECT_EQ(f.sizeValue4[0], 4.125);
}

// Gives the choices of a combo cell. A cell of another type makes the cast null and yields an
// empty list, so a comparison fails cleanly instead of crashing.
std::vector<std::string> comboItems(HWND grid, int column, int row) {
    SSCELLTYPE type;
    SSGetCellType(grid, column, row, &type);
    const auto* combo = dynamic_cast<const spread::ComboBoxCellType*>(type.type.get());
    return combo ? combo->items() : std::vector<std::string>{};
}

TEST_F(DlgMacroSettingsTest, OptionsAndValuesPages) {
    runSettings([&](win::ModalDriver& d) {
        DlgMacroSettings& dlg = settingsOf(d);
        d.select(IDC_MACRO_SETTINGS_TABS, 3);
        win::ModalDriver options(d.user(), dlg.optionsPage().m_hWnd,
                                 IDD_DLG_MACRO_SETTINGS_OPTIONS);
        EXPECT_EQ(options.text(IDC_OPTIONS_FIRST), "Main member only");
        options.type(IDC_OPTIONS_NUMBER, "x");
        // Not by id: the number combo's edit has the grid's id too.
        HWND optionsGrid = dlg.optionsPage().grid().m_hWnd;
        // The first setting is 1.005 and only looks like 1.00; it is left alone here and must come
        // back in full. The second has a name but no value until 2.5 is typed.
        EXPECT_EQ(grid_test::cellData(optionsGrid, 2, 1), "1.00");
        EXPECT_EQ(grid_test::cellData(optionsGrid, 1, 2), "Extra");
        spread::GridDriver(optionsGrid).type(2, 2, "2.5");

        d.select(IDC_MACRO_SETTINGS_TABS, 4);
        win::ModalDriver values(d.user(), dlg.valuesPage().m_hWnd, IDD_DLG_MACRO_SETTINGS_VALUES);
        HWND valuesGrid = values.item(IDC_VALUES_GRID);
        // The list offers no position, or one of the three rows. A stored 0 stands for the first
        // item, so item and stored number agree: choosing item 2 in row 3 stores 2.
        EXPECT_EQ(comboItems(valuesGrid, 3, 1),
                  (std::vector<std::string>{"(none)", "1", "2", "3"}));
        EXPECT_EQ(grid_test::cellData(valuesGrid, 3, 2), "(none)") << "stored position 5";
        EXPECT_EQ(values.text(IDC_VALUES_FIRST_TEXT), "before");
        spread::GridDriver(valuesGrid).choose(3, 3, 2);
        values.type(IDC_VALUES_SECOND_TEXT, "later");
        d.click(IDOK);
    });
    const MacroSettingsData s = readBack();
    // The x typed into the number field is no number and is stored as 0.
    EXPECT_EQ(s.optionsPart.numberChoice, 0);
    EXPECT_EQ(s.optionsPart.firstChoice, 1);
    EXPECT_EQ(s.optionsPart.settingValues, doubles({1.005, 2.5}));
    ASSERT_EQ(s.valuesPart.valuePositions.length(), 3);
    EXPECT_EQ(s.valuesPart.valuePositions[0], 1);
    EXPECT_EQ(s.valuesPart.valuePositions[1], 0);
    EXPECT_EQ(s.valuesPart.valuePositions[2], 2);
    EXPECT_EQ(s.valuesPart.secondText, macroText("later"));
    EXPECT_EQ(s.valuesPart.valueKeys[2], macroText("K3"));
}

TEST_F(DlgMacroSettingsTest, TemplatesOfTwoImageEntriesAreKeptUntilOkAndDroppedOnCancel) {
    // The cancelled round has to come first: both rounds expect the fixture's Plate and Stiffener
    // at the start, and the confirmed one replaces them.
    for (bool confirm : {false, true}) {
        runSettings([&](win::ModalDriver& d) {
            DlgMacroSettings& dlg = settingsOf(d);
            d.select(IDC_MACRO_SETTINGS_TABS, 2);
            win::ModalDriver images(d.user(), dlg.imagesPage().m_hWnd,
                                    IDD_DLG_MACRO_SETTINGS_IMAGES);
            EXPECT_EQ(images.text(IDC_IMAGES_TEMPLATE), "Plate");
            images.type(IDC_IMAGES_TEMPLATE, "First");
            // Top is the entry already shown. Choosing it again must not fetch the stored template
            // over the typed First.
            images.select(IDC_IMAGES_ENTRY, "Top");
            images.select(IDC_IMAGES_ENTRY, "Side");
            EXPECT_EQ(images.text(IDC_IMAGES_TEMPLATE), "Stiffener");
            EXPECT_EQ(dlg.imagesPage().grid().GetMaxRows(), 2);
            images.type(IDC_IMAGES_TEMPLATE, "Second");
            images.select(IDC_IMAGES_ENTRY, "Top");
            // The typed text comes back after a visit to the other entry, so templates are held
            // per entry while the dialog is open.
            EXPECT_EQ(images.text(IDC_IMAGES_TEMPLATE), "First");
            // The list emptied and filled again: an empty grid still takes a new row.
            Qnd_Spread& grid = dlg.imagesPage().grid();
            // Remove works on the active row, so a cell of row 1 is made active first. The list of
            // Top has that one image, and taking it away leaves no rows.
            grid.SetActiveCell(1, 1);
            images.click(IDC_IMAGES_REMOVE);
            EXPECT_EQ(grid.GetMaxRows(), 0);
            images.click(IDC_IMAGES_ADD);
            EXPECT_EQ(grid.GetMaxRows(), 1);
            spread::GridDriver(grid.m_hWnd).type(1, 1, "new.bmp");
            d.click(confirm ? IDOK : IDCANCEL);
        });
        const MacroSettingsData s = readBack();
        EXPECT_EQ(s.imageTemplates[0], macroText(confirm ? "First" : "Plate"));
        EXPECT_EQ(s.imageTemplates[1], macroText(confirm ? "Second" : "Stiffener"));
        EXPECT_EQ(s.imageLists[0][0], macroText(confirm ? "new.bmp" : "top.bmp"));
    }
}

TEST_F(DlgMacroSettingsTest, AFilterBeyondOneOfItsArraysIsNeitherShownNorWritten) {
    DlgMacroSettings dialog;
    // A reference into the dialog's own record, so the checks after DoModal() see what OK wrote
    // there.
    MacroSettingsFilterPart& f = dialog.settings().filterPart;
    // Two filters in four of the arrays, but axisValue1 gets a single entry below. Filter B, at
    // index 1, therefore lacks one of its values and is not complete.
    for (const char* name : {"A", "B"}) {
        f.axisNames.append(name);
        f.axisActive.append(true);
        f.axisMode.append(0);
        f.axisValue2.append(7);
    }
    f.axisValue1.append(3);
    user.onModal(IDD_DLG_MACRO_SETTINGS, [&](win::ModalDriver& d) {
        DlgMacroSettings& dlg = settingsOf(d);
        win::ModalDriver angle(d.user(), dlg.anglePage().m_hWnd, IDD_DLG_MACRO_SETTINGS_ANGLE);
        EXPECT_EQ(angle.text(IDC_ANGLE_AXIS_VALUE1), "3");
        angle.select(IDC_ANGLE_AXIS_COMBO, 1);
        EXPECT_EQ(angle.text(IDC_ANGLE_AXIS_VALUE1), "3") << "filter B is not shown";
        angle.type(IDC_ANGLE_AXIS_VALUE2, "9");
        d.click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The short array is not filled up, and the 9 typed while B was chosen does not reach B's 7.
    EXPECT_EQ(f.axisValue1.length(), 1);
    EXPECT_EQ(f.axisValue2[1], 7);
}

TEST_F(DlgMacroSettingsTest, AnEmptyOptionsGridStillOffersOneEditRow) {
    // Starts with an empty settings record, so the one row comes from the grid's setup and not
    // from data.
    DlgMacroSettings dialog;
    user.onModal(IDD_DLG_MACRO_SETTINGS, [&](win::ModalDriver& d) {
        DlgMacroSettings& dlg = settingsOf(d);
        EXPECT_EQ(dlg.optionsPage().grid().GetMaxRows(), 1);
        d.select(IDC_MACRO_SETTINGS_TABS, 3);
        spread::GridDriver(dlg.optionsPage().grid().m_hWnd).type(2, 1, "3.5");
        d.click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    const MacroSettingsOptionsPart& o = dialog.settings().optionsPart;
    ASSERT_EQ(o.settingValues.length(), 1);
    EXPECT_EQ(o.settingValues[0], 3.5);
    // A row with a value but no name is kept, with an empty name beside the 3.5.
    EXPECT_EQ(o.settingNames[0], macroText(""));
}

} // namespace
