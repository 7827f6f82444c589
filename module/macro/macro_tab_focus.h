#pragma once
// The remembered focus of the macro dialog's tabs: where the focus stood on a page when
// the user left its tab, so that the page gets it back when the tab is shown again. The
// host keeps one MacroTabFocusList for all its pages; records are made on first save
// and never removed. Tab names are matched ignoring case.
#include "core/qnd_array.h"
#include "core/qnd_string.h"

class CWnd;
class Qnd_DlgDesignerData;
class Qnd_Spread;

class MacroTabFocus {
public:
    // 0 nothing remembered; 1 a pattern value or count edit of the template with its
    // text selection; 2 a grid cell; 3 any other control of the page, by id.
    enum Zone { kNone = 0, kTemplateEdit = 1, kGridCell = 2, kControl = 3 };

    MacroTabFocus();
    MacroTabFocus(const MacroTabFocus& other);
    MacroTabFocus& operator=(const MacroTabFocus& other);
    virtual ~MacroTabFocus();

    // Stores where the page's focus is; zone 0 when it is on none of the page's
    // controls. True only for a grid cell (callers do not use the result).
    bool save(CWnd* page, Qnd_Spread* grid, Qnd_DlgDesignerData* templ);
    // Puts the focus back; false for zone 0, or while the focus is in another window
    // over the page (a modal sub-dialog), which keeps it.
    bool restore(CWnd* page, Qnd_Spread* grid, Qnd_DlgDesignerData* templ);

    Qnd_String tabName;
    int zone = kNone;
    int controlId = 0;
    int column = 0;
    int row = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
};

class MacroTabFocusList : public Qnd_Array<MacroTabFocus> {
public:
    MacroTabFocusList();
    virtual ~MacroTabFocusList();

    bool find(const Qnd_String& tabName, int& index) const;
    // Saves into the tab's record, made on first use; true.
    bool save(CWnd* page, const Qnd_String& tabName, Qnd_Spread* grid, Qnd_DlgDesignerData* templ);
    // False when the tab has no record yet, else true whatever the restore gave.
    bool restore(CWnd* page, const Qnd_String& tabName, Qnd_Spread* grid,
                 Qnd_DlgDesignerData* templ);
};
