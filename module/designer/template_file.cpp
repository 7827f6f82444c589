/*
 * Lists dialog templates by name and reads control names from one template. The recursive search
 * yields full paths; templateNameOfPath turns them into names by comparing path and root, both
 * normalised, and what passes is collected and sorted. The root is worked out from the settings at
 * each call, so nothing is cached here.
 */
#include "designer/template_file.h"

#include "core/object_export_file.h"
#include "core/path_names.h"
#include "core/qnd_settings.h"
#include "designer/dlg_designer_data.h"

#include <vector>

Qnd_String getDesignerRootFolder() {
    return gSettings.libDir() + "Dialog Templates\\Dialog Design\\";
}

Qnd_String normaliseTemplatePath(const Qnd_String& path) {
    const std::string& text = path.str();
    std::string prefix; // a drive, or the backslash of a rooted path
    size_t start = 0;
    if (text.size() >= 2 && text[1] == ':') {
        prefix = text.substr(0, 2);
        start = 2;
    }
    if (start < text.size() && (text[start] == '\\' || text[start] == '/'))
        prefix += '\\';
    std::vector<std::string> parts;
    std::string part;
    // Runs one step past the end so that the last part is stored too: "C:/a/./b/../c" becomes
    // "C:\a\c".
    for (size_t i = start; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\\' || text[i] == '/') {
            if (part == "..") {
                if (!parts.empty())
                    parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            part.clear();
        } else {
            part += text[i];
        }
    }
    std::string out = prefix;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? "\\" : "") + parts[i];
    // The closing backslash must survive: with it on the root, a sibling folder such as "Dialog
    // Design2" fails the prefix test.
    const bool folder = !text.empty() && (text.back() == '\\' || text.back() == '/');
    if (folder && !parts.empty())
        out += '\\';
    return Qnd_String(out);
}

bool templateNameOfPath(const Qnd_String& path, Qnd_String& name) {
    const Qnd_String root = normaliseTemplatePath(getDesignerRootFolder());
    const Qnd_String full = normaliseTemplatePath(path);
    // Equal lengths mean the path is the root itself, which leaves no name.
    if (!full.startsWith(root, false) || full.length() == root.length())
        return false;
    Qnd_String rest;
    full.getSubStringAt(root.length(), full.length() - root.length(), rest);
    removeExtension(rest);
    name = rest;
    return true;
}

void getModuleImages(Qnd_StringArray& names) {
    Qnd_StringArray paths;
    ObjectExportFindFilesRecursive(getDesignerRootFolder(), "*.txt", paths);
    for (const Qnd_String& path : paths) {
        Qnd_String name;
        if (templateNameOfPath(path, name))
            names.append(name);
    }
    // Names the caller already had in the list are sorted in with the new ones.
    sortArray(names);
}

void GetImageDlgCtrlNames(const Qnd_String& templateFile, Qnd_StringArray& names) {
    Qnd_DlgDesignerData data;
    data.readFromFile(templateFile, false);
    data.getAllCtrlNames(names);
}
