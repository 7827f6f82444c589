/*
 * Loads a standards sheet, finds its sections and variable cells, and fills in the values its
 * equations need. After loadFile, either initSSForInput takes the values from a macro or
 * getFromVars takes them from a caller's arguments. Both rebuild the variable cells, write the
 * values into the grid and only then replace the general variables. The order of the variable
 * cells matters throughout: inputs, outputs, then locals, because arguments are matched to them by
 * position.
 */
#include "standards/standards_ss.h"

#include "core/whole_words.h"
#include "frame/file_functions.h"
#include "standards/dlg_standards_data.h"
#include "standards/evaluation_timers.h"
#include "standards/mapping_file.h"
#include "standards/profiling_timers.h"

#include <algorithm>

namespace {

const char* const kSectionMarkers[kSheetSectionCount] = {"Input", "Output", "Local", "Calc"};

} // namespace

TsStandardsSS::TsStandardsSS() = default;
TsStandardsSS::~TsStandardsSS() = default;

Acad::ErrorStatus TsStandardsSS::loadFile(const Qnd_String& name) {
    Qnd_String path = fileExists(name.c_str()) ? name : standardFilePath(name);
    SetBool(kOptionF8, TRUE);
    SetBool(SSB_REDRAW, FALSE);
    SetBool(kOptionComputeSheet, TRUE);
    SetBool(SSB_AUTOCALC, FALSE);
    if (!LoadFromFile(path.c_str()))
        return Acad::eInvalidInput;
    // The path is stored only after a successful load, so a failed one leaves the previous path in
    // place.
    file = path;
    return Acad::eOk;
}

void TsStandardsSS::findSectionMarkers(int starts[kSheetSectionCount],
                                       int ends[kSheetSectionCount]) {
    for (int s = 0; s < kSheetSectionCount; ++s) {
        int column = 0;
        int row = 0;
        // Markers in rows 1, 5, 9 and 12 of a 40-row sheet give the starts 2, 6, 10 and 13, and
        // the loop below gives the ends 5, 9, 12 and 40.
        starts[s] = findWhole(kSectionMarkers[s], 1, 1, column, row) ? row + 1 : -1;
    }
    const int rows = getMaxRows();
    for (int s = 0; s < kSheetSectionCount; ++s) {
        int next = -1;
        for (int o = 0; o < kSheetSectionCount; ++o) {
            // The -1 of a missing marker is not greater than any start, so it cannot end a
            // section. Markers in the same row have equal starts and do not end each other either.
            if (o != s && starts[o] > starts[s] && (next < 0 || starts[o] < next))
                next = starts[o];
        }
        ends[s] = next < 0 ? rows : next - 1;
    }
}

Acad::ErrorStatus TsStandardsSS::collectVarCells(int start, int end, TsCellType type) {
    if (start < 0)
        return Acad::eInvalidInput;
    end = std::min(end, getMaxRows());
    const int columns = getMaxCols();
    // A marker in the last row gives a start past the end; the section is then empty, which is no
    // error.
    for (int row = start; row <= end; ++row) {
        for (int column = 1; column <= columns; ++column) {
            TsVarCell cell;
            if (cell.initialize(*this, column, row, type) == Acad::eOk)
                mVarCells.append(cell);
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus TsStandardsSS::initVarCells() {
    mVarCells.resetVarCells();
    int starts[kSheetSectionCount];
    int ends[kSheetSectionCount];
    findSectionMarkers(starts, ends);
    if (collectVarCells(starts[kSectionInput], ends[kSectionInput], kTsInputCell) != Acad::eOk ||
        collectVarCells(starts[kSectionOutput], ends[kSectionOutput], kTsOutputCell) != Acad::eOk)
        return Acad::eInvalidInput;
    // The result is ignored because a sheet may have no "Local" section. Locals are appended last,
    // so they do not shift the positions of inputs and outputs.
    collectVarCells(starts[kSectionLocal], ends[kSectionLocal], kTsLocalCell);
    return Acad::eOk;
}

Acad::ErrorStatus TsStandardsSS::replaceGenVars() {
    const int columns = GetMaxCols();
    const int rows = getMaxRows();
    Qnd_String text;
    for (int column = 1; column <= columns; ++column) {
        for (int row = 1; row <= rows; ++row) {
            if (getCellText(column, row, text, kSpreadValue) &&
                replaceWholeWords(text, genVarNames, genVarValues, true))
                SetData(column, row, text.c_str());
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus TsStandardsSS::initSSForInput(TsDlgStandardsData& data) {
    if (!data.dbMacro || !data.transaction)
        return Acad::eInvalidInput;

    TsEvaluationStep input(gInitSSForInput);
    genVarNames = data.genVarNames;
    genVarValues = data.genVarValues;
    if (initVarCells() != Acad::eOk)
        return Acad::eInvalidInput;
    input.end();

    TsEvaluationStep fromMacro(gSSSGetFromMacro);
    if (mVarCells.getFromMacro(data) != Acad::eOk)
        return Acad::eInvalidInput;
    fromMacro.end();

    TsEvaluationStep toSheet(gSetMacroValuelsToSS);
    if (mVarCells.setValuesToSS(*this) != Acad::eOk)
        return Acad::eInvalidInput;
    toSheet.end();

    Qnd_ScopedTimer genVars(gSSSreplaceGenVars);
    // The macro values are already in the cells, so a general-variable name inside such a value is
    // replaced too.
    replaceGenVars();
    return Acad::eOk;
}

Acad::ErrorStatus TsStandardsSS::getFromVars(TsDlgStandardsData& data) {
    TsEvaluationStep step(gGetFromVars);
    genVarNames = data.genVarNames;
    genVarValues = data.genVarValues;
    // A child without "Input" or "Output" could give its caller nothing back, and the
    // calling equation would seem to have been computed.
    if (initVarCells() != Acad::eOk)
        return Acad::eInvalidInput;
    const TsVarCells& arguments = data.varCells;
    int locals = 0;
    for (int i = 0; i < mVarCells.length(); ++i) {
        TsVarCell& cell = mVarCells[i];
        if (cell.isLocal()) {
            ++locals;
            // Locals take no argument and start out empty.
            if (cell.setNewValue(*this, Qnd_String()) != Acad::eOk)
                return Acad::eInvalidInput;
        }
        // For a local this is the position of the last argument before it, so locals at the end
        // pass the length check. Two inputs, one output and one local give the positions 0, 1, 2
        // and again 2.
        const int position = i - locals;
        if (position >= arguments.length())
            return Acad::eInvalidInput;
        if (cell.isLocal())
            continue;
        const TsVarCell& argument = arguments[position];
        // calcChild writes the child's outputs back into the arguments, so an output must not land
        // on an input of the caller.
        if (cell.isOutput() && argument.isInput())
            return Acad::eInvalidInput;
        if (cell.setNewValue(*this, argument.value) != Acad::eOk)
            return Acad::eInvalidInput;
    }
    // An argument beyond the child's inputs and outputs would be left unset without a
    // word, a sign that the call's arguments are not in the order the child reads them.
    if (arguments.length() > mVarCells.length() - locals)
        return Acad::eInvalidInput;
    replaceGenVars();
    step.end();
    return Acad::eOk;
}
