/*
 * Splits paths and edits them in place, taking both the backslash and the slash as separators.
 * File name, folder and extension are told apart by their position relative to the last separator.
 */
#include "core/path_names.h"

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

// The index just after the last separator, 0 when there is none.
int nameStart(const Qnd_String& path) {
    for (int i = path.length(); i > 0; --i) {
        if (isSeparator(path[i - 1]))
            return i;
    }
    return 0;
}

// The index of the last component's extension point, -1 when there is none.
int extensionPoint(const Qnd_String& path) {
    // A point before the last separator belongs to a folder, so "a.b\c" has no extension.
    int point = path.findLast('.');
    return point >= nameStart(path) ? point : -1;
}

} // namespace

bool getFileName(const Qnd_String& path, Qnd_String& name) {
    int start = nameStart(path);
    if (start == path.length()) {
        name.setEmpty();
        return false;
    }
    return path.getSubStringAt(start, path.length() - start, name);
}

bool getPath(const Qnd_String& path, Qnd_String& folder) {
    int start = nameStart(path);
    if (start == 0) {
        folder.setEmpty();
        return false;
    }
    // The folder keeps its closing separator, so folder and file name joined give the path again.
    return path.getSubStringAt(0, start, folder);
}

bool removeExtension(Qnd_String& path) {
    int point = extensionPoint(path);
    return point >= 0 && path.removeAt(point, path.length() - point);
}

bool changeExtension(Qnd_String& path, const Qnd_String& extension) {
    if (path.isEmpty())
        return false;
    // Its result does not matter: a path without an extension just gains one. "a.x" becomes
    // "a.bmp" with either "bmp" or ".bmp".
    removeExtension(path);
    if (extension.isEmpty())
        return true;
    if (extension[0] != '.')
        path.append('.');
    path.append(extension);
    return true;
}

bool ensureEndBSlash(Qnd_String& folder) {
    if (folder.isEmpty())
        return false;
    if (!isSeparator(folder[folder.length() - 1]))
        folder.append('\\');
    return true;
}

void ensureNoStartBSlash(Qnd_String& path) {
    int count = 0;
    while (count < path.length() && isSeparator(path[count]))
        ++count;
    path.removeAt(0, count);
}
