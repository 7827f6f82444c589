/*
 * Checks names byte by byte against ASCII ranges, so accented letters are refused whatever the
 * locale; an empty name passes hasOnlyLettersNumbers but fails startsWithNumber.
 */
#include "core/name_checks.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

bool hasOnlyLettersNumbers(const Qnd_String& name) {
    for (char c : name.str()) {
        if (!isLetter(c) && !isDigit(c) && c != '_')
            return false;
    }
    return true;
}

bool startsWithNumber(const Qnd_String& name) {
    return !name.isEmpty() && isDigit(name[0]);
}
