#pragma once
// Offering the sections of a section value table in a combo box, showing a section by
// its display name and letting the user pick one with the core library's section
// chooser. Every section list built here ends with the mixed-values marker (text 695),
// the entry that stands for sections that differ between the macros of a group.
#include "core/qnd_string_array.h"
#include "win/combo_box.h"

// The section's display name (the section tables' getUserName); the name itself when
// the section tables have none for it.
Qnd_String getSectionUserName(const Qnd_String& sysName);
// The full names of the active sections of the table that the section belongs to (its
// name before the first "-"), and their display names appended to displayNames, then
// the marker: displayNames grows by one entry more than the list returned. A table that
// cannot be read gives an empty list and the marker alone.
Qnd_StringArray getSectionList(const Qnd_String& section, Qnd_StringArray& displayNames);
// Fills the combo with the sections of current's table and the marker, values with their
// full names, and selects current's entry (no selection when it has none). A section of
// the user's own ("User Sections\..." ) is offered alone, shown without folder and
// extension.
void fillSectionCombo(CComboBox* combo, Qnd_StringArray& values, const Qnd_String& current);
// Runs the section chooser starting at section; with cancelFirst a running command is
// cancelled first so that it does not hold the drawing. True when the user chose one,
// which section then holds (relative to the library folder when it lies in it).
bool selectProfile(Qnd_String& section, bool cancelFirst);
// selectProfile from no section, then the combo filled for the chosen one.
bool pickProfileIntoCombo(CComboBox* combo, Qnd_StringArray& values);
