/*
 * Validates value types and converts between them and their names, both ways through one table
 * indexed by the enum value.
 */
#include "standards/value_type.h"

namespace {
// The order must follow the enum values 0, 1 and 2, since both conversions use the type as index.
const char* const kNames[] = {"Int", "Double", "String"};
}

bool isValidValueType(int type) {
    return type >= kTsInt && type <= kTsString;
}

bool isNumericValueType(TsValueType type) {
    return type == kTsInt || type == kTsDouble;
}

bool areCompatibleValueTypes(TsValueType a, TsValueType b) {
    // Validity is tested first: two out-of-range values would both count as non-numeric and match.
    return isValidValueType(a) && isValidValueType(b) &&
           isNumericValueType(a) == isNumericValueType(b);
}

Acad::ErrorStatus valueTypeText(TsValueType type, Qnd_String& text) {
    if (!isValidValueType(type))
        return Acad::eInvalidInput;
    text = kNames[type];
    return Acad::eOk;
}

Acad::ErrorStatus valueTypeFromText(const Qnd_String& text, TsValueType& type) {
    for (int i = kTsInt; i <= kTsString; ++i) {
        if (text.equal(kNames[i], false)) {
            type = static_cast<TsValueType>(i);
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}
