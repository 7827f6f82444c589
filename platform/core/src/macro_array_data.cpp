/*
 * Holds the data of an array and its entries, and moves the entries between one object per row and
 * three parallel columns of choices, switches and values. getEntry does the range check for direct
 * access, and setEntryAction builds on it with numbers that start at 1. The control fields tie the
 * data to a dialog, with 0 for no control. They can be cleared or searched, and they take part in
 * the comparison.
 */
#include "core/macro_array_data.h"

#include "core/macro_items.h"

EntryProps::EntryProps() = default;
EntryProps::EntryProps(const EntryProps& other) = default;
EntryProps& EntryProps::operator=(const EntryProps& other) = default;
EntryProps::~EntryProps() = default;

DynArrayData::DynArrayData() = default;
DynArrayData::DynArrayData(const DynArrayData& other) = default;
DynArrayData& DynArrayData::operator=(const DynArrayData& other) = default;
DynArrayData::~DynArrayData() = default;

// An index out of range gives null. The pointer leads into entries, so do not keep it across a
// change of the list's length.
EntryProps* DynArrayData::getEntry(int index) {
    return index >= 0 && index < entries.length() ? &entries[index] : nullptr;
}

const EntryProps* DynArrayData::getEntry(int index) const {
    // The cast only shares the range check above, which changes nothing in the object.
    return const_cast<DynArrayData*>(this)->getEntry(index);
}

void DynArrayData::getEntryColumns(AcArray<int>& choices, AcArray<bool>& switches,
                                   Qnd_StringArray& values) const {
    // Emptied first, so arrays that are used again do not keep rows of an earlier call.
    choices.setLogicalLength(0);
    switches.setLogicalLength(0);
    values.setLogicalLength(0);
    for (int i = 0; i < entries.length(); ++i) {
        choices.append(entries[i].choice);
        switches.append(entries[i].enabled);
        values.append(entries[i].value);
    }
}

bool DynArrayData::setEntryColumns(const AcArray<int>& choices, const AcArray<bool>& switches,
                                   const Qnd_StringArray& values) {
    // Checked before anything is written, so columns of unequal length leave the entries as they
    // were.
    if (choices.length() != values.length() || switches.length() != values.length())
        return false;
    // The list is resized, not rebuilt, so rows that remain keep fields without a column, such as
    // action. Going from 5 rows to 3 keeps those of the first three.
    entries.setLogicalLength(values.length());
    int i = 0;
    // Iterated rather than indexed: a list of bools hands out values, not references.
    for (bool enabled : switches) {
        entries[i].choice = choices[i];
        entries[i].enabled = enabled;
        entries[i].value = values[i];
        ++i;
    }
    return true;
}

bool DynArrayData::setEntryAction(int entryNumber, TsEntryAction action) {
    // Entry numbers start at 1: number 1 reaches entries[0], while 0 becomes -1 and is refused.
    EntryProps* entry = getEntry(entryNumber - 1);
    if (!entry)
        return false;
    entry->action = action;
    return true;
}

void DynArrayData::clearDlgReferences() {
    value18Control = 0;
    buttonControl = 0;
    value19Control = 0;
    value20Control = 0;
    value21Control = 0;
    value22Control = 0;
    // The entries hold references of their own, which have to go together with those of the array.
    for (int i = 0; i < entries.length(); ++i)
        entries[i].clearDlgReferences();
}

bool DynArrayData::hasCtrlRef(int ref) const {
    // 0 is ruled out first because cleared fields hold 0 and would otherwise match. References
    // inside the entries are not searched.
    return ref != 0 && (ref == value18Control || ref == buttonControl || ref == value19Control ||
                        ref == value20Control || ref == value21Control || ref == value22Control);
}

// The control references count as well, so equal settings tied to different controls compare as
// different.
bool DynArrayData::operator==(const DynArrayData& other) const {
    return templateName == other.templateName && arrayType == other.arrayType &&
           name == other.name && value18 == other.value18 && value21 == other.value21 &&
           value22 == other.value22 && value20 == other.value20 && value19 == other.value19 &&
           secondDimName == other.secondDimName && thirdDimName == other.thirdDimName &&
           option == other.option && valueE == other.valueE && valueF == other.valueF &&
           alternate == other.alternate && skipCount == other.skipCount &&
           macroItemsEqual(entries, other.entries) && value18Control == other.value18Control &&
           buttonControl == other.buttonControl && value19Control == other.value19Control &&
           value20Control == other.value20Control && value21Control == other.value21Control &&
           value22Control == other.value22Control;
}
