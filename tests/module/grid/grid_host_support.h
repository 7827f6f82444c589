#pragma once
// A dialog hosting one Qnd_Spread, as the module's dialogs do: a template with an
// edit, a static placeholder and a button; the grid is created over the placeholder
// in OnInitDialog. The dialog logs what its grid tells it ("data 2,3" with the cell
// of the record and of GetCellSendingMsg, "cmd 59" for WM_COMMAND codes), and on Tab
// asks the grid whether the key leaves it, moving the focus on as the dialogs do.
//
// GridHostTest attaches the module as the loader does (its resources current only
// through ResourceScope), opens the dialog modeless and installs a scripted user.
#include "grid/qnd_spread.h"
#include "spread/grid_driver.h"
#include "win/afxwin.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gridtest {

constexpr UINT kHostTemplateId = 9701;
constexpr int kEditId = 1001;
constexpr int kPlaceholderId = 1000;
constexpr int kButtonId = 1002;

class GridHostDialog : public CDialog {
public:
    GridHostDialog();

    Qnd_Spread grid;
    // Set before the dialog opens: the placeholder's exact position is taken.
    bool exactPosition = true;
    std::vector<std::string> log;
    // The exit codes checkTabExit gave, in order.
    std::vector<int> tabCodes;
    // Off: the dialog leaves Tab to the dialog manager and the grid's answer to it.
    bool asksGridOnTab = true;

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg LRESULT OnGridDataChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGridButton(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void record(const char* what, WPARAM wParam, LPARAM lParam);
};

// Registers the host template under the application.
void registerHostTemplate();

class GridHostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the dialog with a grid of that many columns and rows of edit cells.
    void open(int cols, int rows);
    spread::GridDriver driver() const { return spread::GridDriver(dialog->grid.m_hWnd); }
    Qnd_Spread& grid() const { return dialog->grid; }
    std::string text(int col, int row) const;
    // The control id of the window with the focus (the grid's for its editor).
    int focusId() const;

    HINSTANCE instance = nullptr;
    std::unique_ptr<win::ScriptedUser> user;
    std::unique_ptr<GridHostDialog> dialog;
};

} // namespace gridtest
