/*
 * Looks up numbered interface texts in per-language tables, each loaded from its file on the first
 * lookup and kept in one static record. The lookups return pointers into a table, so resetTexts
 * sets old tables aside instead of destroying them. The next lookup then loads again, in the
 * language that the registry names at that moment.
 */
#include "core/dial_string.h"

#include "acad/command_line.h"
#include "core/backslash_escapes.h"
#include "core/object_export_file.h"
#include "core/qnd_settings.h"
#include "win/registry.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace {

const char* const kRegistryKey = "Software\\Tessomar\\Spreadsheet Editor v1.0";

// unordered_map keeps its values in place on growth, so the texts' bytes never move.
struct TextTable {
    std::unordered_map<int, std::string> texts;
    std::unordered_map<int, std::string> misses;
};

std::unique_ptr<TextTable> loadTable(const char* suffix) {
    auto table = std::make_unique<TextTable>();
    Qnd_String path = gSettings.qndDir() + Qnd_String("lang\\") + qnd::currentLanguage() +
                      Qnd_String(suffix) + Qnd_String(".txt");
    Qnd_StringArray lines;
    // An unreadable file gives an empty table, which is kept like a full one: the message appears
    // once, and each number is then answered with its placeholder.
    if (!ObjectExportReadFile(path, lines)) {
        acutPrintf("*Error* Cannot read the language table %s\n", path.c_str());
        return table;
    }
    for (const Qnd_String& line : lines) {
        const std::string& text = line.str();
        std::size_t tab = text.find('\t');
        // The text before the first tab must be a number: "12", tab, "Open" is taken, while a line
        // without a tab or with "1a" before it is skipped.
        if (tab == std::string::npos || tab == 0 ||
            text.find_first_not_of("0123456789", text[0] == '-' ? 1 : 0) != tab)
            continue;
        Qnd_String number(text.substr(0, tab));
        // A later line with the same number replaces the earlier text.
        table->texts[number.toInt()] = qnd::unescapeBackslashes(text.substr(tab + 1), "nt");
    }
    return table;
}

struct Tables {
    std::unique_ptr<TextTable> dial, strings;
    // Tables dropped by a reset: their texts may still be in use.
    std::vector<std::unique_ptr<TextTable>> retired;
};

Tables& tables() {
    static Tables t;
    return t;
}

const char* lookup(std::unique_ptr<TextTable>& table, const char* suffix, int number) {
    if (!table)
        table = loadTable(suffix);
    auto found = table->texts.find(number);
    if (found != table->texts.end())
        return found->second.c_str();
    // The placeholder, "#12" for number 12, is stored in the table because the caller gets a
    // pointer to it. A repeated miss finds the same entry.
    auto miss = table->misses.try_emplace(number, "#" + std::to_string(number)).first;
    return miss->second.c_str();
}

} // namespace

const char* dialString(int number) {
    return lookup(tables().dial, "", number);
}

const char* string(int number) {
    return lookup(tables().strings, "_strings", number);
}

namespace qnd {

Qnd_String currentLanguage() {
    Qnd_String language("EN");
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kRegistryKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return language;
    char value[64];
    DWORD size = sizeof value;
    DWORD type = REG_NONE;
    if (RegQueryValueEx(key, "Language", nullptr, &type, reinterpret_cast<BYTE*>(value), &size) ==
            ERROR_SUCCESS &&
        type == REG_SZ && size > 1) {
        // A registry text may lack its terminator, so the last byte read is made one. A value
        // longer than the buffer fails the query and leaves EN.
        value[size - 1] = '\0';
        Qnd_String read(value);
        // The language names a file: anything but a plain name keeps the default.
        bool plain = true;
        for (char c : read.str())
            plain = plain && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                              (c >= '0' && c <= '9') || c == '_' || c == '-');
        if (plain && !read.isEmpty())
            language = read;
    }
    RegCloseKey(key);
    return language;
}

void resetTexts() {
    Tables& t = tables();
    for (auto* table : {&t.dial, &t.strings}) {
        if (*table)
            t.retired.push_back(std::move(*table));
    }
}

} // namespace qnd
