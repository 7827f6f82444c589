#pragma once
// The cladding settings: the purlin section, the kind of purlin, and how the cladding
// is held at its two ends (a constraint type each), with two fixed choices, a value
// and an option whose meaning belongs to the callers.
#include "core/qnd_string.h"

// The kinds of purlin; each allows its own constraint types (isValidConstrainType).
enum TsPurlinType : int { kTsPurlinZ = 0, kTsPurlinC, kTsPurlinSigma, kTsPurlinHat };

// How a cladding end is held, 0 to 4.
enum TsCladConstrainType : int {
    kTsCladFree = 0,
    kTsCladCleat,
    kTsCladBolted,
    kTsCladSleeved,
    kTsCladWelded
};

// Whether the purlin type allows the constraint type: a Z purlin allows every type, a C
// purlin types 0 to 2, a sigma purlin types 1 and 3, a hat purlin types 0 and 4. With
// allowFree false the free end (type 0) is not offered. Values outside the enumerations
// are never allowed.
bool isValidConstrainType(TsPurlinType purlin, TsCladConstrainType type, bool allowFree);

class TsCladdingDlgData {
public:
    Qnd_String sectionName; // combo 1250
    TsPurlinType purlinType = kTsPurlinZ;
    int choice1 = 0;                                  // combo 1252
    bool check = false;                               // check box 1411
    int choice2 = 0;                                  // combo 1253
    Qnd_String valueText;                             // edit 1410
    TsCladConstrainType constrainType1 = kTsCladFree; // combo 1254
    TsCladConstrainType constrainType2 = kTsCladFree; // combo 1255
};
