/*
 * Reads and writes the lines of a standard's mapping file and turns a line into the bindings of a
 * mapping and back. Lookups start from readMappingLines, which takes off the version line, and
 * mappingKeys, whose result runs parallel to the lines, so an index found in the keys picks the
 * line. setMappingToFile rewrites the whole file from the lines it read, with the changed key's
 * line last and the version line put back in front.
 */
#include "standards/mapping_file.h"

#include "core/file_system.h"
#include "core/object_export_file.h"
#include "core/path_names.h"
#include "core/qnd_settings.h"
#include "core/string_tools.h"
#include "standards/property_kind.h"
#include "standards/ss_mapping.h"

namespace {

const char* const kVersionLine = "Mapping version 1.0";

// The pieces of text between the separators; the empty text has none.
Qnd_StringArray split(const Qnd_String& text, char separator) {
    Qnd_StringArray pieces;
    if (text.isEmpty())
        return pieces;
    Qnd_String piece;
    for (int i = 0; i < text.length(); ++i) {
        if (text[i] == separator) {
            pieces.append(piece);
            piece.setEmpty();
        } else {
            piece += text[i];
        }
    }
    // The text after the last separator counts as a piece too, even when empty. One separator
    // gives two pieces, so a binding without its variable separator gives one and fails the length
    // check in initMappingFromLine.
    pieces.append(piece);
    return pieces;
}

bool isVersionLine(const Qnd_String& line) {
    return line.hasSubString("Mapping", false) && line.hasSubString("version", false);
}

} // namespace

Qnd_String getStandardsFolder() {
    return gSettings.libDir() + "Connection Standards\\";
}

Qnd_String mappingFilePath(const Qnd_String& standard) {
    // With ".tss" in place first, that is the extension replaced, so a name with a dot such as
    // "Frame 1.5" becomes "Frame 1.5.map".
    Qnd_String path = getStandardsFolder() + standard + ".tss";
    changeExtension(path, "map");
    return path;
}

Acad::ErrorStatus readMappingLines(const Qnd_String& standard, Qnd_StringArray& lines) {
    lines.setLogicalLength(0);
    if (!ObjectExportReadFile(mappingFilePath(standard), lines))
        return Acad::eInvalidInput;
    // Whatever number it carries: the lines after it have one form in every file.
    if (!lines.isEmpty() && isVersionLine(lines[0]))
        lines.removeAt(0);
    return Acad::eOk;
}

void mappingKeys(const Qnd_StringArray& lines, Qnd_StringArray& keys) {
    keys.setLogicalLength(0);
    for (const Qnd_String& line : lines) {
        Qnd_String key;
        const int equals = line.findFirstFrom("=", 0, true);
        if (equals >= 0)
            line.getSubStringAt(0, equals, key);
        // Appended even when empty, as callers use the index of a key as the index of its line.
        keys.append(key);
    }
}

Acad::ErrorStatus TsSSMapping::getMappingFromFile(Qnd_String standard, const Qnd_String& key) {
    Qnd_StringArray lines;
    if (readMappingLines(standard, lines) != Acad::eOk)
        return Acad::eInvalidInput;
    // An empty file is no failure: the mapping keeps the bindings it had, whereas an unknown key
    // is refused.
    if (lines.isEmpty())
        return Acad::eOk;
    Qnd_StringArray keys;
    mappingKeys(lines, keys);
    int index = 0;
    if (!keys.find(key, index, true))
        return Acad::eInvalidInput;
    return initMappingFromLine(lines[index]);
}

Acad::ErrorStatus TsSSMapping::initMappingFromLine(const Qnd_String& line) {
    // Cleared before the line is checked, so a line without "=" leaves no bindings. A line such as
    // "K=" succeeds with none.
    mMaps.setLogicalLength(0);
    const int equals = line.findFirstFrom("=", 0, true);
    if (equals < 0)
        return Acad::eInvalidInput;
    Qnd_String pairs;
    line.getSubStringAt(equals + 1, line.length() - equals - 1, pairs);
    for (const Qnd_String& piece : split(pairs, kMappingPairSeparator)) {
        // A binding that cannot be read (say, of a property kind that is gone) is
        // dropped: the others of the line still bind, as they did when it was stored.
        const Qnd_StringArray parts = split(piece, kMappingVariableSeparator);
        TsObjectMap map;
        if (parts.length() == 2 && map.getMappingFromStrs(parts[0], parts[1]) == Acad::eOk)
            mMaps.append(map);
    }
    return Acad::eOk;
}

Acad::ErrorStatus TsSSMapping::setMappingToFile(Qnd_String standard, Qnd_String& key) {
    Qnd_StringArray variables;
    Qnd_StringArray objectTexts;
    for (int i = 0; i < mMaps.length(); ++i) {
        Qnd_String objectText;
        Qnd_String variable;
        if (mMaps[i].setMappingToStrs(objectText, variable) == Acad::eOk) {
            variables.append(variable);
            objectTexts.append(objectText);
        }
    }
    AcArray<int> duplicates;
    getDuplicates(variables, duplicates, false);
    // Going backwards keeps the smaller indexes valid while both parallel lists shrink; this needs
    // getDuplicates to list them in ascending order.
    for (int d = duplicates.length() - 1; d >= 0; --d) {
        variables.removeAt(duplicates[d]);
        objectTexts.removeAt(duplicates[d]);
    }
    for (int i = variables.length() - 1; i >= 0; --i) {
        if (hasInvalidFileNameChars(variables[i])) {
            variables.removeAt(i);
            objectTexts.removeAt(i);
        }
    }

    Qnd_StringArray lines;
    // The lines of the other keys have to survive the rewrite, so a file that exists but cannot be
    // read stops the store; one that does not exist starts empty.
    if (readMappingLines(standard, lines) != Acad::eOk) {
        if (qnd::fileExists(mappingFilePath(standard)))
            return Acad::eInvalidInput; // unreadable: kept as it is
        lines.setLogicalLength(0);
    }
    Qnd_StringArray keys;
    mappingKeys(lines, keys);
    int index = 0;
    // An equal stored mapping saves the write. A different one is removed here and the new line is
    // appended below, so the key moves to the end of the file.
    if (keys.find(key, index, true)) {
        TsSSMapping stored;
        if (stored.initMappingFromLine(lines[index]) == Acad::eOk && isEqual(stored))
            return Acad::eOk;
        lines.removeAt(index);
    }
    Qnd_String line = key + "=";
    for (int i = 0; i < variables.length(); ++i) {
        if (i > 0)
            line += kMappingPairSeparator;
        line += variables[i];
        line += kMappingVariableSeparator;
        line += objectTexts[i];
    }
    lines.append(line);
    lines.insertAt(0, kVersionLine);
    return ObjectExportWriteFile(mappingFilePath(standard), lines) ? Acad::eOk
                                                                   : Acad::eInvalidInput;
}

// The first equal line in file order gives the key; lines that cannot be parsed are passed over,
// and without a match key keeps its value.
bool TsSSMapping::hasSameMapping(const Qnd_String& standard, Qnd_String& key) const {
    Qnd_StringArray lines;
    if (readMappingLines(standard, lines) != Acad::eOk)
        return false;
    Qnd_StringArray keys;
    mappingKeys(lines, keys);
    for (int i = 0; i < lines.length(); ++i) {
        TsSSMapping stored;
        if (stored.initMappingFromLine(lines[i]) == Acad::eOk && isEqual(stored)) {
            key = keys[i];
            return true;
        }
    }
    return false;
}
