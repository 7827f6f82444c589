#pragma once
// The list of modeless macro parameter dialogs: the slot number a caller keeps is the
// index into gMacroDlgList; an empty slot holds null, and the list never ends in an
// empty slot. A dialog whose macro is busy in the drawing is closed later, retried
// every 50 ms by a thread timer until the macro is free.
#include "acad/ac_array.h"
#include "core/qnd_array.h"
#include "frame/export.h"
#include "win/types.h"

class DlgMacro;
class MacroData;

extern AcArray<DlgMacro*> gMacroDlgList;

// A close that waits for its timer; at most one per slot, and dropped when the slot's
// dialog is destroyed otherwise, so that an old timer never ends a later dialog.
struct PendingMacroDlgClose {
    UINT_PTR timerId = 0;
    int slot = 0;
    bool operator==(const PendingMacroDlgClose& other) const { return timerId == other.timerId; }
};

extern Qnd_Array<PendingMacroDlgClose> gPendingMacroDlgCloses;

// Opens a modeless macro dialog on a copy of the data in the highest empty slot (or a
// new one); false when the dialog cannot be made or its window not created.
QND_EXPORT bool StartDlgMacroModeless(bool keepFocus, MacroData& data, int& slot);
// The data of the slot's dialog; false for a bad or empty slot.
QND_EXPORT bool GetDlgMacroData(int slot, MacroData& data);
// Ends the modeless dialog of the slot now, or later while its macro is busy; false
// for a slot outside the list, an empty one, or a window that will not be destroyed.
QND_EXPORT bool EndDlgMacroModeless(int slot);
// Ends every modeless macro dialog, from the last slot to the first.
QND_EXPORT void DestroyAllMacroDlgs();

// The dialog's own close: it is ended from the message loop, after the handler that
// asked for it has returned. False for a bad or empty slot.
bool deferDlgMacroClose(int slot);
// At unload: the pending timers are stopped and every dialog is destroyed, busy or not.
void settleMacroDlgsAtUnload();

void onPendingCloseTimer(HWND hwnd, UINT message, UINT_PTR timerId, DWORD time);
