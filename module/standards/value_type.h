#pragma once
// The value types of spreadsheet variables and of the macro properties bound to them.
#include "acad/error_status.h"
#include "core/qnd_string.h"

enum TsValueType : int { kTsInt = 0, kTsDouble = 1, kTsString = 2 };

// True for the three types above.
bool isValidValueType(int type);
// Int and Double.
bool isNumericValueType(TsValueType type);
// True when a variable of one type may take a property of the other: both numeric, or
// both String. An Int variable may thus be bound to a Double property.
bool areCompatibleValueTypes(TsValueType a, TsValueType b);
// "Int", "Double", "String" and back (ignoring case); eInvalidInput for anything else.
Acad::ErrorStatus valueTypeText(TsValueType type, Qnd_String& text);
Acad::ErrorStatus valueTypeFromText(const Qnd_String& text, TsValueType& type);
