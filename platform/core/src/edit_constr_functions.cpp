/*
 * Edits the constraint modules of a macro in the drawing through an EditConstrData record, a
 * flattened copy of one module. Reading functions open the macro with OpenMacro, find the module
 * by name and let fillRecord copy it into the record's parallel arrays. Changes to a module's
 * constraints, geometry and variables go through changeModule, which runs a lambda on the module
 * and then fills the record again. Rows become constraints by id in constraintOf, so the record
 * must be filled before a row is used. The list of highlighted objects is shared between calls.
 */
#include "core/edit_constr_functions.h"

#include "acad/database.h"
#include "acad/editor_view.h"
#include "acad/working_database.h"
#include "core/drawing_macro.h"
#include "core/qnd_settings.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The objects of the last constraint drawn highlighted.
std::vector<AcDbObjectId>& constraintHighlights() {
    // Allocated once and not freed, so no destructor runs at exit and the list stays usable while
    // other statics are torn down.
    static auto* ids = new std::vector<AcDbObjectId>;
    return *ids;
}

struct CommandKind {
    const char* name;
    // Number of objects the user has to pick, 1 or 2; addConstraint picks in a loop up to this
    // count.
    int objects;
    bool dimension; // a value and a variable name
};

// StartMacroCommand uses the command index as the position in this table, so the order of the rows
// is part of the interface: index 4 draws a "Tangent", index 9 a "Radius". The name is stored as
// the constraint's kind.
const CommandKind kCommands[] = {
    {"Parallel", 2, false},    {"Perpendicular", 2, false}, {"Coincident", 2, false},
    {"Symmetric", 2, false},   {"Tangent", 2, false},       {"Concentric", 2, false},
    {"EqualRadius", 2, false}, {"Distance", 2, true},       {"Angle", 2, true},
    {"Radius", 1, true},       {"Fix", 1, false},
};
// The first index after the eleven rows of kCommands (0 to 10). StartMacroCommand tests the table
// first, so a row added there would take over 11 unless this number moves too.
constexpr int kAddModuleCommand = 11;
// The menu codes are handed out by ConstrContextMenu and come back to ContextMenuAction, so both
// must use the same constants.
constexpr int kFlipCode = 7;
constexpr int kSwapCode = 9;

// The macro object of the record, open for read or write while it lives.
class OpenMacro {
public:
    OpenMacro(AcDbObjectId id, AcDb::OpenMode mode) {
        AcDbDatabase* database = acdbCurDwg();
        if (!database || database->openObject(mObject, id, mode) != Acad::eOk) {
            // With a null object the destructor closes nothing, and read() and write() both give
            // null, which is how callers learn of the failure.
            mObject = nullptr;
            return;
        }
        // An object of another class leaves mMacro null while mObject stays set, so it is still
        // closed at the end of the scope.
        mMacro = dynamic_cast<Qnd_DbMacro*>(mObject);
    }
    ~OpenMacro() {
        if (mObject)
            mObject->close();
    }
    // A copy would close the same object a second time.
    OpenMacro(const OpenMacro&) = delete;
    OpenMacro& operator=(const OpenMacro&) = delete;

    const Qnd_Macro* read() const { return mMacro ? mMacro->macro() : nullptr; }
    Qnd_Macro* write() { return mMacro ? mMacro->macroWrite() : nullptr; }

private:
    AcDbObject* mObject = nullptr;
    Qnd_DbMacro* mMacro = nullptr;
};

// The label of the constraint's object at index: its name tag, or its plain name when the tag is
// empty. A missing second object, as with "Radius" or "Fix", or an object not among the module's
// geometry gives an empty string.
Qnd_String objectLabel(const Qnd_ModuleDefinition& definition, const Qnd_DefConstraint& c,
                       int index) {
    if (index >= c.objects.length())
        return Qnd_String();
    int g = definition.findGeometry(c.objects[index]);
    if (g < 0)
        return Qnd_String();
    const Qnd_DefGeometry& object = definition.geometry[static_cast<std::size_t>(g)];
    return object.nameTag.isEmpty() ? object.name : object.nameTag;
}

// Builds the four grid cells in a fixed order: kind, value, first object, second object. cellOf
// counts on this order for sorting. The value cell stays empty for a constraint without the value
// detail, even if its value member holds text.
Qnd_StringArray constraintCells(const Qnd_ModuleDefinition& definition,
                                const Qnd_DefConstraint& c) {
    Qnd_StringArray cells;
    cells.append(c.kind);
    cells.append(c.hasDetail(kConstrDetailValue) ? c.value : Qnd_String());
    cells.append(objectLabel(definition, c, 0));
    cells.append(objectLabel(definition, c, 1));
    return cells;
}

// Rebuilds the whole record from the module. Anything edited in the record but not yet stored is
// lost, which is why ContextMenuAction restores its own copy afterwards.
void fillRecord(EditConstrData& record, const Qnd_Macro& macro, const Qnd_Module& module) {
    const Qnd_ModuleDefinition& definition = module.definition;
    // Both values are saved before the reset below wipes them; the macro id is not known to the
    // module and could not be recovered from it.
    const AcDbObjectId macroId = record.macroId;
    const long current = record.currentConstraint;
    record = EditConstrData();
    record.macroId = macroId;
    record.currentModule = module.name();
    macro.getModuleNames(record.modules);

    // Each constraint appends exactly one entry to each of these arrays, so one row index
    // addresses the same constraint in all of them. A new array must be appended to without
    // conditions, or later rows would shift.
    for (const Qnd_DefConstraint& c : definition.constraints) {
        record.constraintIds.append(c.id);
        record.constraintHasCuts.append(c.hasCuts ? 1 : 0);
        record.constraintRows.append(constraintCells(definition, c));
        record.optionPictures.append(c.pictures);
        record.detailKinds.append(c.details);
        record.valueTexts.append(c.value);
        record.constraintVarNames.append(c.variable);
        record.choiceIndexes.append(c.choice);
        record.firstChecks.append(c.firstCheck ? 1 : 0);
        record.secondChecks.append(c.secondCheck ? 1 : 0);
        record.choiceLists.append(c.choices);
        record.optionValues.append(c.options);
    }
    // The former selection survives if its id is still in the module; otherwise the first
    // constraint is selected. After deleting the selected constraint 3 from 2, 3, 5, the selection
    // becomes 2. A module without constraints leaves the default from the reset.
    if (definition.findConstraint(current) >= 0)
        record.currentConstraint = current;
    else if (!definition.constraints.empty())
        record.currentConstraint = definition.constraints.front().id;

    for (const Qnd_DefGeometry& g : definition.geometry) {
        Qnd_StringArray cells;
        cells.append(g.kind);
        cells.append(g.name);
        record.geomRows.append(cells);
        record.geomNameTags.append(g.nameTag);
        record.geomFlexibility.append(g.flexibility);
        record.geomConstrained.append(g.constrained);
        record.geomIds.append(g.object);
        record.geomKeys.append(g.key);
    }

    for (int i = 0; i < module.variables.length(); ++i) {
        record.varNames.append(module.variables[i].name);
        record.varValues.append(module.variables[i].value);
        // The types are a separate list that may be shorter than the variables; a variable without
        // an entry gets type 0.
        int type = i < definition.variableTypes.length() ? definition.variableTypes[i] : 0;
        record.varTypes.append(static_cast<short>(type));
    }
    record.dimNames = definition.dimensionNames;
    record.dimValues = definition.dimensionValues;
    record.equations = definition.equations;
}

// Runs the change on the record's module, open for write, and fills the record again
// from the drawing when the change reports true.
bool changeModule(EditConstrData& record,
                  const std::function<bool(Qnd_Macro&, Qnd_Module&)>& change) {
    // The macro stays open for write until this function returns, so the change and the refill
    // both work on the same open object.
    OpenMacro open(record.macroId, AcDb::kForWrite);
    Qnd_Macro* macro = open.write();
    Qnd_Module* module = macro ? macro->findModuleWrite(record.currentModule) : nullptr;
    // A change must report false before it alters anything, because nothing is rolled back here.
    // On false the record is not refilled either.
    if (!module || !change(*macro, *module))
        return false;
    // Looked up again instead of reusing the pointer, since the change receives the macro as well
    // and may have replaced its modules. The result is still true when the name is gone; the
    // record then keeps its old contents.
    module = macro->findModuleWrite(record.currentModule);
    if (module)
        fillRecord(record, *macro, *module);
    return true;
}

bool validRow(const EditConstrData& record, int row) {
    return row >= 0 && row < record.constraintIds.length();
}

// The constraint of the record's row in the module; null when the module lacks it.
const Qnd_DefConstraint* constraintOf(const EditConstrData& record, const Qnd_Module& module,
                                      int row) {
    if (!validRow(record, row))
        return nullptr;
    // The row leads to an id and the id to the constraint, so a row still finds its constraint if
    // the module's order differs from the record's.
    int index = module.definition.findConstraint(record.constraintIds[row]);
    return index < 0 ? nullptr : &module.definition.constraints[static_cast<std::size_t>(index)];
}

Qnd_DefConstraint* constraintOf(const EditConstrData& record, Qnd_Module& module, int row) {
    // Shares the lookup of the const overload; the cast is allowed because the module came in as
    // non-const.
    return const_cast<Qnd_DefConstraint*>(
        constraintOf(record, static_cast<const Qnd_Module&>(module), row));
}

// Lets the user pick a geometry object of the module; false for a cancelled pick or
// another object.
bool pickGeometry(const Qnd_Module& module, const char* prompt, AcDbObjectId& id) {
    return acad::pickEntity(prompt, id) && module.definition.findGeometry(id) >= 0;
}

// Lets the user pick the objects, then appends a constraint of the given kind to the current
// module. The constraint is built completely before it is stored, so a cancelled second pick
// leaves the module unchanged.
bool addConstraint(EditConstrData& record, const CommandKind& kind) {
    return changeModule(record, [&](Qnd_Macro&, Qnd_Module& module) {
        Qnd_DefConstraint c;
        c.kind = kind.name;
        for (int i = 0; i < kind.objects; ++i) {
            AcDbObjectId id;
            if (!pickGeometry(module, i == 0 ? "Select first object" : "Select second object", id))
                return false;
            c.objects.append(id);
        }
        // One more than the highest id in use, or 1 for an empty list: ids 1 and 4 give 5. Gaps
        // are not filled, but the id of a deleted last constraint can come up again.
        long id = 1;
        for (const Qnd_DefConstraint& other : module.definition.constraints)
            id = std::max(id, other.id + 1);
        c.id = id;
        if (kind.dimension) {
            // These details make UpdateConstraint store the value and the variable name for this
            // constraint, and make its value show in the grid.
            c.details.append(kConstrDetailValue);
            c.details.append(kConstrDetailVariable);
            c.value = "0";
        }
        if (c.kind == "Tangent") {
            const Qnd_String icons = gSettings.qndDir() + "icons\\";
            c.pictures.append(icons + "TangentInside.bmp");
            c.pictures.append(icons + "TangentOutside.bmp");
            c.pictures.append(kRadioBreak);
            c.options.append(1);
        }
        module.definition.constraints.push_back(c);
        // Set before changeModule refills the record; fillRecord then finds this id in the module
        // and keeps the new constraint selected.
        record.currentConstraint = c.id;
        return true;
    });
}

// Adds an empty module under the first free name. The record stays on its current module and only
// its list of names is refreshed, so unsaved edits in the other fields remain.
bool addModule(EditConstrData& record) {
    OpenMacro open(record.macroId, AcDb::kForWrite);
    Qnd_Macro* macro = open.write();
    if (!macro || !macro->findModule(record.currentModule))
        return false;
    int number = 1;
    // Takes the lowest free number: with Module1 and Module3 present the new one becomes Module2.
    while (macro->findModule(Qnd_String("Module") + Qnd_String(number)))
        ++number;
    auto* module = new Qnd_Module;
    module->setName(Qnd_String("Module") + Qnd_String(number));
    if (!macro->addModule(module))
        return false;
    macro->getModuleNames(record.modules);
    return true;
}

// The macro rebuilt without one module: the model has no removal of its own.
void removeModuleFrom(Qnd_Macro& macro, const Qnd_Module* removed) {
    // The macro's name, general variables and modules are what gets carried over; a further member
    // added to the macro class would have to be copied here too, or removing a module would drop
    // it.
    Qnd_Macro rebuilt;
    rebuilt.name = macro.name;
    Qnd_StringArray names;
    macro.getGeneralVariables(names);
    for (const Qnd_String& name : names)
        rebuilt.addGeneralVariable(name, macro.generalVariableValue(name));
    for (int i = 0; i < macro.moduleCount(); ++i) {
        // The module is matched by address, so removed must point into this same macro. The others
        // are cloned, which gives rebuilt its own objects instead of sharing those of the macro
        // about to be overwritten.
        if (macro.moduleAt(i) != removed)
            rebuilt.addModule(macro.moduleAt(i)->clone());
    }
    macro = rebuilt;
}

Qnd_String cellOf(const Qnd_ModuleDefinition& definition, const Qnd_DefConstraint& c, int column) {
    Qnd_StringArray cells = constraintCells(definition, c);
    // Columns count from 1: column 1 is the kind, column 4 the second object. Any other column
    // gives an empty string, which makes all constraints equal in a comparison.
    return column >= 1 && column <= cells.length() ? cells[column - 1] : Qnd_String();
}

} // namespace

bool SetCurrentModule(EditConstrData& record, const Qnd_String& name) {
    OpenMacro open(record.macroId, AcDb::kForRead);
    const Qnd_Macro* macro = open.read();
    const Qnd_Module* module = macro ? macro->findModule(name) : nullptr;
    if (!module)
        return false;
    fillRecord(record, *macro, *module);
    return true;
}

bool MacroGetModules(const EditConstrData& record, Qnd_StringArray& names) {
    // Emptied first, so a macro that cannot be opened leaves no names from an earlier call.
    names.setLogicalLength(0);
    OpenMacro open(record.macroId, AcDb::kForRead);
    const Qnd_Macro* macro = open.read();
    if (!macro)
        return false;
    macro->getModuleNames(names);
    return true;
}

bool StartMacroCommand(EditConstrData& record, int index) {
    if (index >= 0 && index < static_cast<int>(std::size(kCommands)))
        return addConstraint(record, kCommands[index]);
    if (index == kAddModuleCommand)
        return addModule(record);
    return false;
}

// Switches the record to the first module of a macro the user picks. A cancelled pick, another
// kind of object or a macro without modules leaves the record untouched.
bool SelectOtherMacro(EditConstrData& record) {
    AcDbObjectId id;
    if (!acad::pickEntity("Select a macro", id))
        return false;
    OpenMacro open(id, AcDb::kForRead);
    const Qnd_Macro* macro = open.read();
    if (!macro || macro->moduleCount() == 0)
        return false;
    // Filling a fresh record keeps the selected constraint id of the former macro from being
    // carried over to this one.
    EditConstrData fresh;
    fresh.macroId = id;
    fillRecord(fresh, *macro, *macro->moduleAt(0));
    record = fresh;
    return true;
}

// Works without changeModule, because that would search again under the record's old module name
// after the change, find nothing and skip the refill.
bool RenameModule(EditConstrData& record, const Qnd_String& newName) {
    if (newName.isEmpty())
        return false;
    OpenMacro open(record.macroId, AcDb::kForWrite);
    Qnd_Macro* macro = open.write();
    Qnd_Module* module = macro ? macro->findModuleWrite(record.currentModule) : nullptr;
    const Qnd_Module* other = macro ? macro->findModule(newName) : nullptr;
    // Only a different module with that name blocks the change; a name that leads back to the
    // module itself is accepted.
    if (!module || (other && other != module))
        return false;
    module->setName(newName);
    fillRecord(record, *macro, *module);
    return true;
}

bool RemoveModule(EditConstrData& record, const Qnd_String& name) {
    OpenMacro open(record.macroId, AcDb::kForWrite);
    Qnd_Macro* macro = open.write();
    const Qnd_Module* module = macro ? macro->findModule(name) : nullptr;
    if (!module)
        return false;
    removeModuleFrom(*macro, module);
    macro->getModuleNames(record.modules);
    return true;
}

bool UpdateConstraint(EditConstrData& record, int row) {
    // The panel arrays can be edited by the caller between calls, so each array read below is
    // checked for the row, not just the ids.
    if (!validRow(record, row) || row >= record.valueTexts.length() ||
        row >= record.constraintVarNames.length() || row >= record.choiceIndexes.length() ||
        row >= record.firstChecks.length() || row >= record.secondChecks.length() ||
        row >= record.optionValues.length())
        return false;
    const EditConstrData panel = record;
    return changeModule(record, [&](Qnd_Macro&, Qnd_Module& module) {
        Qnd_DefConstraint* c = constraintOf(panel, module, row);
        if (!c)
            return false;
        // Only the parts the constraint has: the panel of one without a choice list
        // reads "no selection", which is no choice of its.
        if (c->hasDetail(kConstrDetailValue))
            c->value = panel.valueTexts[row];
        if (c->hasDetail(kConstrDetailVariable))
            c->variable = panel.constraintVarNames[row];
        if (c->hasDetail(kConstrDetailChoice))
            c->choice = panel.choiceIndexes[row];
        if (c->hasDetail(kConstrDetailChecks)) {
            c->firstCheck = panel.firstChecks[row] != 0;
            c->secondCheck = panel.secondChecks[row] != 0;
        }
        // Stored whatever details the constraint has, unlike the parts above.
        c->options = panel.optionValues[row];
        return true;
    });
}

bool SortConstraints(EditConstrData& record, int column, int previousColumn) {
    return changeModule(record, [&](Qnd_Macro&, Qnd_Module& module) {
        if (column < 1 || column > 4)
            return false;
        Qnd_ModuleDefinition& definition = module.definition;
        // The labels are looked up in this copy while the list itself is being reordered.
        const Qnd_ModuleDefinition before = definition;
        // Ties in the chosen column are settled by the previously sorted column. If that ties too,
        // or lies outside 1 to 4, the stable sort keeps the existing order. The cells compare as
        // text, not as numbers.
        std::stable_sort(
            definition.constraints.begin(), definition.constraints.end(),
            [&](const Qnd_DefConstraint& a, const Qnd_DefConstraint& b) {
                int order = cellOf(before, a, column).compare(cellOf(before, b, column), false);
                if (order == 0)
                    order = cellOf(before, a, previousColumn)
                                .compare(cellOf(before, b, previousColumn), false);
                return order < 0;
            });
        return true;
    });
}

bool DeleteConstraint(EditConstrData& record, int row) {
    return changeModule(record, [&](Qnd_Macro&, Qnd_Module& module) {
        Qnd_DefConstraint* c = constraintOf(record, module, row);
        if (!c)
            return false;
        auto& list = module.definition.constraints;
        // c points into the vector's storage, so its distance from data() is the index to erase; c
        // must not be used after that.
        list.erase(list.begin() + (c - list.data()));
        return true;
    });
}

bool ConstrContextMenu(EditConstrData& record, int row, Qnd_StringArray& items, AcArray<int>& codes,
                       AcArray<int>& checked) {
    items.setLogicalLength(0);
    codes.removeAll();
    checked.removeAll();
    OpenMacro open(record.macroId, AcDb::kForRead);
    const Qnd_Macro* macro = open.read();
    const Qnd_Module* module = macro ? macro->findModule(record.currentModule) : nullptr;
    if (!module)
        return false;
    const Qnd_DefConstraint* c = constraintOf(record, *module, row);
    if (!c)
        return false;
    items.append("Flip");
    codes.append(kFlipCode);
    // checked holds positions in items, not codes; 0 is the "Flip" entry.
    if (c->flipped)
        checked.append(0);
    if (c->objects.length() >= 2) {
        // The break gets no code, so the two lists differ in length: items "Flip", "%BREAK%",
        // "Swap" go with codes 7 and 9. A caller has to skip breaks when pairing them.
        items.append("%BREAK%");
        items.append("Swap");
        codes.append(kSwapCode);
    }
    return true;
}

bool ContextMenuAction(EditConstrData& record, int row, int code) {
    // The panel of the row may hold edits not yet stored: the action leaves the
    // record's panel fields as they are and changes only what the grid shows.
    const EditConstrData before = record;
    bool done = changeModule(record, [&](Qnd_Macro&, Qnd_Module& module) {
        Qnd_DefConstraint* c = constraintOf(before, module, row);
        if (!c)
            return false;
        acad::logEditorEvent("action " + std::to_string(code));
        if (code == kFlipCode) {
            c->flipped = !c->flipped;
            return true;
        }
        // Checked again although the menu offers "Swap" only for two objects, since the code comes
        // from the caller and the swap reads index 1.
        if (code == kSwapCode && c->objects.length() >= 2) {
            std::swap(c->objects[0], c->objects[1]);
            return true;
        }
        return false;
    });
    if (!done)
        return false;
    // changeModule has just refilled everything from the drawing. Only the fresh grid rows are
    // kept, and the saved copy brings back the panel fields. After a swap, cells 3 and 4 of the
    // row have changed places.
    Qnd_Array<Qnd_StringArray> rows = record.constraintRows;
    record = before;
    record.constraintRows = rows;
    return true;
}

bool HighlightConstraint(EditConstrData& record, int row) {
    OpenMacro open(record.macroId, AcDb::kForRead);
    const Qnd_Macro* macro = open.read();
    const Qnd_Module* module = macro ? macro->findModule(record.currentModule) : nullptr;
    const Qnd_DefConstraint* c = module ? constraintOf(record, *module, row) : nullptr;
    if (!c)
        return false;
    // The old highlight is removed only once the new constraint has been found, so a bad row
    // leaves the display as it was.
    UnHighlightConstraints();
    for (AcDbObjectId id : c->objects) {
        HighlightObject(id);
        // Remembering the ids lets UnHighlightConstraints work without the constraint, which may
        // have been changed or deleted by then.
        constraintHighlights().push_back(id);
    }
    return true;
}

bool UnHighlightConstraints() {
    for (AcDbObjectId id : constraintHighlights())
        UnHighlightObject(id);
    constraintHighlights().clear();
    return true;
}

bool VarNameInUse(const EditConstrData& record, const Qnd_String& name, bool& inUse) {
    inUse = false;
    OpenMacro open(record.macroId, AcDb::kForRead);
    const Qnd_Macro* macro = open.read();
    const Qnd_Module* module = macro ? macro->findModule(record.currentModule) : nullptr;
    if (!module)
        return false;
    const long current = record.currentConstraint;
    inUse = module->findVariable(name) != nullptr ||
            module->definition.dimensionNames.contains(name, false);
    for (const Qnd_DefConstraint& c : module->definition.constraints) {
        // The selected constraint is left out, so its own variable name does not count as taken
        // when it is entered again.
        if (c.id != current && c.variable.equal(name, false))
            inUse = true;
    }
    return true;
}

bool UpdateGeomFlexibility(EditConstrData& record, AcDbObjectId object, long key, int value) {
    // The caller counts from 1 while the module stores from 0, so 1 is stored as 0 and
    // kFlexibilityCount as kFlexibilityCount - 1.
    if (value < 1 || value > kFlexibilityCount)
        return false;
    return changeModule(record, [&](Qnd_Macro&, Qnd_Module& module) {
        int g = module.definition.findGeometry(object);
        // Object and key must both match; an object found under another key is refused and nothing
        // changes.
        if (g < 0 || module.definition.geometry[static_cast<std::size_t>(g)].key != key)
            return false;
        module.definition.geometry[static_cast<std::size_t>(g)].flexibility = value - 1;
        return true;
    });
}

bool UpdateConstrGeom(EditConstrData& record, AcDbObjectId object, bool constrained) {
    return changeModule(record, [&](Qnd_Macro&, Qnd_Module& module) {
        int g = module.definition.findGeometry(object);
        if (g < 0)
            return false;
        module.definition.geometry[static_cast<std::size_t>(g)].constrained = constrained ? 1 : 0;
        return true;
    });
}

bool SetNameTags(EditConstrData& record, const AcArray<AcDbObjectId>& ids,
                 const Qnd_StringArray& tags) {
    return changeModule(record, [&](Qnd_Macro&, Qnd_Module& module) {
        // Tags pair with ids by position. Surplus entries of the longer list and ids outside the
        // module's geometry are skipped, and the call still succeeds.
        for (int i = 0; i < ids.length() && i < tags.length(); ++i) {
            int g = module.definition.findGeometry(ids[i]);
            if (g >= 0)
                module.definition.geometry[static_cast<std::size_t>(g)].nameTag = tags[i];
        }
        return true;
    });
}

// Replaces the module's variables, their types and the equations with those of the record. A
// variable no longer listed in the record is dropped from the module.
bool UpdateVarsEqs(EditConstrData& record) {
    const EditConstrData edited = record;
    return changeModule(record, [&](Qnd_Macro&, Qnd_Module& module) {
        Qnd_Array<Qnd_ConstrVariable> variables;
        AcArray<int> types;
        for (int i = 0; i < edited.varNames.length(); ++i) {
            const Qnd_String& name = edited.varNames[i];
            bool repeated = false;
            for (int k = 0; k < variables.length(); ++k)
                repeated = repeated || variables[k].name.equal(name, false);
            // Empty names are dropped and the first of several equal names wins: names a, "", a, b
            // with values 1, 2, 3, 4 leave a = 1 and b = 4.
            if (name.isEmpty() || repeated)
                continue;
            const Qnd_ConstrVariable* old = module.findVariable(name);
            // Starting from the stored variable keeps those of its members that the record does
            // not carry.
            Qnd_ConstrVariable variable = old ? *old : Qnd_ConstrVariable();
            variable.name = name;
            variable.value = i < edited.varValues.length() ? edited.varValues[i] : 0.0;
            int type = i < edited.varTypes.length() ? edited.varTypes[i] : 0;
            variables.append(variable);
            // Appended together with the variable, so both lists keep matching indexes even after
            // skipped names. A type outside the valid range becomes 0.
            types.append(type >= 0 && type < kVariableTypeCount ? type : 0);
        }
        module.variables = variables;
        module.definition.variableTypes = types;
        module.definition.equations = edited.equations;
        return true;
    });
}

bool ZoomCommand(EditConstrData&) {
    acad::zoomExtents();
    return true;
}

bool StartEditMacroCutDlg(AcDbObjectId, const Qnd_String&, long, bool& closedByEsc) {
    closedByEsc = false;
    return false;
}
