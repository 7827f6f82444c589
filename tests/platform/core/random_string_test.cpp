#include "core/random_string.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace {

struct RandomCase {
    int length;
    bool withDigits;
};

class RandomStringTest : public ::testing::TestWithParam<RandomCase> {};

// Keys go into files whose lines are divided at "=" and separator bytes: only letters
// (and digits when asked) may appear, and two keys in a row do not repeat.
TEST_P(RandomStringTest, LettersAndDigitsOfTheLengthAsked) {
    const RandomCase& c = GetParam();
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        Qnd_String text;
        ASSERT_TRUE(generateRandomString(c.length, text, c.withDigits));
        ASSERT_EQ(text.length(), c.length);
        for (char ch : text.str()) {
            const unsigned char byte = static_cast<unsigned char>(ch);
            EXPECT_TRUE(std::isalpha(byte) || (c.withDigits && std::isdigit(byte))) << text.str();
        }
        seen.insert(text.str());
    }
    EXPECT_EQ(seen.size(), 50u);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RandomStringTest,
                         ::testing::Values(RandomCase{24, true}, RandomCase{24, false},
                                           RandomCase{12, true}));

TEST(RandomString, NoTextForNoLength) {
    Qnd_String text = "kept";
    EXPECT_FALSE(generateRandomString(0, text, true));
    EXPECT_EQ(text, Qnd_String("kept"));
}

} // namespace
