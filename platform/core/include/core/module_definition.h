#pragma once
// The definition of a macro module, as the definition editor edits it: the geometric
// constraints between the module's geometry objects, how free each geometry object is,
// the type of each of the module's variables, the dimension values the geometry gives
// and the equations between the variables. A module holds one (Qnd_Module::definition);
// a module that nobody has defined yet has an empty one.
#include "acad/ac_array.h"
#include "acad/object_id.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

#include <vector>

// Detail parts a constraint may have, as the editor shows them.
enum Qnd_ConstraintDetail {
    kConstrDetailValue = 0,    // a value text
    kConstrDetailVariable = 1, // the name of the variable that holds its value
    kConstrDetailChoice = 2,   // one entry of a choice list
    kConstrDetailChecks = 3,   // two check boxes
};

// The text of a constraint's option pictures that ends a radio group.
extern const char* const kRadioBreak;

// A constraint between geometry objects of the module.
class Qnd_DefConstraint {
public:
    bool operator==(const Qnd_DefConstraint& other) const = default;
    bool hasDetail(int kind) const;

    long id = 0;                   // unique within the module
    Qnd_String kind;               // "Parallel", "Distance", ...
    AcArray<AcDbObjectId> objects; // the geometry objects it binds, in order
    bool hasCuts = false;
    AcArray<int> details; // Qnd_ConstraintDetail values
    Qnd_String value;
    Qnd_String variable;
    int choice = 0;
    Qnd_StringArray choices;
    bool firstCheck = false;
    bool secondCheck = false;
    // Bitmap files of the option buttons, with kRadioBreak ending a group.
    Qnd_StringArray pictures;
    AcArray<int> options; // per radio group: the number of the chosen button
    bool flipped = false; // measured the other way round
};

// A geometry object of the module and how the solver may move it.
class Qnd_DefGeometry {
public:
    enum Flexibility { kFixed = 0, kFree = 1, kDriven = 2 };

    bool operator==(const Qnd_DefGeometry& other) const = default;

    AcDbObjectId object; // the drawing object
    Qnd_String kind;     // "Line", "Arc", ...
    Qnd_String name;     // its description in the module
    Qnd_String nameTag;  // the user's name for it
    int flexibility = kFixed;
    int constrained = 0; // 1: its constraints are enforced
    long key = 0;        // the module's number of the object
};

class Qnd_ModuleDefinition {
public:
    bool operator==(const Qnd_ModuleDefinition& other) const = default;
    // Nothing defined: no constraints, geometry, dimensions or equations, and every
    // variable of type 0.
    bool isEmpty() const;
    // Index of the constraint with this id; -1 when none.
    int findConstraint(long id) const;
    int findGeometry(AcDbObjectId object) const;

    std::vector<Qnd_DefConstraint> constraints;
    std::vector<Qnd_DefGeometry> geometry;
    // The type 0..7 of each variable of the module, in the module's order; missing
    // entries are type 0.
    AcArray<int> variableTypes;
    Qnd_StringArray dimensionNames;
    Qnd_StringArray dimensionValues; // one per name
    Qnd_StringArray equations;
};

constexpr int kVariableTypeCount = 8;
constexpr int kFlexibilityCount = 3;
