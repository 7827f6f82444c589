#pragma once
// The bracing settings: two members, each of one of six types and, for type 3, a name
// out of the list the caller supplies, and an option.
#include "core/qnd_string_array.h"

class TsBracingDlgData {
public:
    int type1 = 0;    // combo 1426
    Qnd_String name1; // combo 1429
    int type2 = 0;    // combo 1428
    Qnd_String name2; // combo 1431
    bool check = false;
    Qnd_StringArray names; // the entries of 1429 and 1431
};
