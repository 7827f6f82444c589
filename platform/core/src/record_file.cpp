// The text form of a record file:
//
//   - One record per line; lines end with CRLF when written and may end with CRLF or
//     LF when read (core/object_export_file.h). Bytes are Windows-1252 and stand as
//     they are, except for the escapes below.
//   - Every field of a record is followed by a tab, the last one too. So the record
//     ("IPE", "", "") is written "IPE<TAB><TAB><TAB>", a record of one empty field is
//     a single tab, and an empty record an empty line: trailing empty fields, a record
//     of one empty field and an empty record all come back as they were written.
//   - Inside a field a backslash, a tab, a line feed and a carriage return are written
//     as "\\", "\t", "\n" and "\r". A backslash before any other byte, or at the end of
//     a line, stands for itself, so a path typed by hand with single backslashes
//     ("Prof\Plate.dwg") reads as typed unless a folder name starts with t, n or r.
//   - A line whose last field is not closed by a tab (a file edited by hand) still
//     ends that field at the end of the line.
//   - A bare CR at the end of a line (a file cut short between CR and LF) belongs to
//     the line ending.
#include "core/record_file.h"

#include "core/backslash_escapes.h"
#include "core/native_path.h"
#include "core/object_export_file.h"
#include "core/path_names.h"

namespace {

Qnd_String escaped(const Qnd_String& field) {
    return Qnd_String(qnd::escapeBackslashes(field.str()));
}

// An escaped tab is no tab: the fields are split at the raw ones, then read back.
Qnd_StringArray fieldsOf(const Qnd_String& line) {
    Qnd_StringArray fields;
    const std::string_view text = line.str();
    std::size_t start = 0;
    for (std::size_t tab; (tab = text.find('\t', start)) != std::string_view::npos; start = tab + 1)
        fields.append(Qnd_String(qnd::unescapeBackslashes(text.substr(start, tab - start))));
    if (start < text.size())
        fields.append(Qnd_String(qnd::unescapeBackslashes(text.substr(start))));
    return fields;
}

} // namespace

bool readFile(const Qnd_String& path, Qnd_String& name, Qnd_Array<Qnd_StringArray>& records) {
    Qnd_StringArray lines;
    if (!ObjectExportReadFile(path, lines))
        return false;
    Qnd_Array<Qnd_StringArray> read;
    for (Qnd_String line : lines) {
        // The writer never leaves a CR bare: one at the end of a line is what is left of
        // its ending in a file cut short between CR and LF, not a field.
        if (line.length() > 0 && line[line.length() - 1] == '\r')
            line.removeAt(line.length() - 1, 1);
        read.append(fieldsOf(line));
    }
    records = read;
    // The name as the file is called on disk, whatever case the path was given in.
    std::string native;
    qnd::nativePath(path, native);
    getFileName(qnd::modulePath(native, false), name);
    removeExtension(name);
    return true;
}

bool writeFile(const Qnd_String& path, const Qnd_Array<Qnd_StringArray>& records) {
    Qnd_StringArray lines;
    for (int r = 0; r < records.length(); ++r) {
        Qnd_String line;
        for (const Qnd_String& field : records[r]) {
            line += escaped(field);
            line += '\t';
        }
        lines.append(line);
    }
    return ObjectExportWriteFile(path, lines);
}
