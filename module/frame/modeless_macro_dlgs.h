#pragma once
// The list of modeless macro parameter dialogs: the slot number a caller keeps is the
// index into gMacroDlgList; an empty slot holds null, and the list never ends in an
// empty slot.
//
// The dialogs themselves arrive with the macro parameter dialog; until then the list
// stays empty, every slot is bad and ending them all does nothing.
#include "acad/ac_array.h"
#include "frame/export.h"

class DlgMacro;

extern AcArray<DlgMacro*> gMacroDlgList;

// Ends the modeless dialog of the slot; false for a slot outside the list or an empty
// one.
QND_EXPORT bool EndDlgMacroModeless(int slot);
// Ends every modeless macro dialog, from the last slot to the first (at unload).
QND_EXPORT void DestroyAllMacroDlgs();
