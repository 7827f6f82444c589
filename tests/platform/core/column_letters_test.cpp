/*
 * Checks column letters, which count in base 26 without a zero digit: 26 is Z, 27 is AA, and
 * numbers below 1 give an empty text.
 */
#include "core/column_letters.h"

#include <gtest/gtest.h>

namespace {

TEST(ColumnLetters, BijectiveBase26) {
    struct Case {
        int column;
        const char* letters;
    };
    const Case cases[] = {{1, "A"},     {3, "C"},       {26, "Z"},  {27, "AA"},
                          {28, "AB"},   {52, "AZ"},     {53, "BA"}, {702, "ZZ"},
                          {703, "AAA"}, {16384, "XFD"}, {0, ""},    {-5, ""}};
    for (const Case& c : cases)
        EXPECT_STREQ(getAlfabet(c.column).c_str(), c.letters) << c.column;
}

} // namespace
