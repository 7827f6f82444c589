#pragma once
// The clipboard: one process-wide store of formats, each a global memory block that
// the clipboard owns once it was set. Only CF_TEXT is used by the application (the
// grid's copy and paste, tab and CR LF separated). A caller opens the clipboard,
// empties or reads it, and closes it again; while one window has it open, another
// OpenClipboard fails.
#include <string>

#include "win/types.h"

#define CF_TEXT 1

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Frees every block held; the clipboard must be open.
BOOL EmptyClipboard();
// The clipboard takes the block (freed with the next EmptyClipboard); null on failure,
// the block then stays the caller's. The clipboard must be open.
HANDLE SetClipboardData(UINT format, HANDLE data);
// The block held for the format, still owned by the clipboard; null when none or
// when the clipboard is not open.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);

namespace win {
// The clipboard's text as an 8-bit string (empty when none), and a new text: helpers
// over the calls above for code and tests that only move text.
std::string clipboardText();
bool setClipboardText(const std::string& text);
} // namespace win
