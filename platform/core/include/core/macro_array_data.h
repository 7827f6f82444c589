#pragma once
// A dynamic array of a macro: its type, template, dimension names, values and entries.
// The five value texts belong to the template kinds 18 to 22; the first dimension name
// is the kind-19 value.
#include "acad/ac_array.h"
#include "acad/object_id.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

// The array type: 0 to 3 as the drawing's array model defines them, -1 mixed (the
// macros of a group differ). A plain int, as the dialogs store it.
typedef int TsUIArrayType;

// What the drawing functions are to do with an entry when the array is applied. The
// entry dialog asks for action 1; the drawing's array model gives the actions their
// meaning, so only "nothing asked" has a name here.
enum TsEntryAction : int { kEntryActionNone = 0 };

// The choice of an entry whose macros differ: the last of the entry choices (text 695).
constexpr int kEntryChoiceMixed = 2;

// One entry of an array (template kind 23).
class EntryProps {
public:
    EntryProps();
    EntryProps(const EntryProps& other);
    EntryProps& operator=(const EntryProps& other);
    virtual ~EntryProps();

    void clearDlgReferences() { controlRef = 0; }
    bool operator==(const EntryProps& other) const = default;

    int choice = 0;       // index of the entry's choice; the last choice is the mixed one
    bool enabled = false; // the entry's switch
    Qnd_String value;
    int controlRef = 0;
    TsEntryAction action = kEntryActionNone;
};

class DynArrayData {
public:
    DynArrayData();
    DynArrayData(const DynArrayData& other);
    DynArrayData& operator=(const DynArrayData& other);
    virtual ~DynArrayData();

    // The entry at index (from 0), null outside the entries.
    EntryProps* getEntry(int index);
    const EntryProps* getEntry(int index) const;
    // The entries as three parallel lists, as the entries grid shows them.
    void getEntryColumns(AcArray<int>& choices, AcArray<bool>& switches,
                         Qnd_StringArray& values) const;
    // Sets the entries from three parallel lists: the entries become as many as the
    // lists are long, keeping the control reference and action of those that stay.
    // False, and nothing changes, when the lists differ in length.
    bool setEntryColumns(const AcArray<int>& choices, const AcArray<bool>& switches,
                         const Qnd_StringArray& values);
    // Asks for an action on the entry with that number, counting from 1 as the grid
    // rows do; false for a number outside the entries.
    bool setEntryAction(int entryNumber, TsEntryAction action);

    void clearDlgReferences();
    // True when the button reference or one of the value references is ref (0 matches
    // nothing); the entries' references are not looked at.
    bool hasCtrlRef(int ref) const;
    bool operator==(const DynArrayData& other) const;

    // The names that a dimension of an array of that type on the named tab may take:
    // the general variables and the variables the dialog shows of the modules of the
    // tab's group (the group named like the tab), as far as every one of the macros
    // holds them, each once, sorted ignoring case. Exactly one of
    // first, second and third names the dimension asked for; array type 1 has only its
    // second dimension, and a type outside 0 to 3 none. Empty (false) for no macro, or
    // one that cannot be opened in the working drawing.
    static bool getValidDimNames(const AcArray<AcDbObjectId>& ids, const Qnd_String& tabName,
                                 TsUIArrayType arrayType, bool first, bool second, bool third,
                                 Qnd_StringArray& names);

    Qnd_String templateName;
    TsUIArrayType arrayType = 0;
    Qnd_String name;
    Qnd_String value18;
    Qnd_String value21;
    Qnd_String value22;
    Qnd_String value20; // used with array type 1 only
    Qnd_String value19; // also the first dimension name
    Qnd_String secondDimName;
    Qnd_String thirdDimName;
    int option = 0; // three-state: 0 off, 1 on, -1 mixed
    Qnd_String valueE;
    Qnd_String valueF;
    int alternate = 0; // three-state as option
    Qnd_String skipCount;
    Qnd_Array<EntryProps> entries;
    // Control references of the template kinds 18, 24 (the array button), 19, 20, 21
    // and 22.
    int value18Control = 0;
    int buttonControl = 0;
    int value19Control = 0;
    int value20Control = 0;
    int value21Control = 0;
    int value22Control = 0;
};
