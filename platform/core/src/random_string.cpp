/*
 * Draws random characters from a fixed alphabet, using one generator seeded on first use.
 */
#include "core/random_string.h"

#include <random>

bool generateRandomString(int length, Qnd_String& text, bool withDigits) {
    if (length < 1)
        return false;
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 engine{std::random_device{}()};
    // Both bounds are inclusive: 0 to 51 are letters, 52 to 61 digits.
    std::uniform_int_distribution<int> pick(0, withDigits ? 61 : 51);
    std::string out;
    for (int i = 0; i < length; ++i)
        out += kAlphabet[pick(engine)];
    text = out;
    return true;
}
