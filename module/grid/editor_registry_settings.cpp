/*
 * Reads the editor's two text settings from the registry through a general reader for string
 * values, which reports failures through its result and the thread's last error.
 */
#include "grid/editor_registry_settings.h"

#include "win/last_error.h"

const char* const kEditorRegistryKey = "Software\\Tessomar\\Spreadsheet Editor v1.0";

EditorRegistrySettings::~EditorRegistrySettings() = default;

bool EditorRegistrySettings::read() {
    // Both results are stored before they are combined; a direct && would skip the second value
    // when the first is missing.
    const bool gotLanguage =
        readRegistryString(HKEY_LOCAL_MACHINE, kEditorRegistryKey, "Language", language);
    const bool gotDefault = readRegistryString(HKEY_LOCAL_MACHINE, kEditorRegistryKey,
                                               "Default Settings", defaultSettings);
    return gotLanguage && gotDefault;
}

bool readRegistryString(HKEY root, const CString& keyPath, const CString& valueName, CString& out) {
    // With key path "A\B" and value name "Sub\Name" the key opened is "A\B\Sub" and the value read
    // is "Name".
    const CString full = keyPath + "\\" + valueName;
    const int last = full.ReverseFind('\\');
    const CString key = full.Left(last);
    const CString name = full.Mid(last + 1);
    HKEY opened = nullptr;
    const LONG openStatus = RegOpenKeyA(root, key, &opened);
    if (openStatus != ERROR_SUCCESS) {
        SetLastError(static_cast<DWORD>(openStatus));
        return false;
    }
    char buffer[256] = {};
    DWORD size = sizeof buffer;
    DWORD type = REG_NONE;
    const LONG status =
        RegQueryValueExA(opened, name, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
    // Closed before the status is looked at, so the failing paths release the key too.
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS) {
        SetLastError(static_cast<DWORD>(status));
        return false;
    }
    if (type != REG_SZ) {
        SetLastError(ERROR_INVALID_DATA);
        return false;
    }
    // A registry string need not be stored with its terminator, so the end is forced before the
    // copy.
    buffer[sizeof buffer - 1] = '\0';
    out = buffer;
    return true;
}
