#include "core/macro_filters.h"

#include "core/dial_string.h"
#include "core/merged_macro_data.h"

namespace {

constexpr int kAllGroupsText = 1807;
constexpr int kAllMacrosText = 1808;

bool within(int index, int count) {
    return index >= 0 && index < count;
}

// The groups of these tabs become the first filter's list.
void setGroupFilter(MacroData& data, const Qnd_Array<MacroTabData>& tabs) {
    data.groupNames.setLogicalLength(0);
    data.firstFilterItems.setLogicalLength(0);
    for (int i = 0; i < tabs.length(); ++i) {
        data.groupNames.append(tabs[i].name);
        data.firstFilterItems.append(tabs[i].label.isEmpty() ? tabs[i].name : tabs[i].label);
    }
    data.firstFilterItems.append(dialString(kAllGroupsText));
}

// The macros of these names become the second filter's list.
void setMacroFilter(MacroData& data, const Qnd_StringArray& macroNames) {
    data.secondFilterItems.setLogicalLength(0);
    for (int i = 0; i < macroNames.length(); ++i) {
        // A name that several macros share is told apart by its place among them.
        int same = 0;
        int place = 0;
        for (int k = 0; k < macroNames.length(); ++k) {
            if (macroNames[k].equal(macroNames[i], false)) {
                ++same;
                if (k <= i)
                    ++place;
            }
        }
        Qnd_String item = macroNames[i];
        if (same > 1)
            item += " (" + Qnd_String(place) + ")";
        data.secondFilterItems.append(item);
    }
    data.secondFilterItems.append(dialString(kAllMacrosText));
}

} // namespace

void fillMacroFilterItems(MacroData& data, const Qnd_StringArray& macroNames) {
    setGroupFilter(data, data.tabs);
    setMacroFilter(data, macroNames);
}

bool UpdateAllFilterModified(MacroData& data, bool first) {
    // Data that was never read with its filters has no list of macros to choose from
    // yet: all of its macros are chosen, and the list is made from them.
    const bool listed = !data.filterMacroIds.isEmpty();
    const AcArray<AcDbObjectId> pool = listed ? data.filterMacroIds : data.macroIds;
    AcArray<AcDbObjectId> chosen;
    if (listed && within(data.secondFilterIndex, pool.length()))
        chosen.append(pool[data.secondFilterIndex]);
    else
        chosen = pool;
    Qnd_Array<MacroTabData> tabs;
    Qnd_StringArray names;
    if (!readMergedMacroTabs(chosen, tabs, names))
        return false;
    if (!listed) {
        setMacroFilter(data, names);
        data.secondFilterIndex = pool.length();
    }
    if (!first || !listed) {
        // Other macros may have other groups: the one chosen stays chosen by its name.
        Qnd_String group;
        if (within(data.firstFilterIndex, data.groupNames.length()))
            group = data.groupNames[data.firstFilterIndex];
        setGroupFilter(data, tabs);
        // Without it, the index past the groups: all of them.
        int index = data.groupNames.length();
        if (!group.isEmpty())
            data.groupNames.find(group, index, false);
        data.firstFilterIndex = index;
    }
    if (within(data.firstFilterIndex, data.groupNames.length())) {
        const Qnd_String& group = data.groupNames[data.firstFilterIndex];
        Qnd_Array<MacroTabData> shown;
        for (int i = 0; i < tabs.length(); ++i) {
            if (tabs[i].name.equal(group, false))
                shown.append(tabs[i]);
        }
        tabs = shown;
    }
    data.tabs = tabs;
    data.filterMacroIds = pool;
    data.macroIds = chosen;
    data.macroNames = names;
    return true;
}
