/*
 * Supplies the copy operations and small checks of the value types that macro data is built from.
 * Copying is memberwise throughout. The real logic is in MacroPatternProps, where getCount turns
 * text into a number under strict rules and hasCount uses it to test the object's own count text.
 * MacroFlexFixGroup adds a lookup by name and a comparison over its entries.
 */
#include "core/macro_items.h"

#include "macro_lookup.h"

MacroCell::MacroCell() = default;
MacroCell::MacroCell(const MacroCell& other) = default;
MacroCell& MacroCell::operator=(const MacroCell& other) = default;
MacroCell::~MacroCell() = default;

MacroPatternDirection::MacroPatternDirection() = default;
MacroPatternDirection::MacroPatternDirection(const MacroPatternDirection& other) = default;
MacroPatternDirection&
MacroPatternDirection::operator=(const MacroPatternDirection& other) = default;
MacroPatternDirection::~MacroPatternDirection() = default;

MacroPatternProps::MacroPatternProps() = default;
MacroPatternProps::MacroPatternProps(const MacroPatternProps& other) = default;
MacroPatternProps& MacroPatternProps::operator=(const MacroPatternProps& other) = default;
MacroPatternProps::~MacroPatternProps() = default;

bool MacroPatternProps::getCount(const Qnd_String& text, int& count) {
    // Every failure below leaves -1, so a caller's earlier number never survives a bad text.
    count = -1;
    const std::string& s = text.str();
    // Nine digits give at most 999999999, which fits a 32-bit int; a tenth digit could overflow
    // the sum.
    if (s.empty() || s.size() > 9)
        return false;
    int number = 0;
    for (char c : s) {
        // Only plain digits pass, so "-3", "+3", "2.5" and " 4" are all refused.
        if (c < '0' || c > '9')
            return false;
        // For "12" number goes from 0 to 1 and then to 1 * 10 + 2 = 12. Leading zeros do no harm:
        // "007" gives 7.
        number = number * 10 + (c - '0');
    }
    // Set only after the last character has passed, so "12a" does not leave 12 behind.
    count = number;
    return true;
}

bool MacroPatternProps::hasCount() const {
    int number = 0;
    // count is the member text here, and only the success of reading it matters. "0" therefore
    // counts as having a count.
    return getCount(count, number);
}

void MacroPatternProps::clearDlgReferences() {
    // Resets only the links to the dialog; the count text is kept.
    valueControl = 0;
    countControl = 0;
    propertiesControl = 0;
}

MacroCutData::MacroCutData() = default;
MacroCutData::MacroCutData(const MacroCutData& other) = default;
MacroCutData& MacroCutData::operator=(const MacroCutData& other) = default;
MacroCutData::~MacroCutData() = default;

MacroFlexFixEntry::MacroFlexFixEntry() = default;
MacroFlexFixEntry::MacroFlexFixEntry(const MacroFlexFixEntry& other) = default;
MacroFlexFixEntry& MacroFlexFixEntry::operator=(const MacroFlexFixEntry& other) = default;
MacroFlexFixEntry::~MacroFlexFixEntry() = default;

MacroFlexFixGroup::MacroFlexFixGroup() = default;
MacroFlexFixGroup::MacroFlexFixGroup(const MacroFlexFixGroup& other) = default;
MacroFlexFixGroup& MacroFlexFixGroup::operator=(const MacroFlexFixGroup& other) = default;
MacroFlexFixGroup::~MacroFlexFixGroup() = default;

// index can be used only when this returns true.
bool MacroFlexFixGroup::findEntry(const Qnd_String& entryName, int& index) const {
    return findItemByName(entries, entryName, index);
}

// Two groups with the same entries but different names are not equal.
bool MacroFlexFixGroup::operator==(const MacroFlexFixGroup& other) const {
    return name == other.name && macroItemsEqual(entries, other.entries);
}

MacroProfSegmentedData::MacroProfSegmentedData() = default;
MacroProfSegmentedData::MacroProfSegmentedData(const MacroProfSegmentedData& other) = default;
MacroProfSegmentedData&
MacroProfSegmentedData::operator=(const MacroProfSegmentedData& other) = default;
MacroProfSegmentedData::~MacroProfSegmentedData() = default;
