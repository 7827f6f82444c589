/*
 * Stores typed values under text keys, writes them to a file as key=value lines and reads them
 * back. Numbers must return bit for bit, and texts may hold line breaks, percent signs and equals
 * signs, which needs escaping in the file. Reads return false and leave the output alone when a
 * key is missing or its text is not of the wanted type. Setters refuse keys that would break the
 * line format.
 */
#include "core/properties_list.h"

#include "temp_folder_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(PropertiesList, ValuesRoundTripExactlyThroughTheFile) {
    qnd_test::TempFolder tmp;
    // The values include fractions with no exact binary form, a very small and the largest double,
    // and a negative zero, so a writer that rounds or drops digits shows up.
    const double doubles[] = {
        0.1, 1.0 / 3.0, -2.5e-300, 12345678.987654321, std::numeric_limits<double>::max(), -0.0};
    Qnd_PropertiesList list;
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(list.setDouble(Qnd_String("d") + Qnd_String(i), doubles[i]));
    // The smallest int is built by subtraction because 2147483648 does not fit an int literal.
    list.setInt("n", -2147483647 - 1);
    list.setString("empty", "");
    list.setString("blanks", "  a b  ");
    // The text holds real line breaks as well as a literal %0A. The percent sign is therefore
    // escaped too, as %25; otherwise the literal would read back as a line break.
    list.setString("lines", "one\r\ntwo\n%0A 100%");
    // The value contains an equals sign, so a line must be divided at its first one.
    list.setString("path", "C:\\Dialog Templates\\x=y;\xB0");
    const Qnd_String path = tmp.module("props.txt").c_str();
    ASSERT_TRUE(list.writeToFile(path));

    Qnd_PropertiesList back;
    ASSERT_TRUE(back.readFromFile(path));
    EXPECT_EQ(back.length(), list.length());
    for (int i = 0; i < 6; ++i) {
        double value = 7;
        ASSERT_TRUE(back.getDouble(Qnd_String("d") + Qnd_String(i), value));
        EXPECT_EQ(value, doubles[i]);
        // Negative zero compares equal to zero, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(value), std::signbit(doubles[i]));
    }
    int n = 0;
    EXPECT_TRUE(back.getInt("n", n));
    EXPECT_EQ(n, -2147483647 - 1);
    Qnd_String text = "unchanged";
    EXPECT_TRUE(back.getString("empty", text));
    EXPECT_EQ(text, Qnd_String(""));
    back.getString("blanks", text);
    EXPECT_EQ(text, Qnd_String("  a b  "));
    back.getString("lines", text);
    EXPECT_EQ(text, Qnd_String("one\r\ntwo\n%0A 100%"));
    back.getString("path", text);
    EXPECT_EQ(text, Qnd_String("C:\\Dialog Templates\\x=y;\xB0"));
    // Every entry is one line of the file.
    EXPECT_EQ(tmp.read("props.txt").find("lines=one%0D%0Atwo%0A%250A 100%25\r\n") !=
                  std::string::npos,
              true);
}

TEST(PropertiesList, TypedReadsTellMissingKeysAndOtherForms) {
    qnd_test::TempFolder tmp;
    // LF and CRLF endings are mixed, b occurs twice, and two lines have no usable key or no equals
    // sign.
    tmp.write("hand.txt", "a=12\nb=1.5\nc=12abc\nd=\nno line\n=x\nb=2.25\r\ne= 3\n");
    Qnd_PropertiesList list;
    ASSERT_TRUE(list.readFromFile(tmp.module("hand.txt").c_str()));

    struct Case {
        const char* key;
        bool isInt;
        int intValue;
        bool isDouble;
        double doubleValue;
    };
    const Case cases[] = {
        {"a", true, 12, true, 12.0}, {"b", false, 0, true, 2.25}, // the later line wins
        {"c", false, 0, false, 0},   {"d", false, 0, false, 0},   // empty: no number
        {"e", false, 0, false, 0},   {"missing", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        // The value -99 appears nowhere in the file, so finding it afterwards proves that a failed
        // read did not touch the output.
        int i = -99;
        double d = -99;
        EXPECT_EQ(list.getInt(c.key, i), c.isInt) << c.key;
        EXPECT_EQ(i, c.isInt ? c.intValue : -99) << c.key;
        EXPECT_EQ(list.getDouble(c.key, d), c.isDouble) << c.key;
        EXPECT_EQ(d, c.isDouble ? c.doubleValue : -99) << c.key;
    }
    Qnd_String text = "kept";
    // An entry with an empty value exists as a string, though it failed as a number above.
    EXPECT_TRUE(list.getString("d", text));
    EXPECT_TRUE(text.isEmpty());
    text = "kept";
    EXPECT_FALSE(list.getString("missing", text));
    EXPECT_EQ(text, Qnd_String("kept"));
    // The line "=x" made no entry under an empty key.
    EXPECT_FALSE(list.contains(""));

    // Bad keys are refused, an unreadable file leaves the list as it was.
    EXPECT_FALSE(list.setInt("a=b", 1));
    EXPECT_FALSE(list.setInt("", 1));
    EXPECT_FALSE(list.setString("x\ny", "1"));
    const int before = list.length();
    EXPECT_FALSE(list.readFromFile(tmp.module("absent.txt").c_str()));
    EXPECT_EQ(list.length(), before);
}

} // namespace
