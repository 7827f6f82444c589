/*
 * Turns a declaration cell into a typed variable and then moves its text between the object, the
 * grid and a macro. initialize must come first, since it supplies the name that the macro calls
 * look up and the position and type that the grid calls use. The member value is the hub: macro
 * reads fill it, macro writes send it, and setValueToSS puts it into the cell. That last step
 * overwrites the declaration, so the cell has to be parsed before any value is written.
 */
#include "standards/var_cell.h"

#include "core/string_tools.h"
#include "grid/qnd_spread.h"
#include "standards/ss_mapping.h"

bool readDeclaration(const Qnd_String& text, TsValueType& type, Qnd_String& name) {
    Qnd_String declaration = text;
    // Leading blanks must go first, or the prefix test would fail and the blank found below would
    // not be the one after the keyword.
    stripSymbols(declaration, " ", true, false);
    static const struct {
        const char* keyword;
        TsValueType type;
    } kKeywords[] = {{"Int", kTsInt}, {"Double", kTsDouble}, {"String", kTsString}};
    for (const auto& k : kKeywords) {
        if (!declaration.startsWith(k.keyword, false))
            continue;
        type = k.type;
        name.setEmpty();
        // For "Integer  W" with two blanks, the first blank is at 7 and the length is 10, so 2
        // characters from 8 on are taken and stripped to "W".
        int blank = declaration.findFirstFrom(" ", 0, true);
        if (blank >= 0) {
            declaration.getSubStringAt(blank + 1, declaration.length() - blank - 1, name);
            stripSymbols(name, " ", true, true);
        }
        return true;
    }
    return false;
}

TsVarCell::TsVarCell() = default;
TsVarCell::TsVarCell(const TsVarCell& other) = default;
TsVarCell& TsVarCell::operator=(const TsVarCell& other) = default;
TsVarCell::~TsVarCell() = default;

Acad::ErrorStatus TsVarCell::initialize(Qnd_Spread& sheet, const int& column_, const int& row_,
                                        const TsCellType& type) {
    Qnd_String text;
    // Locals receive the result, so a failed read or parse leaves the members as they were.
    TsValueType declared = kTsString;
    Qnd_String declaredName;
    if (!sheet.getCellText(column_, row_, text, kSpreadValue) ||
        !readDeclaration(text, declared, declaredName))
        return Acad::eInvalidInput;
    valueType = declared;
    name = declaredName;
    column = column_;
    row = row_;
    cellType = type;
    return Acad::eOk;
}

Acad::ErrorStatus TsVarCell::setValueFromOther(Qnd_Spread& sheet, const TsVarCell& other) {
    // Only the text is copied; this variable keeps its own valueType, which decides how its cell
    // is set up.
    return setNewValue(sheet, other.value);
}

Acad::ErrorStatus TsVarCell::setValueFromMacro(TsSSMapping& mapping, TsDlgStandardsData& data) {
    return mapping.getMacroVarValue(name, static_cast<TsValueType>(valueType), value, data) ==
                   Acad::eOk
               ? Acad::eOk
               : Acad::eInvalidInput;
}

Acad::ErrorStatus TsVarCell::setValueToMacro(TsSSMapping& mapping, TsDlgStandardsData& data) {
    return mapping.setMacroVarValue(name, static_cast<TsValueType>(valueType), value, data) ==
                   Acad::eOk
               ? Acad::eOk
               : Acad::eInvalidInput;
}

Acad::ErrorStatus TsVarCell::setNewValue(const Qnd_String& text) {
    value = text;
    return Acad::eOk;
}

Acad::ErrorStatus TsVarCell::setNewValue(Qnd_Spread& sheet, const Qnd_String& text) {
    // The member changes before the cell is written, so it holds the new text even if the write
    // fails.
    value = text;
    return setValueToSS(sheet);
}

Acad::ErrorStatus TsVarCell::setValueToSS(Qnd_Spread& sheet) {
    // The cell gets its type first, then the text. Any valueType other than Int or Double is
    // handled as String.
    switch (valueType) {
    case kTsInt:
        sheet.setNumberCell(column, row, 0, false);
        break;
    case kTsDouble:
        sheet.setNumberCell(column, row, 7, false);
        break;
    default:
        sheet.setEditCells(column, row, column, row, 0, 9999);
        break;
    }
    return sheet.SetValue(column, row, value.c_str()) ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus TsVarCell::getCurrentValue(Qnd_Spread& sheet, Qnd_String& text) {
    return sheet.getCellText(column, row, text, kSpreadValue) ? Acad::eOk : Acad::eInvalidInput;
}
