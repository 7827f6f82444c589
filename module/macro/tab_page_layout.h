#pragma once
// The layout of a macro tab page: the tab's designer template loaded onto the page
// under the dynamic ids 33000 to 33099, each template control bound to the tab item it
// names (a control that finds none is dropped), and a row of the page's values grid for
// every item that no template control shows. Binding stores where an item is shown in
// its control reference: the control's id, or minus its grid row.
#include "core/macro_tab_data.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "designer/dlg_designer_data.h"

class CWnd;
class Qnd_Spread;

constexpr int kMacroPageFirstDynId = 33000;
constexpr int kMacroPageLastDynId = 33099;

// Ties a template control to its item and sets what the control shows. pageHasBoltCtrls
// becomes true for an advanced-bolt button. False: no item, the control must go.
bool bindDesignerControl(MacroTabData* tab, Qnd_DlgDesignerData* templ,
                         Qnd_DesignerControl* control, bool& pageHasBoltCtrls);
// The text, or "..." when the control is narrower than 4 pixels a character (8 in work
// language 4), into the control's contents.
void fitControlText(Qnd_DlgDesignerData* templ, Qnd_DesignerControl* control,
                    const Qnd_String& text);
// Loads and binds the tab's template; false when the tab names none or its file cannot
// be read, and the page then shows no template controls.
bool loadTabLayout(CWnd* page, MacroTabData* tab, Qnd_DlgDesignerData* templ,
                   bool& pageHasBoltCtrls);
// Clears the tab's references, loads the template and rebuilds the grid rows; the grid
// is shown only when it has rows. False for a null page or tab.
bool fillMacroTabPage(CWnd* page, MacroTabData* tab, Qnd_DlgDesignerData* templ, Qnd_Spread* grid,
                      bool& pageHasBoltCtrls);

// The look and four columns of a values grid (caption, button, value, count).
void setupValuesGrid(Qnd_Spread* grid, int rows);
void addCellRow(Qnd_Spread* grid, const MacroCell& cell, int row);
void addPatternRow(Qnd_Spread* grid, const MacroPatternProps& pattern, int row);
void addArrayRow(Qnd_Spread* grid, const DynArrayData& array, int row);

// "0°", "90°", "180°", "270°" and the mixed marker.
Qnd_StringArray getRotationChoices();
// The names without extension of the "*.dwg" files in the library folder's subfolder,
// then the mixed marker.
void getBlockChoices(const Qnd_String& folder, Qnd_StringArray& choices);
Qnd_StringArray getProfAdvChoices();
