/*
 * Offers the properties of a macro in a combo cell and turns the entry chosen there back into a
 * binding. fillObjectCell has to run first: it stores the cell's position, the variable's index
 * and the candidate behind each entry after the empty one, and addToMapping reads the choice
 * through these. Both must be given the same candidates, as the row keeps indexes into that list,
 * not the properties themselves.
 */
#include "standards/mapping_grid_row.h"

#include "standards/property_kind.h"
#include "standards/ss_mapping.h"
#include "standards/standards_ss.h"

MappingGridRow::MappingGridRow() = default;
MappingGridRow::MappingGridRow(const MappingGridRow& other) = default;
MappingGridRow& MappingGridRow::operator=(const MappingGridRow& other) = default;
MappingGridRow::~MappingGridRow() = default;

// An object "Plate1" with the property "W" and no caption reads "Plate1.W.CutOffset" as a cut
// offset and "Plate1.W" as a distance.
Qnd_String candidateText(const TsObjectMap& candidate) {
    Qnd_String text = candidate.objectName;
    if (!candidate.propertyName.isEmpty()) {
        if (!candidate.objectName.isEmpty())
            text += '.';
        text += candidate.propertyName;
    }
    if (candidate.kind != kPropDistance && candidate.kind != kPropMemberSectionSize) {
        const char* keyword = propertyKindKeyword(candidate.kind);
        if (keyword) {
            if (!candidate.propertyName.isEmpty())
                text += '.';
            text += keyword;
        }
    }
    return text + candidate.caption;
}

Acad::ErrorStatus MappingGridRow::fillObjectCell(Qnd_Spread& grid, const int& variableIndex,
                                                 const Qnd_String& name, const TsValueType& type,
                                                 TsSSMapping* candidates, TsSSMapping* mapping,
                                                 const int& column, const int& row,
                                                 const bool& flag) {
    if (!candidates)
        return Acad::eInvalidInput;
    AcArray<int> valid;
    candidates->getValidVars(flag, type, valid);
    // Stored before the binding is looked up, so addToMapping can use this row even when the
    // lookup below ends in eInvalidInput.
    this->column = column;
    this->row = row;
    varIndex = variableIndex;
    candidateIndexes.setLogicalLength(0);
    Qnd_StringArray texts;
    texts.append(Qnd_String()); // unbound
    // With the valid indexes 4, -1 and 7 the combo holds the empty entry, candidate 4 and
    // candidate 7, while candidateIndexes holds 4 and 7. A bound candidate 7 is then found at
    // position 1 and selects entry 2.
    for (int i = 0; i < valid.length(); ++i) {
        if (valid[i] < 0)
            continue; // a group separator names no candidate
        candidateIndexes.append(valid[i]);
        texts.append(candidateText(candidates->mappedObjects()[valid[i]]));
    }
    grid.setComboCell(column, row, texts, false);

    int bound = -1;
    int candidate = -1;
    int position = -1;
    // The order of the tests matters: each one fills the index that the next one uses.
    if (!mapping || mapping->findSSVar(name, type, bound) != Acad::eOk ||
        candidates->findCompatible(mapping->mappedObjects()[bound], candidate) != Acad::eOk ||
        !candidateIndexes.find(candidate, position))
        return Acad::eInvalidInput;
    grid.setCellInt(column, row, position + 1);
    return Acad::eOk;
}

Acad::ErrorStatus MappingGridRow::addToMapping(TsStandardsSS& sheet, TsSSMapping* candidates,
                                               TsSSMapping* mapping) const {
    if (!candidates || !mapping)
        return Acad::eInvalidInput;
    int entry = 0;
    if (!sheet.getCellInt(column, row, entry))
        return Acad::eInvalidInput;
    // Entry 0 is the empty one; it becomes -1 and is refused, so an unbound variable adds nothing.
    const int position = entry - 1;
    if (position < 0 || position >= candidateIndexes.length())
        return Acad::eInvalidInput;
    const int candidate = candidateIndexes[position];
    if (candidate < 0 || candidate >= candidates->mappedObjects().length() || varIndex < 0 ||
        varIndex >= sheet.varCells().length())
        return Acad::eInvalidInput;
    const TsObjectMap& property = candidates->mappedObjects()[candidate];
    TsObjectMap map;
    map.propertyName = property.propertyName;
    map.kind = property.kind;
    map.objectName = property.objectName;
    map.sheetVariable = sheet.varCells()[varIndex].name;
    mapping->mappedObjectsWrite().append(map);
    return Acad::eOk;
}
