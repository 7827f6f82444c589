/*
 * Keeps modeless macro dialogs in a list of slots and closes them at once or by a thread timer.
 * Opening fills an empty slot; ending destroys the dialog unless its macro data is busy, when a
 * pending close is queued instead. The timer takes its entry out and tries the end again, which
 * queues a new one if the macro is still busy. Each destruction can shorten the list, so a slot
 * must be checked again afterwards.
 */
#include "frame/modeless_macro_dlgs.h"

#include "acad/command_line.h"
#include "acad/main_window.h"
#include "frame/resource_scope.h"
#include "macro/dlg_macro.h"
#include "res/dlg_macro_res.h"
#include "win/timer.h"
#include "win/window.h"

#include <new>

AcArray<DlgMacro*> gMacroDlgList;
Qnd_Array<PendingMacroDlgClose> gPendingMacroDlgCloses;

namespace {

constexpr UINT kRetryMs = 50;

bool validSlot(int slot) {
    return slot >= 0 && slot < gMacroDlgList.length() && gMacroDlgList[slot];
}

int findPendingBySlot(int slot) {
    for (int i = 0; i < gPendingMacroDlgCloses.length(); ++i)
        if (gPendingMacroDlgCloses[i].slot == slot)
            return i;
    return -1;
}

// One timer per slot: a second close of the same dialog joins the first.
bool armPendingClose(int slot) {
    if (findPendingBySlot(slot) >= 0)
        return true;
    PendingMacroDlgClose pending;
    // With no window given, the system ignores the id passed and returns a new one, by which the
    // callback later finds its entry. Nothing is queued if no timer could be made.
    pending.timerId = SetTimer(nullptr, 0, kRetryMs, onPendingCloseTimer);
    if (!pending.timerId)
        return false;
    pending.slot = slot;
    gPendingMacroDlgCloses.append(pending);
    return true;
}

// Slots past the last living dialog are given back, so that the list ends with one.
void dropEmptyTail(int slot) {
    // Only emptying the last slot can leave an empty tail. Ending C in [A, null, C] leaves [A];
    // ending A leaves the length alone, so C keeps its slot number.
    if (slot != gMacroDlgList.length() - 1)
        return;
    while (gMacroDlgList.length() > 0 && !gMacroDlgList.last())
        gMacroDlgList.removeLast();
}

bool destroyNow(int slot) {
    DlgMacro* dlg = gMacroDlgList[slot];
    // If the window refuses, the dialog and its slot stay as they are and the end can be tried
    // again.
    if (dlg->m_hWnd && !dlg->DestroyWindow())
        return false;
    delete dlg;
    gMacroDlgList[slot] = nullptr;
    // A close still waiting for this dialog must not end a later one of the slot.
    for (int i = gPendingMacroDlgCloses.length() - 1; i >= 0; --i) {
        // Going from the back, a removal does not shift the entries still to be looked at.
        if (gPendingMacroDlgCloses[i].slot == slot) {
            KillTimer(nullptr, gPendingMacroDlgCloses[i].timerId);
            gPendingMacroDlgCloses.removeAt(i);
        }
    }
    dropEmptyTail(slot);
    acedPostCommandPrompt();
    return true;
}

} // namespace

bool StartDlgMacroModeless(bool keepFocus, MacroData& data, int& slot) {
    ResourceScope resources;
    slot = -1;
    // The loop does not stop at the first hit, so the highest empty slot wins: slot 3 in [A, null,
    // B, null, C].
    for (int i = 0; i < gMacroDlgList.length(); ++i)
        if (!gMacroDlgList[i])
            slot = i;
    if (slot < 0) {
        slot = gMacroDlgList.length();
        gMacroDlgList.append(nullptr);
    }
    DlgMacro* dlg = new (std::nothrow) DlgMacro(CWnd::FromHandle(adsw_acadMainWnd()));
    if (!dlg)
        return false;
    // Slot and data are set before Create, because the dialog's initialisation runs inside that
    // call.
    dlg->setSlot(slot);
    dlg->macroData = data;
    if (!dlg->Create(IDD_DLG_MACRO, nullptr) || !dlg->m_hWnd) {
        // No window: the slot is given back, as if the call had not been made.
        delete dlg;
        dropEmptyTail(slot);
        slot = -1;
        return false;
    }
    dlg->ShowWindow(SW_SHOW);
    gMacroDlgList[slot] = dlg;
    if (!keepFocus && adsw_acadMainWnd())
        ::SetFocus(adsw_acadMainWnd());
    return true;
}

bool GetDlgMacroData(int slot, MacroData& data) {
    ResourceScope resources;
    if (!validSlot(slot))
        return false;
    data = gMacroDlgList[slot]->macroData;
    return true;
}

bool EndDlgMacroModeless(int slot) {
    if (!validSlot(slot))
        return false;
    if (gMacroDlgList[slot]->macroData.busy)
        return armPendingClose(slot);
    return destroyNow(slot);
}

bool deferDlgMacroClose(int slot) {
    if (!validSlot(slot))
        return false;
    return armPendingClose(slot);
}

void onPendingCloseTimer(HWND, UINT, UINT_PTR timerId, DWORD) {
    acutPrintf("Delayed timer called.\n");
    int index = -1;
    for (int i = 0; i < gPendingMacroDlgCloses.length(); ++i)
        if (gPendingMacroDlgCloses[i].timerId == timerId)
            index = i;
    if (index < 0)
        return;
    // The entry is copied and removed before the end is tried. Were it still listed,
    // armPendingClose would join it and wait for a timer already killed.
    const PendingMacroDlgClose pending = gPendingMacroDlgCloses[index];
    KillTimer(nullptr, timerId);
    gPendingMacroDlgCloses.removeAt(index);
    EndDlgMacroModeless(pending.slot);
}

void DestroyAllMacroDlgs() {
    // Going down, a shortened list cannot make the loop skip a dialog; busy ones are left to their
    // timers.
    for (int slot = gMacroDlgList.length() - 1; slot >= 0; --slot)
        EndDlgMacroModeless(slot);
}

void settleMacroDlgsAtUnload() {
    for (int i = 0; i < gPendingMacroDlgCloses.length(); ++i)
        KillTimer(nullptr, gPendingMacroDlgCloses[i].timerId);
    gPendingMacroDlgCloses.setLogicalLength(0);
    for (int slot = gMacroDlgList.length() - 1; slot >= 0; --slot) {
        if (slot < gMacroDlgList.length() && gMacroDlgList[slot]) {
            // With busy cleared, the end destroys the dialog now instead of starting another
            // timer.
            gMacroDlgList[slot]->macroData.busy = false;
            EndDlgMacroModeless(slot);
        }
    }
}
