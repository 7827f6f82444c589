#include "core/block_swap.h"

#include "core/macro_data.h"
#include "core/path_names.h"

namespace {

// True when a component of the path is "..": such a path may lead anywhere.
bool climbsOut(const Qnd_String& path) {
    Qnd_String text = path;
    text.replaceSubString("/", "\\", true);
    const Qnd_String wrapped = Qnd_String("\\") + text + "\\";
    return wrapped.hasSubString("\\..\\", true);
}

} // namespace

bool swapBlockRefs(MacroData* data, const Qnd_String& tabName, const Qnd_String& path) {
    int index = 0;
    if (!data || !data->findTab(tabName, index))
        return false;
    if (path.startsWith("\\", true) || path.startsWith("/", true) ||
        path.findFirstFrom(":", 0, true) >= 0 || climbsOut(path) || !path.endsWith(".dwg", false))
        return false;
    Qnd_String name;
    if (!getFileName(path, name) || !removeExtension(name) || name.isEmpty())
        return false;
    data->getTab(index)->blockName = name;
    return true;
}
