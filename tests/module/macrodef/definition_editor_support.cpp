/*
 * Builds the surroundings the definition editor needs and takes them down again. SetUp attaches
 * the module, reads the fixture drawing, makes it the working database and fills the record for
 * module "Plate"; TearDown undoes this with the editor ended first. Tests then run the editor
 * through a script and compare copies of the macro, taken either from the database in memory or
 * from a drawing written to text and read again.
 */
#include "module/macrodef/definition_editor_support.h"

#include "acad/editor_view.h"
#include "acad/working_database.h"
#include "core/drawing_file.h"
#include "core/edit_constr_functions.h"
#include "core/file_system.h"
#include "core/native_path.h"
#include "frame/module_entry.h"
#include "macrodef/dlg_edit_constraints.h"
#include "macrodef/dlg_edit_constraints_launchers.h"
#include "macrodef/row_select_guard.h"
#include "module/grid/grid_test_support.h"
#include "res/dlg_edit_constraints_res.h"
#include "win/module_state.h"

namespace macrodef_test {

namespace {

// Returns a copy, so the object can be closed here and the result outlives its database, as
// macroReadBack needs. If the object cannot be opened or is no macro, the result is a default
// macro. The id is the same 10 as kMacroId.
Qnd_Macro copyMacro(AcDbDatabase& db) {
    AcDbObjectId id;
    id.setFromOldId(10);
    AcDbObject* object = nullptr;
    Qnd_Macro copy;
    if (db.openObject(object, id, AcDb::kForRead) != Acad::eOk)
        return copy;
    if (auto* dbMacro = dynamic_cast<Qnd_DbMacro*>(object))
        copy = *dbMacro->macro();
    object->close();
    return copy;
}

} // namespace

void EditorTest::SetUp() {
    instance = win::createModuleHandle("qndss.so");
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    // The row selection timer is global, so a guard started earlier could still swallow Escape in
    // this test. Calling its timer procedure directly ends it without waiting.
    if (gRowSelectTimer)
        onRowSelectGuardTimer(nullptr, 0, gRowSelectTimer, 0);
    Qnd_String error;
    ASSERT_TRUE(readDrawingText(fixtureText(), database, error)) << error.str();
    acad::setWorkingDatabase(&database);
    acad::resetEditorView();
    // The macro id goes in first: the record is all that SetCurrentModule is given to find the
    // macro by.
    record.macroId.setFromOldId(kMacroId);
    ASSERT_TRUE(SetCurrentModule(record, "Plate"));
}

// The editor must end while the drawing and the module are still there, because closing it stores
// its pages. Only then are the working database cleared and the module detached and freed.
void EditorTest::TearDown() {
    EndDlgEditConstraints();
    // A dialog or message the test did not expect fails it here, even if its own checks passed;
    // the first one is reported.
    if (!user.unexpected().empty())
        ADD_FAILURE() << user.unexpected().front();
    if (gRowSelectTimer)
        onRowSelectGuardTimer(nullptr, 0, gRowSelectTimer, 0);
    acad::setWorkingDatabase(nullptr);
    DllMain(instance, DLL_PROCESS_DETACH, nullptr);
    win::freeModuleHandle(instance);
    // The module instance has just been freed, so resources must be looked up in the application
    // again.
    AfxSetResourceHandle(win::applicationInstance());
}

std::string EditorTest::fixtureText() const {
    std::string text;
    qnd::readFileBytes(
        qnd::modulePath(std::string(QND_FIXTURES_DIR) + "/module/macrodef/definition.json", false),
        text);
    return text;
}

Qnd_Macro EditorTest::macro() {
    return copyMacro(database);
}

// Shows what survives the file text, which macro() cannot: a field changed in memory but not
// written would differ only here.
Qnd_Macro EditorTest::macroReadBack() {
    std::string text;
    Qnd_String error;
    EXPECT_TRUE(writeDrawingText(database, text, error)) << error.str();
    AcDbDatabase again;
    EXPECT_TRUE(readDrawingText(text, again, error)) << error.str();
    return copyMacro(again);
}

// The reference points into m. A caller passing a temporary, as in constraint(macro(), 1).value,
// may use it only within that same expression.
const Qnd_Module& EditorTest::plate(const Qnd_Macro& m) {
    const Qnd_Module* module = m.findModule("Plate");
    EXPECT_NE(module, nullptr);
    return *module;
}

// Looks up by id, not position, since sorting moves constraints. After a failed lookup index 0 is
// used, because -1 cast to an unsigned size would be a huge index.
const Qnd_DefConstraint& EditorTest::constraint(const Qnd_Macro& m, long id) {
    const Qnd_ModuleDefinition& definition = plate(m).definition;
    int index = definition.findConstraint(id);
    EXPECT_GE(index, 0);
    return definition.constraints[static_cast<std::size_t>(index < 0 ? 0 : index)];
}

// The script is registered before the start because the modal call returns only once the dialog
// has ended. The result is true when the editor was confirmed, false when it was closed by its
// close box.
bool EditorTest::runModal(win::ModalScript script) {
    user.onModal(IDD_DLG_EDIT_CONSTRAINTS, std::move(script));
    return StartDlgEditConstrModal(record);
}

DlgEditConstraints& editorOf(win::ModalDriver& d) {
    return *dynamic_cast<DlgEditConstraints*>(d.dialog());
}

std::string cell(win::ModalDriver& d, int gridId, int column, int row) {
    return grid_test::cellData(d.item(gridId), column, row);
}

std::vector<std::string> editorLog() {
    return acad::editorLog();
}

} // namespace macrodef_test
