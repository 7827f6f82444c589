/*
 * Asks for one path and adds the given extension when the name has none. The path is both the
 * dialog's start and its result, unchanged on cancel.
 */
#include "core/dlg_open_save.h"

#include "win/scripted_user.h"

bool DlgOpenSave(bool open, const Qnd_String& extension, const Qnd_String& filter,
                 const Qnd_String& title, Qnd_String& path) {
    win::FileDialogRequest request;
    request.open = open;
    request.extension = extension.str();
    request.filter = filter.str();
    request.title = title.str();
    request.initialPath = path.str();
    std::string chosen;
    if (!win::askFileDialog(request, chosen) || chosen.empty())
        return false;
    // Only the file name is searched for a dot, so a folder "v1.2" does not count as an extension.
    std::size_t nameStart = chosen.find_last_of("\\/");
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    if (!extension.isEmpty() && chosen.find('.', nameStart) == std::string::npos)
        chosen += "." + extension.str();
    path = chosen;
    return true;
}
