/*
 * Saves the cell values of a macro's tabs as a text file in the macro folder and loads them back
 * into matching cells. writeToFile escapes each text and joins the fields with tabs; readList
 * reverses this and is shared by readFromFile and getPropFiles, which sorts the files by the macro
 * named inside them. Loading changes only the values held in MacroData; setAllToMacro is the step
 * that passes them on to UpdateModule, tab by tab.
 */
#include "core/macro_prop_list.h"

#include "core/dial_string.h"
#include "core/file_system.h"
#include "core/object_export_file.h"
#include "core/qnd_settings.h"
#include "core/update_module.h"
#include "win/message_box.h"

#include <sstream>
#include <string>
#include <vector>

// The format, version 1, one entry a line (CRLF written, LF read too):
//   QND_PROPERTY_LIST<TAB>1
//   MACRO<TAB><name of the macro the list was saved from>
//   CELL<TAB><tab name><TAB><cell name><TAB><value>     any number of these
// In names and values a backslash, tab and line break are written \\, \t and \n.
// Any other line, a missing header or another version makes the whole file unreadable.

namespace {

const char* const kMagic = "QND_PROPERTY_LIST";
const char* const kVersion = "1";
const char* const kSuffix = ".qpl";

// The result holds no raw tab or line break, which is what lets readList split lines and fields
// without looking at escapes. A carriage return is dropped, so a CRLF inside a value comes back as
// a plain line feed.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

// Strict inverse of the escapes above: an unknown escape, or a backslash with nothing after it,
// fails. out may then hold the part read so far.
bool unescape(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash, so the loop's own increment moves past the
        // pair.
        if (++i == text.size())
            return false;
        if (text[i] == '\\')
            out += '\\';
        else if (text[i] == 't')
            out += '\t';
        else if (text[i] == 'n')
            out += '\n';
        else
            return false;
    }
    return true;
}

// Empty fields are kept, so a cell with an empty value still gives four fields. An empty line
// gives one empty field.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // In the last field tab is npos; the length is then larger than what is left, and substr
        // stops at the end of the line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

struct PropEntry {
    std::string tab, cell, value;
};

enum class ReadResult { kOk, kUnreadable, kVersion, kMalformed };

// Only kOk makes macro and entries usable; after a malformed line they may hold what was read
// before it. A file with just the two header lines is a valid list without entries.
ReadResult readList(const Qnd_String& path, std::string& macro, std::vector<PropEntry>& entries) {
    std::string bytes;
    if (!qnd::readFileBytes(path, bytes))
        return ReadResult::kUnreadable;
    std::istringstream in(bytes);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ++number;
        const std::vector<std::string> f = splitTabs(line);
        if (number == 1) {
            if (f.size() != 2 || f[0] != kMagic)
                return ReadResult::kMalformed;
            // Tested apart from the magic word so that a list of another version gets its own
            // message instead of passing for a broken file. The match is by text: "01" is not
            // version 1.
            if (f[1] != kVersion)
                return ReadResult::kVersion;
        } else if (number == 2) {
            if (f.size() != 2 || f[0] != "MACRO" || !unescape(f[1], macro))
                return ReadResult::kMalformed;
        } else if (line.empty()) {
            // Blank lines are skipped only from the third line on; in the first two places they
            // make the file malformed.
            continue;
        } else {
            PropEntry e;
            if (f.size() != 4 || f[0] != "CELL" || !unescape(f[1], e.tab) ||
                !unescape(f[2], e.cell) || !unescape(f[3], e.value))
                return ReadResult::kMalformed;
            entries.push_back(std::move(e));
        }
    }
    // Fewer than two lines means the MACRO line was not reached, as in an empty file.
    return number >= 2 ? ReadResult::kOk : ReadResult::kMalformed;
}

Qnd_String listPath(const Qnd_String& name) {
    Qnd_String path = macroPropListFolder();
    path += name;
    path += kSuffix;
    return path;
}

void tell(int textNumber, const Qnd_String& name) {
    Qnd_String text = dialString(textNumber);
    text += "\n\"";
    text += name;
    text += "\"";
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

Qnd_String macroPropListFolder() {
    Qnd_String folder = gSettings.libDir();
    folder += "Macros\\";
    return folder;
}

// reason is empty exactly when the answer is true. The macro name is tested before the tabs, so it
// is the one reported when both are lacking.
bool MacroData::propListAllowed(Qnd_String& reason) const {
    reason = "";
    if (macroNames.length() == 0 || macroNames[0].isEmpty()) {
        reason = "no macro name";
        return false;
    }
    if (tabs.length() == 0) {
        reason = "no tabs";
        return false;
    }
    return true;
}

// Reads every list file found, since only its MACRO line tells whose it is. The names go out
// without folder and suffix, the form that readFromFile and writeToFile expect.
void MacroData::getPropFiles(Qnd_String& prefix, Qnd_String& suffix, Qnd_StringArray& otherNames,
                             Qnd_StringArray& ownNames) const {
    prefix = macroPropListFolder();
    suffix = kSuffix;
    otherNames.setLogicalLength(0);
    ownNames.setLogicalLength(0);
    Qnd_StringArray paths;
    Qnd_String pattern = "*";
    pattern += kSuffix;
    ObjectExportFindFiles(prefix, pattern, paths);
    const Qnd_String own = macroNames.length() > 0 ? macroNames[0] : Qnd_String("");
    for (int i = 0; i < paths.length(); ++i) {
        std::string macro;
        std::vector<PropEntry> entries;
        if (readList(paths[i], macro, entries) != ReadResult::kOk)
            continue; // a broken file is no list to offer
        // Cuts a path such as "X\Macros\Door.qpl" down to "Door": first everything up to the last
        // backslash, then the length of the suffix.
        std::string file = paths[i].c_str();
        const std::size_t slash = file.find_last_of('\\');
        file = file.substr(slash == std::string::npos ? 0 : slash + 1);
        file = file.substr(0, file.size() - std::string(kSuffix).size());
        Qnd_StringArray& into = Qnd_String(macro.c_str()).equal(own, false) ? ownNames : otherNames;
        into.append(file.c_str());
    }
}

// The file is read completely before a cell is touched, so a bad file changes nothing. The macro
// name in it is not compared, which lets a list saved from another macro be loaded. True means the
// file was readable, even if missing counts all its entries.
bool MacroData::readFromFile(const Qnd_String& name, int& missing) {
    missing = 0;
    std::string macro;
    std::vector<PropEntry> entries;
    switch (readList(listPath(name), macro, entries)) {
    case ReadResult::kOk:
        break;
    case ReadResult::kVersion:
        tell(1513, name);
        return false;
    default:
        tell(1512, name);
        return false;
    }
    for (const PropEntry& e : entries) {
        int tabIndex = -1;
        MacroTabData* tab = findTab(e.tab.c_str(), tabIndex) ? getTab(tabIndex) : nullptr;
        bool found = false;
        for (int c = 0; tab && c < tab->cells.length(); ++c) {
            MacroCell& cell = tab->cells[c];
            // A read-only cell is passed over like one with another name, so an entry that finds
            // only such a cell counts as missing. The first writable match takes the value.
            if (cell.name.equal(e.cell.c_str(), false) && !cell.readOnly) {
                cell.value = e.value.c_str();
                found = true;
                break;
            }
        }
        if (!found)
            ++missing;
    }
    return true;
}

// Read-only cells are written too, though loading will not set them.
bool MacroData::writeToFile(const Qnd_String& name) const {
    std::string bytes = std::string(kMagic) + "\t" + kVersion + "\r\n";
    bytes += "MACRO\t" + escape(macroNames.length() > 0 ? macroNames[0].c_str() : "") + "\r\n";
    for (int t = 0; t < tabs.length(); ++t) {
        const MacroTabData& tab = tabs[t];
        for (int c = 0; c < tab.cells.length(); ++c)
            bytes += "CELL\t" + escape(tab.name.c_str()) + "\t" +
                     escape(tab.cells[c].name.c_str()) + "\t" + escape(tab.cells[c].value.c_str()) +
                     "\r\n";
    }
    // Comes before the write so that the file has a folder to go into.
    ObjectExportCreateDirectory(macroPropListFolder());
    if (!qnd::writeFileBytes(listPath(name), bytes)) {
        tell(1514, name);
        return false;
    }
    return true;
}

// kinds and cellIndexes are matched to the tabs by position. A tab with no kinds, or beyond the
// end of kinds, is left alone; one beyond cellIndexes is updated with an empty cell list. A
// failing tab does not stop the others, it only turns the result false.
bool setAllToMacro(MacroData& data, const AcArray<AcArray<int>>& kinds,
                   const AcArray<AcArray<int>>& cellIndexes) {
    bool ok = true;
    for (int t = 0; t < data.tabs.length() && t < kinds.length(); ++t) {
        if (kinds[t].length() == 0)
            continue;
        const AcArray<int> cells = t < cellIndexes.length() ? cellIndexes[t] : AcArray<int>();
        if (!UpdateModule(data.tabs[t].name, data, kinds[t], cells))
            ok = false;
    }
    return ok;
}
