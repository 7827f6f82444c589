#pragma once
// The clash check of the macros that a macro dialog edits. Each dialog runs it under
// its slot number (-1 for the modal one); the check itself belongs to the drawing, so
// the core library only keeps, per slot, what the dialog asked for, and one switch for
// all dialogs. Tests and the host read that record.
#include "acad/ac_array.h"
#include "acad/object_id.h"

// Runs the check of the macros when the switch is on; true when it ran.
bool clashcheck(int slot, const AcArray<AcDbObjectId>& macroIds);
// A dialog of that slot opened, and its record starts anew.
void clashInitDlgStarted(int slot);
// The dialog now edits these macros: what was checked before is forgotten.
void clashResetInfo(int slot, const AcArray<AcDbObjectId>& macroIds);
bool clashGetStatus();
void clashSetStatus(bool on);
// The dialog of that slot closed.
void clashDlgClosed(int slot);

// What the dialog of one slot asked for.
struct ClashSlotRecord {
    bool started = false;
    bool closed = false;
    int resets = 0;
    int checks = 0;                 // checks that ran
    AcArray<AcDbObjectId> macroIds; // of the last reset or check
};

// The record of a slot; an empty one for a slot never used.
ClashSlotRecord clashRecord(int slot);
// Every slot forgotten and the switch on again.
void clashClearRecords();
