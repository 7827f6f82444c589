/*
 * Carries the values of a whole variable list between macro and sheet. In a full round
 * getFromMacro builds the mapping and fills the values, setValuesToSS puts them into the grid,
 * getValuesFromSS fetches the outputs, and setToMacro sends those back. setToMacro relies on the
 * mapping that getFromMacro left in the list, so the order matters. The macro steps touch no cell,
 * and the sheet steps touch no macro.
 */
#include "standards/var_cells.h"

#include "core/document_settings.h"
#include "standards/dlg_standards_data.h"
#include "standards/profiling_timers.h"
#include "win/message_box.h"

TsVarCells::TsVarCells() = default;
TsVarCells::TsVarCells(const TsVarCells& other) = default;
TsVarCells& TsVarCells::operator=(const TsVarCells& other) = default;
TsVarCells::~TsVarCells() = default;

void TsVarCells::resetVarCells() {
    mCells.setLogicalLength(0);
}

Acad::ErrorStatus TsVarCells::findVarCell(const Qnd_String& name, int& index) const {
    // A linear search, so the earliest of several equal names wins; index is written only on a
    // match.
    for (int i = 0; i < mCells.length(); ++i) {
        if (mCells[i].name.equal(name, false)) {
            index = i;
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus TsVarCells::getFromMacro(TsDlgStandardsData& data) {
    Qnd_ScopedTimer mapping(gInitMapping);
    // The list lives in a pooled sheet between evaluations: bindings an earlier
    // evaluation read would otherwise serve one whose own mapping cannot be found.
    mMapping = TsSSMapping();
    // A module group takes precedence even when the record also has a macro. If the mapping fails,
    // the early return skips the loop below, so all values, local ones included, stay as they
    // were.
    if (!data.moduleGroup.isEmpty()) {
        if (mMapping.initFromModuleGroup(data.moduleGroup) != Acad::eOk)
            return Acad::eOk;
    } else if (data.dbMacro) {
        if (mMapping.initFromMacro(data) != Acad::eOk)
            return Acad::eOk;
    } else {
        return Acad::eInvalidInput;
    }
    // Ended here so that the time spent reading values is not counted as mapping time as well.
    mapping.end();

    Qnd_ScopedTimer values(gInitFromMacro);
    for (int i = 0; i < mCells.length(); ++i) {
        TsVarCell& cell = mCells[i];
        // Local variables are not looked up in the mapping. This overload of setNewValue changes
        // only the member, not the cell.
        if (cell.isLocal())
            cell.setNewValue(Qnd_String());
        else if (cell.setValueFromMacro(mMapping, data) != Acad::eOk)
            showVariableError(data.file, cell.isInput(), cell.name);
    }
    return Acad::eOk;
}

Acad::ErrorStatus TsVarCells::setToMacro(TsDlgStandardsData& data) {
    for (int i = 0; i < mCells.length(); ++i) {
        if (mCells[i].isOutput())
            mCells[i].setValueToMacro(mMapping, data);
    }
    return Acad::eOk;
}

Acad::ErrorStatus TsVarCells::getValuesFromSS(Qnd_Spread& sheet) {
    for (int i = 0; i < mCells.length(); ++i) {
        TsVarCell& cell = mCells[i];
        if (!cell.isOutput())
            continue;
        // Reading into a local keeps the old value of the output that fails; outputs earlier in
        // the list have already been updated by then.
        Qnd_String text;
        if (cell.getCurrentValue(sheet, text) != Acad::eOk)
            return Acad::eInvalidInput;
        cell.value = text;
    }
    return Acad::eOk;
}

Acad::ErrorStatus TsVarCells::setValuesToSS(Qnd_Spread& sheet) {
    for (int i = 0; i < mCells.length(); ++i) {
        if (mCells[i].setValueToSS(sheet) != Acad::eOk)
            return Acad::eInvalidInput;
    }
    return Acad::eOk;
}

// The test runs one way: with W = 5 here and W = 5, H = 3 in the other list it is true, but called
// the other way round it is false. A list without inputs matches any list. Values are compared as
// text, so "5" and "5.0" differ.
bool TsVarCells::hasSameInput(const TsVarCells& other) const {
    for (int i = 0; i < mCells.length(); ++i) {
        const TsVarCell& cell = mCells[i];
        if (!cell.isInput())
            continue;
        bool matched = false;
        // The search goes on past a variable of the same name whose type or value differs, so one
        // full match among duplicates is enough. The section of the other variable is not checked.
        for (int j = 0; j < other.length() && !matched; ++j) {
            matched = other[j].name.equal(cell.name, false) &&
                      other[j].valueType == cell.valueType &&
                      other[j].value.equal(cell.value, false);
        }
        if (!matched)
            return false;
    }
    return true;
}

void showVariableError(const Qnd_String& file, bool input, const Qnd_String& name) {
    // The setting is checked here, so callers can report each failure without asking first.
    if (!Qnd_DocSettings::current().standardsMessages())
        return;
    Qnd_String text = "The following ";
    text += input ? "Input" : "Output";
    text += " variable couldn't be ";
    text += input ? "retrieved" : "set";
    text += " : \n" + name + "\nMake sure the variable exists in the macro or module.\n";
    text += "Spreadsheet : " + file;
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
}
