#pragma once
// Reading and writing macro properties by the name of a spreadsheet variable, as a
// standard evaluated for a module group does: the name says what the property is.
//   gen.<name>                           general variable gen_<name> (numeric)
//   <placement>.Name, <placement>.Material  section or material of a named profile
//                                        placement (text, reading only)
//   <cut>.Cut, .CutPoly, .CutLength, .CutCenter, .CutInside, .CutOutside, .Chamfer1,
//   .Chamfer2, .CutRadius                one offset of a cut (numeric)
//   .Diameter, .HoleOffset               the bolt diameter and hole tolerance (numeric)
//   <pattern>.NrBolts1, .NrBolts2        number of bolts of a pattern direction
//   <pattern>.ReverseStart1, .ReverseStart2  reversed start of a pattern direction,
//                                        "1" reversed, "0" not (numeric, bolt modules)
//   <member>.MemberName                  the section of a member group (text)
//   any other numeric name               a constraint variable of the module
// The bindings of a mapping (TsObjectMap, TsSSMapping) are read and written in
// macro_property_access.cpp as well.
#include "acad/error_status.h"
#include "acad/transaction.h"
#include "core/drawing_macro.h"
#include "core/macro_data.h"
#include "core/qnd_string.h"
#include "standards/value_type.h"

Acad::ErrorStatus getSetGroupModuleVar(const Qnd_String& variable, const TsValueType& type,
                                       Qnd_Macro* macro, Qnd_Module* module, MacroData* macroData,
                                       Qnd_String& value, bool reading, AcTransaction* transaction);
