/*
 * Checks an in-memory registry through the Windows calls that read it and the helpers that fill it
 * from text files. Values come from a fixture file, a file written by the test or a direct set,
 * and are read back through opened key handles. The stored values and the open handles are shared
 * by the process, so the fixture clears the store around each test and checks that no handle was
 * left open. The error cases look at what stays unchanged as well as at the code returned.
 */
#include "win/registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {

const char* kEditorKey = "Software\\Tessomar\\Spreadsheet Editor v1.0";

class Registry : public ::testing::Test {
protected:
    void SetUp() override { win::registryClear(); }
    void TearDown() override {
        win::registryClear();
        // Clearing the store does not close handles, so a test that forgot a RegCloseKey is caught
        // here.
        EXPECT_EQ(win::registryOpenKeyCount(), 0u);
    }

    static std::string writeFile(const char* name, const std::string& text) {
        std::string path = ::testing::TempDir() + name;
        // Binary mode keeps the line ends as the test wrote them, so the cases with \r\n really
        // contain both characters.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The text of a REG_SZ value, or the error code as "#code".
    static std::string read(HKEY root, const char* key, const char* name) {
        HKEY k = nullptr;
        LONG rc = RegOpenKeyEx(root, key, 0, KEY_READ, &k);
        if (rc != ERROR_SUCCESS)
            return "#" + std::to_string(rc);
        char buf[256];
        DWORD type = REG_NONE, size = sizeof buf;
        rc = RegQueryValueEx(k, name, nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
        // Closed before the query result is looked at, so the early return for an error leaves no
        // open key behind.
        RegCloseKey(k);
        if (rc != ERROR_SUCCESS)
            return "#" + std::to_string(rc);
        // A value that exists with another type gives "#type", which keeps it apart from a missing
        // one, "#2".
        return type == REG_SZ ? std::string(buf) : "#type";
    }
};

TEST_F(Registry, FileValuesAreFoundIgnoringCase) {
    // Starts with old text to show that a successful load empties the message.
    std::string error = "old";
    ASSERT_TRUE(win::registryLoadFile(QND_FIXTURES_DIR "/win/registry.txt", &error)) << error;
    EXPECT_EQ(error, "");
    // The same key path under the two roots holds different languages, EN and DE, so the roots are
    // kept apart. Code 2 is ERROR_FILE_NOT_FOUND and is the answer for a missing value as well as
    // for a missing key.
    struct Case {
        HKEY root;
        const char* key;
        const char* name;
        const char* expected;
    } cases[] = {
        {HKEY_LOCAL_MACHINE, kEditorKey, "Language", "EN"},
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\tessomar\\SPREADSHEET EDITOR V1.0", "language", "EN"},
        {HKEY_LOCAL_MACHINE, kEditorKey, "Default Settings", "C:\\Settings\\default.tsd"},
        {HKEY_CURRENT_USER, kEditorKey, "Language", "DE"},
        {HKEY_LOCAL_MACHINE, kEditorKey, "Missing", "#2"},
        {HKEY_LOCAL_MACHINE, "Software\\Tessomar\\Other", "Language", "#2"},
        {HKEY_LOCAL_MACHINE, kEditorKey, "ShowTips", "#type"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read(c.root, c.key, c.name), c.expected) << c.key << " / " << c.name;
}

TEST_F(Registry, DwordAndIntermediateKeys) {
    ASSERT_TRUE(win::registryLoadFile(QND_FIXTURES_DIR "/win/registry.txt"));
    HKEY software = nullptr, editor = nullptr;
    ASSERT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, "Software", &software), ERROR_SUCCESS);
    // The rest of the path is looked up relative to the handle just opened, not to a root.
    ASSERT_EQ(RegOpenKeyEx(software, "Tessomar\\Spreadsheet Editor v1.0", 0, KEY_READ, &editor),
              ERROR_SUCCESS);
    DWORD value = 0, type = 0, size = sizeof value;
    EXPECT_EQ(
        RegQueryValueEx(editor, "ShowTips", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(size, 4u);
    // The parent and the child count as two handles; each needs its own close.
    EXPECT_EQ(win::registryOpenKeyCount(), 2u);
    EXPECT_EQ(RegCloseKey(editor), ERROR_SUCCESS);
    // A closed handle is no longer valid, so closing it twice is reported and does not disturb the
    // other key.
    EXPECT_EQ(RegCloseKey(editor), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(software), ERROR_SUCCESS);
}

TEST_F(Registry, BufferSizesAreReportedAndSmallBuffersUntouched) {
    win::registrySetValue("HKEY_LOCAL_MACHINE\\Software\\T", "Language", "NL");
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\T", 0, KEY_READ, &k), ERROR_SUCCESS);
    DWORD size = 0;
    // With no data buffer the call only reports the size needed: two letters and the zero make 3.
    EXPECT_EQ(RegQueryValueEx(k, "Language", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 3u); // with its terminating zero

    char buf[3] = {'x', 'x', 'x'};
    // The size is read and written by the call. Going in it says 2, one too few for "NL"; coming
    // out it says 3, and the buffer is not touched.
    size = 2;
    EXPECT_EQ(RegQueryValueEx(k, "Language", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(std::memcmp(buf, "xxx", 3), 0);

    // The size still holds the 3 reported by the failed call, so the same buffer is now large
    // enough.
    EXPECT_EQ(RegQueryValueEx(k, "Language", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(buf, "NL");
    // A buffer without a size gives the call no limit to write to, so it is refused.
    EXPECT_EQ(
        RegQueryValueEx(k, "Language", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), nullptr),
        ERROR_INVALID_PARAMETER);
    RegCloseKey(k);
}

TEST_F(Registry, MissingKeyLeavesNoHandle) {
    // A value other than null, so the check below proves that the failed open cleared it.
    HKEY k = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Nobody", 0, KEY_READ, &k),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(k, nullptr);
    EXPECT_EQ(RegOpenKeyEx(reinterpret_cast<HKEY>(0x1234), "Software", 0, KEY_READ, &k),
              ERROR_INVALID_HANDLE);
    EXPECT_EQ(win::registryOpenKeyCount(), 0u);
}

TEST_F(Registry, MalformedFileIsReportedByLineAndChangesNothing) {
    // This value must survive every bad file. Several of them set Language to EN on a line before
    // the faulty one, so NL afterwards shows that nothing is stored until the whole file has been
    // read.
    win::registrySetValue("HKEY_LOCAL_MACHINE\\Software\\T", "Language", "NL");
    // Line numbers start at 1, blank lines count, and \r\n ends one line, not two. 12345678A fails
    // for its ninth digit, and x1 because x is no hex digit.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"Language=EN\n", "line 1: value before the first key"},
        {"[HKEY_LOCAL_MACHINE\\Software\\T]\r\nLanguage=EN\r\nno equals sign\r\n",
         "line 3: no '=' in the line"},
        {"[HKEY_LOCAL_MACHINE\\Software\\T]\n\n = EN\n", "line 3: empty value name"},
        {"[HKEY_NOWHERE\\Software\\T]\nLanguage=EN\n",
         "line 1: key path in brackets with no known root"},
        {"[HKEY_LOCAL_MACHINE\\Software\\T\nLanguage=EN\n",
         "line 1: key line without a closing bracket"},
        {"[HKEY_LOCAL_MACHINE\\Software\\T]\nLanguage=EN\nFlags=dword:12345678A\n",
         "line 3: dword value without one to eight hex digits"},
        {"[HKEY_LOCAL_MACHINE\\Software\\T]\nFlags=dword:x1\n",
         "line 2: dword value without one to eight hex digits"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(win::registryLoadFile(writeFile("bad_registry.txt", c.text).c_str(), &error));
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(read(HKEY_LOCAL_MACHINE, "Software\\T", "Language"), "NL") << c.text;
    }
    std::string error;
    EXPECT_FALSE(win::registryLoadFile(QND_FIXTURES_DIR "/win/no_such_registry.txt", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST_F(Registry, LaterFileReplacesValuesAndClearEmptiesOpenKeys) {
    ASSERT_TRUE(win::registryLoadFile(QND_FIXTURES_DIR "/win/registry.txt"));
    // The key and the name are spelled in another case than before, yet FR replaces the existing
    // value instead of adding a second one. The @ line sets the key's default value, which is read
    // with an empty name.
    ASSERT_TRUE(win::registryLoadFile(
        writeFile("more_registry.txt", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tessomar\\Spreadsheet "
                                       "Editor v1.0]\nlanguage=FR\n@=default\n")
            .c_str()));
    EXPECT_EQ(read(HKEY_LOCAL_MACHINE, kEditorKey, "Language"), "FR");
    EXPECT_EQ(read(HKEY_LOCAL_MACHINE, kEditorKey, ""), "default");
    EXPECT_EQ(read(HKEY_LOCAL_MACHINE, kEditorKey, "ShowTips"), "#type"); // still there

    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kEditorKey, 0, KEY_READ, &k), ERROR_SUCCESS);
    // The handle opened before the clear stays valid: the query finds no value instead of failing
    // on the handle, and it still has to be closed.
    win::registryClear();
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(k, "Language", nullptr, nullptr, nullptr, &size),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(k), ERROR_SUCCESS);
    // A path has to begin with a known root; without one nothing is stored and the call returns
    // false.
    EXPECT_FALSE(win::registrySetValue("Software\\NoRoot", "Language", "EN"));
}

} // namespace
