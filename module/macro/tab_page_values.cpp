/*
 * Carries the values of a macro tab to its dialog page and back. The write functions walk the
 * tab's lists and push the values through writeItemValue, which picks a template control or a grid
 * row by the sign of the reference; the read functions return through readItemValue. Cells and
 * cuts are read into a copy of the tab's list, patterns, bolt data and arrays are read over what
 * the caller passes in, and profile changes go straight into the tab. Profile combos and flex
 * buttons are found from the page's side: the code walks the template and looks up matching tab
 * data.
 */
#include "macro/tab_page_values.h"

#include "core/macro_mixed_marker.h"
#include "core/offset_type_strings.h"
#include "frame/section_choice.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

#include <cstdlib>

namespace {

// Neither the mixed marker nor the current value.
bool isNewComboValue(const Qnd_String& text, const Qnd_String& current) {
    return !isMacroMixedMarker(text) && !text.equal(current, false);
}

// Goes from a control id to its profile entry, then to the merged properties of that entry's
// group. The lookup must come first because it sets index, which supplies the group name here and
// the section name in the callers. When it returns false, merged must not be used.
bool profileOf(MacroTabData* tab, int id, int& index, MacroProfData& merged) {
    return tab->findProfDataWithCtrlResId(id, index) &&
           tab->getMergedPropsOfGroup(tab->profData[index].groupName, merged);
}

} // namespace

// Example: reference 12 sets template control 12, reference -7 sets grid row 7 in the given
// column. A missing target gives false rather than an error, so callers may pass a null template
// or grid.
bool writeItemValue(Qnd_DlgDesignerData* templ, Qnd_Spread* grid, int ref, const Qnd_String& value,
                    bool gridAllowed, int column) {
    if (ref > 0)
        return templ && templ->setCtrlValue(ref, value);
    if (ref < 0 && gridAllowed && grid)
        return grid->SetData(column, -ref, value.c_str()) != 0;
    return false;
}

// Takes the same branches as writeItemValue, so a value comes back from the place it was written
// to. If neither branch applies, value is not touched; the pattern and array readers rely on this
// and ignore the result, so an item shown nowhere keeps what the caller put in.
bool readItemValue(Qnd_DlgDesignerData* templ, Qnd_Spread* grid, int ref, Qnd_String& value,
                   bool gridAllowed, int column) {
    if (ref > 0)
        return templ && templ->getCtrlValue(ref, value);
    if (ref < 0 && gridAllowed && grid)
        return grid->getCellText(column, -ref, value, kSpreadValue);
    return false;
}

void writeCellsToPage(MacroTabData* tab, Qnd_DlgDesignerData* templ, Qnd_Spread* grid) {
    if (!tab)
        return;
    for (int i = 0; i < tab->cells.length(); ++i) {
        const MacroCell& cell = tab->cells[i];
        writeItemValue(templ, grid, cell.controlRef, cell.value, true);
        // The read-only state goes to template controls alone; a cell in the grid gets just its
        // value here. The template is tested again because writeItemValue checks it for its own
        // call only.
        if (cell.controlRef > 0 && templ)
            templ->setCtrlReadOnly(cell.controlRef, cell.readOnly);
    }
}

void writeCutsToPage(MacroTabData* tab, Qnd_DlgDesignerData* templ) {
    if (!tab)
        return;
    for (int i = 0; i < tab->cuts.length(); ++i) {
        const MacroCutData& cut = tab->cuts[i];
        // Cuts have no grid form: references of 0 and below are skipped, which is why the grid can
        // be passed as null. The cut's number is turned into text for the control.
        if (cut.controlRef > 0)
            writeItemValue(templ, nullptr, cut.controlRef, Qnd_String(cut.value), false);
    }
}

void writePatternsToPage(MacroTabData* tab, Qnd_DlgDesignerData* templ, Qnd_Spread* grid) {
    if (!tab)
        return;
    for (int i = 0; i < tab->patterns.length(); ++i) {
        const MacroPatternProps& p = tab->patterns[i];
        writeItemValue(templ, grid, p.valueControl, p.value, true);
        // The count goes to its own column, so a value and a count that both refer to -2 share
        // grid row 2, in columns 3 and 4.
        if (p.hasCount())
            writeItemValue(templ, grid, p.countControl, p.count, true, kValuesGridCountColumn);
    }
    const MacroBoltData& b = tab->boltData;
    // The five bolt items are passed with gridAllowed false: a negative reference writes nothing.
    // readPatternsFromPage uses the same setting and the two must stay alike.
    writeItemValue(templ, grid, b.assemblyControl, b.assembly, false);
    writeItemValue(templ, grid, b.diameterControl, b.diameter, false);
    writeItemValue(templ, grid, b.holeToleranceControl, b.holeTolerance, false);
    writeItemValue(templ, grid, b.penetrationLengthControl, b.penetrationLength, false);
    writeItemValue(templ, grid, b.addedLengthControl, b.addedLength, false);
}

void writeArraysToPage(MacroTabData* tab, Qnd_DlgDesignerData* templ, Qnd_Spread* grid) {
    if (!tab)
        return;
    for (int i = 0; i < tab->arrays.length(); ++i) {
        const DynArrayData& a = tab->arrays[i];
        // value18 is the one array item that may sit in a grid row; the others and the entries
        // reach template controls only.
        writeItemValue(templ, grid, a.value18Control, a.value18, true);
        writeItemValue(templ, grid, a.value19Control, a.value19, false);
        writeItemValue(templ, grid, a.value20Control, a.value20, false);
        writeItemValue(templ, grid, a.value21Control, a.value21, false);
        writeItemValue(templ, grid, a.value22Control, a.value22, false);
        for (int e = 0; e < a.entries.length(); ++e)
            writeItemValue(templ, grid, a.entries[e].controlRef, a.entries[e].value, false);
    }
}

// Fills the section, offset and rotation combos from the merged properties of the profile group
// behind them. A combo without a window or without profile data is left as it is.
void writeProfControls(MacroTabData* tab, Qnd_DlgDesignerData* templ) {
    if (!tab || !templ)
        return;
    for (int i = 0; i < templ->getNrControls(); ++i) {
        const Qnd_DesignerControl& c = *templ->getControl(i);
        if (c.type != QndCtrlSectionCombo && c.type != QndCtrlOffsetCombo &&
            c.type != QndCtrlRotationCombo)
            continue;
        int index = 0;
        MacroProfData merged;
        CWnd* combo = c.getComboPtr(templ->getDlgPtr());
        if (!combo || !profileOf(tab, c.id, index, merged))
            continue;
        if (c.type == QndCtrlSectionCombo) {
            Qnd_StringArray display;
            // The system names are what the profile stores, the display names are what the user
            // sees. The index found in one list is used as the selection in the other, so both
            // must keep the same order.
            Qnd_StringArray system = getSectionList(tab->profData[index].sectionName, display);
            combo->SendMessage(CB_RESETCONTENT);
            for (const Qnd_String& name : display)
                combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
            // Gives a mixed section an index as well: after five returned names the marker is
            // found at 5.
            system.append(macroMixedMarker());
            int at = -1;
            // A name not in the list sends no selection, and the combo, just emptied and refilled,
            // then shows none.
            if (system.find(merged.sectionName, at, false))
                combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(at));
        } else if (c.type == QndCtrlOffsetCombo) {
            // The entry index is derived from the type and the unset flag together.
            // readProfControls compares with the same function, so an untouched combo counts as
            // unchanged.
            combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(getDlgOffsetType(
                                                 merged.offsetType, merged.offsetUnset)));
        } else {
            // The -1 makes the search start at the first entry. CB_SELECTSTRING matches the
            // beginning of an entry, so the order of the entries matters when one rotation text
            // starts with another.
            combo->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(merged.rotation.c_str()));
        }
    }
}

bool readProfControls(MacroTabData* tab, Qnd_DlgDesignerData* templ) {
    if (!tab || !templ)
        return false;
    bool anyChange = false;
    for (int i = 0; i < templ->getNrControls(); ++i) {
        const Qnd_DesignerControl& c = *templ->getControl(i);
        if (c.type != QndCtrlSectionCombo && c.type != QndCtrlOffsetCombo &&
            c.type != QndCtrlRotationCombo)
            continue;
        int index = 0;
        // Fetched anew for each combo: a second combo of the same group then starts from what the
        // first one stored and does not put older values back.
        MacroProfData merged;
        Qnd_String text;
        if (!profileOf(tab, c.id, index, merged) || !templ->getCtrlValue(c.id, text))
            continue;
        CWnd* combo = c.getComboPtr(templ->getDlgPtr());
        // CB_GETCURSEL also gives -1 when nothing is selected, so a missing combo and an empty
        // selection are treated alike.
        const int selection = combo ? static_cast<int>(combo->SendMessage(CB_GETCURSEL)) : -1;
        bool changed = false;
        if (c.type == QndCtrlSectionCombo) {
            if (!isMacroMixedMarker(text)) {
                Qnd_StringArray display;
                Qnd_StringArray system = getSectionList(tab->profData[index].sectionName, display);
                // Turns the chosen display name into the system name before the comparison with
                // the profile. Without a selection inside the list, the text is taken as it
                // stands.
                if (selection >= 0 && selection < system.length())
                    text = system[selection];
            }
            if (isNewComboValue(text, merged.sectionName) && !text.isEmpty()) {
                merged.sectionName = text;
                changed = true;
            }
        } else if (c.type == QndCtrlOffsetCombo) {
            if (selection != getDlgOffsetType(merged.offsetType, merged.offsetUnset)) {
                const int t = getProfOffsetType(selection);
                merged.offsetUnset = t < 0;
                // A negative type means unset and is no value of the enum, so just the flag
                // records it and the earlier type stays in place.
                if (t >= 0)
                    merged.offsetType = static_cast<Qnd_ProfOffsetType>(t);
                changed = true;
            }
        } else if (isNewComboValue(text, merged.rotation) && !text.isEmpty()) {
            merged.rotation = text;
            changed = true;
        }
        if (changed) {
            // Stored per group, and only after a real difference, so that opening and closing a
            // page does not rewrite the profiles.
            tab->setMergedPropsOfGroup(merged.groupName, merged);
            anyChange = true;
        }
    }
    return anyChange;
}

void writeFlexFixToPage(MacroTabData* tab, Qnd_DlgDesignerData* templ) {
    if (!tab || !templ)
        return;
    Qnd_StringArray groups;
    templ->getFlexBtnsGroups(groups);
    for (const Qnd_String& name : groups) {
        int g = 0;
        // The page decides which groups are looked at; one that the tab does not know keeps its
        // button states.
        if (!tab->findFlexFixGroup(name, g))
            continue;
        const MacroFlexFixGroup& group = tab->flexFixGroups[g];
        for (int e = 0; e < group.entries.length(); ++e)
            templ->setFlexBtnStatus(name, group.entries[e].name,
                                    group.entries[e].state == MacroFlexFixEntry::kFree ? 1 : 0);
    }
}

void readCellsFromPage(MacroTabData* tab, Qnd_DlgDesignerData* templ, Qnd_Spread* grid,
                       Qnd_Array<MacroCell>& cells) {
    if (!tab)
        return;
    // Works on a copy, so the tab keeps its own values. A cell that cannot be read keeps the tab's
    // value in the list, and with no tab the caller's list is untouched.
    cells = tab->cells;
    for (int i = 0; i < cells.length(); ++i) {
        MacroCell& cell = cells[i];
        Qnd_String text;
        if (!readItemValue(templ, grid, cell.controlRef, text, true))
            continue;
        // Only a number the user changed is rounded: one left alone keeps every decimal
        // the drawing gave it.
        if (cell.controlRef < 0 && cell.kind == MacroCell::kNumber && !(text == cell.value)) {
            double number = 0.0;
            // The number comes from the grid cell instead of being parsed from the text; 12.3456
            // becomes 12.35. The grid cannot be null here, because a negative reference is read
            // successfully only through it.
            grid->getCellDouble(kValuesGridValueColumn, -cell.controlRef, number);
            text = Qnd_String(number, 2, false);
        }
        cell.value = text;
    }
}

void readCutsFromPage(MacroTabData* tab, Qnd_DlgDesignerData* templ,
                      Qnd_Array<MacroCutData>& cuts) {
    if (!tab)
        return;
    cuts = tab->cuts;
    for (int i = 0; i < cuts.length(); ++i) {
        Qnd_String text;
        if (cuts[i].controlRef > 0 &&
            readItemValue(templ, nullptr, cuts[i].controlRef, text, false))
            cuts[i].value = std::atoi(text.c_str());
    }
}

void readPatternsFromPage(Qnd_DlgDesignerData* templ, Qnd_Spread* grid, MacroBoltData& bolt,
                          Qnd_Array<MacroPatternProps>& patterns) {
    // Reads in place. The entries carry the control references as well as the values, so an empty
    // list on entry stays empty and nothing is fetched for it.
    for (int i = 0; i < patterns.length(); ++i) {
        MacroPatternProps& p = patterns[i];
        readItemValue(templ, grid, p.valueControl, p.value, true);
        if (p.hasCount())
            readItemValue(templ, grid, p.countControl, p.count, true, kValuesGridCountColumn);
    }
    readItemValue(templ, grid, bolt.assemblyControl, bolt.assembly, false);
    readItemValue(templ, grid, bolt.diameterControl, bolt.diameter, false);
    readItemValue(templ, grid, bolt.holeToleranceControl, bolt.holeTolerance, false);
    readItemValue(templ, grid, bolt.penetrationLengthControl, bolt.penetrationLength, false);
    readItemValue(templ, grid, bolt.addedLengthControl, bolt.addedLength, false);
}

void readArraysFromPage(Qnd_DlgDesignerData* templ, Qnd_Spread* grid,
                        Qnd_Array<DynArrayData>& arrays) {
    for (int i = 0; i < arrays.length(); ++i) {
        DynArrayData& a = arrays[i];
        // The grid settings mirror writeArraysToPage: an item written to a control alone must not
        // be looked for in a grid row.
        readItemValue(templ, grid, a.value18Control, a.value18, true);
        readItemValue(templ, grid, a.value19Control, a.value19, false);
        readItemValue(templ, grid, a.value20Control, a.value20, false);
        readItemValue(templ, grid, a.value21Control, a.value21, false);
        readItemValue(templ, grid, a.value22Control, a.value22, false);
        for (int e = 0; e < a.entries.length(); ++e)
            readItemValue(templ, grid, a.entries[e].controlRef, a.entries[e].value, false);
    }
}
