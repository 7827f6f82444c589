/*
 * Gives the project dialog tests an attached module and a drawing in memory. SetUp creates the
 * module handle before attaching it; TearDown first reports dialogs that no script expected, then
 * detaches and frees the handle. A drawing opens its transaction as soon as its text is read.
 * Saving ends that transaction, so dialogs have to run before it.
 */
#include "project_test_support.h"

#include "core/drawing_file.h"
#include "frame/module_entry.h"
#include "win/combo_box.h"
#include "win/module_state.h"

namespace project_test {

void ModuleTest::SetUp() {
    instance = win::createModuleHandle("qndss.so");
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
}

void ModuleTest::TearDown() {
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().front();
    DllMain(instance, DLL_PROCESS_DETACH, nullptr);
    win::freeModuleHandle(instance);
    AfxSetResourceHandle(win::applicationInstance());
}

Drawing::Drawing(const std::string& json) {
    Qnd_String error;
    EXPECT_TRUE(readDrawingText(json, mDatabase, error)) << error.str();
    mTransaction = mDatabase.transactionManager()->startTransaction();
}

Drawing::~Drawing() {
    if (mTransaction)
        mDatabase.transactionManager()->endTransaction();
}

std::string Drawing::save() {
    if (mTransaction)
        mDatabase.transactionManager()->endTransaction();
    // Cleared so that neither the destructor nor a second save ends the transaction again.
    mTransaction = nullptr;
    std::string text;
    Qnd_String error;
    EXPECT_TRUE(writeDrawingText(mDatabase, text, error)) << error.str();
    return text;
}

std::vector<std::string> comboEntries(win::ModalDriver& d, int id) {
    auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(d.item(id)));
    std::vector<std::string> out;
    for (int i = 0; i < combo->GetCount(); ++i) {
        CString text;
        combo->GetLBText(i, text);
        out.push_back(text.GetString());
    }
    return out;
}

} // namespace project_test
