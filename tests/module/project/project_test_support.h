#pragma once
// What the project dialogs' tests share: the module attached for the test's scope (its
// templates, icons and texts current) under a scripted user, and a drawing read from
// JSON with an open transaction.
#include "acad/database.h"
#include "win/scripted_user.h"
#include "win/types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace project_test {

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HINSTANCE instance = nullptr;
    win::ScriptedUser user;
};

// A drawing held in memory, read from the JSON text, with a transaction open for the
// dialogs that work on it.
class Drawing {
public:
    explicit Drawing(const std::string& json);
    ~Drawing();
    AcTransaction* transaction() const { return mTransaction; }
    // Ends the transaction and gives the drawing as its file would hold it.
    std::string save();

private:
    AcDbDatabase mDatabase;
    AcTransaction* mTransaction = nullptr;
};

// The entries of a combo box of the dialog, in order.
std::vector<std::string> comboEntries(win::ModalDriver& d, int id);

} // namespace project_test
