/*
 * Loads a fixture drawing into the test's own database and makes that the working one, then gives
 * tests short ways to read and change its macros. Each accessor opens a macro by number, copies
 * out or writes what is needed and closes it again.
 */
#include "two_macro_drawing_support.h"

#include "acad/command_line.h"
#include "acad/editor_view.h"
#include "acad/host_application_services.h"
#include "core/drawing_file.h"
#include "core/drawing_macro.h"

namespace qnd_test {

void TwoMacroDrawing::SetUp() {
    Qnd_String error;
    ASSERT_TRUE(readDrawingFile(QND_FIXTURES_DIR "/core/two_end_plates.json", db, error))
        << error.str();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    acad::resetEditorView();
    acad::clearCommandLine();
}

void TwoMacroDrawing::TearDown() {
    // The host holds a plain pointer to db, so it is cleared before the fixture and its database
    // are destroyed.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    acad::resetEditorView();
}

AcArray<AcDbObjectId> TwoMacroDrawing::ids(std::initializer_list<int> numbers) {
    AcArray<AcDbObjectId> out;
    for (int n : numbers)
        out.append(id(n));
    return out;
}

win::PickAnswer TwoMacroDrawing::pick(int object) {
    win::PickAnswer answer;
    answer.ok = true;
    answer.object = static_cast<std::uintptr_t>(object);
    return answer;
}

double TwoMacroDrawing::variable(int macro, const char* module, const char* name) {
    AcDbObject* object = nullptr;
    // A macro that cannot be opened gives -1. The module and the variable must exist, since both
    // lookups are dereferenced directly.
    if (db.openObject(object, id(macro), AcDb::kForRead) != Acad::eOk)
        return -1;
    const Qnd_Macro* model = dynamic_cast<Qnd_DbMacro*>(object)->macro();
    const double value = model->findModule(module)->findVariable(name)->value;
    object->close();
    return value;
}

void TwoMacroDrawing::setVariable(int macro, const char* module, const char* name, double value) {
    AcDbObject* object = nullptr;
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_EQ(db.openObject(object, id(macro), AcDb::kForWrite), Acad::eOk);
    dynamic_cast<Qnd_DbMacro*>(object)
        ->macroWrite()
        ->findModuleWrite(module)
        ->findVariable(name)
        ->value = value;
    object->close();
}

std::vector<long long> TwoMacroDrawing::baseProfiles(int macro) {
    std::vector<long long> out;
    AcDbObject* object = nullptr;
    if (db.openObject(object, id(macro), AcDb::kForRead) != Acad::eOk)
        return out;
    for (AcDbObjectId profile : dynamic_cast<Qnd_DbMacro*>(object)->mapBaseProfIds())
        out.push_back(profile.asOldId());
    // The ids were copied as numbers, so they outlive the close.
    object->close();
    return out;
}

} // namespace qnd_test
