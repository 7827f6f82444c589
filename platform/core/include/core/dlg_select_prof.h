#pragma once
// The section chooser of the core library: the tables of the section tables
// (gSectionTables) in a drop-down list, the sections of the chosen table in a list
// below it; OK takes the selected section. The caller gives the section to start
// from and reads the chosen one.
#include "core/qnd_string.h"
#include "win/afxwin.h"

class DlgSelectProfData {
public:
    // The section shown selected when the chooser opens: its table and its row when
    // the section tables know it, else the first table and no section.
    void setInitialUnknownName(const Qnd_String& name) { initialName = name; }

    Qnd_String initialName;
    // The chosen section, named "table-system name" ("IPE-200"); set only by OK.
    Qnd_String profName;
};

// Template and control ids of the chooser, registered under the application.
constexpr UINT IDD_DLG_SELECT_PROF = 30410;
constexpr UINT IDC_SELECT_PROF_TABLES = 30411;
constexpr UINT IDC_SELECT_PROF_SECTIONS = 30412;

// Runs the chooser modally; true when the user chose a section with OK (or a double
// click in the list), which data.profName then holds. With userNames the list shows
// the sections' display names in the user-interface language (the system name for a
// section without one); otherwise their system names.
bool DlgSelectProf(DlgSelectProfData& data, bool userNames);
