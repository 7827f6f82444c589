#pragma once
// A constraint variable of a macro module: its value, how the macro's dialog offers it,
// and its flex/fix button (a group name, empty for none, and a state).
#include "core/qnd_string.h"

class Qnd_ConstrVariable {
public:
    enum FlexFixState { kFree = 0, kFixed = 1 };

    Qnd_ConstrVariable();
    Qnd_ConstrVariable(const Qnd_ConstrVariable& other);
    Qnd_ConstrVariable& operator=(const Qnd_ConstrVariable& other);
    virtual ~Qnd_ConstrVariable();

    bool operator==(const Qnd_ConstrVariable& other) const = default;

    Qnd_String name;
    double value = 0.0;
    bool shown = true;    // the dialog shows the variable
    bool editable = true; // the user may change it there
    Qnd_String flexFixGroup;
    int flexFixState = kFree;
};
