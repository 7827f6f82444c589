/*
 * Passes message boxes to the scripted user, filling in null text and captions; AfxMessageBox uses
 * the stored application name as its caption.
 */
#include "win/message_box.h"

#include <string>

#include "win/scripted_user.h"

namespace {
std::string& appName() {
    static std::string name;
    return name;
}
} // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    return win::askMessageBox(owner, text ? text : "", caption ? caption : "Error", type);
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    return MessageBox(nullptr, text, appName().c_str(), type);
}

namespace win {
void setApplicationName(const char* name) {
    appName() = name ? name : "";
}
// The pointer may dangle after the next setApplicationName.
const char* applicationName() {
    return appName().c_str();
}
} // namespace win
