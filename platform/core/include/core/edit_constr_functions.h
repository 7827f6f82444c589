#pragma once
// The core library's editing of a macro definition, over an EditConstrData record.
// Every function works on the macro record.macroId of the drawing the user works in
// (acdbCurDwg) and on its module record.currentModule; a change goes to the drawing at
// once and the record is then filled again from the drawing, its rows in the
// drawing's order. Rows keep their order across every change but a sort or a delete,
// and a command or a menu action never changes the fields the constraint panel shows
// (value, variable, choice, checks, options) of an existing constraint. All report
// false, with the drawing and the record unchanged, when there is no drawing, no such
// macro or module, or a row or object outside the record.
//
// Command indexes of StartMacroCommand (the definition editor's tool palette):
//   0 Parallel, 1 Perpendicular, 2 Coincident, 3 Symmetric, 4 Tangent, 5 Concentric,
//   6 EqualRadius, 7 Distance, 8 Angle: a new constraint between two geometry objects
//     of the module that the user picks in the drawing;
//   9 Radius, 10 Fix: a new constraint on one picked geometry object;
//   11 a new, empty module named "Module" and the lowest free number;
//   12 bolt pattern, 13 coordinate system: placed by the CAD host's own commands, not
//     through this record: false.
// A cancelled pick, or one that is no geometry object of the module, changes nothing.
// The new constraint becomes the current one. Distance, Angle and Radius have a value
// and a variable name; Tangent has two option buttons (inside, outside).
//
// Context menu of a constraint (ConstrContextMenu): "Flip" (code 7, checked while the
// constraint is flipped), a separator, "Swap" (code 9, the first two objects change
// places; offered when it binds two objects).
#include "acad/ac_array.h"
#include "acad/object_id.h"
#include "core/edit_constr_data.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

// Fills the record from the module of that name (ignoring case) of record.macroId.
// The current constraint stays when the module has it, else it is the first one.
bool SetCurrentModule(EditConstrData& record, const Qnd_String& name);
// The module names of the macro, in its order.
bool MacroGetModules(const EditConstrData& record, Qnd_StringArray& names);
bool StartMacroCommand(EditConstrData& record, int index);
// The user picks a macro in the drawing; the record is filled afresh from its first
// module. False (nothing changed) for a cancelled pick, no macro or a macro without
// modules.
bool SelectOtherMacro(EditConstrData& record);
// False for an empty name or one that another module has (ignoring case).
bool RenameModule(EditConstrData& record, const Qnd_String& newName);
bool RemoveModule(EditConstrData& record, const Qnd_String& name);

// The panel fields of the row into the constraint, each as far as the constraint has
// that part: valueTexts (a value), constraintVarNames (a variable), choiceIndexes (a
// choice list), firstChecks and secondChecks (check boxes); optionValues always.
bool UpdateConstraint(EditConstrData& record, int row);
// Sorts the constraints by the texts of a grid column (1 to 4, ignoring case), equal
// texts by the previous column; a column the rows lack sorts nothing.
bool SortConstraints(EditConstrData& record, int column, int previousColumn);
bool DeleteConstraint(EditConstrData& record, int row);
bool ConstrContextMenu(EditConstrData& record, int row, Qnd_StringArray& items, AcArray<int>& codes,
                       AcArray<int>& checked);
bool ContextMenuAction(EditConstrData& record, int row, int code);
// Draws the objects of the row's constraint highlighted (those of the constraint shown
// before go back to normal); UnHighlightConstraints ends every such highlight.
bool HighlightConstraint(EditConstrData& record, int row);
bool UnHighlightConstraints();
// inUse: a variable or dimension value of the module, or another constraint's
// variable, has the name (ignoring case). True when the module could be asked.
bool VarNameInUse(const EditConstrData& record, const Qnd_String& name, bool& inUse);

// value 1 to 3 is the flexibility choice 0 to 2 plus one; key must be the object's.
bool UpdateGeomFlexibility(EditConstrData& record, AcDbObjectId object, long key, int value);
bool UpdateConstrGeom(EditConstrData& record, AcDbObjectId object, bool constrained);
// Tag i goes to the geometry object ids[i], as far as both reach.
bool SetNameTags(EditConstrData& record, const AcArray<AcDbObjectId>& ids,
                 const Qnd_StringArray& tags);

// The variables and equations of the record become the module's: a named row is a
// variable (one that existed keeps its other settings; a repeated name counts once),
// a row without name is dropped, a type outside 0 to 7 is stored as 0. Dimension
// values are the geometry's and are not written.
bool UpdateVarsEqs(EditConstrData& record);

// Zooms the drawing's view to its extents.
bool ZoomCommand(EditConstrData& record);

// The cuts of a constraint are edited in the macro cuts dialog, which this core does
// not offer yet: false, closedByEsc false.
bool StartEditMacroCutDlg(AcDbObjectId macroId, const Qnd_String& module, long constraint,
                          bool& closedByEsc);
