/*
 * Fills a macro tab page: what the tab's template shows goes into designer controls, and cells,
 * arrays and bolt patterns left over go into grid rows. fillMacroTabPage clears the old
 * references, lets loadTabLayout read the template and bind its controls, and then adds the rows.
 * The references in the tab's items are the shared state, since the row step tells from them alone
 * what is still to be shown. That fixes the order: clear, bind, add rows. Binding finds an item by
 * a name in the control and often overwrites that name with the value to show, so it runs once
 * after each reading of the template.
 */
#include "macro/tab_page_layout.h"

#include "core/dial_string.h"
#include "core/macro_langs.h"
#include "core/macro_mixed_marker.h"
#include "core/object_export_file.h"
#include "core/offset_type_strings.h"
#include "core/path_names.h"
#include "core/qnd_settings.h"
#include "frame/section_choice.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

#include <cstdlib>

namespace {

constexpr long kEditStyle = 0x400000 | 0x800080;
constexpr int kEditLength = 1000;
constexpr long kComboStyle = 0x400000;
constexpr short kRedrawOption = 8;

// A whole number of at least 0 and nothing else, as an entry index must be written.
bool entryIndex(const Qnd_String& text, int& index) {
    const char* start = text.c_str();
    char* end = nullptr;
    const long value = std::strtol(start, &end, 10);
    // An empty text fails because nothing was read, and "3a" because a character is left over. The
    // upper limit also catches the value strtol gives on overflow, so the cast to int below loses
    // nothing.
    if (end == start || *end != 0 || value < 0 || value > 100000)
        return false;
    index = static_cast<int>(value);
    return true;
}

Qnd_String translated(const Qnd_String& name) {
    return gMacroLangs.GetStringChopSymbols("", name, true, 'x');
}

void setEditType(Qnd_Spread* grid, int c1, int row, int c2) {
    SSCELLTYPE type;
    grid->SetTypeEdit(&type, kEditStyle, kEditLength, 0, 1);
    grid->SetCellTypeRange(c1, row, c2, row, &type);
}

// The control's contents are the group name at first and the shown text afterwards, so both
// lookups must come before the switch. What is shown comes from the merged record of the group,
// while the control's id is stored in the tab's own record at index.
bool bindProfile(MacroTabData* tab, Qnd_DlgDesignerData* templ, Qnd_DesignerControl& c) {
    int index = 0;
    MacroProfData merged;
    if (!tab->findProfDataWithGroup(c.contents, index, 0) ||
        !tab->getMergedPropsOfGroup(c.contents, merged))
        return false;
    MacroProfData& prof = tab->profData[index];
    switch (c.type) {
    case QndCtrlSectionCombo: {
        Qnd_StringArray display;
        getSectionList(merged.sectionName, display);
        c.contents = getSectionUserName(merged.sectionName);
        c.comboItems = display;
        prof.sectionComboControl = c.id;
        break;
    }
    case QndCtrlProfileButton:
        c.contents = dialString(969);
        prof.profileButtonControl = c.id;
        break;
    case QndCtrlOffsetCombo: {
        c.comboItems = getOffsetTypeStrings(false);
        const int at = getDlgOffsetType(merged.offsetType, merged.offsetUnset);
        // An index past the end of the list shows an empty text instead of reading beyond the
        // list.
        c.contents = at < c.comboItems.length() ? c.comboItems[at] : Qnd_String();
        prof.offsetComboControl = c.id;
        break;
    }
    case QndCtrlRotationCombo:
        c.comboItems = getRotationChoices();
        c.contents = merged.rotation;
        prof.rotationComboControl = c.id;
        break;
    default: // the advanced-profile button
        fitControlText(templ, &c, dialString(968));
        prof.advancedButtonControl = c.id;
        break;
    }
    return true;
}

// Finds the array by the name in the control's contents, then replaces the name by the value and
// notes the control's id in the array. Each value has its own reference field, so several controls
// can belong to one array.
bool bindArray(MacroTabData* tab, Qnd_DlgDesignerData* templ, Qnd_DesignerControl& c) {
    int index = 0;
    if (!tab->findArrayWithName(c.contents, index))
        return false;
    DynArrayData& array = tab->arrays[index];
    switch (c.type) {
    case QndCtrlArrayValue18:
        c.contents = array.value18;
        array.value18Control = c.id;
        return true;
    case QndCtrlArrayValue19:
        c.contents = array.value19;
        array.value19Control = c.id;
        return true;
    case QndCtrlArrayValue21:
        c.contents = array.value21;
        array.value21Control = c.id;
        return true;
    case QndCtrlArrayValue22:
        c.contents = array.value22;
        array.value22Control = c.id;
        return true;
    case QndCtrlArrayValue20:
        // Arrays of type 1 use value20 and the others use single entries. A control meant for the
        // other sort is kept but gets no reference.
        if (array.arrayType == 1) {
            c.contents = array.value20;
            array.value20Control = c.id;
        }
        return true;
    case QndCtrlArrayEntry: {
        if (array.arrayType == 1)
            return true;
        int entry = 0;
        // The entry's number stands in ext1; a text that is no valid index, or an index without an
        // entry, drops the control.
        EntryProps* props = entryIndex(c.ext1, entry) ? array.getEntry(entry) : nullptr;
        if (!props)
            return false;
        c.contents = props->value;
        props->controlRef = c.id;
        return true;
    }
    default: // the array button
        fitControlText(templ, &c, dialString(968));
        array.buttonControl = c.id;
        return true;
    }
}

// Every control here must name an existing pattern, even a bolt control, although the bolt data
// belongs to the tab as a whole and not to the pattern.
bool bindPattern(MacroTabData* tab, Qnd_DlgDesignerData* templ, Qnd_DesignerControl& c,
                 bool& pageHasBoltCtrls) {
    int index = 0;
    if (!tab->findPatternWithName(c.contents, index))
        return false;
    MacroPatternProps& pattern = tab->patterns[index];
    MacroBoltData& bolt = tab->boltData;
    // Shows a bolt value and stores the control's id in the given reference; it returns true so
    // that a case can return it directly.
    auto boltText = [&](const Qnd_String& text, int& ref) {
        c.contents = text;
        ref = c.id;
        return true;
    };
    switch (c.type) {
    case QndCtrlPatternValue:
        c.contents = pattern.value;
        pattern.valueControl = c.id;
        return true;
    case QndCtrlPatternCount:
        if (!pattern.hasCount())
            return false;
        c.contents = pattern.count;
        pattern.countControl = c.id;
        return true;
    case QndCtrlPatternProps:
        c.contents = "...";
        pattern.propertiesControl = c.id;
        return true;
    case QndCtrlBoltAssembly:
        return boltText(bolt.assembly, bolt.assemblyControl);
    case QndCtrlBoltDiameter:
        return boltText(bolt.diameter, bolt.diameterControl);
    case QndCtrlBoltHoleTolerance:
        return boltText(bolt.holeTolerance, bolt.holeToleranceControl);
    case QndCtrlBoltPenetration:
        return boltText(bolt.penetrationLength, bolt.penetrationLengthControl);
    case QndCtrlBoltAddedLength:
        return boltText(bolt.addedLength, bolt.addedLengthControl);
    default: // the advanced-bolt button
        // With its own advanced button on the template, the page needs no bolt band, and
        // getTabExtraHeight returns 0 for it.
        pageHasBoltCtrls = true;
        fitControlText(templ, &c, dialString(968));
        bolt.advancedButtonControl = c.id;
        return true;
    }
}

void clearTemplate(Qnd_DlgDesignerData* templ) {
    templ->removeAllDrawnCtrls();
    templ->controls.setLogicalLength(0);
}

} // namespace

// Sorts the control by its type and leaves patterns, profiles and arrays to their helpers. A
// positive reference stored here keeps fillMacroTabPage from adding a grid row for the same cell.
// False makes loadTabLayout remove the control, so a control that should stay without an item must
// return true.
bool bindDesignerControl(MacroTabData* tab, Qnd_DlgDesignerData* templ,
                         Qnd_DesignerControl* control, bool& pageHasBoltCtrls) {
    if (!tab || !control)
        return false;
    Qnd_DesignerControl& c = *control;
    int index = 0;
    switch (c.type) {
    case QndCtrlLabel:
    case QndCtrlGroupBox:
        // A label tied by ext1 to a cell that the tab lacks stays in place but goes blank; without
        // such a tie its text is translated.
        if (!c.ext1.isEmpty() && !tab->findCellWithName(c.ext1, index))
            c.contents.setEmpty();
        else
            c.contents = translated(c.contents);
        return true;
    case QndCtrlValueEdit:
    case QndCtrlValueCombo:
        if (!tab->findCellWithName(c.contents, index))
            return false;
        // The name has done its work in the lookup and can now give way to the value.
        c.contents = tab->cells[index].value;
        c.readOnly = tab->cells[index].readOnly;
        tab->cells[index].controlRef = c.id;
        return true;
    case QndCtrlPatternValue:
    case QndCtrlPatternCount:
    case QndCtrlPatternProps:
    case QndCtrlBoltAssembly:
    case QndCtrlBoltDiameter:
    case QndCtrlBoltHoleTolerance:
    case QndCtrlBoltPenetration:
    case QndCtrlBoltAddedLength:
    case QndCtrlBoltAdvanced:
        return bindPattern(tab, templ, c, pageHasBoltCtrls);
    case QndCtrlSectionCombo:
    case QndCtrlProfileButton:
    case QndCtrlOffsetCombo:
    case QndCtrlRotationCombo:
    case QndCtrlProfileAdvanced:
        return bindProfile(tab, templ, c);
    case QndCtrlArrayValue18:
    case QndCtrlArrayValue19:
    case QndCtrlArrayValue20:
    case QndCtrlArrayValue21:
    case QndCtrlArrayValue22:
    case QndCtrlArrayEntry:
    case QndCtrlArrayButton:
        return bindArray(tab, templ, c);
    case QndCtrlComputedButton25:
    case QndCtrlComputedButton26:
        // Only a computed (read-only) cell can be entered through its operands.
        if (!tab->findCellWithName(c.ext6, index) || !tab->cells[index].readOnly)
            return false;
        tab->cells[index].controlRef = c.id;
        return true;
    case QndCtrlBlockCombo:
        if (!tab->hasBlock)
            return false;
        getBlockChoices(c.ext1, c.comboItems);
        c.contents = tab->blockName;
        tab->blockControl = c.id;
        return true;
    case QndCtrlCutChoice:
        if (!tab->findCutWithName(c.contents, index))
            return false;
        c.contents = Qnd_String(tab->cuts[index].value);
        tab->cuts[index].controlRef = c.id;
        return true;
    case QndCtrlCheckBox:
        if (!tab->findCellWithName(c.ext1, index))
            return false;
        // Unlike the edit controls, a check box has its caption in contents and its cell's name in
        // ext1, so the value replaces ext1.
        c.contents = translated(c.contents);
        c.ext1 = tab->cells[index].value;
        c.readOnly = tab->cells[index].readOnly;
        tab->cells[index].controlRef = c.id;
        return true;
    case QndCtrlFlexButton:
        // No reference is stored for this button; the tab merely decides whether it stays.
        return tab->hasBtnFlexFix(c.contents);
    default:
        return false;
    }
}

void fitControlText(Qnd_DlgDesignerData* templ, Qnd_DesignerControl* control,
                    const Qnd_String& text) {
    if (!templ || !control)
        return;
    const int perCharacter = gSettings.workLanguage == 4 ? 8 : 4;
    // Ten characters need 40 pixels, or 80 in work language 4: a control 60 wide shows them in the
    // first case and "..." in the second.
    const bool fits = templ->getWidth(*control) >= double(text.length()) * perCharacter;
    control->contents = fits ? text : Qnd_String("...");
}

bool loadTabLayout(CWnd* page, MacroTabData* tab, Qnd_DlgDesignerData* templ,
                   bool& pageHasBoltCtrls) {
    // Reset before the first return, or the flag of the tab shown earlier would still count for
    // this one.
    pageHasBoltCtrls = false;
    if (!templ)
        return false;
    // Whatever the page showed before goes: a tab whose template is missing now shows
    // its items in the grid, not the controls of an older template.
    clearTemplate(templ);
    if (!tab || tab->templateName.isEmpty())
        return false;
    if (!templ->initialize(page, kMacroPageFirstDynId, kMacroPageLastDynId, 0, 0, 0, 0, 0, false))
        return false;
    if (!templ->readFromFile(tab->templateName, true)) {
        // Removes whatever a failed reading may have left in the template.
        clearTemplate(templ);
        return false;
    }
    // The index moves on just when a control is kept, because after a removal the next control
    // stands at the same index.
    for (int i = 0; i < templ->getNrControls();) {
        if (bindDesignerControl(tab, templ, templ->getControlWrite(i), pageHasBoltCtrls))
            ++i;
        else
            templ->removeControl(i);
    }
    // Drawn after binding, so that the controls appear with values and not with the item names
    // from the file.
    templ->redrawAllControls();
    return true;
}

bool fillMacroTabPage(CWnd* page, MacroTabData* tab, Qnd_DlgDesignerData* templ, Qnd_Spread* grid,
                      bool& pageHasBoltCtrls) {
    if (!page || !tab)
        return false;
    // Redrawing stays off while rows are added and comes back on at the end; a return in between
    // would leave the grid frozen.
    if (grid)
        grid->SetBool(kRedrawOption, FALSE);
    // Must come before the template is bound: an id left from an earlier filling would look like a
    // control and keep the item out of the grid.
    tab->removeAllDlgReferences();
    // A false result is no error here: without template controls, the items simply go into the
    // grid.
    loadTabLayout(page, tab, templ, pageHasBoltCtrls);
    if (grid)
        grid->setMaxRows(0, false);
    int n = 0;
    // Counts on even without a grid, so the references come out the same. Rows start at 1, which
    // keeps a negated row apart from 0.
    auto nextRow = [&]() {
        ++n;
        if (grid)
            grid->setMaxRows(n, false);
        return n;
    };
    for (int i = 0; i < tab->cells.length(); ++i) {
        MacroCell& cell = tab->cells[i];
        if (cell.controlRef >= 1)
            continue;
        addCellRow(grid, cell, nextRow());
        // The sign tells the two places apart: the third row is stored as -3, a template control
        // as its positive id.
        cell.controlRef = -n;
    }
    if (tab->kind == MacroTabData::kBolt) {
        for (int i = 0; i < tab->patterns.length(); ++i) {
            MacroPatternProps& p = tab->patterns[i];
            // A pattern needs no row when the template shows its value, its properties button and,
            // if it has one, its count. If one of these is missing, the whole pattern gets a row.
            if (p.valueControl >= 1 && p.propertiesControl >= 1 &&
                (!p.hasCount() || p.countControl >= 1))
                continue;
            addPatternRow(grid, p, nextRow());
            // A value or count that the template already shows keeps its control id, so just the
            // missing part points to the row.
            if (p.valueControl < 1)
                p.valueControl = -n;
            if (p.countControl < 1)
                p.countControl = -n;
            p.propertiesControl = -n;
        }
    }
    for (int i = 0; i < tab->arrays.length(); ++i) {
        DynArrayData& array = tab->arrays[i];
        // The button alone decides: an array whose button is on the template gets no row,
        // whichever of its values are shown there.
        if (array.buttonControl >= 1)
            continue;
        addArrayRow(grid, array, nextRow());
        array.buttonControl = -n;
        array.value18Control = -n;
    }
    if (grid) {
        if (n > 0)
            grid->show();
        else
            grid->hide();
        grid->SetBool(kRedrawOption, TRUE);
    }
    return true;
}

void setupValuesGrid(Qnd_Spread* grid, int rows) {
    if (!grid)
        return;
    grid->setDefaultLook(true);
    grid->SetBool(kRedrawOption, FALSE);
    for (auto [option, on] :
         {std::pair{25, TRUE}, {3, FALSE}, {4, FALSE}, {18, TRUE}, {0, TRUE}, {22, TRUE}})
        grid->SetBool(static_cast<short>(option), on);
    // The functions that add rows write to columns 1 to 4 by number and depend on this count.
    grid->setMaxCols(4, false);
    grid->setMaxRows(rows, false);
    grid->setFitMode(3, -3, 53);
    grid->SetBackColorStyle(1);
    grid->SetLockColor(0xE6E6E6, 0x8000000B);
    grid->SetBool(kRedrawOption, TRUE);
}

void addCellRow(Qnd_Spread* grid, const MacroCell& cell, int row) {
    if (!grid)
        return;
    grid->SetData(1, row, cell.name.c_str());
    grid->SetLock(1, row, TRUE);
    // A cell has neither button nor count, so its caption also covers the button column and its
    // value the count column.
    grid->AddCellSpan(1, row, 2, 1);
    grid->AddCellSpan(3, row, 2, 1);
    SSCELLTYPE type;
    switch (cell.kind) {
    case MacroCell::kNumber:
    case MacroCell::kText:
        setEditType(grid, 3, row, 3);
        break;
    case MacroCell::kList:
        grid->SetTypeComboBox(&type, kComboStyle, cell.value.c_str());
        grid->SetCellType(3, row, &type);
        break;
    case MacroCell::kEditableList:
        // The added style bit 2 is the one difference from the plain list above.
        grid->SetTypeComboBox(&type, kComboStyle | 2, cell.value.c_str());
        grid->SetCellType(3, row, &type);
        break;
    case MacroCell::kCheckBox:
        grid->setCheckBoxCell(3, row, false);
        break;
    default:
        break;
    }
    // Relies on the order of the kinds: one outside this range gets no value in its row. The value
    // is written after the cell's type has been set.
    if (cell.kind >= MacroCell::kNumber && cell.kind <= MacroCell::kCheckBox)
        grid->SetData(3, row, cell.value.c_str());
    grid->SetLock(3, row, cell.readOnly ? TRUE : FALSE);
}

void addPatternRow(Qnd_Spread* grid, const MacroPatternProps& pattern, int row) {
    if (!grid)
        return;
    grid->SetData(1, row, pattern.name.c_str());
    grid->SetLock(1, row, TRUE);
    setEditType(grid, 3, row, 4);
    grid->SetData(3, row, pattern.value.c_str());
    if (pattern.hasCount()) {
        // A span over columns 3 and 4 would cover the count, so it goes before the count is
        // written; without a count, the value takes both columns.
        grid->RemoveCellSpan(3, row);
        grid->SetData(4, row, pattern.count.c_str());
    } else {
        grid->AddCellSpan(3, row, 2, 1);
    }
    // Column 2 holds the button for patterns with properties; otherwise the name extends over it.
    if (pattern.hasProperties) {
        grid->RemoveCellSpan(1, row);
        grid->setButtonCell(2, row, dialString(1324));
    } else {
        grid->AddCellSpan(1, row, 2, 1);
    }
}

void addArrayRow(Qnd_Spread* grid, const DynArrayData& array, int row) {
    if (!grid)
        return;
    grid->SetData(1, row, array.name.c_str());
    grid->SetLock(3, row, FALSE);
    grid->SetData(3, row, array.value18.c_str());
    grid->SetLock(1, row, TRUE);
    setEditType(grid, 3, row, 4);
    grid->AddCellSpan(3, row, 2, 1);
    // An array row always has its button, so the name must not span column 2, while value18 takes
    // columns 3 and 4.
    grid->RemoveCellSpan(1, row);
    grid->setButtonCell(2, row, dialString(1324));
}

Qnd_StringArray getRotationChoices() {
    Qnd_StringArray choices;
    // The byte B0 is the degree sign in the Western Windows code page. These texts are also what
    // the rotation control shows, so a changed spelling would no longer match a stored rotation
    // such as "90°".
    for (const char* angle : {"0\xB0", "90\xB0", "180\xB0", "270\xB0"})
        choices.append(angle);
    choices.append(macroMixedMarker());
    return choices;
}

void getBlockChoices(const Qnd_String& folder, Qnd_StringArray& choices) {
    // The list is emptied first, as it may still hold entries from the control or an earlier call.
    choices.setLogicalLength(0);
    Qnd_String path = gSettings.libDir() + folder;
    // The closing backslash makes the search look inside the folder and not for files whose names
    // begin with the folder's name.
    if (!path.endsWith("\\", false))
        path += '\\';
    Qnd_StringArray files;
    ObjectExportFindFiles(path, "*.dwg", files);
    for (const Qnd_String& file : files) {
        Qnd_String name;
        getFileName(file, name);
        removeExtension(name);
        choices.append(name);
    }
    choices.append(macroMixedMarker());
}

Qnd_StringArray getProfAdvChoices() {
    Qnd_StringArray choices;
    // The order is deliberate in the list and not numeric: 10420 stands before 10419. With the two
    // entries added below there are eleven, and code that works with positions depends on this
    // order.
    for (int number : {10164, 10046, 10047, 10048, 10049, 10418, 10420, 10419, 10421})
        choices.append(string(number));
    choices.append(dialString(1413));
    choices.append(macroMixedMarker());
    return choices;
}
