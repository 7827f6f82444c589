// The registry tree and its file.
//
// Registry file format (bytes in Windows-1252, lines ending in CRLF or LF):
//
//   ; a comment (also a line starting with #)
//   [HKEY_LOCAL_MACHINE\Software\Tessomar\Spreadsheet Editor v1.0]
//   Language=EN
//   Default Settings=C:\Settings\default.tsd
//   Flags=dword:00000001
//   @=the key's default value
//
// A line in brackets opens a key (a full path from HKEY_CLASSES_ROOT,
// HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE or HKEY_USERS); the lines after it set values
// of that key: the name up to the first "=", then the text. Spaces and tabs around
// the name and around the text are dropped. A text of "dword:" and one to eight hex
// digits is a REG_DWORD value; every other text is a REG_SZ value. Blank lines are
// skipped. Anything else (a value before the first key, a line without "=", an empty
// name, an unknown root, a missing bracket, bad dword digits) is a malformed line.
#include "win/registry.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace {

struct Value {
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};

struct Tree {
    // Keys by their full path, folded to lower case; each key's values by folded name.
    std::map<std::string, std::map<std::string, Value>> keys;
    std::map<std::uintptr_t, std::string> open;
    std::uintptr_t nextHandle = 0x100;
};

Tree& tree() {
    static Tree* t = new Tree;
    return *t;
}

// Lower case of the Windows-1252 letters, without the locale.
char fold(char c) {
    auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 0x20);
    if (u == 0x8A || u == 0x8C || u == 0x8E)
        return static_cast<char>(u + 0x10);
    if (u == 0x9F)
        return static_cast<char>(0xFF);
    return c;
}

std::string folded(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = fold(c);
    return r;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

struct Root {
    HKEY key;
    const char* name;
};
const Root kRoots[] = {{HKEY_CLASSES_ROOT, "hkey_classes_root"},
                       {HKEY_CURRENT_USER, "hkey_current_user"},
                       {HKEY_LOCAL_MACHINE, "hkey_local_machine"},
                       {HKEY_USERS, "hkey_users"}};

// Appends the backslash-separated parts of a path (empty parts skipped).
void appendPath(std::string& path, std::string_view sub) {
    while (!sub.empty()) {
        size_t end = sub.find('\\');
        std::string_view part = sub.substr(0, end);
        if (!part.empty())
            path += '\\' + folded(part);
        sub = end == std::string_view::npos ? std::string_view() : sub.substr(end + 1);
    }
}

// The folded path of a full key path, or empty when it starts with no known root.
std::string fullPath(std::string_view keyPath) {
    size_t end = keyPath.find('\\');
    std::string root = folded(keyPath.substr(0, end));
    for (const Root& r : kRoots) {
        if (root == r.name) {
            if (end != std::string_view::npos)
                appendPath(root, keyPath.substr(end + 1));
            return root;
        }
    }
    return {};
}

// The path behind a predefined or open key; null for a bad handle.
const std::string* keyPathOf(HKEY key) {
    static const std::string rootPaths[] = {kRoots[0].name, kRoots[1].name, kRoots[2].name,
                                            kRoots[3].name};
    for (size_t i = 0; i < std::size(kRoots); ++i)
        if (kRoots[i].key == key)
            return &rootPaths[i];
    auto it = tree().open.find(reinterpret_cast<std::uintptr_t>(key));
    return it == tree().open.end() ? nullptr : &it->second;
}

bool keyExists(const std::string& path) {
    return path.find('\\') == std::string::npos || tree().keys.count(path) > 0;
}

// Creates the key and every key above it.
std::map<std::string, Value>& createKey(const std::string& path) {
    auto& keys = tree().keys;
    for (size_t i = path.find('\\'); i != std::string::npos; i = path.find('\\', i + 1))
        keys[path.substr(0, i)];
    return keys[path];
}

std::string valueKey(std::string_view name) {
    return name.empty() ? "@" : folded(name);
}

Value textValue(std::string_view text) {
    Value v;
    v.type = REG_SZ;
    v.bytes.assign(text.begin(), text.end());
    v.bytes.push_back(0);
    return v;
}

Value dwordValue(DWORD d) {
    Value v;
    v.type = REG_DWORD;
    for (int i = 0; i < 4; ++i)
        v.bytes.push_back(static_cast<BYTE>(d >> (8 * i)));
    return v;
}

bool parseDword(std::string_view digits, DWORD& out) {
    if (digits.empty() || digits.size() > 8)
        return false;
    out = 0;
    for (char c : digits) {
        int d = c >= '0' && c <= '9'               ? c - '0'
                : fold(c) >= 'a' && fold(c) <= 'f' ? fold(c) - 'a' + 10
                                                   : -1;
        if (d < 0)
            return false;
        out = out * 16 + static_cast<DWORD>(d);
    }
    return true;
}

struct Entry {
    std::string key, name;
    Value value;
};

// Parses the whole file first so that a malformed line leaves the tree untouched.
bool parse(const std::string& text, std::vector<Entry>& entries, std::vector<std::string>& keys,
           std::string& error) {
    std::string key;
    size_t lineNo = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        std::string_view line(text.data() + pos,
                              (end == std::string::npos ? text.size() : end) - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = trimmed(line);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        const char* reason = nullptr;
        if (line.front() == '[') {
            key = line.back() == ']' ? fullPath(line.substr(1, line.size() - 2)) : std::string();
            if (line.back() != ']')
                reason = "key line without a closing bracket";
            else if (key.empty())
                reason = "key path in brackets with no known root";
            else
                keys.push_back(key);
        } else if (key.empty()) {
            reason = "value before the first key";
        } else if (size_t eq = line.find('='); eq == std::string_view::npos) {
            reason = "no '=' in the line";
        } else if (std::string_view name = trimmed(line.substr(0, eq)); name.empty()) {
            reason = "empty value name";
        } else {
            std::string_view data = trimmed(line.substr(eq + 1));
            Entry e{key, folded(name), {}};
            if (data.size() >= 6 && folded(data.substr(0, 6)) == "dword:") {
                DWORD d;
                if (parseDword(data.substr(6), d))
                    e.value = dwordValue(d);
                else
                    reason = "dword value without one to eight hex digits";
            } else {
                e.value = textValue(data);
            }
            if (!reason)
                entries.push_back(std::move(e));
        }
        if (reason) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "line %zu: ", lineNo);
            error = std::string(buf) + reason;
            return false;
        }
    }
    return true;
}

LONG openKey(HKEY key, LPCSTR subKey, PHKEY result) {
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const std::string* base = keyPathOf(key);
    if (!base)
        return ERROR_INVALID_HANDLE;
    std::string path = *base;
    appendPath(path, subKey ? subKey : "");
    if (!keyExists(path))
        return ERROR_FILE_NOT_FOUND;
    Tree& t = tree();
    std::uintptr_t h = t.nextHandle;
    t.nextHandle += 4;
    t.open.emplace(h, std::move(path));
    *result = reinterpret_cast<HKEY>(h);
    return ERROR_SUCCESS;
}

} // namespace

LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM, PHKEY result) {
    return openKey(key, subKey, result);
}

LONG RegOpenKeyA(HKEY key, LPCSTR subKey, PHKEY result) {
    return openKey(key, subKey, result);
}

LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size) {
    const std::string* path = keyPathOf(key);
    if (!path)
        return ERROR_INVALID_HANDLE;
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    auto k = tree().keys.find(*path);
    if (k == tree().keys.end())
        return ERROR_FILE_NOT_FOUND;
    auto v = k->second.find(valueKey(name ? name : ""));
    if (v == k->second.end())
        return ERROR_FILE_NOT_FOUND;
    const Value& value = v->second;
    if (type)
        *type = value.type;
    DWORD needed = static_cast<DWORD>(value.bytes.size());
    LONG rc = ERROR_SUCCESS;
    if (data && *size < needed)
        rc = ERROR_MORE_DATA;
    else if (data)
        std::copy(value.bytes.begin(), value.bytes.end(), data);
    if (size)
        *size = needed;
    return rc;
}

LONG RegCloseKey(HKEY key) {
    for (const Root& r : kRoots)
        if (r.key == key)
            return ERROR_SUCCESS;
    return tree().open.erase(reinterpret_cast<std::uintptr_t>(key)) ? ERROR_SUCCESS
                                                                    : ERROR_INVALID_HANDLE;
}

namespace win {

bool registryLoadFile(const char* path, std::string* error) {
    std::string ignored;
    std::string& err = error ? *error : ignored;
    std::ifstream in(path ? path : "", std::ios::binary);
    if (!in) {
        err = std::string("cannot read ") + (path ? path : "(no path)");
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Entry> entries;
    std::vector<std::string> keys;
    if (!parse(text, entries, keys, err))
        return false;
    for (const std::string& k : keys)
        createKey(k);
    for (Entry& e : entries)
        createKey(e.key)[e.name] = std::move(e.value);
    err.clear();
    return true;
}

static bool setValue(std::string_view keyPath, std::string_view name, Value value) {
    std::string path = fullPath(keyPath);
    if (path.empty())
        return false;
    createKey(path)[valueKey(name)] = std::move(value);
    return true;
}

bool registrySetValue(std::string_view keyPath, std::string_view name, std::string_view text) {
    return setValue(keyPath, name, textValue(text));
}

bool registrySetValue(std::string_view keyPath, std::string_view name, DWORD value) {
    return setValue(keyPath, name, dwordValue(value));
}

void registryClear() {
    tree().keys.clear();
}

size_t registryOpenKeyCount() {
    return tree().open.size();
}

} // namespace win
