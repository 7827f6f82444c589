/*
 * Fills combo boxes with section names and keeps a parallel list of full names behind them. A
 * current section leads to its table, the table's names are translated for display, and the entry
 * matching the current one is selected. The chooser path first obtains a section, then goes
 * through the same filling. Display names hold one entry more than the full names, so a combo
 * index equal to the length of values means the mixed-values marker and must not be used to index
 * values.
 */
#include "frame/section_choice.h"

#include "acad/command_line.h"
#include "core/dlg_select_prof.h"
#include "core/fill_combo.h"
#include "core/macro_mixed_marker.h"
#include "core/name_parts.h"
#include "core/path_names.h"
#include "core/qnd_settings.h"
#include "core/section_tables.h"
#include "seclib/prof_values_table.h"

namespace {

const Qnd_String kUserSections = "User Sections\\";

} // namespace

Qnd_String getSectionUserName(const Qnd_String& sysName) {
    Qnd_String userName;
    return gSectionTables.getUserName(sysName, userName) == Acad::eOk ? userName : sysName;
}

Qnd_StringArray getSectionList(const Qnd_String& section, Qnd_StringArray& displayNames) {
    Qnd_ProfValuesTable table;
    Qnd_StringArray sysNames;
    // The table file is named after the text before the hyphen: "IPE-200" reads "IPE.pr".
    if (table.readFromFile(getSubstrBefore(section, "-") + ".pr")) {
        table.getFilteredSysNames(sysNames);
        for (const Qnd_String& sysName : sysNames)
            displayNames.append(getSectionUserName(sysName));
    }
    displayNames.append(macroMixedMarker());
    return sysNames;
}

void fillSectionCombo(CComboBox* combo, Qnd_StringArray& values, const Qnd_String& current) {
    Qnd_StringArray displayNames;
    Qnd_String shown;
    if (current.startsWith(kUserSections, false)) {
        values.setLogicalLength(0);
        values.append(current);
        current.getSubStringAt(kUserSections.length(), current.length() - kUserSections.length(),
                               shown);
        removeExtension(shown);
        displayNames.append(shown);
        displayNames.append(macroMixedMarker());
    } else {
        // The call fills displayNames as well, so it has to come before the search for shown
        // below.
        values = getSectionList(current, displayNames);
        shown = getSectionUserName(current);
    }
    FillCombo(combo, displayNames);
    int index = -1;
    if (combo && displayNames.find(shown, index, false))
        combo->SetCurSel(index);
}

bool selectProfile(Qnd_String& section, bool cancelFirst) {
    if (cancelFirst)
        acedPostCommand("CANCELCMD");
    DlgSelectProfData data;
    data.setInitialUnknownName(section);
    if (!DlgSelectProf(data, true))
        return false;
    Qnd_String chosen = data.profName;
    if (chosen.startsWith(gSettings.libDir(), false))
        chosen.removeAt(0, gSettings.libDir().length());
    // Assigned only after a confirmed choice, so a cancelled chooser leaves the caller's section
    // as it was.
    section = chosen;
    return true;
}

bool pickProfileIntoCombo(CComboBox* combo, Qnd_StringArray& values) {
    Qnd_String section;
    if (!selectProfile(section, false))
        return false;
    fillSectionCombo(combo, values, section);
    return true;
}
