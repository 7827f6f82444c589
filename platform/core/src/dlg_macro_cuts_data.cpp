/*
 * Edits one cut of a macro's module through a dialog that setMacroCutsLauncher supplies.
 * StartEditMacroCutDlg copies the cut, or default values, into a record, closes the macro, hands
 * the record to the launcher and reopens the macro for write to store the answer. Offsets travel
 * as parallel name and value lists, tied to the offset types by kOffsetNames. The record counts
 * cut types from 1, the stored cut from 0.
 */
#include "core/dlg_macro_cuts_data.h"

#include "acad/database.h"
#include "acad/editor_view.h"
#include "acad/working_database.h"
#include "core/cut_constraint.h"
#include "core/drawing_macro.h"
#include "core/edit_constr_functions.h"

#include <string>

namespace {

MacroCutsLauncher gLauncher = nullptr;

// The variable name of each offset type, in offset type order.
const char* const kOffsetNames[kCutOffsetTypeCount] = {
    "Offset",        "PolyOffset", "LengthOffset", "CenterOffset", "InsideOffset",
    "OutsideOffset", "Offset1",    "Offset2",      "Radius"};

// Keeps an object open for its own lifetime. An object of another class also stays open until the
// destructor runs, but read() and write() then give null, so callers test only those.
class OpenCutsMacro {
public:
    OpenCutsMacro(AcDbObjectId id, AcDb::OpenMode mode) {
        AcDbDatabase* database = acdbCurDwg();
        if (!database || database->openObject(mObject, id, mode) != Acad::eOk) {
            // Cleared so that the destructor closes nothing when the open failed.
            mObject = nullptr;
            return;
        }
        mMacro = dynamic_cast<Qnd_DbMacro*>(mObject);
    }
    ~OpenCutsMacro() {
        if (mObject)
            mObject->close();
    }
    // A copy would close the same object a second time.
    OpenCutsMacro(const OpenCutsMacro&) = delete;
    OpenCutsMacro& operator=(const OpenCutsMacro&) = delete;
    const Qnd_Macro* read() const { return mMacro ? mMacro->macro() : nullptr; }
    Qnd_Macro* write() { return mMacro ? mMacro->macroWrite() : nullptr; }

private:
    AcDbObject* mObject = nullptr;
    Qnd_DbMacro* mMacro = nullptr;
};

// The cut that belongs to a constraint of a module.
Qnd_String cutNameOf(long constraint) {
    // Constraint 3 owns the cut "Cut3".
    return Qnd_String(("Cut" + std::to_string(constraint)).c_str());
}

int offsetTypeOf(const Qnd_String& name) {
    for (int t = 0; t < kCutOffsetTypeCount; ++t)
        if (name.equal(kOffsetNames[t], false))
            return t;
    return -1;
}

} // namespace

bool MacrosInDlgData::UserSelectMacro() {
    AcDbObjectId id;
    if (!acad::pickEntity("Select a macro", id))
        return false;
    OpenCutsMacro open(id, AcDb::kForRead);
    if (!open.read())
        return false;
    macroObjectId = id;
    return true;
}

bool MacrosInDlgData::GetAllMods(AcDbObjectId macroId, Qnd_StringArray& names) const {
    OpenCutsMacro open(macroId, AcDb::kForRead);
    if (!open.read())
        return false;
    open.read()->getModuleNames(names);
    return true;
}

bool DlgMacroCutsData::GetDefaultValues(int type, Qnd_StringArray& names, Qnd_StringArray& values,
                                        AcArray<bool>& flags) const {
    names.setLogicalLength(0);
    values.setLogicalLength(0);
    flags.removeAll();
    AcArray<TsCutOffsetType> offsets;
    // The type counts from 1, so 1 asks for the offsets of stored type 0. The lists are emptied
    // before this check and stay empty when the type is refused.
    if (type < 1 || type > kCutTypeCount || getCutOffsets(type - 1, offsets) != Acad::eOk)
        return false;
    for (TsCutOffsetType offset : offsets) {
        names.append(kOffsetNames[offset]);
        values.append("0");
        flags.append(false);
    }
    return true;
}

// The return value says whether the module was found; only then does inUse tell anything about the
// name.
bool DlgMacroCutsData::CutNameInUse(AcDbObjectId macroId, const Qnd_String& module,
                                    const Qnd_String& name, bool& inUse) const {
    inUse = false;
    OpenCutsMacro open(macroId, AcDb::kForRead);
    const Qnd_Module* found = open.read() ? open.read()->findModule(module) : nullptr;
    if (!found)
        return false;
    // The cut being edited keeps its name: it must not count against itself.
    const bool editingHere = isExistingCut && macroId == macroObjectId &&
                             module.equal(macroText, false) && name.equal(editedCutName, false);
    for (int i = 0; i < found->cuts.length(); ++i)
        if (found->cuts[i].name.equal(name, false) && !editingHere)
            inUse = true;
    return true;
}

bool DlgMacroCutsData::AreVarNamesValid() const {
    for (int i = 0; i < cutVarValues.length(); ++i) {
        const Qnd_String& value = cutVarValues[i];
        // The prefix needs at least one more character: "gen_a" passes, "gen_" does not. Only the
        // form is checked, not whether the macro has such a variable.
        const bool general =
            value.length() > 4 && Qnd_String(value.str().substr(0, 4).c_str()).equal("gen_", false);
        if (!value.isNumber() && !general)
            return false;
    }
    return true;
}

void setMacroCutsLauncher(MacroCutsLauncher launcher) {
    gLauncher = launcher;
}

bool StartEditMacroCutDlg(AcDbObjectId macroId, const Qnd_String& module, long constraint,
                          bool& closedByEsc) {
    closedByEsc = false;
    if (!gLauncher)
        return false;
    DlgMacroCutsData data;
    data.macroObjectId = macroId;
    data.macroText = module;
    data.macroChoice = 1;
    {
        // The enclosing block ends this read opening before the dialog runs and before the same
        // macro is opened for write below.
        OpenCutsMacro open(macroId, AcDb::kForRead);
        const Qnd_Macro* macro = open.read();
        const Qnd_Module* found = macro ? macro->findModule(module) : nullptr;
        if (!found)
            return false;
        data.cutName = cutNameOf(constraint);
        const Qnd_CutConstraint* cut = nullptr;
        for (int i = 0; i < found->cuts.length() && !cut; ++i)
            if (found->cuts[i].name.equal(data.cutName, false))
                cut = &found->cuts[i];
        if (cut) {
            data.isExistingCut = true;
            data.cutName = cut->name;
            data.editedCutName = cut->name;
            data.cutType = cut->cutType + 1;
            AcArray<TsCutOffsetType> offsets;
            getCutOffsets(cut->cutType, offsets);
            for (TsCutOffsetType offset : offsets) {
                data.cutVarNames.append(kOffsetNames[offset]);
                // Only the offsets that belong to the cut type are shown; the others keep their
                // stored values through the edit.
                data.cutVarValues.append(Qnd_String(cut->offsets[offset], 8, false));
                data.cutVarFlags.append(false);
            }
        } else {
            // A module without this cut starts with "0" for each offset of the record's preset
            // type.
            data.GetDefaultValues(data.cutType, data.cutVarNames, data.cutVarValues,
                                  data.cutVarFlags);
        }
    }
    // A record the dialog cannot show truthfully opens nothing.
    if (data.cutType < 1 || data.cutType > kCutTypeCount ||
        data.cutVarValues.length() > data.cutVarNames.length())
        return false;
    if (!gLauncher(data, closedByEsc))
        return false;
    // The dialog's answer goes to the cut: its type and offsets by variable name; a
    // general variable stands for its value.
    const bool toOther = data.macroChoice == 2;
    // With choice 2 the macro id left in the record decides, otherwise the id passed in. The
    // module name comes from the record in both cases.
    OpenCutsMacro open(toOther ? data.macroObjectId : macroId, AcDb::kForWrite);
    Qnd_Macro* macro = open.write();
    Qnd_Module* target = macro ? macro->findModuleWrite(data.macroText) : nullptr;
    if (!target || data.cutType < 1 || data.cutType > kCutTypeCount)
        return false;
    Qnd_CutConstraint* cut = nullptr;
    // An existing cut is found by the name it had before the dialog, so a changed cutName cannot
    // lead to another cut.
    const Qnd_String& lookup = data.isExistingCut ? data.editedCutName : data.cutName;
    getCutConstraint(target, lookup, cut);
    if (!cut) {
        Qnd_CutConstraint fresh;
        fresh.name = data.cutName;
        target->cuts.append(fresh);
        // Taken after the append, because a growing array may move its elements. It points at the
        // stored copy, not at fresh.
        cut = &target->cuts[target->cuts.length() - 1];
    }
    // An existing cut keeps its type; only its offsets change.
    if (!data.isExistingCut)
        cut->cutType = data.cutType - 1;
    // The shorter list ends the loop, so offsets without an answer stay as they are.
    for (int i = 0; i < data.cutVarNames.length() && i < data.cutVarValues.length(); ++i) {
        const int type = offsetTypeOf(data.cutVarNames[i]);
        if (type < 0)
            continue;
        // "25" is stored as 25, and "gen_Gap" as the value the variable has now: the cut keeps the
        // number, not the name.
        const Qnd_String& value = data.cutVarValues[i];
        cut->offsets[type] =
            value.isNumber() ? value.toDouble() : macro->generalVariableValue(value);
    }
    return true;
}
