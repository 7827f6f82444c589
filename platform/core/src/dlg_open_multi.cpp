/*
 * Asks for several files in one dialog and splits the answer, one path to a line. Folder and paths
 * are written only once a path was found, so a cancelled dialog leaves both unchanged.
 */
#include "core/dlg_open_multi.h"

#include "core/path_names.h"
#include "win/scripted_user.h"

bool DlgOpenMulti(bool open, const Qnd_String& extension, const Qnd_String& filter,
                  const Qnd_String& title, Qnd_String& folder, Qnd_StringArray& paths) {
    win::FileDialogRequest request;
    request.open = open;
    request.extension = extension.str();
    request.filter = filter.str();
    request.title = title.str();
    request.initialPath = folder.str();
    std::string answer;
    if (!win::askFileDialog(request, answer))
        return false;
    Qnd_StringArray chosen;
    std::size_t start = 0;
    while (start <= answer.size()) {
        // The last line needs no line break: its end becomes the answer's size, and the next start
        // lies beyond it and ends the loop.
        std::size_t end = answer.find('\n', start);
        if (end == std::string::npos)
            end = answer.size();
        std::string line = answer.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            chosen.append(Qnd_String(line));
        start = end + 1;
    }
    if (chosen.isEmpty())
        return false;
    paths = chosen;
    getPath(chosen[0], folder);
    return true;
}
