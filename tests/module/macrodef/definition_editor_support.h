#pragma once
// A fixture for the definition editor's tests: the module attached, the fixture drawing
// tests/fixtures/module/macrodef/definition.json loaded as the drawing the user works
// in, a record filled for its macro's module "Plate", and a scripted user.
#include "acad/database.h"
#include "core/drawing_macro.h"
#include "core/edit_constr_data.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class DlgEditConstraints;

namespace macrodef_test {

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A copy of the fixture macro as the drawing holds it now.
    Qnd_Macro macro();
    // The drawing written to its file text and read back, and its macro then.
    Qnd_Macro macroReadBack();
    const Qnd_Module& plate(const Qnd_Macro& m);
    const Qnd_DefConstraint& constraint(const Qnd_Macro& m, long id);
    // Runs the modal editor on the record with the script; its result.
    bool runModal(win::ModalScript script);
    std::string fixtureText() const;

    static constexpr int kMacroId = 10;
    HINSTANCE instance = nullptr;
    AcDbDatabase database;
    EditConstrData record;
    win::ScriptedUser user;
};

// The editor behind a driver.
DlgEditConstraints& editorOf(win::ModalDriver& d);
// The cell's text on a grid below the dialog.
std::string cell(win::ModalDriver& d, int gridId, int column, int row);
// The editor's log since the last reset.
std::vector<std::string> editorLog();

} // namespace macrodef_test
