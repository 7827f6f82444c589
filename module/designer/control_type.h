#pragma once
// The types of a template control, the window kind each one is shown with, and the
// names the designer lists them under. The role of each type on a macro page is the
// page's business; here a type only decides its window.
#include "core/qnd_string_array.h"
#include "frame/export.h"
#include "win/types.h"

enum Qnd_ControlType : int {
    QndCtrlLabel = 0,
    QndCtrlGroupBox = 1,
    QndCtrlValueEdit = 2,
    QndCtrlValueCombo = 3,
    QndCtrlPatternValue = 4,
    QndCtrlPatternCount = 5,
    QndCtrlPatternProps = 6,
    QndCtrlBoltAssembly = 7,
    QndCtrlBoltDiameter = 8,
    QndCtrlBoltHoleTolerance = 9,
    QndCtrlBoltPenetration = 10,
    QndCtrlBoltAddedLength = 11,
    QndCtrlBoltAdvanced = 12,
    QndCtrlSectionCombo = 13,
    QndCtrlProfileButton = 14,
    QndCtrlOffsetCombo = 15,
    QndCtrlRotationCombo = 16,
    QndCtrlProfileAdvanced = 17,
    QndCtrlArrayValue18 = 18,
    QndCtrlArrayValue19 = 19,
    QndCtrlArrayValue20 = 20,
    QndCtrlArrayValue21 = 21,
    QndCtrlArrayValue22 = 22,
    QndCtrlArrayEntry = 23,
    QndCtrlArrayButton = 24,
    QndCtrlComputedButton25 = 25,
    QndCtrlComputedButton26 = 26,
    QndCtrlBlockCombo = 27,
    QndCtrlCutChoice = 28,
    QndCtrlCheckBox = 29,
    QndCtrlFlexButton = 30,
};

constexpr int kQndControlTypeCount = 31;

// The window kind of a type; any value outside 0 to 30 is a static.
enum class Qnd_ControlKind { Static, Button, Edit, Combo };

Qnd_ControlKind controlKindOf(int type);
// "STATIC", "BUTTON", "EDIT" or "COMBOBOX".
const char* controlWindowClass(int type);
// The style and extended style the type's window is created with, besides
// WS_CHILD | WS_VISIBLE.
DWORD controlWindowStyle(int type, DWORD& exStyle);

// The designer's name of a type (texts by number; type 4 and 5 are composed).
Qnd_String controlTypeName(int type);
// The 31 names in type order, appended.
void getControlTypeNames(Qnd_StringArray& names);
