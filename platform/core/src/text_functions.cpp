/*
 * Cuts, splits and joins text lines: comments are removed, a text is split at a symbol or
 * character, and rows of cells turn into separated lines and back. The two ways of splitting
 * differ at the end of a text: splitStringAtSymbol keeps an empty last part, strToArr does not. So
 * joinRows can close each cell with a separator and strToArr still returns the same cells,
 * provided no cell holds the separator, which rowsHoldSeparator tells.
 */
#include "core/text_functions.h"

#include "core/string_tools.h"

namespace {

const Qnd_String kBlanks(" \t");

void trim(Qnd_String& text, bool trimBlanks) {
    if (trimBlanks)
        stripSymbols(text, kBlanks, true, true);
}

} // namespace

void removeComments(Qnd_StringArray& lines) {
    // Carried from line to line, so an open block comment swallows the following lines up to its
    // end. Swallowed lines stay in the array as empty texts, which keeps the line positions.
    bool inComment = false;
    for (int i = 0; i < lines.length(); ++i) {
        const std::string& line = lines[i].str();
        std::string kept;
        std::size_t pos = 0;
        while (pos < line.size()) {
            if (inComment) {
                std::size_t close = line.find("*/", pos);
                if (close == std::string::npos) {
                    pos = line.size();
                    break;
                }
                inComment = false;
                pos = close + 2;
                continue;
            }
            std::size_t open = line.find("/*", pos);
            std::size_t lineComment = line.find("//", pos);
            // Whichever marker comes first wins. A line comment is kept as text with all that
            // follows it, so a block marker inside it opens nothing.
            if (open == std::string::npos ||
                (lineComment != std::string::npos && lineComment < open)) {
                kept.append(line, pos, std::string::npos);
                break;
            }
            kept.append(line, pos, open - pos);
            inComment = true;
            pos = open + 2;
        }
        lines[i] = kept;
    }
}

void removeLineComment(Qnd_String& line) {
    int at = line.findFirstFrom("//", 0, true);
    if (at < 0)
        return;
    line.removeAt(at, line.length() - at);
    // Trailing blanks go only when a comment was cut; indentation stays, and a line without one
    // returns untouched above.
    stripSymbols(line, kBlanks, false, true);
}

bool splitStringAtSymbol(const Qnd_String& text, const Qnd_String& symbol, Qnd_String& before,
                         Qnd_String& after, bool trimBlanks) {
    before.setEmpty();
    after.setEmpty();
    // An empty symbol counts as not found, which leaves both results empty.
    int at = symbol.isEmpty() ? -1 : text.findFirstFrom(symbol, 0, true);
    if (at < 0)
        return false;
    text.getSubStringAt(0, at, before);
    int rest = at + symbol.length();
    text.getSubStringAt(rest, text.length() - rest, after);
    trim(before, trimBlanks);
    trim(after, trimBlanks);
    return true;
}

void splitStringAtSymbol(const Qnd_String& text, const Qnd_String& symbol, Qnd_StringArray& parts,
                         bool trimBlanks) {
    parts.setLogicalLength(0);
    if (text.isEmpty())
        return;
    int start = 0;
    while (true) {
        // An empty symbol would never move start forward, so it is treated as not found and the
        // whole text becomes one part. Splitting "a,b," at a comma gives a, b and an empty part.
        int at = symbol.isEmpty() ? -1 : text.findFirstFrom(symbol, start, true);
        int end = at < 0 ? text.length() : at;
        Qnd_String part;
        text.getSubStringAt(start, end - start, part);
        trim(part, trimBlanks);
        parts.append(part);
        if (at < 0)
            return;
        start = at + symbol.length();
    }
}

void strToArr(const Qnd_String& text, char separator, Qnd_StringArray& items) {
    items.setLogicalLength(0);
    const std::string& s = text.str();
    std::size_t start = 0;
    // The loop ends once start reaches the end, so "a;;b;" gives a, an empty item and b, with
    // nothing after the last separator.
    while (start < s.size()) {
        std::size_t at = s.find(separator, start);
        if (at == std::string::npos)
            at = s.size();
        items.append(Qnd_String(s.substr(start, at - start)));
        start = at + 1;
    }
}

void arrToArrArr(const Qnd_StringArray& lines, char separator, AcArray<Qnd_StringArray>& rows) {
    rows.setLogicalLength(0);
    for (const Qnd_String& line : lines) {
        Qnd_StringArray cells;
        strToArr(line, separator, cells);
        rows.append(cells);
    }
}

void arrToArrArr(const Qnd_StringArray& lines, char separator, Qnd_Array<Qnd_StringArray>& rows) {
    rows.setLogicalLength(0);
    for (const Qnd_String& line : lines) {
        Qnd_StringArray cells;
        strToArr(line, separator, cells);
        rows.append(cells);
    }
}

namespace {

template <typename Rows> void joinRows(const Rows& rows, char separator, Qnd_StringArray& lines) {
    lines.setLogicalLength(0);
    for (int r = 0; r < rows.length(); ++r) {
        Qnd_String line;
        for (const Qnd_String& cell : rows[r]) {
            line += cell;
            // The last cell is closed too: a, b and an empty cell become "a;b;;", from which
            // strToArr gets all three back.
            line += separator;
        }
        lines.append(line);
    }
}

} // namespace

void arrArrToArr(const Qnd_Array<Qnd_StringArray>& rows, char separator, Qnd_StringArray& lines) {
    joinRows(rows, separator, lines);
}

void arrArrToArr(const AcArray<Qnd_StringArray>& rows, char separator, Qnd_StringArray& lines) {
    joinRows(rows, separator, lines);
}

int rowsHoldSeparator(const Qnd_Array<Qnd_StringArray>& rows, char separator) {
    for (int r = 0; r < rows.length(); ++r) {
        for (const Qnd_String& cell : rows[r]) {
            const std::string& s = cell.str();
            // Line breaks are looked for as well as the separator; the result is the first such
            // row's index, or -1.
            if (s.find(separator) != std::string::npos || s.find('\r') != std::string::npos ||
                s.find('\n') != std::string::npos)
                return r;
        }
    }
    return -1;
}
