#include "core/block_swap.h"

#include "core/macro_data.h"
#include "core/path_names.h"
#include "core/update_module.h"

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
    MacroTabData* tab = data->getTab(index);
    const Qnd_String before = tab->blockName;
    tab->blockName = name;
    if (data->macroIds.length() == 0)
        return true;
    // The drawing's modules of the tab's group take the block too; when they cannot,
    // the tab's block goes back, so that tab and drawing do not disagree.
    AcArray<int> kinds;
    kinds.append(kMacroItemBlock);
    if (!UpdateModule(tab->name, *data, kinds, AcArray<int>())) {
        data->getTab(index)->blockName = before;
        return false;
    }
    return true;
}
