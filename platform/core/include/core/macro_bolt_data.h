#pragma once
// The bolt settings of a bolt tab: the five texts that a template can show, the
// advanced settings edited by the bolt dialog, the hole columns and the slotted holes.
// Three-state ints are 0 off, 1 on and 2 undetermined (the macros of a group differ);
// for the nuts and washers -1 means "not available".
#include "acad/ac_array.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

// One slotted-hole entry.
class MacroSlottedHole {
public:
    MacroSlottedHole();
    MacroSlottedHole(const MacroSlottedHole& other);
    MacroSlottedHole& operator=(const MacroSlottedHole& other);
    virtual ~MacroSlottedHole();

    bool operator==(const MacroSlottedHole& other) const = default;

    int active = 0; // three-state
    int kind = 0;   // the index of the slot kind; -1 for the last one
    // The macros edited together differ in the kind: each keeps its own until the kind
    // shown is changed.
    bool kindMixed = false;
    Qnd_String extraValue;
    Qnd_String length;
    Qnd_String radius;
    Qnd_String angle;
};

// One hole column: whether it is used, and its value. Kept as one record per column so
// that a flag never loses its value; the grid's parallel lists are made on request.
class MacroHoleColumn {
public:
    MacroHoleColumn();
    MacroHoleColumn(const MacroHoleColumn& other);
    MacroHoleColumn& operator=(const MacroHoleColumn& other);
    virtual ~MacroHoleColumn();

    bool operator==(const MacroHoleColumn& other) const = default;

    bool active = false;
    // The macros edited together differ in the flag: each keeps its own until the flag
    // shown is changed.
    bool activeMixed = false;
    Qnd_String value;
};

class MacroBoltData {
public:
    MacroBoltData();
    MacroBoltData(const MacroBoltData& other);
    MacroBoltData& operator=(const MacroBoltData& other);
    virtual ~MacroBoltData();

    // The hole columns as two parallel lists (flags and values), as a grid shows them.
    void getHoleColumns(AcArray<bool>& flags, Qnd_StringArray& values) const;
    // Replaces the hole columns; false, and nothing changes, when the two lists differ
    // in length (a flag without its value cannot be stored). A column whose flag is
    // mixed stays so while the flag given is the one it shows.
    bool setHoleColumns(const AcArray<bool>& flags, const Qnd_StringArray& values);

    void clearDlgReferences();
    bool operator==(const MacroBoltData& other) const;

    Qnd_String assembly;
    Qnd_String diameter;
    Qnd_String holeTolerance;
    Qnd_String penetrationLength;
    Qnd_String addedLength;
    // Control references of the five texts (template kinds 7 to 11) and of the
    // advanced-bolt button (kind 12).
    int assemblyControl = 0;
    int diameterControl = 0;
    int holeToleranceControl = 0;
    int penetrationLengthControl = 0;
    int addedLengthControl = 0;
    int advancedButtonControl = 0;
    int shopBolted = 0;      // three-state
    int countersunk = 0;     // three-state
    int flipOrientation = 0; // three-state
    int tapped = 0;          // three-state
    int nut1 = 0;            // check state, -1: not available
    int nut2 = 0;
    int washer1 = 0;
    int washer2 = 0;
    int washers = 0;
    int optionCount = 0; // above 0: the extra option is available
    int option = 0;      // above 0: the extra option is on
    Qnd_Array<MacroSlottedHole> slottedHoles;
    Qnd_Array<MacroHoleColumn> holeColumns;
};
