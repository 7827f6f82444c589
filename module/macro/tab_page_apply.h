#pragma once
// Applying a page's edits to the drawing, and the input of a computed value.
#include "core/macro_tab_data.h"
#include "core/qnd_string.h"
#include "designer/dlg_designer_data.h"

class CWnd;

// The difference between the tab before and after an edit goes into the drawing
// (UpdateModule), a clash check follows, and the host refreshes every page. When the
// drawing refuses the change, the tab after is set back to the tab before, so that the
// pages show what the drawing holds. Nothing happens when nothing differs or the page
// has no host. True when the drawing took the change.
bool applyTabDifferences(CWnd* page, const Qnd_String& tabName, const MacroTabData& before,
                         MacroTabData& after);

// The input of a computed value behind a template button of kind 25 or 26: the user
// enters the total, and the operand controls get the values that give it. True when
// controls were changed; every missing piece or a cancelled input changes nothing.
bool editComputedValue(CWnd* page, MacroTabData* tab, Qnd_DlgDesignerData* templ, int controlId);
