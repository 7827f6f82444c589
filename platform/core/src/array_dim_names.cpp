// The dimension names that the array dialog offers, from the macros in the drawing.
#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/drawing_macro.h"
#include "core/macro_array_data.h"

#include <algorithm>
#include <vector>

namespace {

// The names a dimension of an array on the tab may take in one macro: its general
// variables, and the variables that the dialog shows of the modules of the tab's group.
void namesOfTab(const Qnd_Macro& macro, const Qnd_String& tabName, Qnd_StringArray& names) {
    macro.getGeneralVariables(names);
    for (int m = 0; m < macro.moduleCount(); ++m) {
        const Qnd_Module& module = *macro.moduleAt(m);
        // Groups are matched to the tab ignoring case, and several modules may match; their
        // variables all join the one list.
        if (!module.moduleGroup().equal(tabName, false))
            continue;
        for (int v = 0; v < module.variables.length(); ++v) {
            const Qnd_ConstrVariable& variable = module.variables[v];
            // A name already held in another case is not added again, so a general variable "W"
            // keeps a module's "w" out.
            if (variable.shown && !names.contains(variable.name, false))
                names.append(variable.name);
        }
    }
}

} // namespace

bool DynArrayData::getValidDimNames(const AcArray<AcDbObjectId>& ids, const Qnd_String& tabName,
                                    TsUIArrayType arrayType, bool first, bool second, bool third,
                                    Qnd_StringArray& names) {
    // Emptied before the checks, so a false return leaves no names behind.
    names.setLogicalLength(0);
    // The flags add up as integers: exactly one of the three dimensions must be asked for.
    if (arrayType < 0 || arrayType > 3 || (first + second + third) != 1)
        return false;
    if (arrayType == 1 && !second)
        return false;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!database || ids.length() == 0)
        return false;
    Qnd_StringArray common;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObject* object = nullptr;
        if (database->openObject(object, ids[i], AcDb::kForRead) != Acad::eOk)
            return false;
        auto* dbMacro = dynamic_cast<Qnd_DbMacro*>(object);
        Qnd_StringArray variables;
        if (dbMacro && dbMacro->macro())
            namesOfTab(*dbMacro->macro(), tabName, variables);
        // Closed before the type check, so an object that is no macro does not stay open on the
        // early return.
        object->close();
        if (!dbMacro)
            return false;
        // The first macro seeds the list; intersecting with the empty starting list would leave it
        // empty for good.
        if (i == 0) {
            common = variables;
            continue;
        }
        // Keeps the names that this macro has too, in the first macro's spelling: "A", "B", "C"
        // against "b", "C" leaves "B", "C". Macros without a common name give an empty list and
        // still true.
        Qnd_StringArray kept;
        for (int k = 0; k < common.length(); ++k) {
            if (variables.contains(common[k], false))
                kept.append(common[k]);
        }
        common = kept;
    }
    std::vector<Qnd_String> sorted;
    for (int k = 0; k < common.length(); ++k)
        sorted.push_back(common[k]);
    std::sort(sorted.begin(), sorted.end(),
              [](const Qnd_String& a, const Qnd_String& b) { return a.compare(b, false) < 0; });
    for (const Qnd_String& name : sorted)
        names.append(name);
    return true;
}
