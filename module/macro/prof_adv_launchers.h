#pragma once
// The exported ways into the advanced profile placement dialog: on the merged profile
// data of a group of a macro's data, or on a list of objects with a caller's callback.
#include "acad/ac_array.h"
#include "acad/object_id.h"
#include "core/macro_data.h"
#include "core/qnd_string.h"
#include "frame/export.h"
#include "macro/dlg_macro_prof_adv.h"

// Edits the group of the module through a copy of the data: every change goes into the
// drawing at once, nothing is copied back into data. With temporary data, the one
// temporary object and a coordinate system that the dialog created are erased after.
QND_EXPORT void StartDlgMacroProfAdv(MacroData& data, const Qnd_String& moduleName,
                                     const Qnd_String& groupName, bool lockGroup);
// The dialog in option mode for the objects, with the caller's callback; option gets the
// option box's state at OK (false otherwise). Nothing happens for no objects.
QND_EXPORT void StartDlgMacroProfAdv(AcArray<AcDbObjectId>* ids, bool& option,
                                     MacroProfCallBack callBack);

// The callback on the record's copy of the macro data: kind 0 reads the group's merged
// record, kind 1 stores it, updates the drawing and reads it back. False without a copy.
QND_EXPORT bool macroDataProfCallBack(TsMACallBackType kind, const TsMACallBackData& data,
                                      MacroProfData& props);
