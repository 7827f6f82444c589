/*
 * Reads the editor's settings from prepared registry keys and checks what arrives, what stays at
 * its default and which error a failed read leaves. Each test clears the registry helper, writes
 * its values, reads through the settings object or through readRegistryString, and clears again,
 * because the keys are shared by all tests. The settings object reads two named values, while the
 * function takes any root, key and value name.
 */
#include "grid/editor_registry_settings.h"

#include <gtest/gtest.h>

#include "win/last_error.h"
#include "win/registry.h"

#include <string>

namespace {

// The helpers take the root as part of the path, while the code under test passes the root and
// kEditorRegistryKey separately. Both have to name the same key.
const char* const kKey = "HKEY_LOCAL_MACHINE\\Software\\Tessomar\\Spreadsheet Editor v1.0";

TEST(EditorRegistrySettings, ReadsBothValuesAndKeepsDefaultsForMissingOnes) {
    const struct {
        const char* what;
        const char* language;  // null: not set
        const char* settings;  // null: not set
        bool settingsAsNumber; // a REG_DWORD instead of a text
        bool result;
        const char* readLanguage;
        const char* readSettings;
    } cases[] = {
        {"no key", nullptr, nullptr, false, false, "EN", ""},
        {"both", "DE", "Bills", false, true, "DE", "Bills"},
        {"language only", "NL", nullptr, false, false, "NL", ""},
        {"settings only", nullptr, "Bills", false, false, "EN", "Bills"},
        {"settings not a text", "FR", nullptr, true, false, "FR", ""},
    };
    for (const auto& c : cases) {
        win::registryClear();
        if (c.language)
            win::registrySetValue(kKey, "Language", c.language);
        if (c.settings)
            win::registrySetValue(kKey, "Default Settings", c.settings);
        // The value exists but is not a text, so it counts as missing and the default stays.
        if (c.settingsAsNumber)
            win::registrySetValue(kKey, "Default Settings", DWORD{7});
        EditorRegistrySettings registry;
        // True needs both values. A single one is still taken over: "language only" returns false
        // and yet reads "NL".
        EXPECT_EQ(registry.read(), c.result) << c.what;
        EXPECT_EQ(registry.language, c.readLanguage) << c.what;
        EXPECT_EQ(registry.defaultSettings, c.readSettings) << c.what;
        // Each read has to close its keys, on the failing paths too.
        EXPECT_EQ(win::registryOpenKeyCount(), 0u) << c.what;
    }
    win::registryClear();
}

TEST(EditorRegistrySettings, ValueNamesMayReachIntoASubkey) {
    win::registryClear();
    // The value is stored under the subkey Printing. The read below names it as
    // "Printing\Margins", so the part before the backslash leads to the subkey.
    win::registrySetValue(std::string(kKey) + "\\Printing", "Margins", "narrow");
    win::registrySetValue(kKey, "Long", std::string(300, 'x'));
    // The marker shows whether the output was written: a successful read replaces it, and failed
    // ones must leave it alone.
    CString out = "kept";
    EXPECT_TRUE(
        readRegistryString(HKEY_LOCAL_MACHINE, kEditorRegistryKey, "Printing\\Margins", out));
    EXPECT_EQ(out, "narrow");
    out = "kept";
    EXPECT_FALSE(readRegistryString(HKEY_LOCAL_MACHINE, kEditorRegistryKey, "Long", out))
        << "longer than the value buffer";
    EXPECT_FALSE(readRegistryString(HKEY_CURRENT_USER, kEditorRegistryKey, "Language", out));
    EXPECT_EQ(out, "kept");
    win::registryClear();
}

// A failed read leaves its reason in the thread's last error.
TEST(EditorRegistrySettings, AFailedReadSetsTheLastError) {
    win::registryClear();
    win::registrySetValue(kKey, "Language", "DE");
    win::registrySetValue(kKey, "Count", DWORD{7});
    win::registrySetValue(kKey, "Long", std::string(300, 'x'));
    const struct {
        const char* what;
        HKEY root;
        const char* name;
        bool result;
        DWORD lastError;
    } cases[] = {
        {"a text", HKEY_LOCAL_MACHINE, "Language", true, 4711},
        {"no text", HKEY_LOCAL_MACHINE, "Count", false, ERROR_INVALID_DATA},
        {"no such value", HKEY_LOCAL_MACHINE, "Missing", false, ERROR_FILE_NOT_FOUND},
        {"no such key", HKEY_CURRENT_USER, "Language", false, ERROR_FILE_NOT_FOUND},
        {"too long", HKEY_LOCAL_MACHINE, "Long", false, ERROR_MORE_DATA},
    };
    for (const auto& c : cases) {
        // An arbitrary marker. A successful read leaves it in place, so the first case expects it
        // back, while each failure replaces it with its own code.
        SetLastError(4711);
        CString out;
        EXPECT_EQ(readRegistryString(c.root, kEditorRegistryKey, c.name, out), c.result) << c.what;
        // Read after the result check, so the read and that check must leave the code undisturbed.
        EXPECT_EQ(GetLastError(), c.lastError) << c.what;
    }
    SetLastError(ERROR_SUCCESS);
    win::registryClear();
}

} // namespace
