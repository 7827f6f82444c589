#pragma once
// The sizes of a macro tab page: room below the values grid for the page's own fixed
// controls, the smallest page, where the grid goes, and label backgrounds.
#include "core/macro_tab_data.h"
#include "designer/dlg_designer_data.h"
#include "win/gdi.h"

class CDC;
class CWnd;
class Qnd_Spread;

int getTabExtraHeight(const MacroTabData* tab, bool pageHasBoltCtrls);
void getPageMinSize(const MacroTabData* tab, const Qnd_DlgDesignerData* templ, Qnd_Spread* grid,
                    int& width, int& height, bool pageHasBoltCtrls);
void placeValuesGrid(CWnd* page, const MacroTabData* tab, const Qnd_DlgDesignerData* templ,
                     Qnd_Spread* grid, bool pageHasBoltCtrls);
// Label controls of the template (kinds 0 and 1) draw on the picture: a transparent
// background and the null brush. False for any other window or colour request.
bool colorLabelControl(CDC* dc, CWnd* window, UINT colorKind, Qnd_DlgDesignerData* templ,
                       HBRUSH& brush);
