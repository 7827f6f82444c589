/*
 * Takes paths apart, edits them and searches text, with the editing functions changing their
 * argument in place. The functions that return a file name or folder split at backslashes only,
 * while those that add or cut a part turn forward slashes into backslashes first.
 */
#include "frame/path_functions.h"

#include "core/path_names.h"

namespace {

// The text as searched: as it stands, or in lower case.
CString searchForm(const CString& text, bool matchCase) {
    CString form = text;
    if (!matchCase)
        form.MakeLower();
    return form;
}

} // namespace

bool findLastChar(const CString& text, char ch, int& index) {
    int found = text.ReverseFind(ch);
    // When nothing is found, index keeps the caller's value.
    if (found < 0)
        return false;
    index = found;
    return true;
}

bool stripExtension(CString& path) {
    Qnd_String text(path.str());
    if (!removeExtension(text))
        return false;
    path = text.str();
    return true;
}

bool changePathExtension(CString& path, const CString& extension) {
    // The result is ignored because a path without an extension just gains one: "a" with "txt"
    // gives "a.txt". The extension is passed without its dot.
    stripExtension(path);
    path += ".";
    path += extension;
    return true;
}

bool getFileNamePart(const CString& path, CString& name) {
    int slash = 0;
    if (!findLastChar(path, '\\', slash)) {
        name = path;
        return false;
    }
    name = path.Mid(slash + 1);
    return true;
}

bool getFolderPart(const CString& path, CString& folder) {
    int slash = 0;
    if (!findLastChar(path, '\\', slash)) {
        folder.Empty();
        return false;
    }
    folder = path.Left(slash + 1);
    return true;
}

int findText(const CString& text, const CString& part, const bool& matchCase, int start) {
    if (start < 0 || start > text.GetLength())
        return -1;
    return searchForm(text, matchCase).Find(searchForm(part, matchCase), start);
}

// Start counts back from the end of the text, and the result is the position just past the
// occurrence. For "bc" in "abcabc", start 0 gives 6 and start 1 gives 3.
int findLastText(const CString& text, const CString& part, const bool& matchCase, int start) {
    CString reversedText = searchForm(text, matchCase);
    CString reversedPart = searchForm(part, matchCase);
    reversedText.MakeReverse();
    reversedPart.MakeReverse();
    // Case was already levelled above where needed, so this search compares exactly.
    int found = findText(reversedText, reversedPart, true, start);
    // The occurrence ends, in the text as it stands, where it began in the reversed one.
    return found < 0 ? -1 : text.GetLength() - found;
}

void toBackslashes(CString& path) {
    path.Replace('/', '\\');
}

void addTrailingBackslash(CString& folder) {
    if (folder.IsEmpty())
        return;
    toBackslashes(folder);
    if (folder[folder.GetLength() - 1] != '\\')
        folder += '\\';
}

void cutLastPathPart(CString& path) {
    toBackslashes(path);
    int last = path.ReverseFind('\\');
    if (last < 0)
        return;
    // A path ending in a backslash keeps one: "C:\a\b\" becomes "C:\a\", but "C:\a\b" becomes
    // "C:\a". "C:\" has no earlier backslash and stays whole.
    if (last == path.GetLength() - 1) {
        int before = path.Left(last).ReverseFind('\\');
        if (before >= 0)
            path = path.Left(before + 1);
        return;
    }
    path = path.Left(last);
}
