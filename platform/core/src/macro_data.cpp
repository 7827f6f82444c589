/*
 * Holds the tabs of a macro's data and passes work on to the right one. Calls for a group find the
 * tab by name first and then let that tab read or write the merged properties. differences
 * compares the tabs with those of an earlier state and collects the results tab by tab. removeAll
 * is a separate helper for lists of numbers.
 */
#include "core/macro_data.h"

#include "macro_lookup.h"

MacroData::MacroData() = default;
MacroData::MacroData(const MacroData& other) = default;
MacroData& MacroData::operator=(const MacroData& other) = default;
MacroData::~MacroData() = default;

bool MacroData::findTab(const Qnd_String& tabName, int& index) const {
    return findItemByName(tabs, tabName, index);
}

// Gives null for an index out of range, which differences uses to notice a tab that had no
// counterpart before.
MacroTabData* MacroData::getTab(int index) {
    return index >= 0 && index < tabs.length() ? &tabs[index] : nullptr;
}

const MacroTabData* MacroData::getTab(int index) const {
    return const_cast<MacroData*>(this)->getTab(index);
}

bool MacroData::getMergedPropsOfGroup(const Qnd_String& tabName, const Qnd_String& groupName,
                                      MacroProfData& props) const {
    int index = 0;
    // index is meaningful only when findTab succeeds, so the && must keep this order; an unknown
    // tab gives false.
    return findTab(tabName, index) && tabs[index].getMergedPropsOfGroup(groupName, props);
}

bool MacroData::setMergedPropsOfGroup(const Qnd_String& tabName, const Qnd_String& groupName,
                                      const MacroProfData& props) {
    int index = 0;
    return findTab(tabName, index) && tabs[index].setMergedPropsOfGroup(groupName, props);
}

bool MacroData::differences(const MacroData& before, AcArray<Qnd_StringArray>& names,
                            AcArray<AcArray<int>>& kinds,
                            AcArray<AcArray<int>>& cellIndexes) const {
    // Each result list gets one slot per current tab, so slot i in all three belongs to tabs[i].
    names.setLogicalLength(tabs.length());
    kinds.setLogicalLength(tabs.length());
    cellIndexes.setLogicalLength(tabs.length());
    // Stands in for a tab the earlier state did not have. With 2 tabs before and 3 now, tabs[2] is
    // compared with this one.
    const MacroTabData emptyTab;
    bool any = false;
    for (int i = 0; i < tabs.length(); ++i) {
        // Tabs are paired by position, not by name, and tabs found only in before are not visited.
        const MacroTabData* old = before.getTab(i);
        // any comes last on purpose: placed first, it would skip the call after the first
        // difference and leave later slots unfilled.
        any =
            (old ? *old : emptyTab).differences(tabs[i], names[i], kinds[i], cellIndexes[i]) || any;
    }
    return any;
}

// Besides the tabs, this compares filter choices and states such as closing and busy.
bool MacroData::operator==(const MacroData& other) const {
    return objectIds == other.objectIds && macroIds == other.macroIds &&
           filterMacroIds == other.filterMacroIds && title == other.title &&
           groupNames == other.groupNames && firstFilterItems == other.firstFilterItems &&
           firstFilterIndex == other.firstFilterIndex && macroNames == other.macroNames &&
           secondFilterItems == other.secondFilterItems &&
           secondFilterIndex == other.secondFilterIndex && macroItemsEqual(tabs, other.tabs) &&
           startTabName == other.startTabName && openAdvancedAtStart == other.openAdvancedAtStart &&
           startGroupName == other.startGroupName && temporary == other.temporary &&
           closing == other.closing && busy == other.busy;
}

void removeAll(AcArray<AcArray<int>>& lists, int value) {
    for (AcArray<int>& list : lists) {
        // Repeats until remove reports nothing more to take out: removing 3 from {3, 5, 3} leaves
        // {5}. A list that becomes empty stays in lists.
        while (list.remove(value)) {
        }
    }
}
