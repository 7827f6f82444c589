/*
 * Folds the tabs of several modules into one that shows what they agree on and marks the rest as
 * mixed. merged is both the running result and the output, so it must already hold the first tab
 * before mergeMacroTab brings in the next. Named items are paired by name, while rows, slots, hole
 * columns and array entries are paired by place. How a mix is marked depends on the field: texts
 * take the mixed marker, states a reserved number, and fields with no spare value a separate flag.
 * A mix, once marked, survives all later merges.
 */
#include "core/macro_tab_merge.h"

#include "core/macro_mixed_marker.h"
#include "macro_lookup.h"

namespace {

void mergeText(Qnd_String& merged, const Qnd_String& other) {
    if (!(merged == other))
        merged = macroMixedMarker();
}

// mixed has to be a number that is no real state of the field. With 2 as the mixed value, states 1
// and 0 give 2, and a further 1 leaves it at 2.
void mergeState(int& merged, int other, int mixed) {
    if (merged != other)
        merged = mixed;
}

// Place by place; a place that only one side has is mixed through mix.
template <typename List, typename Merge, typename Mix>
void mergeList(List& merged, const List& other, Merge merge, Mix mix) {
    // Taken before anything is appended, since merged grows below. At most one of the two tail
    // loops runs: with 3 places in merged and 5 in other, places 0 to 2 are merged and 3 and 4 are
    // appended and then mixed.
    const int common = merged.length() < other.length() ? merged.length() : other.length();
    for (int i = 0; i < common; ++i)
        merge(merged[i], other[i]);
    for (int i = common; i < merged.length(); ++i)
        mix(merged[i]);
    for (int i = common; i < other.length(); ++i) {
        merged.append(other[i]);
        mix(merged[merged.length() - 1]);
    }
}

void mixText(Qnd_String& text) {
    text = macroMixedMarker();
}

// For a slot that only one side has. kind keeps its number, and kindMixed tells that it does not
// hold for all.
void mixSlot(MacroSlottedHole& slot) {
    slot.active = 2;
    slot.kindMixed = true;
    for (Qnd_String* text : {&slot.extraValue, &slot.length, &slot.radius, &slot.angle})
        *text = macroMixedMarker();
}

void mergeSlot(MacroSlottedHole& merged, const MacroSlottedHole& other) {
    mergeState(merged.active, other.active, 2);
    // The flag of other is passed on too, because equal kinds can hide a mix: merged keeps the
    // first kind even after a different one came in.
    if (merged.kind != other.kind || other.kindMixed)
        merged.kindMixed = true;
    mergeText(merged.extraValue, other.extraValue);
    mergeText(merged.length, other.length);
    mergeText(merged.radius, other.radius);
    mergeText(merged.angle, other.angle);
}

// The states here use -1 for mixed, not the 2 of slots and bolts, so code reading them must know
// which field it has.
void mergeDirection(MacroPatternDirection& merged, const MacroPatternDirection& other) {
    mergeState(merged.switchState, other.switchState, -1);
    mergeText(merged.text1, other.text1);
    mergeList(merged.rows, other.rows, mergeText, mixText);
    mergeText(merged.text2, other.text2);
    mergeState(merged.choice, other.choice, -1);
    if (merged.flag != other.flag || other.flagMixed)
        merged.flagMixed = true;
}

void mixEntry(EntryProps& entry) {
    entry.choice = kEntryChoiceMixed;
    entry.value = macroMixedMarker();
}

void mergeEntry(EntryProps& merged, const EntryProps& other) {
    mergeState(merged.choice, other.choice, kEntryChoiceMixed);
    mergeText(merged.value, other.value);
}

void mergeCell(MacroCell& merged, const MacroCell& other) {
    mergeText(merged.value, other.value);
    // Read-only for one of them is read-only for all.
    merged.readOnly = merged.readOnly || other.readOnly;
}

void mergeFlexFixGroup(MacroFlexFixGroup& merged, const MacroFlexFixGroup& other) {
    mergeItemsByName(merged.entries, other.entries,
                     [](MacroFlexFixEntry& entry, const MacroFlexFixEntry& from) {
                         mergeState(entry.state, from.state, 2);
                     });
}

// Counts of "", 3 and 4 give 3 after the second pattern and the marker after the third.
void mergePattern(MacroPatternProps& merged, const MacroPatternProps& other) {
    mergeText(merged.value, other.value);
    // A count that only one of them has is shown as it is: the other has no second
    // direction that it could be written into.
    if (merged.count.isEmpty())
        merged.count = other.count;
    else if (!other.count.isEmpty())
        mergeText(merged.count, other.count);
    mergePatternProperties(merged, other);
}

} // namespace

// Leaves out diameter and hole tolerance, which mergeMacroTab merges itself; a caller using this
// function alone has to deal with those two.
void mergeBoltSettings(MacroBoltData& merged, const MacroBoltData& other) {
    mergeText(merged.assembly, other.assembly);
    mergeText(merged.penetrationLength, other.penetrationLength);
    mergeText(merged.addedLength, other.addedLength);
    // A new bolt state with 2 as its mixed value must be added to this list, or merged silently
    // keeps its first value. optionCount stands apart because its mixed value is -1.
    for (int MacroBoltData::*state :
         {&MacroBoltData::shopBolted, &MacroBoltData::countersunk, &MacroBoltData::flipOrientation,
          &MacroBoltData::tapped, &MacroBoltData::nut1, &MacroBoltData::nut2,
          &MacroBoltData::washer1, &MacroBoltData::washer2, &MacroBoltData::washers,
          &MacroBoltData::option})
        mergeState(merged.*state, other.*state, 2);
    mergeState(merged.optionCount, other.optionCount, -1);
    mergeList(merged.slottedHoles, other.slottedHoles, mergeSlot, mixSlot);
    mergeList(
        merged.holeColumns, other.holeColumns,
        [](MacroHoleColumn& m, const MacroHoleColumn& o) {
            if (m.active != o.active || o.activeMixed)
                m.activeMixed = true;
            mergeText(m.value, o.value);
        },
        [](MacroHoleColumn& m) {
            m.activeMixed = true;
            m.value = macroMixedMarker();
        });
}

void mergePatternProperties(MacroPatternProps& merged, const MacroPatternProps& other) {
    // The larger value wins, so properties present in one pattern are kept whatever the order of
    // merging.
    if (other.hasProperties > merged.hasProperties)
        merged.hasProperties = other.hasProperties;
    mergeDirection(merged.firstDirection, other.firstDirection);
    mergeDirection(merged.secondDirection, other.secondDirection);
    mergeState(merged.option1, other.option1, -1);
    mergeState(merged.option2, other.option2, -1);
    mergeState(merged.option3, other.option3, -1);
    mergeState(merged.option4, other.option4, -1);
}

// Entries are paired by place, so an array with fewer entries makes the surplus ones of the other
// mixed.
void mergeArray(DynArrayData& merged, const DynArrayData& other) {
    mergeText(merged.templateName, other.templateName);
    mergeState(merged.arrayType, other.arrayType, -1);
    for (Qnd_String DynArrayData::*text :
         {&DynArrayData::value18, &DynArrayData::value21, &DynArrayData::value22,
          &DynArrayData::value20, &DynArrayData::value19, &DynArrayData::secondDimName,
          &DynArrayData::thirdDimName, &DynArrayData::valueE, &DynArrayData::valueF,
          &DynArrayData::skipCount})
        mergeText(merged.*text, other.*text);
    mergeState(merged.option, other.option, -1);
    mergeState(merged.alternate, other.alternate, -1);
    mergeList(merged.entries, other.entries, mergeEntry, mixEntry);
}

void mergeArrays(Qnd_Array<DynArrayData>& merged, const Qnd_Array<DynArrayData>& other) {
    mergeItemsByName(merged, other, mergeArray);
}

void mergeBlock(MacroTabData& merged, const Qnd_String& blockName) {
    // A module without block says nothing about the group's block, which any module of
    // the group may hold.
    if (blockName.isEmpty())
        return;
    // The first block name found is taken as it is and only a different one later makes a mix: "",
    // B1, B1, B2 stay at B1 until B2 brings the marker.
    if (merged.blockName.isEmpty())
        merged.blockName = blockName;
    else
        mergeText(merged.blockName, blockName);
    merged.hasBlock = true;
}

// The kind, name, label and template of merged stay as they are. The two tabs must be separate
// objects, since profiles are appended to merged while other's length is being read.
void mergeMacroTab(MacroTabData& merged, const MacroTabData& other) {
    mergeItemsByName(merged.cells, other.cells, mergeCell);
    mergeItemsByName(merged.flexFixGroups, other.flexFixGroups, mergeFlexFixGroup);
    mergeText(merged.boltData.diameter, other.boltData.diameter);
    mergeText(merged.boltData.holeTolerance, other.boltData.holeTolerance);
    mergeBoltSettings(merged.boltData, other.boltData);
    mergeItemsByName(merged.patterns, other.patterns, mergePattern);
    // Profiles are collected rather than merged, so each keeps its own id and values;
    // MacroTabData::getMergedPropsOfGroup can then merge them group by group.
    for (int i = 0; i < other.profData.length(); ++i)
        merged.profData.append(other.profData[i]);
    // Taken whole from the first tab that has any; later lists are neither compared nor marked as
    // mixed.
    if (merged.segmentedProfs.length() == 0)
        merged.segmentedProfs = other.segmentedProfs;
    mergeArrays(merged.arrays, other.arrays);
    mergeBlock(merged, other.blockName);
}
