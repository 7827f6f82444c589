#pragma once
// The two ends of an evaluation on a prepared standards sheet: for a macro call the
// equations are computed and the outputs written into the macro; for a child call the
// outputs go back into the parent's arguments by position.
#include "acad/error_status.h"

class TsDlgStandardsData;
class TsStandardsSS;
class TsVarCells;

// eInvalidInput when the equations cannot be computed or an output cannot be read; an
// output the macro does not take is dropped.
Acad::ErrorStatus calcMain(TsStandardsSS& sheet, TsDlgStandardsData& data);
// The positions are those the arguments were read by (the child's inputs, then its
// outputs, locals not counted), taken before duplicate names are dropped, so a dropped
// duplicate moves no output to another argument. eInvalidInput when the equations
// cannot be computed or an output has no argument at its position.
Acad::ErrorStatus calcChild(TsStandardsSS& sheet, TsVarCells& arguments);
