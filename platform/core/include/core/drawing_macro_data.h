#pragma once
// The macro data of a macro of the drawing, as far as a standards evaluation reads and
// writes it, and those values put back into the drawing. One tab per module group, in
// the order of the groups' first modules, named after the group: a bolt tab for a group
// of bolt modules, a profile tab for one of profile modules, a general tab otherwise.
// - flex/fix groups: one per flex/fix group name of the group's variables, an entry per
//   variable name; the state of differing modules is neither free nor fixed (2);
// - bolt tabs: the bolt diameter and hole tolerance of the first bolt module, and one
//   pattern per pattern name: its value the bolts of the first direction, its count
//   those of the second ("" without a second direction);
// - profile tabs: one profile record per placement, its group the member name, with the
//   profile's id and section name.
// - every tab: a number cell per variable the dialog shows (once per name, the value
//   with up to 8 decimals), read-only unless the variable is editable; the caption and
//   the full path of the template where the macro names them for the group.
// - bolt tabs also: the bolt settings of the group's bolt modules; every pattern its
//   properties dialog (for two directions when it has a second one) with the directions
//   and options the drawing holds;
// - every tab also: the arrays of the group's modules (by name) and the group's block,
//   offered when a module of the group has one.
// Where the group's modules differ in those settings, properties, arrays or block, the
// tab holds the mixed state (core/macro_tab_merge.h); cells, diameter, hole tolerance
// and numbers of bolts stay the first module's, as a standards evaluation reads them.
// The other dialog fields are the macro dialog's own and are left empty.
#include "acad/error_status.h"
#include "acad/transaction.h"
#include "core/drawing_macro.h"
#include "core/macro_data.h"

// Replaces the tabs of data; eInvalidInput for no macro or no transaction.
Acad::ErrorStatus getMacroData(const Qnd_DbMacro* dbMacro, MacroData& data,
                               AcTransaction* transaction);
// The macro data of several macros edited together: each macro read as above, and the
// tabs of one name merged into one (mergeMacroTab), so that a value that differs
// between the macros is mixed; tabs in the order of their first macro. The ids and the
// names of the macros are set too. eInvalidInput for no id, no transaction or an id
// that is no macro; data is then left as it was.
Acad::ErrorStatus getMacroData(const AcArray<AcDbObjectId>& macroIds, MacroData& data,
                               AcTransaction* transaction);
// Puts the values of the tabs named after module groups into every module of the group:
// flex/fix states (mixed ones left alone), bolt texts, numbers of bolts and section names
// (patterns and profiles opened for write). eInvalidInput at the first number of bolts
// that is no whole number above 0, or an object that cannot be opened; the caller's
// transaction then undoes what was put back before.
Acad::ErrorStatus setMacroData(Qnd_DbMacro* dbMacro, const MacroData& data,
                               AcTransaction* transaction);
