#pragma once
// The three focus zones of a macro tab page and the Tab key between them: 1 the
// template controls, 2 the values grid, 3 the page's own fixed controls (ids in the
// order Tab walks them). A Tab handler reports with the exit codes of Qnd_TabMsgHandle:
// 0 moved inside the zone, 1 not in this zone, 2 leave forwards, 3 leave backwards.
//
// Every function fails quietly (false, or 0 for an id) for a null page, a missing
// control, an empty fixed list or hidden fixed controls; the focus then stays put.
#include "acad/ac_array.h"
#include "designer/dlg_designer_data.h"

class CWnd;
class Qnd_Spread;

// The control id of the window with the keyboard focus, when that window lies on the
// page; 0 otherwise. The edit of a drop-down combo (id 1001) counts as the page's
// rotation combo, 1316.
int getFocusedCtrlId(CWnd* page);
// Focuses the page's control with that id and selects all its text when it is an edit.
bool focusCtrlSelectAll(CWnd* page, int controlId);
// Tab or Shift+Tab (as GetKeyState reports Shift) among the fixed controls.
bool tabInFixedControls(CWnd* page, const AcArray<int>& fixedIds, int& exitCode);
bool focusEdgeFixedControl(CWnd* page, const AcArray<int>& fixedIds, bool first);
// The zone after (exit code 2) or before (3) the given one, wrapping 1..3; any other
// code gives the zone itself.
int nextFocusZone(int exitCode, int zone);
// Moves the focus into the next zone, from the one that reported exit code 2 or 3,
// that takes it; four tries at most. False, the focus unchanged, when none does.
bool moveFocusToZone(CWnd* page, Qnd_DlgDesignerData* templ, Qnd_Spread* grid,
                     const AcArray<int>& fixedIds, int exitCode, int zone);
// The text selection of a template control's edit: read (get true) or set, the caret
// scrolled into view. False unless the control lives and has an edit.
bool getSetEditSelection(Qnd_DlgDesignerData* templ, int controlId, bool get, int& start, int& end);
