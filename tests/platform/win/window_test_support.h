#pragma once
// Helpers of the window layer's tests: dialog templates in a few lines, and a log of
// the messages and notifications that windows receive, to compare sequences.
#include <string>
#include <vector>

#include "win/afxwin.h"
#include "win/resources.h"
#include "win/scripted_user.h"

namespace wintest {

// The log every recorder below writes to; tests clear it before the part they check.
std::vector<std::string>& log();

// "cmd <id> <code name>" for WM_COMMAND notifications, "<msg> <id>" for messages.
std::string commandEntry(UINT id, UINT code);

// Logs WM_SETFOCUS and WM_KILLFOCUS of a window (as "setfocus <id>" /
// "killfocus <id>") and passes every message on.
void recordFocus(HWND hwnd);

// A dialog item in dialog units.
win::DialogItemTemplate item(const char* cls, UINT id, DWORD style, short x, short y, short cx,
                             short cy, const char* text = "");
// Registers a dialog template under the application (replacing one of the same id).
void registerDialog(UINT id, std::vector<win::DialogItemTemplate> items,
                    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU, short cx = 200,
                    short cy = 100);

// A dialog that logs every WM_COMMAND it receives before handling it.
class RecordingDialog : public CDialog {
public:
    explicit RecordingDialog(UINT id, CWnd* parent = nullptr) : CDialog(id, parent) {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

} // namespace wintest
