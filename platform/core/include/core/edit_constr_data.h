#pragma once
// EditConstrData: what the definition editor shows of one module of a macro, and what
// it hands back. The core library's editing functions (core/edit_constr_functions.h)
// fill it from the drawing and write the editor's changes into the drawing through it.
//
// Per-row arrays are indexed by the row of the editor's grids counted from 0. The
// per-constraint arrays (constraintIds to optionValues) have one entry per row of
// constraintRows; the per-geometry arrays one per row of geomRows; varNames, varValues
// and varTypes one per variable; dimNames and dimValues one per dimension value.
#include "acad/ac_array.h"
#include "acad/object_id.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

class EditConstrData {
public:
    EditConstrData();
    EditConstrData(const EditConstrData& other);
    EditConstrData& operator=(const EditConstrData& other);
    virtual ~EditConstrData();

    AcDbObjectId macroId;
    Qnd_String currentModule;
    Qnd_StringArray modules;

    AcArray<long> constraintIds;
    AcArray<int> constraintHasCuts;
    long currentConstraint = 0;
    Qnd_Array<Qnd_StringArray> constraintRows;
    Qnd_Array<Qnd_StringArray> optionPictures;
    Qnd_Array<AcArray<int>> detailKinds;
    Qnd_StringArray valueTexts;
    Qnd_StringArray constraintVarNames;
    AcArray<int> choiceIndexes;
    // 0 or 1 (ints, since an array of bools cannot hand out references).
    AcArray<int> firstChecks;
    AcArray<int> secondChecks;
    Qnd_Array<Qnd_StringArray> choiceLists;
    Qnd_Array<AcArray<int>> optionValues;

    Qnd_Array<Qnd_StringArray> geomRows;
    Qnd_StringArray geomNameTags;
    AcArray<int> geomFlexibility;
    AcArray<int> geomConstrained;
    AcArray<AcDbObjectId> geomIds;
    AcArray<long> geomKeys;

    Qnd_StringArray varNames;
    AcArray<double> varValues;
    AcArray<short> varTypes;
    Qnd_StringArray dimNames;
    Qnd_StringArray dimValues;
    Qnd_StringArray equations;
};
