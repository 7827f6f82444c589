#pragma once
// DlgMacroCutsData: one cut of a macro module as the macro cuts dialog edits it: its
// type (1 to 6, the drawing's cut type plus one), name, variables (the names of the
// offsets its type offers, "Offset" to "Radius", with values as texts: a number or the
// name of a general variable of the macro, "gen_..."), the options of its type and
// which macro and module it refers to (MacrosInDlgData).
#include "acad/ac_array.h"
#include "acad/object_id.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

class MacrosInDlgData {
public:
    MacrosInDlgData() = default;
    MacrosInDlgData(const MacrosInDlgData& other) = default;
    MacrosInDlgData& operator=(const MacrosInDlgData& other) = default;
    virtual ~MacrosInDlgData() = default;

    // The user picks a macro in the drawing; it becomes macroObjectId. False (unchanged)
    // for a cancelled pick or an object that is no macro.
    bool UserSelectMacro();
    // The module names of the macro, in its order; false (names unchanged) for no macro.
    bool GetAllMods(AcDbObjectId macroId, Qnd_StringArray& names) const;

    // 1 this macro, 2 another one.
    int macroChoice = 1;
    // The module of the macro that holds the cut.
    Qnd_String macroText;
    AcDbObjectId macroObjectId;
};

// The cut types of the dialog, 1 to 6.
enum Qnd_ConstraintCutType : int {
    kCutProfVsPlate = 1,
    kCutProfVsProf = 2,
    kCutProfInProf = 3,
    kCutProfVsProf3Segments = 4,
    kCutChamfer = 5,
    kCutFillet = 6,
};

class DlgMacroCutsData : public MacrosInDlgData {
public:
    DlgMacroCutsData() = default;
    DlgMacroCutsData(const DlgMacroCutsData& other) = default;
    DlgMacroCutsData& operator=(const DlgMacroCutsData& other) = default;
    ~DlgMacroCutsData() override = default;

    // The variables of a cut type with value "0" and flag false each; false (lists
    // emptied) for a type outside 1 to 6.
    bool GetDefaultValues(int type, Qnd_StringArray& names, Qnd_StringArray& values,
                          AcArray<bool>& flags) const;
    // inUse: the module (macroText of the macro) has another cut of that name, ignoring
    // case; the cut being edited does not count. False when the module cannot be found.
    bool CutNameInUse(AcDbObjectId macroId, const Qnd_String& module, const Qnd_String& name,
                      bool& inUse) const;
    // Every value is a number or a name that starts with "gen_" (ignoring case).
    bool AreVarNamesValid() const;

    Qnd_String cutName;
    int cutType = kCutProfVsPlate;
    bool isExistingCut = false;
    Qnd_StringArray cutVarNames;
    Qnd_StringArray cutVarValues;
    AcArray<bool> cutVarFlags;
    bool plateSecondOption = false;
    bool plateOptionB = false;
    bool plateOptionC = false;
    bool segmentsChoiceSet = false;
    bool segmentsSecondChoice = false;
    int plateListIndex = 0;
    bool optionA = false;
    Qnd_String segmentsText;
    // The name the cut had when the dialog opened (an existing cut), for CutNameInUse.
    Qnd_String editedCutName;
};

// The macro cuts dialog as the module offers it: runs the dialog on the record, true on
// OK (the record then holds the user's input); closedByEsc tells whether Escape ended
// it. Set by the module when it is attached.
using MacroCutsLauncher = bool (*)(DlgMacroCutsData& data, bool& closedByEsc);
void setMacroCutsLauncher(MacroCutsLauncher launcher);
