/*
 * Computes a prepared standards sheet and passes its outputs on, either into a macro record or
 * into the argument list of a calling sheet. Both paths run calcCells before they touch the
 * outputs. The child path also notes beforehand which argument each cell stands for, so that it
 * can find the argument again by the cell's column and row when indexes in the list have shifted.
 */
#include "standards/sheet_evaluation.h"

#include "standards/dlg_standards_data.h"
#include "standards/equations.h"
#include "standards/evaluation_timers.h"
#include "standards/profiling_timers.h"
#include "standards/standards_ss.h"

#include <vector>

namespace {

struct ArgumentPosition {
    int column;
    int row;
    int position;
};

// A cell's position is its index less the locals before it: an input, a local and an output give
// the positions 0 and 1 for the input and the output.
std::vector<ArgumentPosition> argumentPositions(TsVarCells& cells) {
    std::vector<ArgumentPosition> positions;
    int locals = 0;
    for (int i = 0; i < cells.length(); ++i) {
        if (cells[i].isLocal())
            ++locals;
        else
            positions.push_back({cells[i].column, cells[i].row, i - locals});
    }
    return positions;
}

int positionOf(const std::vector<ArgumentPosition>& positions, const TsVarCell& cell) {
    for (const ArgumentPosition& p : positions) {
        if (p.column == cell.column && p.row == cell.row)
            return p.position;
    }
    return -1;
}

} // namespace

Acad::ErrorStatus calcMain(TsStandardsSS& sheet, TsDlgStandardsData& data) {
    TsEvaluationStep calc(gCalcMain);
    if (calcCells(sheet) != Acad::eOk || sheet.varCells().getValuesFromSS(sheet) != Acad::eOk)
        return Acad::eInvalidInput;
    calc.end();

    Qnd_ScopedTimer toMacro(gSetToMacro);
    sheet.varCells().setToMacro(data);
    return Acad::eOk;
}

Acad::ErrorStatus calcChild(TsStandardsSS& sheet, TsVarCells& arguments) {
    TsVarCells& cells = sheet.varCells();
    const std::vector<ArgumentPosition> positions = argumentPositions(cells);

    Qnd_ScopedTimer calc(gCalcChild);
    if (calcCells(sheet) != Acad::eOk)
        return Acad::eInvalidInput;
    calc.end();

    TsEvaluationStep toArguments(gSetToVars);
    for (int i = 0; i < cells.length(); ++i) {
        const TsVarCell& cell = cells[i];
        if (!cell.isOutput())
            continue;
        const int position = positionOf(positions, cell);
        // A cell without a noted position gives -1 and fails here too. Outputs written before the
        // failing one stay in the arguments.
        if (position < 0 || position >= arguments.length())
            return Acad::eInvalidInput;
        arguments[position].value = cell.value;
    }
    toArguments.end();
    return Acad::eOk;
}
