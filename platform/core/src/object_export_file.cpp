/*
 * Reads and writes text files as arrays of lines and searches folders for files by name pattern.
 * Both searches go through find, which lets collect walk the folders, sorts what was gathered and
 * appends it to the caller's list. Reading and searching build their result aside, so on failure
 * the caller's array keeps its content.
 */
#include "core/object_export_file.h"

#include "core/file_pattern.h"
#include "core/file_system.h"
#include "core/native_path.h"
#include "core/path_names.h"

#include <dirent.h>
#include <sys/stat.h>
#include <vector>

bool ObjectExportReadFile(const Qnd_String& path, Qnd_StringArray& lines) {
    std::string bytes;
    if (!qnd::readFileBytes(path, bytes))
        return false;
    Qnd_StringArray read;
    std::size_t start = 0;
    // A last line without a line feed counts, but a final line feed opens no further line:
    // "a\r\nb" and "a\r\nb\r\n" both give "a" and "b".
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos)
            end = bytes.size();
        // next equals end only when no line feed was found, so a carriage return at the very end
        // of the file stays in the text.
        if (end > start && bytes[end - 1] == '\r' && next != end)
            --end;
        read.append(Qnd_String(bytes.substr(start, end - start)));
        start = next;
    }
    lines = read;
    return true;
}

bool ObjectExportWriteFile(const Qnd_String& path, const Qnd_StringArray& lines) {
    std::string bytes;
    for (const Qnd_String& line : lines) {
        bytes += line.str();
        bytes += "\r\n";
    }
    return qnd::writeFileBytes(path, bytes);
}

namespace {

// Collects the matching files of folder (module form, with its backslash) into found;
// with recursive, those of its subfolders too. Symbolic links to folders are not
// followed, so a link cycle cannot make the search endless.
bool collect(const Qnd_String& folder, const Qnd_String& pattern, bool recursive,
             Qnd_StringArray& found) {
    std::string native;
    if (!qnd::nativePath(folder, native))
        return false;
    DIR* dir = opendir(native.c_str());
    if (!dir)
        return false;
    std::vector<Qnd_String> subfolders;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info;
        std::string full = native + "/" + name;
        // lstat describes the link itself; the stat below follows it and overwrites info, so a
        // link to a regular file is still listed.
        if (lstat(full.c_str(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            if (recursive)
                subfolders.push_back(folder + Qnd_String(name) + Qnd_String("\\"));
        } else if ((S_ISREG(info.st_mode) ||
                    (S_ISLNK(info.st_mode) && stat(full.c_str(), &info) == 0 &&
                     S_ISREG(info.st_mode))) &&
                   qnd::matchesPattern(Qnd_String(name), pattern)) {
            found.append(folder + Qnd_String(name));
        }
    }
    closedir(dir);
    // Walked after closedir, so nested folders do not each hold a directory open. A subfolder that
    // cannot be opened is skipped; only the starting folder's failure reaches the caller.
    for (const Qnd_String& sub : subfolders)
        collect(sub, pattern, true, found);
    return true;
}

bool find(const Qnd_String& folder, const Qnd_String& pattern, bool recursive,
          Qnd_StringArray& paths) {
    Qnd_String start = folder;
    ensureEndBSlash(start);
    Qnd_StringArray found;
    if (!collect(start, pattern, recursive, found))
        return false;
    sortArray(found);
    paths.append(found);
    return true;
}

} // namespace

bool ObjectExportFindFiles(const Qnd_String& folder, const Qnd_String& pattern,
                           Qnd_StringArray& paths) {
    return find(folder, pattern, false, paths);
}

bool ObjectExportFindFilesRecursive(const Qnd_String& folder, const Qnd_String& pattern,
                                    Qnd_StringArray& paths) {
    return find(folder, pattern, true, paths);
}

// The list must already be sorted without regard to case. Equal entries stay in front: "b" added
// to "a", "B" goes to index 2.
int ObjectExportAddToSorted(Qnd_StringArray& list, const Qnd_String& text) {
    int position = 0;
    while (position < list.length() && list[position].compare(text, false) <= 0)
        ++position;
    list.insertAt(position, text);
    return position;
}
