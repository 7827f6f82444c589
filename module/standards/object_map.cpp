#include "standards/object_map.h"

#include "core/string_tools.h"
#include "standards/property_kind.h"

TsObjectMap::TsObjectMap() = default;
TsObjectMap::TsObjectMap(const TsObjectMap& other) = default;
TsObjectMap& TsObjectMap::operator=(const TsObjectMap& other) = default;
TsObjectMap::~TsObjectMap() = default;

Acad::ErrorStatus TsObjectMap::getMappingFromStrs(const Qnd_String& variable,
                                                  const Qnd_String& specification) {
    const int separator =
        specification.findFirstFrom(Qnd_String(std::string(1, kObjectSpecSeparator)), 0, true);
    if (separator < 0)
        return Acad::eInvalidInput;
    Qnd_String rest;
    specification.getSubStringAt(0, separator, objectName);
    specification.getSubStringAt(separator + 1, specification.length() - separator - 1, rest);
    if (propertyKindFromText(rest, kind) != Acad::eOk)
        return Acad::eInvalidInput;
    stripSymbols(rest, " ", true, false);
    const int blank = rest.findFirstFrom(" ", 0, true);
    propertyName.setEmpty();
    if (blank >= 0)
        rest.getSubStringAt(blank + 1, rest.length() - blank - 1, propertyName);
    sheetVariable = variable;
    return Acad::eOk;
}

Acad::ErrorStatus TsObjectMap::setMappingToStrs(Qnd_String& specification,
                                                Qnd_String& variable) const {
    specification = objectName;
    specification += kObjectSpecSeparator;
    const char* keyword = propertyKindKeyword(kind);
    if (!keyword)
        return Acad::eInvalidInput;
    specification += keyword;
    specification += ' ';
    specification += propertyName;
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
                                             const Qnd_StringArray& specifications,
                                             const Qnd_String& cellName) {
    int index = 0;
    if (!variables.find(cellName, index, false) || index >= specifications.length())
        return Acad::eInvalidInput;
    return getMappingFromStrs(variables[index], specifications[index]);
}
