// The macro dialog on a drawing file, end to end: its pages show the bolt settings, the
// pattern directions and the arrays that the file holds, a person changes one of each in
// the sub-dialogs, and after OK the file written and read again holds the changes, which
// the dialog opened once more shows.
#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/drawing_file.h"
#include "core/drawing_macro_data.h"
#include "core/macro_data.h"
#include "macro/dlg_array.h"
#include "macro/dlg_macro.h"
#include "macro/dlg_macro_tab.h"
#include "macro_page_support.h"
#include "res/dlg_array_res.h"
#include "res/dlg_macro_bolt_adv_res.h"
#include "res/dlg_macro_pattern_res.h"
#include "res/dlg_macro_res.h"
#include "spread/grid_driver.h"

#include <fstream>

namespace macrotest {
namespace {

const AcDbObjectId kMacroId = AcDbObjectId().setFromOldId(2);

// The rows of the bolt tab's values grid: the cell W, the pattern, the array.
constexpr int kPatternRow = 2;
constexpr int kArrayRow = 3;

// Takes a macro through a full round trip: load() reads the drawing into a database and the macro
// into data, runDialog() edits it through the dialog, and saveAndReload() replaces both from the
// written file, so a second dialog can show only what the file kept.
class MacroDialogDrawingTest : public MacroPageTest {
protected:
    // The base class creates the library folder, so it has to run before the bolt table is written
    // there. The stream is a temporary and closes at the end of its statement, which puts the
    // table on disk before a dialog can read it.
    void SetUp() override {
        MacroPageTest::SetUp();
        std::ofstream(library->native() + "/BoltTable.txt") << "M=20;24\nHV=16;20\n";
        load(QND_FIXTURES_DIR "/module/macro/bolt_joint.json");
    }
    // The database member outlives this call, but the global working database must not keep
    // pointing at it once the fixture is destroyed.
    void TearDown() override {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        MacroPageTest::TearDown();
    }

    void load(const std::string& path) {
        // Destroys the database of an earlier load, which is why saveAndReload() clears the
        // working database before it calls this.
        database = std::make_unique<AcDbDatabase>();
        Qnd_String error;
        ASSERT_TRUE(readDrawingFile(path.c_str(), *database, error)) << error.str();
        acdbHostApplicationServices()->setWorkingDatabase(database.get());
        AcDbTransactionManager* manager = database->transactionManager();
        AcTransaction* tr = manager->startTransaction();
        AcArray<AcDbObjectId> ids;
        ids.append(kMacroId);
        // Starts from empty data, so that values left from the dialog before cannot pass for
        // values read from the file.
        data = MacroData();
        ASSERT_EQ(getMacroData(ids, data, tr), Acad::eOk);
        manager->endTransaction();
    }

    // Writes the drawing and reads it back as the one the next dialog opens on.
    void saveAndReload() {
        const std::string path = library->native() + "/saved.json";
        Qnd_String error;
        ASSERT_TRUE(writeDrawingFile(path.c_str(), *database, error)) << error.str();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        load(path);
    }

    // Runs the macro dialog; the script gets the bolt tab's page and grid.
    void runDialog(const std::function<void(win::ModalDriver&, DlgMacroTab&)>& script) {
        // Shows that the script was reached. A failed ASSERT inside the lambda returns from the
        // lambda alone, so without this flag a dialog that never opened would let the test pass.
        bool ran = false;
        user->onModal(IDD_DLG_MACRO, [&](win::ModalDriver& d) {
            auto* host = static_cast<DlgMacro*>(d.dialog());
            ASSERT_EQ(host->pageCount(), 1);
            auto* page = dynamic_cast<DlgMacroTab*>(host->getPage(0)->window());
            ASSERT_TRUE(page);
            ran = true;
            script(d, *page);
            // OK is pressed here for every script, so the scripts close only their own
            // sub-dialogs.
            d.click(IDOK);
        });
        StartDlgMacro(data);
        EXPECT_TRUE(ran);
    }

    std::unique_ptr<AcDbDatabase> database;
    MacroData data;
};

// The buffer starts zeroed, so a cell for which nothing is written reads as an empty string. The
// column comes before the row.
std::string gridText(Qnd_Spread& grid, int col, int row) {
    char text[256] = {};
    grid.GetData(col, row, text);
    return text;
}

// Each sub-dialog is modal, so its script is registered before the click that opens it, and the
// click returns after the sub-dialog has closed. The first run changes three values: the shop
// flag, 60 to 65 in the pattern and 200 to 250 in the array.
TEST_F(MacroDialogDrawingTest, ChangesInTheSubDialogsReachTheFileAndShowWhenItOpensAgain) {
    runDialog([&](win::ModalDriver& d, DlgMacroTab& page) {
        user->onModal(IDD_DLG_MACRO_BOLT_ADV, [&](win::ModalDriver& b) {
            EXPECT_EQ(b.text(IDC_BOLT_PENETRATION), "10");
            EXPECT_EQ(b.checked(IDC_BOLT_COUNTERSUNK), BST_CHECKED);
            EXPECT_FALSE(b.enabled(IDC_BOLT_NUT2)) << "not available in the file";
            b.click(IDC_BOLT_SHOP);
            b.click(IDOK);
        });
        d.click(1114);
        spread::GridDriver grid(page.getGrid().m_hWnd);
        user->onModal(IDD_DLG_MACRO_PATTERN, [&](win::ModalDriver& p) {
            EXPECT_EQ(p.text(1264), "60");
            EXPECT_TRUE(p.enabled(1267) == false) << "the second switch is off";
            p.type(1264, "65");
            p.click(IDOK);
        });
        grid.click(2, kPatternRow);
        user->onModal(IDD_DLG_ARRAY, [&](win::ModalDriver& a) {
            auto* dialog = dynamic_cast<DlgArray*>(a.dialog());
            ASSERT_TRUE(dialog);
            EXPECT_EQ(gridText(dialog->getGrid(), 3, 2), "200");
            spread::GridDriver(dialog->getGrid().m_hWnd).type(3, 2, "250");
            a.click(IDOK);
        });
        grid.click(2, kArrayRow);
    });
    // Checked before the reload, so that a surprise in the first dialog is reported ahead of
    // anything the second one causes.
    EXPECT_TRUE(user->unexpected().empty());
    saveAndReload();

    runDialog([&](win::ModalDriver& d, DlgMacroTab& page) {
        user->onModal(IDD_DLG_MACRO_BOLT_ADV, [&](win::ModalDriver& b) {
            EXPECT_EQ(b.checked(IDC_BOLT_SHOP), BST_CHECKED);
            // Not touched in the first run: countersunk and the added length show that writing one
            // changed setting keeps its neighbours.
            EXPECT_EQ(b.checked(IDC_BOLT_COUNTERSUNK), BST_CHECKED);
            EXPECT_EQ(b.text(IDC_BOLT_ADDED_LENGTH), "5");
            b.key(VK_ESCAPE);
        });
        d.click(1114);
        spread::GridDriver grid(page.getGrid().m_hWnd);
        user->onModal(IDD_DLG_MACRO_PATTERN, [&](win::ModalDriver& p) {
            EXPECT_EQ(p.text(1264), "65");
            // An untouched value beside the edited 65, as is the 100 in the array's first row
            // beside the edited 250.
            EXPECT_EQ(p.text(1266), "35");
            EXPECT_EQ(p.checked(1361), BST_CHECKED) << "the second direction's flag";
            p.key(VK_ESCAPE);
        });
        grid.click(2, kPatternRow);
        user->onModal(IDD_DLG_ARRAY, [&](win::ModalDriver& a) {
            auto* dialog = dynamic_cast<DlgArray*>(a.dialog());
            ASSERT_TRUE(dialog);
            EXPECT_EQ(gridText(dialog->getGrid(), 3, 1), "100");
            EXPECT_EQ(gridText(dialog->getGrid(), 3, 2), "250");
            a.click(IDCANCEL);
        });
        grid.click(2, kArrayRow);
    });
}

} // namespace
} // namespace macrotest
