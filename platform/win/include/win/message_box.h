#pragma once
// Message boxes. No box is shown: each is put to the scripted user, which records
// it (text, caption, icon, buttons) and answers it (win/scripted_user.h). The result
// is the id of the button chosen.
#include "win/messages.h"
#include "win/types.h"

// A null caption is "Error", as on the real platform.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// The caption is the application's name.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);

namespace win {
void setApplicationName(const char* name);
const char* applicationName();
} // namespace win
