// The cutting-stock dialog driven as a person uses it, on a temporary library: sets
// made and deleted, rows added, tables opened and saved through the file dialog, and
// the export and import runs read back from the files they write and read.
#include "project/dlg_csp2.h"

#include "acad/command_line.h"
#include "core/dlg_info.h"
#include "core/native_path.h"
#include "core/qnd_settings.h"
#include "frame/module_entry.h"
#include "module/grid/grid_test_support.h"
#include "module/seclib/temp_library_support.h"
#include "project/cutting_stock_files.h"
#include "res/dlg_csp2_res.h"
#include "spread/grid_driver.h"
#include "spread/ss.h"
#include "win/file_dialog.h"
#include "win/module_state.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <utime.h>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

// This byte ends a cell in the cutting-stock files, so it cannot occur inside a cell's text.
constexpr char kSep = '\xBF';

// Builds the dialog's array type from plain vectors. texts(), rows() and ints() go the other way,
// so that expectations compare standard containers, which are printed readably on failure.
Qnd_StringArray array(const Texts& texts) {
    Qnd_StringArray out;
    for (const std::string& text : texts)
        out.append(Qnd_String(text));
    return out;
}

Texts texts(const Qnd_StringArray& array) {
    Texts out;
    for (const Qnd_String& text : array)
        out.push_back(text.str());
    return out;
}

// The parameter hides the function's own name inside the body; the rows are converted one by one
// through texts().
Rows rows(const Qnd_Array<Qnd_StringArray>& rows) {
    Rows out;
    for (int i = 0; i < rows.length(); ++i)
        out.push_back(texts(rows[i]));
    return out;
}

std::vector<int> ints(const AcArray<int>& values) {
    std::vector<int> out;
    for (int i = 0; i < values.length(); ++i)
        out.push_back(values[i]);
    return out;
}

// ownerSetIds and rows are parallel lists: entry i of the first names the set that row i belongs
// to. Both must grow together, because StartDlgCSP2 refuses a record whose lists differ in length.
void addRow(DlgCSP2Table& table, int owner, const Texts& cells) {
    table.ownerSetIds.append(owner);
    table.rows.append(array(cells));
}

// A record of sets with the given ids and names.
DlgCSP2Data record(bool exportMode, const std::vector<int>& ids, const Texts& names) {
    DlgCSP2Data data;
    data.exportMode = exportMode;
    for (int id : ids)
        data.setIds.append(id);
    data.setNames = array(names);
    return data;
}

// The grid's rows as the user sees them (cell texts, three columns).
Rows gridRows(win::ModalDriver& d, UINT grid) {
    Rows out;
    HWND hwnd = d.item(int(grid));
    // Grid rows and columns count from 1, and the header is addressed separately through
    // SS_HEADER. A grid without rows gives an empty result.
    for (int r = 1; r <= SSGetMaxRows(hwnd); ++r) {
        Texts row;
        for (int c = 1; c <= 3; ++c)
            row.push_back(grid_test::cellData(hwnd, c, r));
        out.push_back(row);
    }
    return out;
}

// Gives access to the dialog's working copy in data, which tests inspect before OK hands it back.
// The cast is unchecked, so call it only from a script running on IDD_DLG_CSP2, not from the name
// or report dialog.
DlgCSP2& dialog(win::ModalDriver& d) {
    return *static_cast<DlgCSP2*>(d.dialog());
}

// Reads the list box of the report dialog. If the control is not there the loop does not run, and
// the empty result makes the caller's comparison fail.
Texts reportLines(win::ModalDriver& d) {
    Texts out;
    auto* list = static_cast<CListBox*>(d.dialog()->GetDlgItem(IDC_DLG_INFO_LINES));
    for (int i = 0; list && i < list->GetCount(); ++i) {
        CString line;
        list->GetText(i, line);
        out.push_back(line.GetString());
    }
    return out;
}

// Builds one file line in the form the dialog writes: a separator after every cell, the last
// included, then CR LF. Three empty cells thus give three separators and the line end.
std::string line(const Texts& cells) {
    std::string out;
    for (const std::string& cell : cells)
        out += cell + kSep;
    return out + "\r\n";
}

class DlgCSP2Test : public ::testing::Test {
protected:
    void SetUp() override {
        // Attaching the module by hand stands in for the host loading it, and it must happen
        // before a test opens a dialog from it.
        instance = win::createModuleHandle("qndss.so");
        ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
        // The command line text is shared by the whole process. Clearing it keeps one test's
        // output from satisfying another test's search.
        acad::clearCommandLine();
    }
    void TearDown() override {
        // A dialog or message that no script expected fails the test here. The streamed front() is
        // evaluated only when the check fails, so it is not called on an empty list.
        EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().front();
        // Detach needs a valid handle, so it comes before the handle is freed. The resource handle
        // is then set back to the application so that it does not refer to the freed module.
        DllMain(instance, DLL_PROCESS_DETACH, nullptr);
        win::freeModuleHandle(instance);
        AfxSetResourceHandle(win::applicationInstance());
    }
    // Queues the script and then opens the dialog, which plays it. The result is true after OK and
    // false after Cancel or when the dialog refuses the record. Scripts for nested dialogs must be
    // queued before this call, as they open while it runs.
    bool run(DlgCSP2Data& data, win::ModalScript script) {
        user.onModal(IDD_DLG_CSP2, std::move(script));
        return StartDlgCSP2(data);
    }
    // The native path of a file below the library's "Cutting Stock" folder.
    std::string native(const std::string& relative) const {
        return (std::filesystem::path(root()) / "Cutting Stock" / relative).string();
    }
    // The setting uses backslashes, so it has to be converted before std::filesystem can use it.
    // It is read anew at each call and follows a test that changes the library folder.
    std::string root() const {
        std::string out;
        qnd::nativePath(gSettings.libDir(), out);
        return out;
    }
    // Sets access and modification time to whole seconds, so that a test decides which file counts
    // as newest. The assertion leaves only this helper, not the calling test.
    void setTime(const std::string& relative, std::time_t seconds) const {
        utimbuf times{seconds, seconds};
        ASSERT_EQ(utime(native(relative).c_str(), &times), 0) << relative;
    }
    bool exists(const std::string& relative) const {
        return std::filesystem::exists(native(relative));
    }

    HINSTANCE instance = nullptr;
    win::ScriptedUser user;
    seclib_test::TempLibrary library;
};

TEST_F(DlgCSP2Test, SavingProposesTheNextStockNumberInTheSetsFolder) {
    struct Case {
        Texts files;
        const char* proposed;
    };
    // The proposal is the highest number plus one among files of the same extension, whatever the
    // case of the name. With 3 and 12 present it is 13, not the gap at 4, and "stock7.buy" does
    // not count for a .shp file. A name without a number is passed over.
    const Case cases[] = {
        {{}, "Stock1.shp"},
        {{"stock3.shp", "Stock12.shp", "stock7.buy"}, "Stock13.shp"},
        {{"Stockx.shp"}, "Stock1.shp"},
        // A number beyond an int is no number of this folder's files.
        {{"stock4.shp", "Stock99999999999.shp"}, "Stock5.shp"},
    };
    for (const Case& c : cases) {
        // Files left by the previous case would raise the proposed number, so each round starts
        // with no folder.
        std::filesystem::remove_all(native(""));
        for (const std::string& file : c.files)
            library.write("Cutting Stock/Beams/" + file, "");
        DlgCSP2Data data = record(true, {1}, {"Beams"});
        user.cancelFileDialog();
        run(data, [](win::ModalDriver& d) {
            d.click(IDC_CSP2_SAVE_SHP);
            d.click(IDCANCEL);
        });
        ASSERT_FALSE(user.fileDialogs().empty());
        // Requests pile up across the rounds, so the current one is the last in the list.
        const win::FileDialogRequest& request = user.fileDialogs().back();
        EXPECT_EQ(request.initialPath,
                  (gSettings.libDir() + "Cutting Stock\\Beams\\").str() + c.proposed)
            << c.proposed;
        EXPECT_FALSE(request.open);
        EXPECT_EQ(request.title, "Save file");
        EXPECT_EQ(request.filter, "Parts to cut (*.shp)");
        EXPECT_EQ(request.pattern, "*.shp");
        EXPECT_EQ(request.extension, "shp");
        EXPECT_EQ(request.bufferSize, 2048u);
        EXPECT_EQ(request.flags, DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
        // Cancelled: the folder is made, nothing written.
        EXPECT_EQ(std::filesystem::directory_iterator(native("Beams")) ==
                      std::filesystem::directory_iterator(),
                  c.files.empty());
    }
}

TEST_F(DlgCSP2Test, ChosenNamesAreWrittenInLowerCaseWithTheExtension) {
    struct Case {
        const char* typed;
        const char* written;
    };
    // The whole name is put in lower case, and .shp is added unless the name already ends in it. A
    // different extension is kept as part of the name, so "x.txt" becomes "x.txt.shp".
    const Case cases[] = {
        {"Result.SHP", "result.shp"},
        {"Result", "result.shp"},
        {"x.txt", "x.txt.shp"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(native(""));
        DlgCSP2Data data = record(true, {1}, {"Beams"});
        addRow(data.middle, 1, {"IPE 200", "6000", "2"});
        const std::string folder = (gSettings.libDir() + "Cutting Stock\\Beams\\").str();
        // Answers are used up in the order the dialogs open, so this one belongs to the save
        // button and the cancel queued next to the open button.
        user.answerFileDialog(folder + c.typed);
        // The open button then proposes the newest file, the one just written.
        user.cancelFileDialog();
        run(data, [](win::ModalDriver& d) {
            d.click(IDC_CSP2_SAVE_SHP);
            d.click(IDC_CSP2_OPEN_SHP);
            d.click(IDOK);
        });
        ASSERT_TRUE(std::filesystem::exists(native(std::string("Beams/") + c.written))) << c.typed;
        // Binary mode keeps the CR LF and the separator bytes as written, so the comparison covers
        // the exact file contents.
        std::ifstream in(native(std::string("Beams/") + c.written), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, line({"IPE 200", "6000", "2"}));
        const win::FileDialogRequest& open = user.fileDialogs().back();
        EXPECT_TRUE(open.open);
        // Opening adds OFN_FILEMUSTEXIST to the flags that saving uses.
        EXPECT_EQ(open.flags, DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST));
        Qnd_String newest;
        ASSERT_TRUE(findNewestFile(Qnd_String(folder), "*.shp", newest));
        EXPECT_EQ(open.initialPath, newest.str());
        EXPECT_TRUE(Qnd_String(open.initialPath).endsWith(c.written, false)) << open.initialPath;
    }
}

TEST_F(DlgCSP2Test, OpeningWithNoFileProposesThePatternAndReadsTheChosenFile) {
    DlgCSP2Data data = record(true, {1, 2}, {"Beams", "Plates"});
    addRow(data.middle, 1, {"old", "", ""});
    // The row of the second set is there to show that opening a file for Beams replaces only the
    // rows owned by Beams.
    addRow(data.middle, 2, {"plate", "", ""});
    // A file of four cells and one of one cell: the grid shows three cells, the table
    // holds the whole row until the set is stored from the grid.
    library.write("Cutting Stock/Beams/Stock1.shp",
                  std::string("a") + kSep + "b" + kSep + "c" + kSep + "d" + kSep + "\r\n" + "e");
    const std::string folder = (gSettings.libDir() + "Cutting Stock\\Beams\\").str();
    user.cancelFileDialog();
    user.answerFileDialog(folder + "Stock1.shp");
    ASSERT_TRUE(run(data, [&](win::ModalDriver& d) {
        // The file is removed while the folder stays, so the first click finds nothing to propose
        // and falls back to the pattern. It is written again before the second click, which reads
        // it.
        std::filesystem::remove(native("Beams/Stock1.shp"));
        d.click(IDC_CSP2_OPEN_SHP);
        EXPECT_EQ(user.fileDialogs().back().initialPath, folder + "*.shp");
        library.write("Cutting Stock/Beams/Stock1.shp", std::string("a") + kSep + "b" + kSep + "c" +
                                                            kSep + "d" + kSep + "\r\n" + "e");
        d.click(IDC_CSP2_OPEN_SHP);
        EXPECT_EQ(gridRows(d, IDC_CSP2_MIDDLE_GRID), (Rows{{"a", "b", "c"}, {"e", "", ""}}));
        // The old row of set 1 is gone and the rows just read are appended, which puts the Plates
        // row first. At this point the working table still has rows of four cells and of one cell.
        EXPECT_EQ(rows(dialog(d).data.middle.rows),
                  (Rows{{"plate", "", ""}, {"a", "b", "c", "d"}, {"e"}}));
        d.click(IDOK);
    }));
    EXPECT_EQ(ints(data.middle.ownerSetIds), (std::vector<int>{2, 1, 1}));
    // OK stores the set from its three-column grid, which drops the fourth cell "d" and pads the
    // row "e" with two empty cells.
    EXPECT_EQ(rows(data.middle.rows), (Rows{{"plate", "", ""}, {"a", "b", "c"}, {"e", "", ""}}));
}

TEST_F(DlgCSP2Test, ASavedTableOpensToTheSameRows) {
    // The purchase table can be used only in import mode; with exportMode set, its open and save
    // buttons are disabled.
    DlgCSP2Data data = record(false, {1}, {"Beams"});
    // The blank row in the middle must not be dropped or taken for the end of the file, and the
    // last row checks that bytes above 0x7F come back unchanged.
    const Rows saved = {{"a", "", ""}, {"", "", ""}, {"\xE9t\xE9 \xB0", "\x80", "\xFF"}};
    for (const Texts& row : saved)
        addRow(data.right, 1, row);
    const std::string path = (gSettings.libDir() + "Cutting Stock\\Beams\\round.buy").str();
    user.answerFileDialog(path);
    user.answerFileDialog(path);
    ASSERT_TRUE(run(data, [&](win::ModalDriver& d) {
        d.click(IDC_CSP2_SAVE_BUY);
        // Changing the grid between saving and opening proves that the rows come from the file.
        // Without this edit, an open button that did nothing would pass as well.
        spread::GridDriver(d.item(IDC_CSP2_RIGHT_GRID)).type(1, 1, "changed");
        d.click(IDC_CSP2_OPEN_BUY);
        // The table as the file gave it, before the grid stores it again.
        EXPECT_EQ(rows(dialog(d).data.right.rows), saved);
        d.click(IDOK);
    }));
    EXPECT_EQ(user.fileDialogs()[0].filter, "Stock to buy (*.buy)");
    EXPECT_EQ(user.fileDialogs()[1].title, "Open file");
    EXPECT_EQ(rows(data.right.rows), saved);
}

TEST_F(DlgCSP2Test, StoringASetMovesItsRowsToTheEndOfTheTable) {
    DlgCSP2Data data = record(true, {1, 2}, {"Beams", "Plates"});
    addRow(data.middle, 1, {"a", "1", ""});
    addRow(data.middle, 1, {"b", "2", ""});
    addRow(data.middle, 2, {"c", "3", ""});
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        EXPECT_EQ(gridRows(d, IDC_CSP2_MIDDLE_GRID), (Rows{{"a", "1", ""}, {"b", "2", ""}}));
        // Clicking a cell makes row 1 the current row, and the add button inserts below it. The
        // blank row therefore lands between "a" and "b" and not at the end.
        spread::GridDriver(d.item(IDC_CSP2_MIDDLE_GRID)).click(1, 1);
        d.click(IDC_CSP2_MIDDLE_ADD);
        d.click(IDOK);
    }));
    // Storing a set removes all its rows and appends the grid's rows, so owners 1, 1, 2 become 2,
    // 1, 1, 1 after one row was added.
    EXPECT_EQ(ints(data.middle.ownerSetIds), (std::vector<int>{2, 1, 1, 1}));
    EXPECT_EQ(rows(data.middle.rows),
              (Rows{{"c", "3", ""}, {"a", "1", ""}, {"", "", ""}, {"b", "2", ""}}));
}

TEST_F(DlgCSP2Test, SetsSwitchedAndCancelledLeaveTheRecord) {
    DlgCSP2Data data = record(false, {1, 2}, {"Beams", "Plates"});
    // The grid has three columns, so the fourth header must not displace the third, which is
    // checked as "Count" below.
    data.left.headers = array({"Profile", "Length", "Count", "ignored"});
    addRow(data.left, 1, {"L1", "", ""});
    addRow(data.right, 2, {"R2", "", ""});
    const DlgCSP2Data before = data;
    EXPECT_FALSE(run(data, [](win::ModalDriver& d) {
        EXPECT_FALSE(d.visible(IDC_CSP2_ASK_NAMES));
        EXPECT_TRUE(d.enabled(IDC_CSP2_NEW_SET));
        EXPECT_EQ(d.text(IDC_CSP2_RUN), "Import");
        EXPECT_EQ(grid_test::cellData(d.item(IDC_CSP2_LEFT_GRID), 3, SS_HEADER), "Count");
        EXPECT_EQ(gridRows(d, IDC_CSP2_LEFT_GRID), (Rows{{"L1", "", ""}}));
        // The edit exists only in the grid until the set changes. Selecting the other set must
        // first store it in the working table, or it would be lost when the grid is filled again.
        spread::GridDriver(d.item(IDC_CSP2_LEFT_GRID)).type(1, 1, "L1 edited");
        d.select(IDC_CSP2_SET, 1);
        EXPECT_EQ(gridRows(d, IDC_CSP2_LEFT_GRID), Rows{});
        EXPECT_EQ(gridRows(d, IDC_CSP2_RIGHT_GRID), (Rows{{"R2", "", ""}}));
        EXPECT_EQ(rows(dialog(d).data.left.rows), (Rows{{"L1 edited", "", ""}}));
        d.click(IDCANCEL);
    }));
    // The edit did reach the dialog's own copy, as checked in the script, but Cancel must not pass
    // it on to the caller's record.
    EXPECT_EQ(rows(data.left.rows), rows(before.left.rows));
}

TEST_F(DlgCSP2Test, NewSetsTakeTheHighestIdPlusOne) {
    // The ids leave a gap at 3 and 4. A new set gets 5 + 1 = 6 and does not fill the gap.
    DlgCSP2Data data = record(false, {1, 2, 5}, {"A", "B", "C"});
    addRow(data.middle, 1, {"a", "", ""});
    // This script answers the dialog that asks for the name. It is queued first because that
    // dialog opens inside the main one, during the click on the new-set button.
    user.onModal(8069, [](win::ModalDriver& d) {
        d.type(8003, "Beams");
        d.click(IDOK);
    });
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        // Creating a set also leaves the current one, so this unsaved cell must be stored under
        // set 1 before the grids are emptied for set 6.
        spread::GridDriver(d.item(IDC_CSP2_MIDDLE_GRID)).type(2, 1, "kept");
        d.click(IDC_CSP2_NEW_SET);
        EXPECT_EQ(d.text(IDC_CSP2_SET), "Beams");
        EXPECT_EQ(dialog(d).currentSetId, 6);
        EXPECT_EQ(gridRows(d, IDC_CSP2_MIDDLE_GRID), Rows{});
        d.click(IDOK);
    }));
    EXPECT_EQ(ints(data.setIds), (std::vector<int>{1, 2, 5, 6}));
    EXPECT_EQ(texts(data.setNames), (Texts{"A", "B", "C", "Beams"}));
    EXPECT_EQ(rows(data.middle.rows), (Rows{{"a", "kept", ""}}));
}

TEST_F(DlgCSP2Test, DeletingSetsSelectsTheNewLastAndEmptiesTheGridsAtTheEnd) {
    DlgCSP2Data data = record(false, {1, 2}, {"A", "B"});
    addRow(data.middle, 1, {"a", "", ""});
    addRow(data.right, 2, {"b", "", ""});
    user.onModal(8069, [](win::ModalDriver& d) {
        d.type(8003, "Fresh");
        d.click(IDOK);
    });
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        // Index 1 is set B, the last in the list. After its deletion A is the new last and becomes
        // current, with its rows shown again.
        d.select(IDC_CSP2_SET, 1);
        d.click(IDC_CSP2_DELETE_SET); // the last: A is selected
        EXPECT_EQ(d.text(IDC_CSP2_SET), "A");
        EXPECT_EQ(dialog(d).currentSetId, 1);
        EXPECT_EQ(gridRows(d, IDC_CSP2_MIDDLE_GRID), (Rows{{"a", "", ""}}));
        d.click(IDC_CSP2_DELETE_SET); // the only one
        EXPECT_EQ(dialog(d).currentSetId, -1);
        for (UINT grid : {IDC_CSP2_LEFT_GRID, IDC_CSP2_MIDDLE_GRID, IDC_CSP2_RIGHT_GRID})
            EXPECT_EQ(SSGetMaxRows(d.item(int(grid))), 0);
        // With no set the file and run buttons do nothing (no file dialog is asked for).
        d.click(IDC_CSP2_SAVE_SHP);
        d.click(IDC_CSP2_RUN);
        // With no set left, numbering starts at 1 again, so "Fresh" receives the id that A had.
        // A's rows must have been deleted together with the set, or they would now appear under
        // the new one.
        d.click(IDC_CSP2_NEW_SET);
        EXPECT_EQ(dialog(d).currentSetId, 1);
        d.click(IDOK);
    }));
    EXPECT_EQ(ints(data.setIds), (std::vector<int>{1}));
    EXPECT_EQ(texts(data.setNames), (Texts{"Fresh"}));
    EXPECT_EQ(data.middle.rows.length(), 0);
    EXPECT_EQ(data.right.rows.length(), 0);
    EXPECT_TRUE(user.fileDialogs().empty());
}

TEST_F(DlgCSP2Test, ANewSetNameThatLeavesTheFolderIsRefused) {
    DlgCSP2Data data = record(false, {}, {});
    // The names cover a parent step with a backslash, a slash, a colon and a bare "..". A set's
    // name becomes its folder name, so each of these would point somewhere else than a folder of
    // its own.
    for (const char* bad : {"..\\up", "a/b", "c:", ".."}) {
        user.onModal(8069, [bad](win::ModalDriver& d) {
            d.type(8003, bad);
            d.click(IDOK);
        });
    }
    // The fifth script shows that the refused text stays in the field for correction. "Beams 2.5"
    // is then accepted, so a dot inside a name is no reason for refusal.
    user.onModal(8069, [](win::ModalDriver& d) {
        EXPECT_EQ(d.text(8003), "..");
        d.type(8003, "Beams 2.5");
        d.click(IDOK);
    });
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        // This single click leads through all five name dialogs: each refusal shows one message
        // and asks again, which gives the four message boxes counted below.
        d.click(IDC_CSP2_NEW_SET);
        d.click(IDOK);
    }));
    EXPECT_EQ(user.messageBoxes().size(), 4u);
    EXPECT_EQ(texts(data.setNames), (Texts{"Beams 2.5"}));
    EXPECT_EQ(ints(data.setIds), (std::vector<int>{1}));
}

TEST_F(DlgCSP2Test, ExportWritesTheNextStockFileOfEverySetInAMixedCaseFolder) {
    // An existing stock1.shp moves the export for Plates on to number 2, and its old contents must
    // survive.
    library.write("Cutting Stock/Plates/stock1.shp", "old\r\n");
    // The third name comes in through the record and so has not passed the check made when a name
    // is typed. The export has to refuse it by itself.
    DlgCSP2Data data = record(true, {1, 2, 3}, {"Beams", "Plates", "..\\Escape"});
    data.middle.headers = array({"Profile", "Length", "Count"});
    addRow(data.middle, 1, {"IPE 200", "\xE9t\xE9", ""});
    addRow(data.middle, 2, {"", "", ""});
    addRow(data.middle, 3, {"x", "", ""});
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        // Only the middle table and the run stay usable.
        for (UINT id :
             {IDC_CSP2_NEW_SET, IDC_CSP2_DELETE_SET, IDC_CSP2_LEFT_GRID, IDC_CSP2_RIGHT_GRID,
              IDC_CSP2_LEFT_ADD, IDC_CSP2_OPEN_BUY, IDC_CSP2_SAVE_BUY, IDC_CSP2_TABLES})
            EXPECT_FALSE(d.enabled(int(id))) << id;
        for (UINT id : {IDC_CSP2_MIDDLE_GRID, IDC_CSP2_MIDDLE_ADD, IDC_CSP2_OPEN_SHP,
                        IDC_CSP2_SAVE_SHP, IDC_CSP2_ASK_NAMES, IDC_CSP2_RUN, UINT(IDOK)})
            EXPECT_TRUE(d.enabled(int(id))) << id;
        EXPECT_TRUE(d.visible(IDC_CSP2_LEFT_GRID));
        EXPECT_EQ(d.text(IDC_CSP2_RUN), "Export");
        // The icon buttons show the module's icons with their tooltips.
        const DlgCSP2& dlg = dialog(d);
        const std::pair<const CButtonST*, int> icons[] = {{&dlg.mLeftAdd, 212},
                                                          {&dlg.mMiddleDelete, 206},
                                                          {&dlg.mOpenShp, 232},
                                                          {&dlg.mSaveBuy, 233}};
        for (const auto& [button, icon] : icons) {
            EXPECT_EQ(button->state().iconIn, icon);
            EXPECT_NE(button->state().iconHandleIn, nullptr) << icon;
        }
        EXPECT_EQ(std::string(dlg.mOpenShp.state().tooltip.GetString()), "Open file");
        EXPECT_EQ(std::string(dlg.mLeftDelete.state().tooltip.GetString()), "Delete row");
        // The cell is typed without leaving the set, so the export must store the grid before
        // writing. The "4" in the Beams file checks this.
        spread::GridDriver(d.item(IDC_CSP2_MIDDLE_GRID)).type(3, 1, "4");
        d.click(IDC_CSP2_RUN);
        d.click(IDOK);
    }));
    EXPECT_TRUE(user.fileDialogs().empty());
    EXPECT_TRUE(user.messageBoxes().empty());
    // The set's folder was made as named; the lower-case path found it.
    EXPECT_EQ(library.read("Cutting Stock/Beams/stock1.shp"), line({"IPE 200", "\xE9t\xE9", "4"}));
    EXPECT_EQ(library.read("Cutting Stock/Plates/stock2.shp"), line({"", "", ""}));
    EXPECT_EQ(library.read("Cutting Stock/Plates/stock1.shp"), "old\r\n");
    // The set whose name leads out of its folder gets no file, and says so.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(root()) / "Escape"));
    // The refused set is reported on the command line and not in a message box, of which there
    // must be none.
    EXPECT_NE(acad::commandLine().find("..\\Escape"), std::string::npos) << acad::commandLine();
    // Storing Beams before the run moved its row behind the others, so the first row is now the
    // blank one of Plates.
    EXPECT_EQ(rows(data.middle.rows).front(), (Texts{"", "", ""}));
}

TEST_F(DlgCSP2Test, ExportAskingForNamesShowsOneDialogPerSetAndACancelSkipsIt) {
    DlgCSP2Data data = record(true, {1, 2}, {"Beams", "Plates"});
    addRow(data.middle, 1, {"b", "", ""});
    addRow(data.middle, 2, {"p", "", ""});
    // The sets are asked for in record order: the cancel answers for Beams and the path after it
    // for Plates.
    user.cancelFileDialog();
    user.answerFileDialog((gSettings.libDir() + "Cutting Stock\\Plates\\Chosen").str());
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        d.click(IDC_CSP2_ASK_NAMES);
        d.click(IDC_CSP2_RUN);
        d.click(IDOK);
    }));
    ASSERT_EQ(user.fileDialogs().size(), 2u);
    EXPECT_EQ(user.fileDialogs()[1].initialPath,
              (gSettings.libDir() + "Cutting Stock\\Plates\\Stock1.shp").str());
    // The folder is made before the file dialog opens, so a cancelled set still leaves an empty
    // one. is_empty would throw if the folder did not exist.
    EXPECT_TRUE(std::filesystem::is_empty(native("Beams")));
    EXPECT_EQ(library.read("Cutting Stock/Plates/chosen.shp"), line({"p", "", ""}));
}

TEST_F(DlgCSP2Test, ACellHoldingTheSeparatorOrALineBreakKeepsTheTableUnwritten) {
    DlgCSP2Data data = record(true, {1, 2}, {"Beams", "Plates"});
    // This row could be written, but the row after it holds the separator. The table is refused as
    // a whole, so no file with only the first row may appear.
    addRow(data.middle, 1, {"fine", "", ""});
    addRow(data.middle, 1, {std::string("a") + kSep + "b", "", ""});
    addRow(data.middle, 2, {"two\r\nlines", "", ""});
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        d.click(IDC_CSP2_RUN);
        d.click(IDOK);
    }));
    EXPECT_TRUE(std::filesystem::is_empty(native("Beams")));
    EXPECT_TRUE(std::filesystem::is_empty(native("Plates")));
    ASSERT_EQ(user.messageBoxes().size(), 2u);
    EXPECT_NE(user.messageBoxes()[0].text.find("Set \"Beams\", row 2"), std::string::npos)
        << user.messageBoxes()[0].text;
    // Rows are counted from 1 within their set. The bad Plates row is the third of the table but
    // is reported as row 1.
    EXPECT_NE(user.messageBoxes()[1].text.find("Set \"Plates\", row 1"), std::string::npos)
        << user.messageBoxes()[1].text;
}

// Fixes the local time zone for one scope, as the import report prints local times. The destructor
// restores it even when an assertion leaves the test early.
class PinnedTimeZone {
public:
    explicit PinnedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            mHad = true;
            // The text is copied because the pointer from getenv may no longer be valid after
            // setenv. mHad separates a variable that was not set from one that was set but empty.
            mOld = old;
        }
        setenv("TZ", zone, 1);
        // The C library takes over the changed variable only through tzset, so it is called after
        // setting and after restoring.
        tzset();
    }
    ~PinnedTimeZone() {
        if (mHad)
            setenv("TZ", mOld.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool mHad = false;
    std::string mOld;
};

TEST_F(DlgCSP2Test, ImportReadsTheNewestFilesOfEverySetAndReportsThem) {
    // In this notation the sign is reversed: "CET-1" is one hour ahead of UTC, and no summer time
    // is given. The earlier time, 10:30 UTC, is thus reported as 11:30 and the later one as 12:30.
    PinnedTimeZone zone("CET-1");
    // 2026-12-18 10:30 UTC and an hour later.
    const std::time_t earlier = 1797589800;
    const std::time_t later = earlier + 3600;
    DlgCSP2Data data = record(false, {1, 2}, {"Beams", "Plates"});
    // Beams has neither folder nor files, and the import must leave its row alone. A missing file
    // does not mean an empty table.
    addRow(data.middle, 1, {"kept when no file", "", ""});
    addRow(data.middle, 2, {"replaced", "", ""});
    addRow(data.right, 2, {"kept too", "", ""});
    // What the optimiser writes: lines without the last separator read the same.
    library.write("Cutting Stock/Plates/stock1.shp", line({"old", "", ""}));
    // In the first line "2" runs up to the line end without a separator of its own. The second
    // line has two separators and so gives three empty cells, which must be kept as a blank row.
    library.write("Cutting Stock/Plates/stock2.shp",
                  std::string("cut") + kSep + "6000" + kSep + "2\r\n" + kSep + kSep + "\r\n");
    library.write("Cutting Stock/Plates/a.buy", line({"first", "", ""}));
    library.write("Cutting Stock/Plates/stock1.buy", line({"second", "", ""}));
    setTime("Plates/stock1.shp", earlier);
    setTime("Plates/stock2.shp", later);
    setTime("Plates/a.buy", earlier);
    // Both purchase files carry the same time, and "a.buy" is expected to win the tie. For the
    // parts files the later time of stock2.shp decides.
    setTime("Plates/stock1.buy", earlier);

    Texts report;
    // The report opens during the click on the run button, so its script is queued first. The
    // lines are copied out and compared after the dialogs have closed.
    user.onModal(IDD_DLG_INFO, [&](win::ModalDriver& d) {
        report = reportLines(d);
        EXPECT_EQ(d.text(IDOK), "Close");
        d.click(IDOK);
    });
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        // Plates is made current so that the grids can be checked straight after the run: the
        // import has to refill them from the new rows.
        d.select(IDC_CSP2_SET, 1);
        d.click(IDC_CSP2_RUN);
        EXPECT_EQ(gridRows(d, IDC_CSP2_MIDDLE_GRID), (Rows{{"cut", "6000", "2"}, {"", "", ""}}));
        EXPECT_EQ(gridRows(d, IDC_CSP2_RIGHT_GRID), (Rows{{"first", "", ""}}));
        d.click(IDOK);
    }));
    const std::string rule(116, '-');
    // Each set gets its parts line, a blank line and its purchase line, between rules of 116
    // dashes. Sets without files are listed as well.
    EXPECT_EQ(report, (Texts{
                          rule,
                          "No parts file was found for the set \"Beams\".",
                          "",
                          "No purchase file was found for the set \"Beams\".",
                          rule,
                          "Read the parts file \"stock2.shp\" for the set \"Plates\" changed on "
                          "18 December, 2026 (12:30)",
                          "",
                          "Read the purchase file \"a.buy\" for the set \"Plates\" changed on "
                          "18 December, 2026 (11:30)",
                          rule,
                      }));
    // Only the owners with a file are replaced: the Beams row stays in front and the two rows read
    // for Plates follow it.
    EXPECT_EQ(ints(data.middle.ownerSetIds), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(rows(data.middle.rows),
              (Rows{{"kept when no file", "", ""}, {"cut", "6000", "2"}, {"", "", ""}}));
    EXPECT_EQ(rows(data.right.rows), (Rows{{"first", "", ""}}));
}

TEST_F(DlgCSP2Test, AnImportThatCannotReadAFileReportsItMissingAndKeepsTheRows) {
    DlgCSP2Data data = record(false, {1}, {"Beams"});
    addRow(data.middle, 1, {"kept", "", ""});
    std::filesystem::create_directories(native("Beams"));
    // A file that is listed and has a time but cannot be read.
    std::filesystem::create_symlink("/proc/self/mem", native("Beams/stock1.shp"));
    Texts report;
    user.onModal(IDD_DLG_INFO, [&](win::ModalDriver& d) {
        report = reportLines(d);
        d.click(IDOK);
    });
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        d.click(IDC_CSP2_RUN);
        d.click(IDOK);
    }));
    // One set gives five lines: rule, parts line, blank line, purchase line, rule. The parts line
    // is therefore at index 1.
    ASSERT_EQ(report.size(), 5u);
    EXPECT_EQ(report[1], "No parts file was found for the set \"Beams\".");
    EXPECT_EQ(rows(data.middle.rows), (Rows{{"kept", "", ""}}));
}

TEST_F(DlgCSP2Test, TheOpenButtonShowsAnUnreadableFileAsNoRows) {
    DlgCSP2Data data = record(false, {1}, {"Beams"});
    addRow(data.middle, 1, {"replaced", "", ""});
    std::filesystem::create_directories(native("Beams"));
    // Reading /proc/self/mem from its start fails on Linux because nothing is mapped there. Unlike
    // removed permissions, this also works when the tests run as root.
    std::filesystem::create_symlink("/proc/self/mem", native("Beams/stock1.shp"));
    user.answerFileDialog((gSettings.libDir() + "Cutting Stock\\Beams\\stock1.shp").str());
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        d.click(IDC_CSP2_OPEN_SHP);
        // Here the result differs from the import: a file the user picked replaces the rows even
        // if nothing could be read from it, so the grid and the stored table end up empty.
        EXPECT_EQ(SSGetMaxRows(d.item(IDC_CSP2_MIDDLE_GRID)), 0);
        d.click(IDOK);
    }));
    EXPECT_EQ(data.middle.rows.length(), 0);
}

TEST_F(DlgCSP2Test, ARecordWhoseListsDifferInLengthShowsNothing) {
    // The first record has two ids but one name, the second an owner id without a row. Each breaks
    // one of the pairs of parallel lists.
    DlgCSP2Data names = record(true, {1, 2}, {"A"});
    DlgCSP2Data owners = record(true, {1}, {"A"});
    owners.right.ownerSetIds.append(1);
    // StartDlgCSP2 is called directly and not through run(), because no dialog may open and a
    // queued script would never be played.
    for (DlgCSP2Data* data : {&names, &owners})
        EXPECT_FALSE(StartDlgCSP2(*data));
    EXPECT_TRUE(user.modalDialogs().empty());
}

TEST_F(DlgCSP2Test, ADefaultPathTooLongForTheBufferIsCutAtASeparator) {
    // A library folder deep enough that the set's folder alone fills the buffer.
    std::filesystem::path deep = root();
    // Nine folders of 230 characters with their separators make 2079 characters, more than the
    // 2048 of the buffer, while each name stays below the usual limit of 255.
    for (int i = 0; i < 9; ++i)
        deep /= std::string(230, char('a' + i));
    std::filesystem::create_directories(deep);
    // root() reads the current setting, so the old folder must be remembered before setLibDir
    // changes it.
    std::string previous = root();
    gSettings.setLibDir(deep.string());
    DlgCSP2Data data = record(true, {1}, {"Beams"});
    user.cancelFileDialog();
    run(data, [](win::ModalDriver& d) {
        d.click(IDC_CSP2_OPEN_SHP);
        d.click(IDCANCEL);
    });
    const std::string folder = (gSettings.libDir() + "Cutting Stock\\Beams\\").str();
    // The setting is put back before the assertions, so that a failure among them cannot leave the
    // deep folder to later tests.
    gSettings.setLibDir(previous);
    // The 5 is the length of "*.shp". This guards the test itself: the full default path really
    // must be too long for the buffer.
    ASSERT_GT(folder.size() + 5, 2048u);
    ASSERT_EQ(user.fileDialogs().size(), 1u);
    const std::string& start = user.fileDialogs()[0].initialPath;
    EXPECT_LT(start.size(), 2048u);
    EXPECT_FALSE(start.empty());
    EXPECT_EQ(start.back(), '\\');
    // The shortened path must be an unchanged beginning of the real one. Together with the final
    // separator this means it names a whole parent folder and not half a name.
    EXPECT_EQ(folder.compare(0, start.size(), start), 0) << start;
}

TEST_F(DlgCSP2Test, SizeIsRememberedAndTheControlsFollow) {
    DlgCSP2Data data = record(true, {1}, {"Beams"});
    CRect grown;
    run(data, [&](win::ModalDriver& d) {
        CRect okBefore, gridBefore;
        ::GetWindowRect(d.item(IDOK), &okBefore);
        ::GetWindowRect(d.item(IDC_CSP2_RIGHT_GRID), &gridBefore);
        CRect frame;
        d.dialog()->GetWindowRect(&frame);
        // The window grows by 90 in width and 40 in height. The OK button moves down by 40 and
        // keeps its left edge, while the right grid stretches by both amounts.
        d.resize(frame.Width() + 90, frame.Height() + 40);
        CRect okAfter, gridAfter;
        ::GetWindowRect(d.item(IDOK), &okAfter);
        ::GetWindowRect(d.item(IDC_CSP2_RIGHT_GRID), &gridAfter);
        EXPECT_EQ(okAfter.top - okBefore.top, 40);
        EXPECT_EQ(okAfter.left, okBefore.left);
        EXPECT_EQ(gridAfter.right - gridBefore.right, 90);
        EXPECT_EQ(gridAfter.bottom - gridBefore.bottom, 40);
        // The size is measured after the resize and not calculated, and Cancel closes the dialog,
        // so the next run shows that the size is remembered without OK.
        d.dialog()->GetWindowRect(&grown);
        d.click(IDCANCEL);
    });
    run(data, [&](win::ModalDriver& d) {
        CRect frame;
        d.dialog()->GetWindowRect(&frame);
        EXPECT_EQ(frame.Width(), grown.Width());
        EXPECT_EQ(frame.Height(), grown.Height());
        d.click(IDCANCEL);
    });
}

} // namespace
