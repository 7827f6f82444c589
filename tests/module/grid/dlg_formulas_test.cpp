// The formula host: reading a sheet file, FROMTABLE lookups through nested hosts, and
// the developer's buttons, driven by the scripted user on dialog resource 133.
#include "grid/dlg_formulas.h"

#include "acad/command_line.h"
#include "grid/fromtable.h"
#include "grid_test_support.h"
#include "res/dlg_formulas_res.h"
#include "win/foreground.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

namespace {

using grid_test::cellData;
using grid_test::TempFolder;

// One scratch grid builds every sheet file a test needs. The host under test then loads those
// files into a grid of its own, so the scratch grid can be reset and filled again once a file is
// saved.
class DlgFormulasTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid_test::registerGridDialogs();
        // The printed text is shared by the whole process. Without this, lines from an earlier
        // test would break the exact comparisons below.
        acad::clearCommandLine();
        ASSERT_TRUE(sheet.Create(0x50000000, CRect(0, 0, 300, 200), &parent.wnd, 1));
    }
    // A new sheet of that size in the scratch grid.
    void newSheet(int columns, int rows) {
        // The reset comes first, so that no cells, headers or formulas of the previous sheet end
        // up in the next file.
        sheet.Reset();
        sheet.SetMaxCols(columns);
        sheet.SetMaxRows(rows);
    }
    CString save(const char* name) {
        const CString path = folder.module(name);
        EXPECT_TRUE(sheet.SaveToFile(path, FALSE));
        return path;
    }
    // The size table: Size, Mass (number cells), Area.
    CString sizeTable() {
        // The headers serve as names for the four-argument lookups, and the rows below them as
        // keys and values.
        newSheet(3, 2);
        const char* headers[] = {"Size", "Mass", "Area"};
        for (int c = 0; c < 3; ++c)
            sheet.SetData(c + 1, SS_HEADER, headers[c]);
        SSCELLTYPE number;
        sheet.SetTypeNumber(&number, 0, 1, -9999, 9999, FALSE);
        // Column 2, rows 1 to 2. Mass must be a number column for the lookups that return a double
        // or use a number as the key, while Size and Area stay text.
        sheet.SetCellTypeRange(2, 1, 2, 2, &number);
        sheet.SetData(1, 1, "HEA 200");
        sheet.SetData(2, 1, "42.3");
        sheet.SetData(3, 1, "53.8 cm2");
        sheet.SetData(1, 2, "HEA 300");
        sheet.SetData(2, 2, "88.3");
        sheet.SetData(3, 2, "112.5 cm2");
        return save("sizes.sss");
    }
    // A sheet whose cell (7, 1) holds the formula, FROMTABLE known to it.
    CString caller(const std::string& formula) {
        // Large enough for the formula's cell G1, which is column 7, and for H3, the target cell
        // at column 8, row 3.
        newSheet(8, 10);
        // Registered before the formula is set, so that the name FROMTABLE is known when the
        // formula is read.
        registerFromTable(&sheet);
        EXPECT_TRUE(sheet.SetFormula(7, 1, formula.c_str(), FALSE)) << formula;
        // Each call overwrites the same file, so a host has to load it before the next call is
        // made.
        return save("caller.sss");
    }

    TempFolder folder;
    grid_test::ParentWindow parent;
    TSpread sheet;
};

TEST_F(DlgFormulasTest, ReadSSFileGivesTitleColumnNamesAndRows) {
    newSheet(3, 2);
    const char* texts[2][3] = {{"Bill", "2", "x"}, {"b", "c", "d"}};
    // Gives "Col1" to "Col3". The digit is made from one character, which holds for single-digit
    // columns only.
    for (int c = 1; c <= 3; ++c)
        sheet.SetData(c, SS_HEADER, (std::string("Col") + char('0' + c)).c_str());
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            sheet.SetData(c + 1, r + 1, texts[r][c]);
    const CString file = save("read.sss");

    win::ScriptedUser user;
    Qnd_String title;
    Qnd_StringArray names;
    Qnd_Array<Qnd_StringArray> rows;
    ASSERT_TRUE(ReadSSFile(file.str(), title, names, rows));
    // The title is the text of the first cell, and its row still counts among the rows: there are
    // 2 of them and "2" is found at rows[0][1].
    EXPECT_EQ(title, "Bill");
    ASSERT_EQ(names.length(), 3);
    EXPECT_EQ(names[2], "Col3");
    ASSERT_EQ(rows.length(), 2);
    EXPECT_EQ(rows[1].length(), 3);
    EXPECT_EQ(rows[1][0], "b");
    EXPECT_EQ(rows[0][1], "2");
    EXPECT_TRUE(user.unexpected().empty()) << "nothing is shown";

    // A missing file is no sheet: nothing of the prepared grid comes back.
    EXPECT_FALSE(ReadSSFile(folder.module("missing.sss").str(), title, names, rows));
    // The three outputs still hold the first sheet's content when this call starts, so the checks
    // show that a failed read empties them.
    EXPECT_TRUE(title.isEmpty());
    EXPECT_EQ(names.length(), 0);
    EXPECT_EQ(rows.length(), 0);
    folder.write("broken.sss", "not a sheet");
    EXPECT_FALSE(ReadSSFile(folder.module("broken.sss").str(), title, names, rows));
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(DlgFormulasTest, FromTableLooksValuesUpInNestedHosts) {
    const CString table = sizeTable();
    // The path is put in quotes because the formula takes it as a text argument.
    const std::string t = "\"" + table.str() + "\"";
    const struct {
        const char* what;
        std::string formula;
        const char* cell;   // the formula's cell afterwards
        const char* target; // cell (8, 3) afterwards
        const char* printed;
    } cases[] = {
        {"2 arguments: a cell", "FROMTABLE(" + t + ",B2)", "88.3", "",
         "Result is double: 88.300000\n"},
        {"3 arguments: the text into a target cell", "FROMTABLE(" + t + ",A2,H3)", "", "HEA 300",
         ""},
        {"4 arguments: key column header in another case",
         "FROMTABLE(" + t + ",\"size\",\"AREA\",\"HEA 200\")", "53.8 cm2", "",
         "Result is string: 53.8 cm2\n"},
        {"4 arguments: a number as the key value", "FROMTABLE(" + t + ",\"Mass\",\"Size\",88.3)",
         "HEA 300", "", "Result is string: HEA 300\n"},
        {"4 arguments: no such key value", "FROMTABLE(" + t + ",\"Size\",\"Mass\",\"HEA 900\")", "",
         "", ""},
        {"a number as the file", "FROMTABLE(12,B2)", "", "", ""},
        {"a missing file", "FROMTABLE(\"" + folder.module("none.sss").str() + "\",B2)", "", "", ""},
    };
    // Each case saves its own calling sheet, runs the host on it and compares the formula's cell,
    // the target cell and the printed text.
    for (const auto& c : cases) {
        const CString file = caller(c.formula);
        acad::clearCommandLine();
        win::ScriptedUser user;
        // Scripts are used in the order they are queued. The outer host computes the formula while
        // it loads, so the nested host for the lookup runs its modal loop first and takes this
        // script. The outer one gets the next.
        user.onModal(IDD_DLG_FORMULAS, [](win::ModalDriver& d) { d.click(IDOK); }); // the lookup
        user.onModal(IDD_DLG_FORMULAS, [&](win::ModalDriver& d) {
            HWND grid = d.item(IDC_FORMULAS_GRID);
            // Read inside the script, since the grid goes away with its dialog. With three
            // arguments the value is written to this cell and the formula's own cell stays empty.
            EXPECT_EQ(cellData(grid, 8, 3), c.target) << c.what;
            d.click(IDOK);
        });
        DlgFormulas host(nullptr);
        host.mode = DlgFormulas::kModeCompute;
        host.fileName = file.str();
        // Column 7, row 1 is the cell where caller() put the formula. Its text comes back in
        // resultText.
        host.cellColumn = 7;
        host.cellRow = 1;
        EXPECT_EQ(host.DoModal(), IDOK) << c.what;
        EXPECT_EQ(host.resultText, c.cell) << c.what;
        // Two hosts in every case, the failing ones included: a number as the file or a missing
        // file still opens the nested host, and the result is empty.
        EXPECT_EQ(user.modalDialogs().size(), 2u) << c.what;
        EXPECT_TRUE(user.unexpected().empty()) << c.what;
        const std::string& printed = acad::commandLine();
        // An empty text is found at position 0 of any string, so cases without an expected print
        // put no condition on the output.
        EXPECT_NE(printed.find(c.printed), std::string::npos) << c.what << ": " << printed;
        // The pointer to the grid being computed must be null again once the outermost host has
        // closed.
        EXPECT_EQ(currentFormulaGrid, nullptr) << c.what;
    }
}

// Each level is a modal host of its own: without a bound the hosts would nest until
// the stack ran out.
TEST_F(DlgFormulasTest, ATableLookingItselfUpStopsAtABoundedDepth) {
    // The paths are fixed before the files exist, because the formulas have to name sheets that
    // are saved later.
    const CString p = folder.module("p.sss");
    const CString q = folder.module("q.sss");
    // Directly: the looked-up cell is the formula's own cell, found by its key.
    newSheet(2, 2);
    registerFromTable(&sheet);
    sheet.SetData(1, SS_HEADER, "Name");
    sheet.SetData(2, SS_HEADER, "Value");
    // The key "me" is in row 2 and the formula is in column 2 of that row, so the lookup by "Name"
    // and "Value" leads back to the formula itself.
    sheet.SetData(1, 2, "me");
    ASSERT_TRUE(sheet.SetFormula(
        2, 2, ("FROMTABLE(\"" + p.str() + "\",\"Name\",\"Value\",\"me\")").c_str(), FALSE));
    save("p.sss");
    // Through another table: q's B1 looks up p2's A1, which looks up q's B1.
    newSheet(2, 2);
    registerFromTable(&sheet);
    // Column 2, row 1 is B1. It names p2.sss, which is saved only afterwards, so the circle is
    // closed by the last save and computed when a host loads it.
    ASSERT_TRUE(sheet.SetFormula(
        2, 1, ("FROMTABLE(\"" + folder.module("p2.sss").str() + "\",A1)").c_str(), FALSE));
    save("q.sss");
    newSheet(2, 2);
    registerFromTable(&sheet);
    ASSERT_TRUE(sheet.SetFormula(1, 1, ("FROMTABLE(\"" + q.str() + "\",B1)").c_str(), FALSE));
    save("p2.sss");

    const std::string formulas[] = {"FROMTABLE(\"" + p.str() + "\",B2)",
                                    "FROMTABLE(\"" + q.str() + "\",B1)"};
    for (const std::string& formula : formulas) {
        const CString file = caller(formula);
        win::ScriptedUser user;
        // One script for the outer host and one for each permitted nested level, hence the <=. A
        // further level would find no script, and a missing one would leave a script pending.
        for (int i = 0; i <= kFromTableMaxDepth; ++i)
            user.onModal(IDD_DLG_FORMULAS, [](win::ModalDriver& d) { d.click(IDOK); });
        DlgFormulas host(nullptr);
        host.fileName = file.str();
        host.cellColumn = 7;
        host.cellRow = 1;
        EXPECT_EQ(host.DoModal(), IDOK) << formula;
        EXPECT_EQ(user.modalDialogs().size(), std::size_t(kFromTableMaxDepth) + 1) << formula;
        EXPECT_EQ(user.pendingScripts(), 0u) << formula;
        EXPECT_TRUE(user.unexpected().empty()) << formula;
    }

    // The bound counts nesting, not calls: the next lookup nests afresh.
    const CString table = sizeTable();
    const CString file = caller("FROMTABLE(\"" + table.str() + "\",A1)");
    win::ScriptedUser user;
    user.onModal(IDD_DLG_FORMULAS, [](win::ModalDriver& d) { d.click(IDOK); });
    user.onModal(IDD_DLG_FORMULAS, [](win::ModalDriver& d) { d.click(IDOK); });
    DlgFormulas host(nullptr);
    host.fileName = file.str();
    host.cellColumn = 7;
    host.cellRow = 1;
    host.DoModal();
    // A1 of the size table. The two scripts are enough, so the depth count had returned to its
    // start after the deep runs above.
    EXPECT_EQ(host.resultText, "HEA 200");
}

TEST_F(DlgFormulasTest, DeveloperButtons) {
    newSheet(8, 10);
    // Column 4, row 1 is D1: with B1 = 2 and C1 = 3 the host computes 5, which is also the result
    // read at the end.
    sheet.SetFormula(4, 1, "B1+C1", FALSE);
    sheet.SetFormula(4, 2, "SUM(B1:C2)", FALSE);
    sheet.SetData(2, 1, "2");
    sheet.SetData(3, 1, "3");
    const CString file = save("buttons.sss");
    win::ScriptedUser user;
    user.onModal(IDD_DLG_FORMULAS, [&](win::ModalDriver& d) {
        HWND grid = d.item(IDC_FORMULAS_GRID);
        EXPECT_EQ(d.text(IDC_FORMULAS_FILE), file.str());
        EXPECT_EQ(d.checked(IDC_FORMULAS_STYLE_DEFAULT), BST_CHECKED);
        EXPECT_EQ(cellData(grid, 4, 1), "5") << "the computed cell";
        d.click(IDC_FORMULAS_STYLE_R1C1);
        // The style buttons write the formula texts into column 1. Seen from D1, B1 lies two
        // columns to the left and C1 one, in the same row.
        EXPECT_EQ(cellData(grid, 1, 1), "RC[-2]+RC[-1]");
        // Seen from D2, B1 is one row up and two columns left, and C2 is in the same row and one
        // column left.
        EXPECT_EQ(cellData(grid, 1, 2), "SUM(R[-1]C[-2]:RC[-1])");
        d.click(IDC_FORMULAS_STYLE_A1);
        EXPECT_EQ(cellData(grid, 1, 1), "B1+C1");

        // Recalculating by hand is offered only while automatic calculation is off, so the button
        // is enabled now and disabled after the next click.
        EXPECT_TRUE(d.enabled(IDC_FORMULAS_RECALC));
        d.click(IDC_FORMULAS_AUTO_CALC);
        EXPECT_TRUE(SSGetBool(grid, SSB_AUTOCALC));
        EXPECT_FALSE(d.enabled(IDC_FORMULAS_RECALC));
        d.click(IDC_FORMULAS_AUTO_CALC);
        EXPECT_FALSE(SSGetBool(grid, SSB_AUTOCALC));

        // The folder does not exist, so both the save and the load fail and each prints its own
        // line.
        d.type(IDC_FORMULAS_FILE, folder.module("no\\such\\place.sss").str().c_str());
        d.click(IDC_FORMULAS_SAVE);
        d.click(IDC_FORMULAS_LOAD);
        d.type(IDC_FORMULAS_FILE, folder.module("copy.sss").str().c_str());
        d.click(IDC_FORMULAS_SAVE);
        d.click(IDCANCEL);
    });
    DlgFormulas host(nullptr);
    host.fileName = file.str();
    host.cellColumn = 4;
    host.cellRow = 1;
    host.DoModal();
    // The cell's text is handed back although the dialog was closed with Cancel.
    EXPECT_EQ(host.resultText, "5");
    // The whole output is compared, so it also shows that the successful save of copy.sss prints
    // nothing.
    EXPECT_EQ(acad::commandLine(),
              "Loading spreadsheet:" + file.str() + "\nSave failed\nLoad failed\n");
    EXPECT_TRUE(folder.exists("copy.sss"));
    EXPECT_TRUE(user.unexpected().empty());
}

// Opened while another window is in front, the host joins that window's thread to its
// own input and takes the front and the focus.
TEST_F(DlgFormulasTest, TheHostComesToTheFront) {
    // The recorded requests and thread calls outlive a test, so they are cleared first to make the
    // counts below exact.
    win::resetForeground();
    // This is the first of the two foreground requests counted below. The second is the host's
    // own.
    ASSERT_TRUE(SetForegroundWindow(parent.wnd.m_hWnd));
    const DWORD parentThread = GetWindowThreadProcessId(parent.wnd.m_hWnd, nullptr);
    EXPECT_NE(parentThread, 0u);
    win::ScriptedUser user;
    user.onModal(IDD_DLG_FORMULAS, [](win::ModalDriver& d) {
        EXPECT_EQ(GetForegroundWindow(), d.dialog()->m_hWnd);
        // The focus may be on the dialog itself or on one of its controls. Either one means that
        // typing reaches the host.
        EXPECT_TRUE(::IsChild(d.dialog()->m_hWnd, ::GetFocus()) ||
                    ::GetFocus() == d.dialog()->m_hWnd);
        d.click(IDOK);
    });
    DlgFormulas host(nullptr);
    host.DoModal();
    // Exactly one call, and it attaches. The thread in front is attached to the host's thread, not
    // the other way round.
    ASSERT_EQ(win::threadInputCalls().size(), 1u);
    const win::ThreadInputCall& call = win::threadInputCalls().front();
    EXPECT_EQ(call.idAttach, parentThread);
    EXPECT_EQ(call.idAttachTo, GetCurrentThreadId());
    EXPECT_TRUE(call.attach);
    ASSERT_EQ(win::foregroundRequests().size(), 2u);
    EXPECT_NE(win::foregroundRequests().back(), parent.wnd.m_hWnd);
    EXPECT_TRUE(user.unexpected().empty());
    // Leaves no recorded calls behind for the tests that follow.
    win::resetForeground();
}

TEST_F(DlgFormulasTest, EvaluateSSShowsTheDevelopersTestSheet) {
    win::ScriptedUser user;
    user.onModal(IDD_DLG_FORMULAS, [](win::ModalDriver& d) {
        // EvaluateSS takes no arguments and names the file itself, so the test can only check what
        // the dialog shows and what is printed.
        EXPECT_EQ(d.text(IDC_FORMULAS_FILE), "c:\\a\\t3.sss");
        d.click(IDOK);
    });
    EvaluateSS();
    EXPECT_EQ(acad::commandLine(), "Loading spreadsheet:c:\\a\\t3.sss\n");
    EXPECT_TRUE(user.unexpected().empty());
}

} // namespace
