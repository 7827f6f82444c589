/*
 * Decides what window each control type gets. A type maps to one of four kinds, the kind gives the
 * window class, and kind and type together give the style, while the designer's names come from a
 * table indexed by type.
 */
#include "designer/control_type.h"

#include "core/dial_string.h"
#include "win/styles.h"

Qnd_ControlKind controlKindOf(int type) {
    switch (type) {
    case 1:
    case 6:
    case 12:
    case 14:
    case 17:
    case 24:
    case 25:
    case 26:
    case 29:
    case 30:
        return Qnd_ControlKind::Button;
    case 2:
    case 4:
    case 5:
    case 8:
    case 9:
    case 10:
    case 11:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
        return Qnd_ControlKind::Edit;
    case 3:
    case 7:
    case 13:
    case 15:
    case 16:
    case 27:
    case 28:
        return Qnd_ControlKind::Combo;
    // Within 0 to 30 only type 0 ends here; the other types are all listed above.
    default:
        return Qnd_ControlKind::Static;
    }
}

const char* controlWindowClass(int type) {
    switch (controlKindOf(type)) {
    case Qnd_ControlKind::Button:
        return "BUTTON";
    case Qnd_ControlKind::Edit:
        return "EDIT";
    case Qnd_ControlKind::Combo:
        return "COMBOBOX";
    default:
        return "STATIC";
    }
}

DWORD controlWindowStyle(int type, DWORD& exStyle) {
    // Cleared first because only the edit kind sets it; the caller's old value never survives.
    exStyle = 0;
    switch (controlKindOf(type)) {
    case Qnd_ControlKind::Edit:
        exStyle = WS_EX_CLIENTEDGE;
        // Types 4 and 5 take several lines and scroll down; the other edits have one line that
        // scrolls sideways.
        return (type == 4 || type == 5) ? (ES_MULTILINE | ES_AUTOVSCROLL) : ES_AUTOHSCROLL;
    case Qnd_ControlKind::Combo:
        // Types 3 and 16 accept typed text besides the list; the other combos allow only a choice
        // from it.
        return WS_VSCROLL |
               ((type == 3 || type == 16) ? (CBS_DROPDOWN | CBS_AUTOHSCROLL) : CBS_DROPDOWNLIST);
    case Qnd_ControlKind::Button:
        if (type == 1)
            return BS_GROUPBOX;
        if (type == 30)
            return BS_PUSHLIKE | BS_AUTOCHECKBOX | BS_ICON | BS_VCENTER;
        return BS_PUSHBUTTON;
    default:
        return SS_LEFT;
    }
}

Qnd_String controlTypeName(int type) {
    // The designer texts of types 0 to 30; 4 and 5 are composed below.
    static const int texts[kQndControlTypeCount] = {
        799, 800, 801, 802, 803, 803, 804, 805, 806, 807, 808,  809,  810,  811,  812, 813,
        814, 815, 816, 817, 818, 819, 820, 821, 822, 823, 1315, 1341, 1404, 1405, 1428};
    // Guards the table index; an unknown type gets an empty name, although it still has a window
    // kind.
    if (type < 0 || type >= kQndControlTypeCount)
        return Qnd_String();
    Qnd_String name = dialString(texts[type]);
    if (type == 4 || type == 5) {
        name += Qnd_String(type == 4 ? " 1: " : " 2: ");
        name += Qnd_String(string(2220));
    }
    return name;
}

void getControlTypeNames(Qnd_StringArray& names) {
    // A name's position equals its type only if the array was empty on entry.
    for (int type = 0; type < kQndControlTypeCount; ++type)
        names.append(controlTypeName(type));
}
