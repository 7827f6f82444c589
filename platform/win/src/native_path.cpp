/*
 * Turns Windows paths into native ones and back. nativePath splits the text, checks every
 * component, then rebuilds the path from its root, reading a folder when a name is not there in
 * the given case. All drive letters lead to the one folder set by setDriveRoot. windowsPath only
 * swaps separators and does not undo that mapping.
 */
#include "win/native_path.h"

#include "win/char_case.h"

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace win {

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool isValidComponent(const std::string& c) {
    // Read as unsigned, so bytes from 0x80 up pass instead of looking like negative control
    // characters.
    for (unsigned char b : c) {
        if (b < 0x20 || std::strchr("<>:\"|?*", b))
            return false;
    }
    return true;
}

bool exists(const std::string& path) {
    struct stat info;
    // lstat does not follow links, so a link whose target is gone still exists here.
    return lstat(path.c_str(), &info) == 0;
}

// The entry of folder whose name equals name ignoring case; of several, the first in
// byte order, so the choice never depends on the order the folder lists them in.
bool findIgnoringCase(const std::string& folder, const std::string& name, std::string& found) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return false;
    bool any = false;
    while (dirent* entry = readdir(dir)) {
        std::string candidate = entry->d_name;
        if (candidate.size() == name.size() &&
            compareNoCase(candidate.c_str(), name.c_str()) == 0 && (!any || candidate < found)) {
            found = candidate;
            any = true;
        }
    }
    closedir(dir);
    return any;
}

std::string& driveRootFolder() {
    static std::string folder = "/";
    return folder;
}

} // namespace

void setDriveRoot(const std::string& nativeFolder) {
    std::string folder = nativeFolder.empty() ? "/" : nativeFolder;
    // The root must end in a slash because nativePath appends components straight to it.
    if (folder.back() != '/')
        folder += '/';
    driveRootFolder() = folder;
}

const std::string& driveRoot() {
    return driveRootFolder();
}

bool nativePath(const std::string& windowsPath, std::string& native) {
    const std::string& text = windowsPath;
    if (text.empty())
        return false;
    std::size_t at = 0;
    bool absolute = false;
    bool drive = false;
    if (text.size() >= 2 && text[1] == ':' &&
        ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'))) {
        at = 2;
        // A drive always makes the path absolute: "C:a" and "C:\a" give the same result.
        absolute = true;
        drive = true;
    }
    if (at < text.size() && isSeparator(text[at]))
        absolute = true;

    std::vector<std::string> components;
    std::string current;
    // Runs one step past the end to store the last component. Empty ones are dropped, so repeated
    // separators count as one.
    for (; at <= text.size(); ++at) {
        if (at == text.size() || isSeparator(text[at])) {
            if (!current.empty())
                components.push_back(current);
            current.clear();
        } else {
            current += text[at];
        }
    }
    // All names are checked before any folder is read, and on failure native is left unchanged.
    for (const std::string& c : components) {
        if (!isValidComponent(c))
            return false;
    }

    std::string result = drive ? driveRootFolder() : absolute ? "/" : "";
    // Cleared at the first name that is not found, as nothing below it can exist; the rest is
    // taken as written. With root "/data/" and a folder "docs", "C:\Docs\new\a.txt" becomes
    // "/data/docs/new/a.txt".
    bool lookingUp = true;
    for (const std::string& c : components) {
        std::string folder = result;
        std::string candidate = result + c;
        std::string found;
        if (lookingUp && c != "." && c != ".." && !exists(candidate)) {
            if (findIgnoringCase(folder, c, found))
                candidate = result + found;
            else
                lookingUp = false;
        }
        result = candidate + "/";
    }
    // The loop leaves a slash at the end, which stays only if the input ended in a separator.
    if (!components.empty() && !isSeparator(text.back()))
        result.pop_back();
    native = result;
    return true;
}

std::string windowsPath(const std::string& native, bool isFolder) {
    std::string text = native;
    for (char& c : text) {
        if (c == '/')
            c = '\\';
    }
    if (isFolder && (text.empty() || text.back() != '\\'))
        text += '\\';
    return text;
}

} // namespace win
