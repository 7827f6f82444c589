/*
 * Builds a whole and a shortened caption for each path in step, then picks one list for all of
 * them.
 */
#include "macro/select_macro_captions.h"

#include "core/list_helpers.h"
#include "core/macro_langs.h"

#include <string>

Qnd_StringArray selectMacroCaptions(const Qnd_StringArray& drawingFiles) {
    Qnd_StringArray full;
    Qnd_StringArray shortened;
    for (int i = 0; i < drawingFiles.length(); ++i) {
        std::string name = drawingFiles[i].c_str();
        const std::size_t slash = name.find_last_of("\\/");
        if (slash != std::string::npos)
            name = name.substr(slash + 1);
        // The folder is gone by now, so a dot in it cannot cut the name: "C:\a.b\X.1.dwg" gives
        // "X.1".
        const std::size_t dot = name.find_last_of('.');
        if (dot != std::string::npos)
            name = name.substr(0, dot);
        const Qnd_String caption = gMacroLangs.GetString("", name.c_str());
        full.append(caption);
        shortened.append(stripNumbersAtEnd(caption));
    }
    return hasDuplicates(shortened, false) ? full : shortened;
}
