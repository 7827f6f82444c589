#pragma once
// The spreadsheet editor's settings in the registry, under HKEY_LOCAL_MACHINE
// "Software\Tessomar\Spreadsheet Editor v1.0": the language of its texts and the name
// of the default settings set (a ".tsd" file of the installation folder). The module
// only reads them; the product's installer writes them.
#include "win/cstring.h"
#include "win/registry.h"

class EditorRegistrySettings {
public:
    EditorRegistrySettings() = default;
    virtual ~EditorRegistrySettings();

    // "Language" and "Default Settings"; true only when both were read. A value that
    // cannot be read keeps its default ("EN", empty).
    bool read();

    CString language = "EN";
    CString defaultSettings;
};

extern const char* const kEditorRegistryKey;

// A REG_SZ value of 255 bytes at most. The key path and the value name are joined and
// split again at the last backslash, so a name may reach into a subkey ("Sub\Name").
// False, out unchanged, when the key or the value is missing or the value is no text;
// the thread's last error then holds the system's code, or ERROR_INVALID_DATA (13) for
// a value that is no text.
bool readRegistryString(HKEY root, const CString& keyPath, const CString& valueName, CString& out);
