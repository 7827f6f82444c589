/*
 * Keeps a record of clash requests per dialog slot, together with an on/off switch that starts on,
 * in one state shared by the whole program. Only clashcheck heeds the switch; the other recording
 * calls work while it is off too.
 */
#include "core/clash_check.h"

#include <map>

namespace {

struct ClashState {
    bool on = true;
    std::map<int, ClashSlotRecord> slots;
};

ClashState& state() {
    static ClashState s;
    return s;
}

} // namespace

bool clashcheck(int slot, const AcArray<AcDbObjectId>& macroIds) {
    if (!state().on)
        return false;
    ClashSlotRecord& record = state().slots[slot];
    ++record.checks;
    record.macroIds = macroIds;
    return true;
}

void clashInitDlgStarted(int slot) {
    ClashSlotRecord record;
    record.started = true;
    // Starting a dialog replaces the slot's record, so counts and ids of an earlier run are gone.
    state().slots[slot] = record;
}

void clashResetInfo(int slot, const AcArray<AcDbObjectId>& macroIds) {
    ClashSlotRecord& record = state().slots[slot];
    ++record.resets;
    record.macroIds = macroIds;
}

bool clashGetStatus() {
    return state().on;
}

void clashSetStatus(bool on) {
    state().on = on;
}

void clashDlgClosed(int slot) {
    state().slots[slot].closed = true;
}

ClashSlotRecord clashRecord(int slot) {
    // find is used because operator[] would create a record for a slot that was merely asked
    // about.
    auto it = state().slots.find(slot);
    return it == state().slots.end() ? ClashSlotRecord() : it->second;
}

void clashClearRecords() {
    // This also turns the switch back on.
    state() = ClashState();
}
