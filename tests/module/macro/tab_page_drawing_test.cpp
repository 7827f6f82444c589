// A tab page applied to a drawing file: the page is filled from the macro data of the
// drawing, the user edits a value, the engine puts it into the drawing, and the file
// written afterwards holds it.
#include "acad/command_line.h"
#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/clash_check.h"
#include "core/drawing_file.h"
#include "core/drawing_macro.h"
#include "core/drawing_macro_data.h"
#include "core/update_module.h"
#include "macro/tab_page_apply.h"
#include "macro/tab_page_layout.h"
#include "macro/tab_page_values.h"
#include "macro_page_support.h"

#include <filesystem>

namespace macrotest {
namespace {

const AcDbObjectId kMacroId = AcDbObjectId().setFromOldId(3);

class TabPageDrawingTest : public MacroPageTest {
protected:
    void SetUp() override {
        MacroPageTest::SetUp();
        // Written before the page is opened, because the tab read from the drawing refers to its
        // template by name. It has a control for W only.
        writeTemplate("EndPlate", {templateControl(QndCtrlValueEdit, "W", 0.1, 0.1, 0.3, 0.2)});
        Qnd_String error;
        ASSERT_TRUE(
            readDrawingFile(QND_FIXTURES_DIR "/module/macro/end_plate.json", database, error))
            << error.str();
        acdbHostApplicationServices()->setWorkingDatabase(&database);
        AcDbTransactionManager* manager = database.transactionManager();
        AcTransaction* tr = manager->startTransaction();
        AcDbObject* object = nullptr;
        ASSERT_EQ(tr->getObject(object, kMacroId, AcDb::kForRead), Acad::eOk);
        ASSERT_EQ(getMacroData(dynamic_cast<Qnd_DbMacro*>(object), host->data, tr), Acad::eOk);
        manager->endTransaction();
        host->data.macroIds.append(kMacroId);
        // Clash records and posted prompts outlive a single test, so they are emptied to let the
        // tests expect exact counts. The update count is not reset here, and the tests compare it
        // with its value before the edit.
        clashClearRecords();
        acad::clearPosted();
        open(host->data.tabs);
        fill();
        writeCellsToPage(&tab(), &page().templ, &page().grid);
    }
    void TearDown() override {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        MacroPageTest::TearDown();
    }

    // The user's edit of W on the page, read and applied as a page does.
    bool editWidth(const char* text) {
        page().GetDlgItem(tab().cells[0].controlRef)->SetWindowText(text);
        // The copy has to be taken before the page is read. Reading overwrites the tab's cells,
        // and afterwards there would be no difference left to apply.
        const MacroTabData before = tab();
        readCellsFromPage(&tab(), &page().templ, &page().grid, tab().cells);
        return applyTabDifferences(&page(), tab().name, before, tab());
    }

    // W of every module of the group, as the drawing file written now holds it.
    std::vector<double> widthsInFile() {
        const std::string path = library->native() + "/saved.json";
        Qnd_String error;
        // EXPECT is used because the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(writeDrawingFile(path.c_str(), database, error)) << error.str();
        AcDbDatabase reread;
        EXPECT_TRUE(readDrawingFile(path.c_str(), reread, error)) << error.str();
        AcDbObject* object = nullptr;
        std::vector<double> widths;
        if (reread.openObject(object, kMacroId, AcDb::kForRead) != Acad::eOk)
            return widths;
        const Qnd_Macro* macro = dynamic_cast<Qnd_DbMacro*>(object)->macro();
        // The values are copied into the list while the macro is still open.
        for (const char* name : {"P1", "P2"})
            widths.push_back(macro->findModule(name)->findVariable("W")->value);
        object->close();
        return widths;
    }

    AcDbDatabase database;
};

TEST_F(TabPageDrawingTest, TheDrawingGivesTheTabItsCaptionTemplateAndCells) {
    ASSERT_EQ(tab().name.str(), "Plates");
    EXPECT_EQ(tab().label.str(), "End plate");
    ASSERT_EQ(tab().cells.length(), 2); // the hidden variable is no cell
    EXPECT_GT(tab().cells[0].controlRef, 0);
    EXPECT_EQ(tab().cells[1].name.str(), "H");
    // H is read-only and has no control in the template, hence the -1 below. W shows its value
    // with every digit, so reading the page back makes no false change.
    EXPECT_TRUE(tab().cells[1].readOnly);
    EXPECT_EQ(tab().cells[1].controlRef, -1);
    EXPECT_EQ(controlText(tab().cells[0].controlRef), "120.123456");
}

TEST_F(TabPageDrawingTest, AnEditIsPutIntoEveryModuleOfTheGroupOnce) {
    const int updates = updateModuleCount();
    EXPECT_TRUE(editWidth("150.5"));
    // Two modules receive the new width, yet there is one update, one clash check, one refresh and
    // one prompt for the edit as a whole.
    EXPECT_EQ(updateModuleCount(), updates + 1);
    EXPECT_EQ(clashRecord(-1).checks, 1);
    EXPECT_EQ(host->refreshes, 1);
    EXPECT_EQ(acad::postedPromptCount(), 1);
    EXPECT_EQ(widthsInFile(), (std::vector<double>{150.5, 150.5}));
}

TEST_F(TabPageDrawingTest, ARefusedEditChangesNothingAndTheTabShowsTheDrawingAgain) {
    const int updates = updateModuleCount();
    // The text is not a number. The cell must fall back to the drawing's value, otherwise the tab
    // would go on showing a width that the modules do not have.
    EXPECT_FALSE(editWidth("wide"));
    EXPECT_EQ(updateModuleCount(), updates);
    EXPECT_EQ(clashRecord(-1).checks, 0);
    EXPECT_EQ(host->refreshes, 1); // the pages still show the tab again
    EXPECT_EQ(tab().cells[0].value.str(), "120.123456");
    EXPECT_EQ(widthsInFile(), (std::vector<double>{120.123456, 120.123456}));
}

TEST_F(TabPageDrawingTest, NothingChangedNothingApplied) {
    const int updates = updateModuleCount();
    // The same text gives equal tabs before and after, so not even a refresh takes place.
    EXPECT_FALSE(editWidth("120.123456"));
    EXPECT_EQ(updateModuleCount(), updates);
    EXPECT_EQ(host->refreshes, 0);
}

TEST_F(TabPageDrawingTest, TheMixedMarkerIsNeverWritten) {
    MacroData& data = host->data;
    // The engine is called directly here, past the page and its comparison of tabs.
    tab().cells[0].value = "*VARIES*";
    // kinds and cells belong together by position: entry 0 of both names cell 0 of the tab, the
    // width.
    AcArray<int> kinds;
    kinds.append(kMacroItemCell);
    AcArray<int> cells;
    cells.append(0);
    // The call still succeeds with the marker in the cell, so only the file shows that both
    // modules kept their width.
    EXPECT_TRUE(UpdateModule("plates", data, kinds, cells));
    EXPECT_EQ(widthsInFile(), (std::vector<double>{120.123456, 120.123456}));
}

} // namespace
} // namespace macrotest
