/*
 * Holds the contents of one macro tab and answers questions about them: which item has a given
 * name or dialog control, what a group of profiles has in common, and what differs between two
 * states of the tab. The lookups hand back an index into the tab's own arrays, which is good only
 * until that array changes. A profile group is not stored as an object; it is the set of profData
 * records sharing a group name, read as one merged record and written back through the same field
 * list. Dialog control references sit in the items beside their values and are ignored when
 * differences are reported.
 */
#include "core/macro_tab_data.h"

#include "core/macro_mixed_marker.h"
#include "macro_lookup.h"

namespace {

// The fields of a profile placement that carry values (not the profile id, not the
// control references), for merging and storing a group record field by field.
template <typename F> void forEachProfValue(F&& f) {
    // The group name is one of the stored fields, so writing back a merged record with another
    // name renames the whole group. A field missing from this list is neither merged nor stored.
    f(&MacroProfData::groupName);
    f(&MacroProfData::sectionName);
    f(&MacroProfData::offsetUnset);
    f(&MacroProfData::offsetType);
    f(&MacroProfData::xOffset);
    f(&MacroProfData::yOffset);
    f(&MacroProfData::segmentPlacement);
    f(&MacroProfData::segmentNumber);
    f(&MacroProfData::sectionPointSet);
    f(&MacroProfData::sectionPoint);
    f(&MacroProfData::rotation);
    f(&MacroProfData::optionState);
    f(&MacroProfData::basePlane);
    f(&MacroProfData::basePlaneObject);
    f(&MacroProfData::morphState);
    f(&MacroProfData::endSectionName);
    f(&MacroProfData::morphValue1);
    f(&MacroProfData::morphValue2);
    f(&MacroProfData::morphOption);
}

// Only texts can say "mixed"; other fields keep the first profile's value.
void mergeValue(Qnd_String& merged, const Qnd_String& other) {
    // Once the marker is in, it stays: texts 10, 10, 12, 10 give 10, then the marker, and the last
    // 10 differs from the marker and sets it again.
    if (!(merged == other))
        merged = macroMixedMarker();
}
// The overload for Qnd_String wins for texts; this empty one takes every other field type, so the
// field loop compiles for all of them.
template <typename T> void mergeValue(T&, const T&) {}

bool holdsMixedMarker(const Qnd_String& text) {
    return isMacroMixedMarker(text);
}
// A field that is no text cannot carry the marker, so for it only the comparison with the current
// merged value decides whether it is stored.
template <typename T> bool holdsMixedMarker(const T&) {
    return false;
}

// Equality of two items as values: control references only say where a page shows an
// item, so they are left out.
template <typename T> bool sameValues(const T& a, const T& b) {
    // Chosen at compile time by whether the item type has control references at all. Clearing them
    // changes the item, so it is done on copies and the tab's own items keep theirs.
    if constexpr (requires(T & t) { t.clearDlgReferences(); }) {
        T x = a;
        T y = b;
        x.clearDlgReferences();
        y.clearDlgReferences();
        return x == y;
    } else {
        return a == b;
    }
}

// Compares place by place, so the same items in another order count as a difference.
template <typename T> bool itemsDiffer(const Qnd_Array<T>& a, const Qnd_Array<T>& b) {
    if (a.length() != b.length())
        return true;
    for (int i = 0; i < a.length(); ++i) {
        if (!sameValues(a[i], b[i]))
            return true;
    }
    return false;
}

bool inGroup(const MacroProfData& prof, const Qnd_String& groupName) {
    return prof.groupName.equal(groupName, false);
}

} // namespace

MacroTabData::MacroTabData() = default;
MacroTabData::MacroTabData(const MacroTabData& other) = default;
MacroTabData& MacroTabData::operator=(const MacroTabData& other) = default;
MacroTabData::~MacroTabData() = default;

// Zero stands for "no control", the value findItemWithCtrlRef refuses to look up.
void MacroTabData::removeAllDlgReferences() {
    blockControl = 0;
    for (int i = 0; i < cells.length(); ++i)
        cells[i].clearDlgReferences();
    for (int i = 0; i < patterns.length(); ++i)
        patterns[i].clearDlgReferences();
    boltData.clearDlgReferences();
    for (int i = 0; i < profData.length(); ++i)
        profData[i].clearDlgReferences();
    for (int i = 0; i < arrays.length(); ++i)
        arrays[i].clearDlgReferences();
    for (int i = 0; i < cuts.length(); ++i)
        cuts[i].clearDlgReferences();
}

bool MacroTabData::findCellWithName(const Qnd_String& name, int& index) const {
    return findItemByName(cells, name, index);
}

bool MacroTabData::findPatternWithName(const Qnd_String& name, int& index) const {
    return findItemByName(patterns, name, index);
}

bool MacroTabData::findArrayWithName(const Qnd_String& name, int& index) const {
    return findItemByName(arrays, name, index);
}

bool MacroTabData::findCutWithName(const Qnd_String& name, int& index) const {
    return findItemByName(cuts, name, index);
}

bool MacroTabData::findFlexFixGroup(const Qnd_String& groupName, int& index) const {
    return findItemByName(flexFixGroups, groupName, index);
}

// The search begins at start, so a caller can walk through the members of a group by passing the
// last index found plus one.
bool MacroTabData::findProfDataWithGroup(const Qnd_String& groupName, int& index, int start) const {
    return findMacroItem(
        profData, start, [&](const MacroProfData& p) { return inGroup(p, groupName); }, index);
}

// Matches the properties control alone, while findItemWithCtrlRef also accepts the pattern's value
// and count controls.
bool MacroTabData::findPatternWithBtnId(int ref, int& index) const {
    return findItemByRef(
        patterns, ref, [](const MacroPatternProps& p) { return p.propertiesControl; }, index);
}

bool MacroTabData::findArrayWithBtnId(int ref, int& index) const {
    return findItemByRef(
        arrays, ref, [](const DynArrayData& a) { return a.buttonControl; }, index);
}

// Looks at just one of the record's two buttons, as profileButton chooses;
// findProfDataWithCtrlResId asks the record about its control references in general.
bool MacroTabData::findProfDataWithButtonId(int ref, bool profileButton, int& index) const {
    return findItemByRef(
        profData, ref,
        [&](const MacroProfData& p) {
            return profileButton ? p.profileButtonControl : p.advancedButtonControl;
        },
        index);
}

bool MacroTabData::findProfDataWithCtrlResId(int ref, int& index) const {
    return findMacroItem(
        profData, 0, [&](const MacroProfData& p) { return p.hasCtrlRef(ref); }, index);
}

// Item kinds are tried in a fixed order and the first match wins, so a reference should belong to
// one item only. kind and index are written only on success.
bool MacroTabData::findItemWithCtrlRef(int ref, MacroItemKind& kind, int& index) const {
    // Unset references are 0 as well, so without this test a lookup of 0 would hit the first item
    // that has no control.
    if (ref == 0)
        return false;
    auto found = [&](MacroItemKind k, int i) {
        kind = k;
        index = i;
        return true;
    };
    int i = 0;
    if (findItemByRef(
            cells, ref, [](const MacroCell& c) { return c.controlRef; }, i))
        return found(kMacroItemCell, i);
    if (findMacroItem(
            patterns, 0,
            [&](const MacroPatternProps& p) {
                return p.valueControl == ref || p.countControl == ref || p.propertiesControl == ref;
            },
            i))
        return found(kMacroItemPattern, i);
    const MacroBoltData& b = boltData;
    // There is one bolt record per tab, hence index 0. It is matched whatever the kind of the tab,
    // unlike getBoltData, which gives the record only for a bolt tab.
    if (ref == b.assemblyControl || ref == b.diameterControl || ref == b.holeToleranceControl ||
        ref == b.penetrationLengthControl || ref == b.addedLengthControl ||
        ref == b.advancedButtonControl)
        return found(kMacroItemBoltData, 0);
    if (findProfDataWithCtrlResId(ref, i))
        return found(kMacroItemProfData, i);
    if (findMacroItem(
            arrays, 0,
            [&](const DynArrayData& a) {
                // A control of an entry counts as a control of its array: the index handed back is
                // the array's, and the place of the entry is dropped.
                int entry = 0;
                return a.hasCtrlRef(ref) ||
                       findItemByRef(
                           a.entries, ref, [](const EntryProps& e) { return e.controlRef; }, entry);
            },
            i))
        return found(kMacroItemArray, i);
    if (findItemByRef(
            cuts, ref, [](const MacroCutData& c) { return c.controlRef; }, i))
        return found(kMacroItemCut, i);
    if (ref == blockControl)
        return found(kMacroItemBlock, 0);
    return false;
}

// The boltData member exists in every tab; null here says that the tab is not of the bolt kind, so
// callers have to test the result.
MacroBoltData* MacroTabData::getBoltData() {
    return kind == kBolt ? &boltData : nullptr;
}

const MacroBoltData* MacroTabData::getBoltData() const {
    return kind == kBolt ? &boltData : nullptr;
}

// Lists each group once, in order of first appearance and in the spelling of its first member:
// names A, a, B give A and B.
void MacroTabData::getProfGroups(Qnd_StringArray& groups) const {
    groups.setLogicalLength(0);
    for (int i = 0; i < profData.length(); ++i) {
        if (!groups.contains(profData[i].groupName, false))
            groups.append(profData[i].groupName);
    }
}

void MacroTabData::getProfIdsOfGroup(const Qnd_String& groupName,
                                     AcArray<AcDbObjectId>& ids) const {
    ids.setLogicalLength(0);
    for (int i = 0; i < profData.length(); ++i) {
        if (inGroup(profData[i], groupName))
            ids.append(profData[i].profileId);
    }
}

bool MacroTabData::getProfDataIndx(AcDbObjectId profileId, int& index) const {
    // A null id is refused, because records without a profile would otherwise match it.
    return !profileId.isNull() &&
           findMacroItem(
               profData, 0, [&](const MacroProfData& p) { return p.profileId == profileId; },
               index);
}

// Folds all members into a copy of the first one. Fields outside forEachProfValue, such as the
// control references, therefore come from the first member. merged is written only when the group
// exists.
bool MacroTabData::getMergedPropsOfGroup(const Qnd_String& groupName, MacroProfData& merged) const {
    int first = 0;
    if (!findProfDataWithGroup(groupName, first))
        return false;
    MacroProfData result = profData[first];
    for (int i = first + 1; i < profData.length(); ++i) {
        const MacroProfData& other = profData[i];
        if (inGroup(other, groupName))
            forEachProfValue([&](auto field) { mergeValue(result.*field, other.*field); });
    }
    // The group name is matched ignoring case, so a difference in case is no mix.
    result.groupName = profData[first].groupName;
    // The result stands for several profiles, so it must not carry the id of the first.
    result.profileId.setNull();
    merged = result;
    return true;
}

// Merges the group afresh and stores only the fields in which the given record departs from that
// result. With texts 10 and 12 the group reads as mixed: handing the marker back leaves both
// alone, handing in 15 sets both to 15. For other fields the merged value is the first member's,
// so with 1 and 2, handing in 1 changes nothing and 3 sets both to 3.
bool MacroTabData::setMergedPropsOfGroup(const Qnd_String& groupName, const MacroProfData& merged) {
    MacroProfData current;
    if (!getMergedPropsOfGroup(groupName, current))
        return false;
    // Collected first: storing may rename the group.
    AcArray<int> members;
    for (int i = 0; i < profData.length(); ++i) {
        if (inGroup(profData[i], groupName))
            members.append(i);
    }
    for (int i : members) {
        MacroProfData& prof = profData[i];
        forEachProfValue([&](auto field) {
            if (!(merged.*field == current.*field) && !holdsMixedMarker(merged.*field))
                prof.*field = merged.*field;
        });
    }
    return true;
}

// One member with an advanced button is enough for its group. A tab without profiles has no groups
// and gives false.
bool MacroTabData::advBtnForEveryGroup() const {
    Qnd_StringArray groups;
    getProfGroups(groups);
    if (groups.isEmpty())
        return false;
    for (const Qnd_String& group : groups) {
        int index = 0;
        bool hasButton = findMacroItem(
            profData, 0,
            [&](const MacroProfData& p) {
                return inGroup(p, group) && p.advancedButtonControl > 0;
            },
            index);
        if (!hasButton)
            return false;
    }
    return true;
}

bool MacroTabData::hasBtnFlexFix(const Qnd_String& name) const {
    bool isFixed = false;
    bool isFree = false;
    return getFlexFixBtnStatus(name, isFixed, isFree);
}

// The first group that has an entry of this name decides. A state that is neither fixed nor free,
// as merging can leave behind, still returns true but with both flags false; without an entry the
// flags stay untouched.
bool MacroTabData::getFlexFixBtnStatus(const Qnd_String& name, bool& isFixed, bool& isFree) const {
    for (int g = 0; g < flexFixGroups.length(); ++g) {
        int e = 0;
        if (flexFixGroups[g].findEntry(name, e)) {
            int state = flexFixGroups[g].entries[e].state;
            isFixed = state == MacroFlexFixEntry::kFixed;
            isFree = state == MacroFlexFixEntry::kFree;
            return true;
        }
    }
    return false;
}

bool MacroTabData::flexFixBtnClicked(const Qnd_String& name, bool pressed) {
    bool changed = false;
    // The call stands before "|| changed" so that it runs for every group; the other way round,
    // the first change would keep the remaining groups from being updated.
    for (int g = 0; g < flexFixGroups.length(); ++g)
        changed = flexFixBtnClicked(flexFixGroups[g].name, name, pressed) || changed;
    return changed;
}

// Pressed means free, not pressed means fixed. The result tells whether the state changed, so
// repeating a click gives false, as does an unknown group or entry.
bool MacroTabData::flexFixBtnClicked(const Qnd_String& groupName, const Qnd_String& name,
                                     bool pressed) {
    int g = 0;
    int e = 0;
    if (!findFlexFixGroup(groupName, g) || !flexFixGroups[g].findEntry(name, e))
        return false;
    int& state = flexFixGroups[g].entries[e].state;
    int wanted = pressed ? MacroFlexFixEntry::kFree : MacroFlexFixEntry::kFixed;
    if (state == wanted)
        return false;
    state = wanted;
    return true;
}

// This tab is the earlier state. names and cellIndexes run in parallel, one place per changed
// cell, while kinds gets each changed kind once. The tab's own kind, name, label and template are
// not looked at, so false does not mean that the tabs are equal by operator==.
bool MacroTabData::differences(const MacroTabData& after, Qnd_StringArray& names,
                               AcArray<int>& kinds, AcArray<int>& cellIndexes) const {
    names.setLogicalLength(0);
    kinds.setLogicalLength(0);
    cellIndexes.setLogicalLength(0);
    // Runs to the longer list so that added and removed cells are reported too: with 2 cells
    // before and 3 after, index 2 is listed under its new name; with 3 before and 2 after, under
    // its old one.
    const int cellCount = std::max(cells.length(), after.cells.length());
    for (int i = 0; i < cellCount; ++i) {
        bool both = i < cells.length() && i < after.cells.length();
        if (both && sameValues(cells[i], after.cells[i]))
            continue;
        names.append(i < after.cells.length() ? after.cells[i].name : cells[i].name);
        cellIndexes.append(i);
    }
    auto note = [&](MacroItemKind kind, bool changed) {
        if (changed)
            kinds.append(kind);
    };
    note(kMacroItemCell, !cellIndexes.isEmpty());
    note(kMacroItemPattern, itemsDiffer(patterns, after.patterns));
    note(kMacroItemBoltData, !sameValues(boltData, after.boltData));
    note(kMacroItemArray, itemsDiffer(arrays, after.arrays));
    note(kMacroItemCut, itemsDiffer(cuts, after.cuts));
    note(kMacroItemFlexFix, itemsDiffer(flexFixGroups, after.flexFixGroups));
    note(kMacroItemSegmentedProf, itemsDiffer(segmentedProfs, after.segmentedProfs));
    note(kMacroItemBlock, hasBlock != after.hasBlock || !(blockName == after.blockName));
    note(kMacroItemProfData, itemsDiffer(profData, after.profData));
    return !kinds.isEmpty();
}

// Stricter than differences: the tab's own texts and the block's control reference have to agree
// as well.
bool MacroTabData::operator==(const MacroTabData& other) const {
    return kind == other.kind && name == other.name && label == other.label &&
           templateName == other.templateName && hasBlock == other.hasBlock &&
           blockName == other.blockName && blockControl == other.blockControl &&
           macroItemsEqual(cells, other.cells) && macroItemsEqual(patterns, other.patterns) &&
           boltData == other.boltData && macroItemsEqual(profData, other.profData) &&
           macroItemsEqual(segmentedProfs, other.segmentedProfs) &&
           macroItemsEqual(arrays, other.arrays) && macroItemsEqual(cuts, other.cuts) &&
           macroItemsEqual(flexFixGroups, other.flexFixGroups);
}

// Works in both directions on the same text: reading copies it into value, otherwise value is
// written into the pattern. On an error neither side is changed.
Acad::ErrorStatus getSetNrBolts(MacroTabData* tab, const Qnd_String& patternName, Qnd_String& value,
                                bool reading, bool firstDirection) {
    int index = 0;
    if (!tab || !tab->findPatternWithName(patternName, index))
        return Acad::eInvalidInput;
    MacroPatternProps& pattern = tab->patterns[index];
    // The second direction exists only for a pattern with a count; writing one into another
    // pattern is refused.
    if (!firstDirection && !pattern.hasCount())
        return Acad::eInvalidInput;
    Qnd_String& text = firstDirection ? pattern.value : pattern.count;
    if (reading)
        value = text;
    else
        text = value;
    return Acad::eOk;
}
