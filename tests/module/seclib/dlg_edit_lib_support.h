#pragma once
// Shared pieces of the section library editor's tests: the module loaded for each
// test, the scripted user, tables written into a temporary library, and drivers of the
// editor's pages.
#include "core/dlg_edit_lib_data.h"
#include "seclib/dlg_edit_lib.h"
#include "seclib/prof_values_table.h"
#include "temp_library_support.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace seclib_test {

using Texts = std::vector<std::string>;

Qnd_StringArray array(const Texts& texts);
Texts texts(const Qnd_StringArray& array);

class EditLibTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a table file "prof\<name>.pr".
    void writeTable(const std::string& name, const std::string& type, const Texts& columns,
                    const std::vector<Texts>& rows);
    Qnd_ProfValuesTable readTable(const std::string& name);
    bool run(DlgEditLibData& data, const char* start, win::ModalScript script);

    HINSTANCE instance = nullptr;
    TempLibrary library;
    win::ScriptedUser user;
};

DlgEditLib& editor(win::ModalDriver& d);
// A driver of one page of the editor: the pages share control ids, so each is driven
// on its own.
win::ModalDriver tablesPage(win::ModalDriver& d);
win::ModalDriver groupsPage(win::ModalDriver& d);
win::ModalDriver typesPage(win::ModalDriver& d);

} // namespace seclib_test
