#pragma once
// The profile features dialog's record: a section and up to four labelled values, two
// of which can be levels of the drawing, and a check box that switches the third value
// to an alternative. A field with an empty label is not shown and its value is kept.
#include "acad/transaction.h"
#include "core/qnd_string_array.h"

class DlgProfFeaturesData {
public:
    // The names of the drawing's levels into levelNames (none without a transaction).
    void getAllLevels();

    AcTransaction* transaction = nullptr;
    Qnd_String title;
    Qnd_String sectionName;
    Qnd_String label1, value1; // a level, combo 1252
    Qnd_String label2, value2; // edit 1302
    Qnd_String label3, altLabel3;
    Qnd_String value3, altValue3;
    bool value3IsLevel = false; // combo 1253, else edit 1304
    Qnd_String label4, value4;  // edit 1306
    Qnd_String checkText;       // check box 1018; empty hides it
    bool checkState = false;    // true: the alternative label and value of field 3
    Qnd_StringArray levelNames;
};
