#pragma once
// The input and result of a macro parameter dialog: the macros being edited, the texts
// of the host's title and filters, one MacroTabData per tab and the flags that the core
// library and the dialog exchange. A plain value: copies are deep.
#include "acad/ac_array.h"
#include "acad/object_id.h"
#include "core/macro_prof_data.h"
#include "core/macro_tab_data.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "core/view_direction.h"

class MacroData {
public:
    MacroData();
    MacroData(const MacroData& other);
    MacroData& operator=(const MacroData& other);
    virtual ~MacroData();

    // The tab of that name, ignoring case; false when there is none.
    bool findTab(const Qnd_String& tabName, int& index) const;
    // The tab at index, null outside the tabs.
    MacroTabData* getTab(int index);
    const MacroTabData* getTab(int index) const;

    // The merged profile data of a group of the named tab (MacroTabData's rules); false
    // when there is no such tab or group.
    bool getMergedPropsOfGroup(const Qnd_String& tabName, const Qnd_String& groupName,
                               MacroProfData& props) const;
    bool setMergedPropsOfGroup(const Qnd_String& tabName, const Qnd_String& groupName,
                               const MacroProfData& props);

    // What differs between before and this data, one list per tab of this data, as
    // MacroTabData::differences gives it for the tab of the same index in before (a tab
    // that before lacks is compared with an empty tab). True when anything differs.
    bool differences(const MacroData& before, AcArray<Qnd_StringArray>& names,
                     AcArray<AcArray<int>>& kinds, AcArray<AcArray<int>>& cellIndexes) const;

    bool operator==(const MacroData& other) const;

    // Property lists: the values of the tabs' cells kept in a file under the library's
    // "Macros\" folder (core/macro_prop_list.h). Allowed when there is a macro name
    // and a tab; reason says why not.
    bool propListAllowed(Qnd_String& reason) const;
    // The folder prefix and extension of the files, the names of other macros' lists
    // and the names of this macro's lists.
    void getPropFiles(Qnd_String& prefix, Qnd_String& suffix, Qnd_StringArray& otherNames,
                      Qnd_StringArray& ownNames) const;
    // Reads the list of that name into the cells of the same tab and name; missing counts
    // the entries that found no cell. False, with a message and nothing changed, for a
    // missing, malformed or foreign-version file.
    bool readFromFile(const Qnd_String& name, int& missing);
    // False, with a message, when the file cannot be written; the old file then stays.
    bool writeToFile(const Qnd_String& name) const;

    // Turns the editor's view to look from a direction at what the named tab edits: the
    // profiles of its profile data, or, for a tab without profiles, the macros being
    // edited. kQndViewUser brings back the view the user had before the first turn (no
    // tab needed); closing the dialog does that. False, the view unchanged, for a tab
    // that is not there or a direction outside the four (macro_view.cpp).
    bool changeView(const Qnd_String& tabName, Qnd_ViewDirection view);
    // Applies the macros again with the dialog's values at new members: for every macro
    // being edited, in turn, the user picks a new profile for each of its base profiles
    // (a pick of anything else is asked again); the macro is bound to them and every
    // tab's values are put into its modules once more, all in one transaction. False,
    // and nothing changed, when a pick is cancelled, a macro cannot be opened, or a
    // value is refused (then with a message). True: the dialog has done its job
    // (macro_reapply.cpp).
    bool reApply();
    // Evaluates, for every macro being edited, the standards its settings name (each
    // spreadsheet of the mapping with a target) and reads the tabs again from the
    // drawing, as the filters choose them. All macros in one transaction: a failing
    // evaluation, a macro that cannot be opened or no standard named at all (with a
    // message) gives false, and the drawing and the data stay as they were
    // (macro_standards_evaluator.h).
    bool loadFromStandards();

    // When the temporary flag is set and this holds exactly one id, each profile page is
    // given that id.
    AcArray<AcDbObjectId> objectIds;
    AcArray<AcDbObjectId> macroIds; // the macros being edited
    // Every macro that the second filter chooses among, in its items' order; empty until
    // the macros are read from the drawing (core/macro_filters.h). macroIds holds the
    // chosen one, or all of them.
    AcArray<AcDbObjectId> filterMacroIds;
    Qnd_String title;
    Qnd_StringArray groupNames; // the one at firstFilterIndex names the host's size key
    Qnd_StringArray firstFilterItems;
    int firstFilterIndex = 0;
    Qnd_StringArray macroNames;
    Qnd_StringArray secondFilterItems;
    int secondFilterIndex = 0;
    Qnd_Array<MacroTabData> tabs; // in tab order
    Qnd_String startTabName;
    bool openAdvancedAtStart = false;
    Qnd_String startGroupName; // emptied once the advanced dialog has opened with it
    bool temporary = false;
    bool closing = false; // set by the host when it closes
    bool busy = false;    // the core library is still working on the macro
};

// Removes every occurrence of value from each of the lists.
void removeAll(AcArray<AcArray<int>>& lists, int value);
