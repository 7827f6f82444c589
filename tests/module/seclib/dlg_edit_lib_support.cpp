/*
 * Gives the section library editor's tests a loaded module, table files and a driver for each
 * page. Tables are written and read through Qnd_ProfValuesTable, the same class the editor's tests
 * check against. A script must be registered before the editor starts, because it runs while the
 * modal dialog is open. The page drivers share the main driver's scripted user, so queued answers
 * serve whichever page asks.
 */
#include "dlg_edit_lib_support.h"

#include "frame/module_entry.h"
#include "res/dlg_edit_lib_res.h"
#include "win/module_state.h"

namespace seclib_test {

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

void EditLibTest::SetUp() {
    instance = win::createModuleHandle("qndss.so");
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    // Puts a first file under prof, the folder that the table files go into.
    library.write("prof/readme.txt", "");
}

void EditLibTest::TearDown() {
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().front();
    DllMain(instance, DLL_PROCESS_DETACH, nullptr);
    win::freeModuleHandle(instance);
    AfxSetResourceHandle(win::applicationInstance());
}

void EditLibTest::writeTable(const std::string& name, const std::string& type, const Texts& columns,
                             const std::vector<Texts>& rows) {
    Qnd_ProfValuesTable table;
    table.sectionType = type.c_str();
    table.columnNames = array(columns);
    for (const Texts& row : rows)
        table.rows.append(array(row));
    // A failed assertion here leaves only this helper; the calling test carries on without the
    // file.
    ASSERT_TRUE(table.writeToFile(name.c_str()));
}

Qnd_ProfValuesTable EditLibTest::readTable(const std::string& name) {
    Qnd_ProfValuesTable table;
    // On failure an empty table is still returned, so check the number of rows before indexing
    // into it.
    EXPECT_TRUE(table.readFromFile(name.c_str()));
    return table;
}

bool EditLibTest::run(DlgEditLibData& data, const char* start, win::ModalScript script) {
    user.onModal(IDD_DLG_EDIT_LIB, std::move(script));
    return StartDlgEditLibSections(data, start);
}

DlgEditLib& editor(win::ModalDriver& d) {
    // The cast holds only for a driver of the main editor dialog, not for one of its pages.
    return *static_cast<DlgEditLib*>(d.dialog());
}

win::ModalDriver tablesPage(win::ModalDriver& d) {
    return win::ModalDriver(d.user(), editor(d).tablesPage().GetSafeHwnd(),
                            IDD_DLG_EDIT_LIB_TABLES);
}

win::ModalDriver groupsPage(win::ModalDriver& d) {
    return win::ModalDriver(d.user(), editor(d).groupsPage().GetSafeHwnd(),
                            IDD_DLG_EDIT_LIB_GROUPS);
}

win::ModalDriver typesPage(win::ModalDriver& d) {
    return win::ModalDriver(d.user(), editor(d).typesPage().GetSafeHwnd(), IDD_DLG_EDIT_LIB_TYPES);
}

} // namespace seclib_test
