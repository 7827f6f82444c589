#include "grid/editor_registry_settings.h"

const char* const kEditorRegistryKey = "Software\\Tessomar\\Spreadsheet Editor v1.0";

EditorRegistrySettings::~EditorRegistrySettings() = default;

bool EditorRegistrySettings::read() {
    const bool gotLanguage =
        readRegistryString(HKEY_LOCAL_MACHINE, kEditorRegistryKey, "Language", language);
    const bool gotDefault = readRegistryString(HKEY_LOCAL_MACHINE, kEditorRegistryKey,
                                               "Default Settings", defaultSettings);
    return gotLanguage && gotDefault;
}

bool readRegistryString(HKEY root, const CString& keyPath, const CString& valueName, CString& out) {
    const CString full = keyPath + "\\" + valueName;
    const int last = full.ReverseFind('\\');
    const CString key = full.Left(last);
    const CString name = full.Mid(last + 1);
    HKEY opened = nullptr;
    if (RegOpenKeyA(root, key, &opened) != ERROR_SUCCESS)
        return false;
    char buffer[256] = {};
    DWORD size = sizeof buffer;
    DWORD type = REG_NONE;
    const LONG status =
        RegQueryValueExA(opened, name, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS || type != REG_SZ)
        return false;
    buffer[sizeof buffer - 1] = '\0';
    out = buffer;
    return true;
}
