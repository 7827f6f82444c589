/*
 * Matches file names against patterns with * and ?, ignoring case.
 */
#include "core/file_pattern.h"

#include "win/char_case.h"

namespace qnd {

namespace {

// Iterative matching with one backtrack point: linear in practice, never exponential.
bool matches(const char* name, const char* pattern) {
    const char* starPattern = nullptr;
    const char* starName = nullptr;
    while (*name) {
        if (*pattern == '*') {
            starPattern = ++pattern;
            starName = name;
        } else if (*pattern == '?' ||
                   (*pattern && win::toLower1252(*pattern) == win::toLower1252(*name))) {
            ++pattern;
            ++name;
        } else if (starPattern) {
            // The last star takes one more character and matching resumes after it: for "aab"
            // against "*ab" it first takes nothing, fails at the second a, then takes one a and
            // succeeds.
            pattern = starPattern;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

} // namespace

bool matchesPattern(const Qnd_String& name, const Qnd_String& pattern) {
    if (matches(name.c_str(), pattern.c_str()))
        return true;
    // As in DOS, a trailing ".*" also fits names without a dot: "readme" matches "read*.*" through
    // "read*".
    if (pattern.endsWith(".*", true) && name.findLast('.') < 0) {
        Qnd_String stem = pattern;
        stem.removeAt(stem.length() - 2, 2);
        return matches(name.c_str(), stem.c_str());
    }
    return false;
}

} // namespace qnd
