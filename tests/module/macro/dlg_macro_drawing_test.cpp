// The macro dialog host's commands on a drawing of two end plates and a cleat, with the
// module attached as the loader attaches it: the user selects the other end plate,
// edits both at once, loads them from their standard, turns the view, re-applies; the
// drawing written afterwards holds what the dialog did.
#include "acad/command_line.h"
#include "acad/database.h"
#include "acad/editor_view.h"
#include "acad/host_application_services.h"
#include "core/clash_check.h"
#include "core/dial_string.h"
#include "core/drawing_file.h"
#include "core/drawing_macro.h"
#include "core/drawing_macro_data.h"
#include "core/macro_standards_evaluator.h"
#include "core/native_path.h"
#include "core/qnd_settings.h"
#include "frame/module_entry.h"
#include "frame/ss_dlgs_mgr.h"
#include "macro/dlg_macro.h"
#include "macro/dlg_macro_tab.h"
#include "macro/macro_host_page.h"
#include "macro/tab_page_values.h"
#include "res/dlg_macro_res.h"
#include "spread/grid_driver.h"
#include "standards/macro_standards_evaluation.h"
#include "win/module_state.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Turns an object number of the fixture drawing into its id. The tests use 10 and 11 for the end
// plates, 12 for the cleat, and 3 and 4 for the members.
AcDbObjectId id(int n) {
    return AcDbObjectId().setFromOldId(n);
}

// Sets ok, which a default PickAnswer lacks; the tests use such a default answer for Enter or a
// cancelled pick.
win::PickAnswer pick(int object) {
    win::PickAnswer answer;
    answer.ok = true;
    answer.object = static_cast<std::uintptr_t>(object);
    return answer;
}

class DlgMacroOnDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        instance = win::createModuleHandle("qndss.so");
        // Attaching also gives the core its standards evaluator, which loading from a standard
        // needs, so it comes before any dialog is opened.
        ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
        setMacroHostPageFactory(nullptr);
        Qnd_String error;
        ASSERT_TRUE(readDrawingFile(QND_FIXTURES_DIR "/core/two_end_plates.json", db, error))
            << error.str();
        // The dialog reaches the drawing through the working database. It is a member of the
        // fixture, so TearDown must clear this pointer before the fixture goes.
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        // The library folder is a global setting; the old one is kept for TearDown.
        oldLib = gSettings.libDir();
        ASSERT_TRUE(gSettings.setLibDir(QND_FIXTURES_DIR "/module/macro/library"));
        // The process number keeps test programs running side by side from writing into the same
        // folder.
        folder = fs::temp_directory_path() / ("qnd-dlgmacro-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // The view log, command line, posted commands and clash records outlive a test. They are
        // emptied so that exact comparisons and counts see this test's work only.
        acad::resetEditorView();
        acad::clearCommandLine();
        acad::clearPosted();
        clashClearRecords();
    }
    void TearDown() override {
        // Dialogs still open are destroyed while the module is attached and the drawing is there,
        // since both are taken away in the steps after this.
        gSSDlgsMgr.destroyAll();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        std::string native;
        if (qnd::nativePath(oldLib, native))
            gSettings.setLibDir(native);
        DllMain(instance, DLL_PROCESS_DETACH, nullptr);
        win::freeModuleHandle(instance);
        // The module's handle has just been freed, so resources are looked up in the application
        // again.
        AfxSetResourceHandle(win::applicationInstance());
        // With an error code remove_all does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        acad::resetEditorView();
    }

    // The macro data of a macro of the drawing, with its id, as a caller reads it.
    MacroData macroDataOf(int macro) {
        MacroData data;
        // The object is opened through a transaction, which closes it again at endTransaction, so
        // there is no close call here. inFile opens its object directly and has to close it.
        AcDbTransactionManager* manager = db.transactionManager();
        AcTransaction* tr = manager->startTransaction();
        AcDbObject* object = nullptr;
        EXPECT_EQ(tr->getObject(object, id(macro), AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(getMacroData(dynamic_cast<Qnd_DbMacro*>(object), data, tr), Acad::eOk);
        manager->endTransaction();
        // The id is added here and not read from the macro, because the dialog needs to know which
        // macros the data stands for.
        data.macroIds.append(id(macro));
        return data;
    }

    // The macro data of end plate 10 as a caller hands it to the dialog.
    MacroData firstEndPlate() {
        MacroData data = macroDataOf(10);
        data.macroNames.append("EndPlate");
        data.title = "EndPlate";
        return data;
    }

    // A variable of a macro as the drawing file written now holds it.
    double inFile(int macro, const char* name) {
        // The drawing is written out and read into a second database, so the value comes from the
        // file and not from the objects still in memory. The name must be a variable of module P1,
        // since the lookups are used directly.
        const std::string path = (folder / "written.json").string();
        Qnd_String error;
        EXPECT_TRUE(writeDrawingFile(path.c_str(), db, error)) << error.str();
        AcDbDatabase reread;
        EXPECT_TRUE(readDrawingFile(path.c_str(), reread, error)) << error.str();
        AcDbObject* object = nullptr;
        // No test expects -1, so a macro absent from the file fails the comparison.
        if (reread.openObject(object, id(macro), AcDb::kForRead) != Acad::eOk)
            return -1;
        const double value = dynamic_cast<Qnd_DbMacro*>(object)
                                 ->macro()
                                 ->findModule("P1")
                                 ->findVariable(name)
                                 ->value;
        object->close();
        return value;
    }

    // What the Plate page shows for a cell.
    static std::string shown(DlgMacro& host, const char* cell) {
        // The cell is found by name on the first page, and its controlRef then leads to the grid
        // text. A step that fails gives a text in brackets, so a failed comparison shows how far
        // the lookup came.
        MacroTabData* tab = host.getTabData(0);
        int index = -1;
        if (!tab || !tab->findCellWithName(cell, index))
            return "(no cell)";
        auto* page = dynamic_cast<DlgMacroTab*>(host.getPage(0)->window());
        Qnd_String value;
        if (!page ||
            !readItemValue(nullptr, &page->getGrid(), tab->cells[index].controlRef, value, true))
            return "(not shown)";
        return value.str();
    }

    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    static void typeInto(DlgMacro& host, const char* cell, const char* value) {
        MacroTabData* tab = host.getTabData(0);
        int index = -1;
        ASSERT_TRUE(tab->findCellWithName(cell, index));
        auto* page = dynamic_cast<DlgMacroTab*>(host.getPage(0)->window());
        spread::GridDriver grid(page->getGrid().m_hWnd);
        // A cell's controlRef is the negative of its grid row: a reference of -3 means row 3.
        grid.type(kValuesGridValueColumn, -tab->cells[index].controlRef, value);
    }

    HINSTANCE instance = nullptr;
    AcDbDatabase db;
    Qnd_String oldLib;
    fs::path folder;
};

TEST_F(DlgMacroOnDrawing, OtherMacrosAreEditedTogetherAndLoadedFromTheirStandard) {
    win::ScriptedUser user;
    // Answers are used up in the order they are queued: the first pick adds plate 11 and the empty
    // one ends the selection.
    user.answerPick(pick(11));
    user.answerPick(win::PickAnswer()); // Enter
    user.onModal(IDD_DLG_MACRO, [&](win::ModalDriver& d) {
        auto* host = static_cast<DlgMacro*>(d.dialog());
        EXPECT_EQ(shown(*host, "W"), "200");
        d.click(IDC_MACRO_SELECT_OTHER);
        EXPECT_TRUE(host->IsWindowVisible()) << "shown again after the picks";
        EXPECT_EQ(host->getMacroData()->macroIds.length(), 2);
        // Where the selected macros differ, the cell shows string 695 in place of a number. T is
        // 10 in both, so it still shows its value.
        EXPECT_EQ(shown(*host, "W"), dialString(695)) << "200 and 220";
        EXPECT_EQ(shown(*host, "H"), dialString(695)) << "350 and 400";
        EXPECT_EQ(shown(*host, "T"), "10");
        auto* macros = static_cast<CComboBox*>(host->GetDlgItem(IDC_MACRO_SECOND_FILTER));
        EXPECT_EQ(macros->GetCount(), 3) << "two end plates and all of them";
        EXPECT_EQ(clashRecord(-1).macroIds.length(), 2) << "the clash check knows both";

        // Typing into a mixed cell sets both plates. It must come before the load, because the
        // standard works W out from H: 380 / 2 is 190, and a gap of 5 makes 195.
        typeInto(*host, "H", "380");
        EXPECT_EQ(shown(*host, "H"), "380");
        d.click(IDC_MACRO_LOAD_STANDARDS);
        EXPECT_EQ(shown(*host, "W"), "195") << "380 / 2 + gen_Gap, for both";
        d.click(IDOK);
    });
    MacroData data = firstEndPlate();
    StartDlgMacro(data);
    EXPECT_TRUE(user.unexpected().empty());
    EXPECT_TRUE(user.messageBoxes().empty());
    EXPECT_EQ(data.macroIds.length(), 2) << "the caller gets the dialog's data";
    // Both plates are read back. T was neither typed nor changed by the load, so it must still be
    // 10.
    for (int macro : {10, 11}) {
        SCOPED_TRACE(macro);
        EXPECT_EQ(inFile(macro, "H"), 380);
        EXPECT_EQ(inFile(macro, "W"), 195);
        EXPECT_EQ(inFile(macro, "T"), 10);
    }
}

TEST_F(DlgMacroOnDrawing, TheMacroFilterEditsTheChosenMacroAlone) {
    win::ScriptedUser user;
    user.answerPick(pick(11));
    user.answerPick(win::PickAnswer());
    user.onModal(IDD_DLG_MACRO, [&](win::ModalDriver& d) {
        auto* host = static_cast<DlgMacro*>(d.dialog());
        d.click(IDC_MACRO_SELECT_OTHER);
        // Entry 1 narrows the dialog to plate 11, so W shows its own 220 and not the text for
        // differing values.
        d.select(IDC_MACRO_SECOND_FILTER, 1);
        EXPECT_EQ(shown(*host, "W"), "220");
        typeInto(*host, "W", "230");
        // Changing the other filter replaces the pages while 230 has been typed but not confirmed.
        // The file check after the dialog shows that the edit is not lost.
        d.select(IDC_MACRO_FIRST_FILTER, 1); // the bolts only
        EXPECT_EQ(host->pageCount(), 1);
        EXPECT_EQ(host->getTabData(0)->name.str(), "B1");
        d.click(IDOK);
    });
    MacroData data = firstEndPlate();
    StartDlgMacro(data);
    EXPECT_EQ(inFile(11, "W"), 230);
    EXPECT_EQ(inFile(10, "W"), 200);
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(DlgMacroOnDrawing, TheViewButtonsTurnTheViewAndClosingBringsTheUsersBack) {
    win::ScriptedUser user;
    user.onModal(IDD_DLG_MACRO, [&](win::ModalDriver& d) {
        // The 3d view comes a second time at the end on purpose. It leaves the view different from
        // the user's, so the check after closing can only pass if the dialog turned it back.
        const struct {
            int button;
            const char* direction;
        } buttons[] = {{IDC_MACRO_VIEW_0, "top"},
                       {IDC_MACRO_VIEW_1, "side"},
                       {IDC_MACRO_VIEW_2, "3d"},
                       {IDC_MACRO_VIEW_3, "user"},
                       {IDC_MACRO_VIEW_2, "3d"}};
        for (const auto& b : buttons) {
            SCOPED_TRACE(b.direction);
            // Posted commands pile up, so they are cleared to show that one click posts exactly
            // one CANCELCMD.
            acad::clearPosted();
            d.click(b.button);
            EXPECT_EQ(acad::viewDirection(), b.direction);
            EXPECT_EQ(acad::postedCommands(), std::vector<std::string>{"CANCELCMD"});
        }
        d.click(IDOK);
    });
    MacroData data = firstEndPlate();
    StartDlgMacro(data);
    EXPECT_EQ(acad::viewDirection(), "user");
    EXPECT_EQ(acad::editorLog().back(), "view user");
}

TEST_F(DlgMacroOnDrawing, ReApplyingAtPickedMembersClosesTheHostACancelKeepsItOpen) {
    win::ScriptedUser user;
    // The four answers serve two attempts: member 3 and a cancel for the first, members 3 and 4
    // for the second.
    user.answerPick(pick(3));
    user.answerPick(win::PickAnswer()); // cancelled at the second member
    user.answerPick(pick(3));
    user.answerPick(pick(4));
    bool stayedOpen = false;
    user.onModal(IDD_DLG_MACRO, [&](win::ModalDriver& d) {
        d.click(IDC_MACRO_REAPPLY);
        // Read between the two clicks, since the second one closes the dialog.
        stayedOpen = d.isOpen();
        d.click(IDC_MACRO_REAPPLY);
        EXPECT_FALSE(d.isOpen());
    });
    MacroData data = firstEndPlate();
    StartDlgMacro(data);
    EXPECT_TRUE(stayedOpen);
    // The caller learns from this flag in its own data that the dialog closed itself.
    EXPECT_TRUE(data.closing);
    AcDbObject* object = nullptr;
    ASSERT_EQ(db.openObject(object, id(10), AcDb::kForRead), Acad::eOk);
    // The list is copied, so the object can be closed before the members are compared.
    const AcArray<AcDbObjectId> members = dynamic_cast<Qnd_DbMacro*>(object)->mapBaseProfIds();
    object->close();
    ASSERT_EQ(members.length(), 2);
    EXPECT_EQ(members[0], id(3));
    EXPECT_EQ(members[1], id(4));
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(DlgMacroOnDrawing, AFailedLoadFromStandardsStillChecksClashes) {
    win::ScriptedUser user;
    user.onModal(IDD_DLG_MACRO, [&](win::ModalDriver& d) {
        auto* host = static_cast<DlgMacro*>(d.dialog());
        // Opening the dialog may already have counted checks, so the test looks for one more than
        // this number.
        const int checks = clashRecord(-1).checks;
        d.click(IDC_MACRO_LOAD_STANDARDS);
        EXPECT_EQ(host->pageCount(), 1);
        EXPECT_EQ(clashRecord(-1).checks, checks + 1);
        d.click(IDOK);
    });
    MacroData data = macroDataOf(12); // the cleat names no standard
    // macroDataOf only records its failures and goes on, so the test stops here before opening the
    // dialog on data that was not read.
    ASSERT_FALSE(HasFailure());
    StartDlgMacro(data);
    // The failed load tells the user once, and closing with OK adds no second message.
    ASSERT_EQ(user.messageBoxes().size(), 1u);
    EXPECT_EQ(user.messageBoxes()[0].text, dialString(1803));
    EXPECT_TRUE(user.unexpected().empty());
}

TEST(MacroStandardsEvaluation, TheModuleLendsTheCoreItsEvaluationWhileAttached) {
    HINSTANCE instance = win::createModuleHandle("qndss.so");
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    EXPECT_EQ(macroStandardsEvaluator(), &evaluateMacroStandard);
    DllMain(instance, DLL_PROCESS_DETACH, nullptr);
    // Detaching must take the evaluator back, or the core would keep a pointer into a module that
    // is freed next.
    EXPECT_EQ(macroStandardsEvaluator(), nullptr);
    win::freeModuleHandle(instance);
    AfxSetResourceHandle(win::applicationInstance());
}

} // namespace
