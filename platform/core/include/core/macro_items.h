#pragma once
// The small item records of a macro tab: value cells, bolt patterns with their two
// directions, cuts, flex/fix groups and segmented profiles. Each is a plain value with
// a virtual destructor, so that the owning array can hold it, and compares equal field
// by field. Items that a tab page shows carry control references (core/macro_ctrl_ref.h);
// clearDlgReferences sets them back to "shown nowhere".
#include "acad/ac_array.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

// A value cell of a tab.
class MacroCell {
public:
    enum Kind { kNumber = 1, kText = 2, kList = 3, kEditableList = 4, kCheckBox = 5 };

    MacroCell();
    MacroCell(const MacroCell& other);
    MacroCell& operator=(const MacroCell& other);
    virtual ~MacroCell();

    void clearDlgReferences() { controlRef = 0; }
    bool operator==(const MacroCell& other) const = default;

    int kind = 0; // one of Kind; 0 before the core library has set it
    int controlRef = 0;
    Qnd_String name; // the caption shown in the grid
    bool readOnly = false;
    Qnd_String value; // for list cells: the list text of the combo
};

// One direction of a bolt pattern. The three-state ints are 0 off, above 0 on and below
// 0 mixed (the macros of a group differ there).
class MacroPatternDirection {
public:
    MacroPatternDirection();
    MacroPatternDirection(const MacroPatternDirection& other);
    MacroPatternDirection& operator=(const MacroPatternDirection& other);
    virtual ~MacroPatternDirection();

    bool operator==(const MacroPatternDirection& other) const = default;

    int switchState = 0; // three-state; the first text is editable while it is not off
    Qnd_String text1;
    Qnd_StringArray rows;
    Qnd_String text2;
    int choice = 0; // -1: mixed
    int flag = 0;   // 0 or 1
    // The patterns edited together differ in the flag: each keeps its own until the
    // flag shown is changed.
    bool flagMixed = false;
};

// A bolt pattern of a tab.
class MacroPatternProps {
public:
    MacroPatternProps();
    MacroPatternProps(const MacroPatternProps& other);
    MacroPatternProps& operator=(const MacroPatternProps& other);
    virtual ~MacroPatternProps();

    // The number that a count text stands for; -1 when the text is empty or no whole
    // number of at least 0, which means that the pattern has no count. True when it has.
    static bool getCount(const Qnd_String& text, int& count);
    bool hasCount() const;

    void clearDlgReferences();
    bool operator==(const MacroPatternProps& other) const = default;

    int valueControl = 0;
    int countControl = 0;
    int propertiesControl = 0; // the "..." button
    Qnd_String name;
    Qnd_String value;
    Qnd_String count;
    // 0: no properties dialog; 1: only the first direction is edited; 2: both, and the
    // options 3 and 4 depend on option 2.
    int hasProperties = 0;
    MacroPatternDirection firstDirection;
    MacroPatternDirection secondDirection;
    int option1 = 0; // three-state each
    int option2 = 0;
    int option3 = 0;
    int option4 = 0;
};

// A cut of a tab: its offset as a whole number. The name is the cut constraint's, by
// which a template control finds the cut.
class MacroCutData {
public:
    MacroCutData();
    MacroCutData(const MacroCutData& other);
    MacroCutData& operator=(const MacroCutData& other);
    virtual ~MacroCutData();

    void clearDlgReferences() { controlRef = 0; }
    bool operator==(const MacroCutData& other) const = default;

    Qnd_String name;
    int value = 0;
    int controlRef = 0;
};

// One variable of a flex/fix group. State 0: the variable is free (its button shows
// pressed); 1: it is fixed; any other value: the macros of a group differ.
class MacroFlexFixEntry {
public:
    enum State { kFree = 0, kFixed = 1 };

    MacroFlexFixEntry();
    MacroFlexFixEntry(const MacroFlexFixEntry& other);
    MacroFlexFixEntry& operator=(const MacroFlexFixEntry& other);
    virtual ~MacroFlexFixEntry();

    bool operator==(const MacroFlexFixEntry& other) const = default;

    Qnd_String name;
    int state = kFree;
};

// A named group of flex/fix buttons, as the template's flex/fix buttons name it.
class MacroFlexFixGroup {
public:
    MacroFlexFixGroup();
    MacroFlexFixGroup(const MacroFlexFixGroup& other);
    MacroFlexFixGroup& operator=(const MacroFlexFixGroup& other);
    virtual ~MacroFlexFixGroup();

    // The entry of that variable name (ignoring case); false when there is none.
    bool findEntry(const Qnd_String& entryName, int& index) const;
    bool operator==(const MacroFlexFixGroup& other) const;

    Qnd_String name;
    Qnd_Array<MacroFlexFixEntry> entries;
};

// A profile that follows a polyline in segments.
class MacroProfSegmentedData {
public:
    MacroProfSegmentedData();
    MacroProfSegmentedData(const MacroProfSegmentedData& other);
    MacroProfSegmentedData& operator=(const MacroProfSegmentedData& other);
    virtual ~MacroProfSegmentedData();

    bool operator==(const MacroProfSegmentedData& other) const = default;

    Qnd_String name;
    Qnd_String secondText; // shown after the name in the chooser
    double clearance = 0.0;
    bool breakAtEveryPoint = false;
    AcArray<int> pointNumbers;
    AcArray<double> pointValues;
};

// Equality of two owning arrays of records, element by element.
template <typename T> bool macroItemsEqual(const Qnd_Array<T>& a, const Qnd_Array<T>& b) {
    if (a.length() != b.length())
        return false;
    for (int i = 0; i < a.length(); ++i) {
        if (!(a[i] == b[i]))
            return false;
    }
    return true;
}
