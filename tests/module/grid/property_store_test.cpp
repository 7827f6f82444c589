/*
 * Checks PropertyStore both as an ordered list of typed entries and as a text format. Most tests
 * fill a store with the setters or hand fromString or loadFromFile some text, then compare the
 * whole content through listing, which flattens the entries in their order. In the stored text a
 * group is key, type number and value, and each field ends in the byte 0xA4. Stores that are to be
 * parsed or loaded into are often given an old entry first, so that leftovers would show up in the
 * comparison.
 */
#include "grid/property_store.h"

#include "grid_test_support.h"

#include <gtest/gtest.h>

namespace {

// The entries of a store as "key=type:value" lines, for whole-store comparisons.
std::string listing(const PropertyStore& store) {
    // The type number is part of each line so that an int 9 and the text "9" do not compare equal.
    // Values go through toText, which gives a double two decimals: 2.5 is listed as
    // "scale=1:2.50".
    std::string out;
    for (const PropertyEntry& e : store.entries())
        out += e.key.str() + "=" + std::to_string(e.value.type()) + ":" + e.value.toText().str() +
               "\n";
    return out;
}

TEST(PropertyStore, SerialisesEachEntryAsThreeSeparatedFields) {
    PropertyStore store;
    EXPECT_TRUE(store.setInt("marginLeft", 9));
    EXPECT_TRUE(store.setString("defaultFont", "Tahoma"));
    EXPECT_TRUE(store.set("scale", PropertyValue::ofDouble(2.5)));
    EXPECT_TRUE(store.set("count", PropertyValue::ofLong(-70000)));
    EXPECT_TRUE(store.set("nothing", PropertyValue()));
    EXPECT_TRUE(store.setString("empty", ""));
    CString text;
    store.toString(text);
    // The literals are split after each \xA4 because a hex escape swallows every hex digit that
    // follows it; "\xA42" would be one escape. An empty value leaves two separators in a row, for
    // "nothing" as for "empty", so only the type numbers 0 and 4 tell the two apart.
    EXPECT_EQ(text.str(), "marginLeft\xA4"
                          "2\xA4"
                          "9\xA4"
                          "defaultFont\xA4"
                          "4\xA4"
                          "Tahoma\xA4"
                          "scale\xA4"
                          "1\xA4"
                          "2.50\xA4"
                          "count\xA4"
                          "3\xA4"
                          "-70000\xA4"
                          "nothing\xA4"
                          "0\xA4\xA4"
                          "empty\xA4"
                          "4\xA4\xA4");

    PropertyStore back;
    EXPECT_TRUE(back.fromString(text));
    EXPECT_EQ(listing(back), listing(store));
}

// A value holding the separator must not cut the entries after it apart.
TEST(PropertyStore, ValuesHoldingTheSeparatorOrTheEscapeRoundTrip) {
    PropertyStore store;
    store.setString("varValues0", "12\xA4"
                                  "5 mm");
    // This value ends in the escape byte 0x1B, directly before the separator that closes the
    // field. Written unescaped, it would turn that separator into data and join the next key to
    // this value.
    store.setString("path\xA4key", "C:\\pics\\\x1B"
                                   "head.bmp\x1B");
    store.setString("\xA4", "\xA4\xA4");
    store.setInt("marginLeft", 9);
    CString text;
    store.toString(text);

    PropertyStore back;
    ASSERT_TRUE(back.fromString(text));
    // Exactly four entries: a separator taken at face value would shift the groups and change the
    // count.
    ASSERT_EQ(back.entries().size(), 4u);
    CString value;
    EXPECT_TRUE(back.getString("varValues0", value));
    EXPECT_EQ(value.str(), "12\xA4"
                           "5 mm");
    EXPECT_TRUE(back.getString("PATH\xA4KEY", value));
    EXPECT_EQ(value.str(), "C:\\pics\\\x1B"
                           "head.bmp\x1B");
    EXPECT_TRUE(back.getString("\xA4", value));
    EXPECT_EQ(value.str(), "\xA4\xA4");
    int margin = 0;
    EXPECT_TRUE(back.getInt("marginLeft", margin));
    EXPECT_EQ(margin, 9);
}

TEST(PropertyStore, ParsesTheStoredForms) {
    // Only complete groups count, though the last value may lack its closing separator. Type 9
    // yields an entry of type 0 without text, "12mm" reads as 12, and 0.126 is listed as 0.13.
    // "TOP" after "Top" replaces value and type but keeps the first spelling. A text opening with
    // a separator gives no entries, yet the call returns true.
    const struct {
        const char* what;
        std::string text;
        bool result;
        const char* entries;
    } cases[] = {
        {"empty text", "", false, ""},
        {"last group with two fields",
         "a\xA4"
         "2\xA4"
         "1\xA4"
         "b\xA4"
         "4\xA4",
         true, "a=2:1\n"},
        {"value not closed by a separator",
         "a\xA4"
         "2\xA4"
         "7",
         true, "a=2:7\n"},
        {"starts with the separator",
         "\xA4"
         "a\xA4"
         "2\xA4"
         "1\xA4"
         "b\xA4"
         "2\xA4"
         "3\xA4",
         true, ""},
        {"unknown type number",
         "a\xA4"
         "9\xA4"
         "x\xA4",
         true, "a=0:\n"},
        {"number texts read as atoi and atof",
         "i\xA4"
         "2\xA4"
         "12mm\xA4"
         "d\xA4"
         "1\xA4"
         "0.126\xA4",
         true, "i=2:12\nd=1:0.13\n"},
        {"a key again, other case",
         "Top\xA4"
         "2\xA4"
         "1\xA4"
         "TOP\xA4"
         "4\xA4"
         "x\xA4",
         true, "Top=4:x\n"},
        {"empty key dropped",
         "\x1B\xA4\xA4"
         "2\xA4"
         "1\xA4"
         "\xA4"
         "2\xA4"
         "1\xA4",
         true, "\xA4=2:1\n"},
    };
    for (const auto& c : cases) {
        PropertyStore store;
        // The old entry must be gone in every case, also for the empty text, where fromString
        // returns false.
        store.setInt("old", 1);
        EXPECT_EQ(store.fromString(CString(c.text)), c.result) << c.what;
        EXPECT_EQ(listing(store), c.entries) << c.what;
    }
}

TEST(PropertyStore, KeysIgnoreCaseAndGettersCheckTheType) {
    PropertyStore store;
    EXPECT_FALSE(store.setInt("", 1));
    store.setInt("marginLeft", 9);
    store.setString("MARGINLEFT", "wide");
    ASSERT_EQ(store.entries().size(), 1u);
    EXPECT_EQ(store.entries()[0].key, "marginLeft");
    int index = -1;
    EXPECT_TRUE(store.find("MarginLeft", index));
    EXPECT_EQ(index, 0);
    // A miss leaves the index as it was, here 0 from the hit before, so callers have to look at
    // the return value.
    EXPECT_FALSE(store.find("marginLef", index));
    EXPECT_EQ(index, 0);

    store.setInt("marginLeft", 4); // the text goes with the old value
    EXPECT_EQ(store.entries()[0].value.text(), "");
    store.set("big", PropertyValue::ofLong(5));
    store.setBool("flag", true);

    // The outputs start with values other than the defaults, which makes it visible that a failed
    // getter resets them to 0, "" and false.
    int number = -1;
    bool on = true;
    CString text = "x";
    EXPECT_FALSE(store.getInt("big", number)) << "a long is no int";
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(store.getString("flag", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(store.getBool("missing", on));
    EXPECT_FALSE(on);
    EXPECT_TRUE(store.getBool("FLAG", on));
    EXPECT_TRUE(on);
    EXPECT_TRUE(store.getInt("marginleft", number));
    EXPECT_EQ(number, 4);
}

TEST(PropertyStore, LoadsAFileInTextMode) {
    grid_test::TempFolder folder;
    folder.write("a.tsd", "note\xA4"
                          "4\xA4"
                          "one\r\ntwo\xA4"
                          "marginTop\xA4"
                          "2\xA4"
                          "7\xA4");
    PropertyStore store;
    store.setInt("old", 1);
    // The file was written as "a.tsd" and is asked for in capitals; the load still finds it. Its
    // "\r\n" arrives as a single "\n".
    ASSERT_TRUE(store.loadFromFile(folder.module("A.TSD")));
    EXPECT_EQ(listing(store), "note=4:one\ntwo\nmarginTop=2:7\n");

    // A failed load empties the store as well, so the entries read before do not survive it.
    EXPECT_FALSE(store.loadFromFile(folder.module("missing.tsd")));
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(store.loadFromFile(""));
}

} // namespace
