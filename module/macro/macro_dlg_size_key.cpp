/*
 * Builds the key by testing the narrowest case first, so a single macro wins even when a group
 * index is set.
 */
#include "macro/macro_dlg_size_key.h"

#include <string>

Qnd_String makeMacroDlgSizeKey(const MacroData& data) {
    Qnd_String key = "EDITVARS_";
    if (data.macroIds.length() == 1) {
        if (data.macroNames.length() > 0)
            key += data.macroNames[0];
        return key;
    }
    // Five macros with index -1 fall through to "EDITVARS_5_MACROS".
    const int index = data.firstFilterIndex;
    if (data.groupNames.length() > 0 && index >= 0 && index < data.groupNames.length()) {
        key += "GROUP_";
        key += data.groupNames[index];
        return key;
    }
    key += std::to_string(data.macroIds.length()).c_str();
    key += "_MACROS";
    return key;
}
