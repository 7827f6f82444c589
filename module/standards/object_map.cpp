/*
 * Converts a binding between its fields and the two texts stored in the mapping file, and compares
 * bindings by the property they name. Writing and reading mirror each other: the separator, the
 * blank after the keyword and the order of the parts must change in both methods together.
 */
#include "standards/object_map.h"

#include "core/string_tools.h"
#include "standards/property_kind.h"

TsObjectMap::TsObjectMap() = default;
TsObjectMap::TsObjectMap(const TsObjectMap& other) = default;
TsObjectMap& TsObjectMap::operator=(const TsObjectMap& other) = default;
TsObjectMap::~TsObjectMap() = default;

Acad::ErrorStatus TsObjectMap::getMappingFromStrs(const Qnd_String& variable,
                                                  const Qnd_String& objectText) {
    const int separator =
        objectText.findFirstFrom(Qnd_String(std::string(1, kObjectSpecSeparator)), 0, true);
    if (separator < 0)
        return Acad::eInvalidInput;
    Qnd_String rest;
    objectText.getSubStringAt(0, separator, objectName);
    objectText.getSubStringAt(separator + 1, objectText.length() - separator - 1, rest);
    if (propertyKindFromText(rest, kind) != Acad::eOk)
        return Acad::eInvalidInput;
    // Leading blanks go first so that the blank found next is the one after the keyword:
    // "CutOffset Web W" splits at 9 and gives the property "Web W", its inner blank included.
    stripSymbols(rest, " ", true, false);
    const int blank = rest.findFirstFrom(" ", 0, true);
    propertyName.setEmpty();
    if (blank >= 0)
        rest.getSubStringAt(blank + 1, rest.length() - blank - 1, propertyName);
    sheetVariable = variable;
    return Acad::eOk;
}

Acad::ErrorStatus TsObjectMap::setMappingToStrs(Qnd_String& objectText,
                                                Qnd_String& variable) const {
    objectText = objectName;
    objectText += kObjectSpecSeparator;
    // When this lookup fails, objectText already holds the object name and the separator, so its
    // content counts on eOk alone.
    const char* keyword = propertyKindKeyword(kind);
    if (!keyword)
        return Acad::eInvalidInput;
    objectText += keyword;
    objectText += ' ';
    objectText += propertyName;
    variable = sheetVariable;
    return Acad::eOk;
}

Acad::ErrorStatus TsObjectMap::isCompatible(const TsObjectMap& other) const {
    return objectName.equal(other.objectName, false) &&
                   propertyName.equal(other.propertyName, false) && kind == other.kind
               ? Acad::eOk
               : Acad::eInvalidInput;
}

Acad::ErrorStatus TsObjectMap::mapFromArrays(const Qnd_StringArray& variables,
                                             const Qnd_StringArray& objectTexts,
                                             const Qnd_String& cellName) {
    int index = 0;
    // The lists may differ in length, so a name found beyond the end of the texts is refused.
    if (!variables.find(cellName, index, false) || index >= objectTexts.length())
        return Acad::eInvalidInput;
    return getMappingFromStrs(variables[index], objectTexts[index]);
}
