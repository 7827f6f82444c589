/*
 * Turns what a grid tells its parent window into lines of text that a test can compare. The grid
 * notifies parentProc, which adds an entry to log() and then runs the hook of onNotification().
 * Log and hook are shared by the whole process, so building another TestGrid wipes what an earlier
 * one had logged.
 */
#include "ss_test_support.h"

#include <cstdio>
#include <unistd.h>

#include "win/window.h"

namespace sstest {
namespace {

const char* nameOf(UINT message) {
    switch (message) {
    case SSM_SETFOCUS:
        return "setfocus";
    case SSM_KILLFOCUS:
        return "killfocus";
    case SSM_EDITMODEOFF:
        return "editoff";
    case SSM_LEAVECELL:
        return "leave";
    case SSM_CLICK:
        return "click";
    case SSM_DBLCLK:
        return "dblclk";
    case SSM_BUTTONCLICKED:
        return "button";
    case SSM_RBUTTON:
        return "rclick";
    case SSM_KEYDOWN:
        return "key";
    case SSM_EDITMODEON:
        return "editon";
    case SSM_COMBOSELCHANGE:
        return "combo";
    case SSM_COMBOCLOSEUP:
        return "closeup";
    case SSM_DATACHANGE:
        return "data";
    case SSM_EDITCHANGE:
        return "edit";
    // Null sends parentProc on to its WM_COMMAND and default handling.
    default:
        return nullptr;
    }
}

LRESULT parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    char entry[96];
    if (const char* name = nameOf(message)) {
        HWND grid = GetDlgItem(hwnd, LOWORD(wParam));
        SS_COORD c = -1, r = -1;
        SSGetCellSendingMsg(grid, &c, &r);
        const SSNOTIFY* n = reinterpret_cast<const SSNOTIFY*>(lParam);
        if (message == SSM_LEAVECELL)
            std::snprintf(entry, sizeof entry, "%s %d,%d>%d,%d", name, c, r, n->NewCol, n->NewRow);
        else if (message == SSM_KEYDOWN)
            std::snprintf(entry, sizeof entry, "%s %d", name, n->Key);
        else
            std::snprintf(entry, sizeof entry, "%s %d,%d", name, c, r);
        // Logged before the hook runs, since the hook may destroy the grid; nothing after it reads
        // grid or n.
        log().push_back(entry);
        if (onNotification())
            onNotification()(message);
        return 0;
    }
    if (message == WM_COMMAND) {
        // The high word is the notification code: wParam 0x003B0064, from control 100, logs "cmd
        // 59".
        std::snprintf(entry, sizeof entry, "cmd %u", unsigned(HIWORD(wParam)));
        log().push_back(entry);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void registerParent() {
    // A static's initializer runs once per process; registering the same class name again would
    // fail.
    static const bool done = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = &parentProc;
        wc.lpszClassName = "SsTestParent";
        return RegisterClass(&wc) != 0;
    }();
    (void)done;
}

} // namespace

std::vector<std::string>& log() {
    static std::vector<std::string> entries;
    return entries;
}

std::function<void(UINT)>& onNotification() {
    static std::function<void(UINT)> hook;
    return hook;
}

TestGrid::TestGrid(int cols, int rows) {
    registerParent();
    parent = CreateWindowEx(0, "SsTestParent", "grid test", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480,
                            nullptr, nullptr, nullptr, nullptr);
    grid = CreateWindowEx(0, "fpSpread70", "", WS_CHILD | WS_VISIBLE, 10, 10, 600, 400, parent,
                          (HMENU)(UINT_PTR)kGridId, nullptr, nullptr);
    SSSetMaxCols(grid, cols);
    SSSetMaxRows(grid, rows);
    // Comes last, so that nothing logged while the windows were created and sized reaches the
    // test.
    log().clear();
    onNotification() = nullptr;
}

TestGrid::~TestGrid() {
    // The hook goes first: it may refer to the test's locals, and a grid with the focus still
    // sends killfocus while it is destroyed. Destroying the parent takes the grid with it.
    onNotification() = nullptr;
    DestroyWindow(parent);
}

namespace {
template <class Len, class Get> std::string read(HWND grid, int col, int row, Len len, Get get) {
    // One byte more than the length leaves room for the terminating zero, which the resize to
    // get's count then drops: "Beam" needs 5 bytes and ends as 4.
    std::string text(size_t(len(grid, col, row)) + 1, '\0');
    int n = get(grid, col, row, text.data());
    text.resize(size_t(n));
    return text;
}
} // namespace

std::string TestGrid::data(int col, int row) const {
    return read(grid, col, row, SSGetDataLen, SSGetData);
}
std::string TestGrid::value(int col, int row) const {
    return read(grid, col, row, SSGetValueLen, SSGetValue);
}
std::string TestGrid::formula(int col, int row) const {
    return read(grid, col, row, SSGetFormulaLen, SSGetFormula);
}

TempDir::TempDir() {
    // The counter keeps folders of one process apart, the process id those of test programs
    // running side by side.
    static int next = 0;
    path = std::filesystem::temp_directory_path() /
           ("ss_test_" + std::to_string(::getpid()) + "_" + std::to_string(next++));
    std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

} // namespace sstest
