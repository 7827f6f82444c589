/*
 * Runs a dialog with a grid in it under a module attached through its own entry point. SetUp
 * registers the template, attaches the module and makes the dialog object; open then creates the
 * window, during which OnInitDialog puts the grid over the placeholder, and sizes the grid. From
 * then on the grid's messages end up in the dialog's log as text, while key presses pass through
 * PreTranslateMessage first. TearDown takes things apart in the reverse order.
 */
#include "grid_host_support.h"

#include "frame/module_entry.h"
#include "grid/spread_notification.h"
#include "win/module_state.h"
#include "win/resources.h"
#include "win/styles.h"

#include <cstdio>

namespace gridtest {

namespace {
// Every item is 200 wide, so the x values 5, 220 and 440 used below keep the three from
// overlapping.
win::DialogItemTemplate item(UINT id, const char* className, short x, DWORD style) {
    win::DialogItemTemplate t;
    t.id = id;
    t.className = className;
    t.x = x;
    t.y = 10;
    t.cx = 200;
    t.cy = 100;
    t.style = WS_CHILD | WS_VISIBLE | style;
    return t;
}
} // namespace

void registerHostTemplate() {
    win::DialogTemplate t;
    t.id = kHostTemplateId;
    t.cx = 700;
    t.cy = 200;
    t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    t.caption = "Grid host";
    t.items = {item(kEditId, "Edit", 5, WS_TABSTOP | WS_BORDER),
               item(kPlaceholderId, "Static", 220, SS_LEFT),
               item(kButtonId, "Button", 440, WS_TABSTOP)};
    win::registerDialogTemplate(nullptr, t);
}

BEGIN_MESSAGE_MAP(GridHostDialog, CDialog)
ON_MESSAGE(SPREAD_DATACHANGE, OnGridDataChange)
ON_MESSAGE(SPREAD_BUTTONCLICKED, OnGridButton)
END_MESSAGE_MAP()

GridHostDialog::GridHostDialog() : CDialog(kHostTemplateId) {}

BOOL GridHostDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    grid.createOverCtrl(this, kPlaceholderId, exactPosition);
    return TRUE;
}

// The cell is written twice, from the record in lParam and from the grid's own GetCellSendingMsg,
// so a test sees at once if the two disagree.
void GridHostDialog::record(const char* what, WPARAM wParam, LPARAM lParam) {
    SpreadNotification n = spreadNotification(lParam);
    SS_COORD c = 0, r = 0;
    grid.GetCellSendingMsg(&c, &r);
    char entry[96];
    std::snprintf(entry, sizeof entry, "%s %d,%d grid %d sending %d,%d", what, n.col, n.row,
                  spreadGridId(wParam), c, r);
    log.push_back(entry);
}

LRESULT GridHostDialog::OnGridDataChange(WPARAM wParam, LPARAM lParam) {
    record("data", wParam, lParam);
    return 0;
}

LRESULT GridHostDialog::OnGridButton(WPARAM wParam, LPARAM lParam) {
    record("button", wParam, lParam);
    return 0;
}

BOOL GridHostDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The grid sits in the placeholder's place, so commands with that id are taken as its own: the
    // notification code in the high word is logged and the base class does not see them.
    if (LOWORD(wParam) == kPlaceholderId) {
        log.push_back("cmd " + std::to_string(HIWORD(wParam)));
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL GridHostDialog::PreTranslateMessage(MSG* msg) {
    int code = 0;
    // The code is logged whatever it is, but just the forward and backward codes move the focus
    // and swallow the key. With another code the message goes on to the base class.
    if (asksGridOnTab && msg->message == WM_KEYDOWN && grid.checkTabExit(UINT(msg->wParam), code)) {
        tabCodes.push_back(code);
        if (code == kSpreadTabForward || code == kSpreadTabBackward) {
            GotoDlgCtrl(GetNextDlgTabItem(&grid, code == kSpreadTabBackward));
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}

void GridHostTest::SetUp() {
    registerHostTemplate();
    instance = win::createModuleHandle("qndss.so");
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    user = std::make_unique<win::ScriptedUser>();
    dialog = std::make_unique<GridHostDialog>();
}

void GridHostTest::open(int cols, int rows) {
    ASSERT_TRUE(dialog->Create(kHostTemplateId));
    ASSERT_TRUE(grid().isCreated());
    grid().setMaxCols(cols, false);
    grid().setMaxRows(rows, false);
    grid().setEditRange(1, 1, cols, rows);
    // Cleared last, after the calls that size and format the grid, so that a test starts from an
    // unmodified one.
    grid().setModified(false);
}

void GridHostTest::TearDown() {
    if (dialog && dialog->m_hWnd)
        dialog->DestroyWindow();
    dialog.reset();
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(user->unexpected().empty()) << user->unexpected().front();
    user.reset();
    DllMain(instance, DLL_PROCESS_DETACH, nullptr);
    win::freeModuleHandle(instance);
    AfxSetResourceHandle(win::applicationInstance());
}

std::string GridHostTest::text(int col, int row) const {
    Qnd_String out;
    grid().getCellText(col, row, out, kSpreadText);
    return out.str();
}

int GridHostTest::focusId() const {
    HWND focus = GetFocus();
    // While a cell is being edited the focus is on a child window of the grid, which is replaced
    // by the grid itself here.
    if (focus && GetParent(focus) == grid().m_hWnd)
        focus = grid().m_hWnd;
    return focus ? GetDlgCtrlID(focus) : 0;
}

} // namespace gridtest
