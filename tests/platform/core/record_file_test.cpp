#include "core/record_file.h"

#include "temp_folder_support.h"

#include <gtest/gtest.h>

namespace {

Qnd_StringArray record(std::initializer_list<const char*> fields) {
    Qnd_StringArray a;
    for (const char* f : fields)
        a.append(f);
    return a;
}

Qnd_Array<Qnd_StringArray> records(std::initializer_list<Qnd_StringArray> list) {
    Qnd_Array<Qnd_StringArray> a;
    for (const Qnd_StringArray& r : list)
        a.append(r);
    return a;
}

void expectSame(const Qnd_Array<Qnd_StringArray>& actual,
                const Qnd_Array<Qnd_StringArray>& expected) {
    ASSERT_EQ(actual.length(), expected.length());
    for (int i = 0; i < expected.length(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "record " << i;
}

// Records whose shape a text format easily loses: trailing empty fields, an empty
// record against a record of one empty field, and the bytes that separate fields and
// records inside a field.
TEST(RecordFile, EveryRecordShapeRoundTrips) {
    const Qnd_Array<Qnd_StringArray> written = records({
        record({"1"}),
        record({"IPE", "", ""}),
        record({}),
        record({""}),
        record({"", "x"}),
        record({"tab\there", "two\nlines", "back\\slash", "cr\rlf", "\\t not a tab"}),
        record({"Prof\\Plate.dwg", "\xB0\xA4\xBF"}),
        record({}),
    });
    qnd_test::TempFolder tmp;
    ASSERT_TRUE(writeFile(tmp.module("Shapes.pr").c_str(), written));
    EXPECT_EQ(tmp.read("Shapes.pr").substr(0, 12), "1\t\r\nIPE\t\t\t\r\n");

    Qnd_String name = "stale";
    Qnd_Array<Qnd_StringArray> read;
    ASSERT_TRUE(readFile(tmp.module("shapes.PR").c_str(), name, read));
    EXPECT_EQ(name, Qnd_String("Shapes"));
    expectSame(read, written);
}

TEST(RecordFile, ReadsLinesWrittenByHand) {
    qnd_test::TempFolder tmp;
    // LF endings, last fields without their tab, lone backslashes, an unknown escape.
    tmp.write("Hand.pr", "8\nSysName\tI/O\tEnglish\n100x10\t1\tFL 100\\x10\\\n");
    Qnd_String name;
    Qnd_Array<Qnd_StringArray> read;
    ASSERT_TRUE(readFile(tmp.module("Hand.pr").c_str(), name, read));
    expectSame(read, records({record({"8"}), record({"SysName", "I/O", "English"}),
                              record({"100x10", "1", "FL 100\\x10\\"})}));
}

// A file cut short between the CR and the LF of its last line: the CR is what is left
// of the line ending (the writer never leaves a CR bare), not a field of its own.
TEST(RecordFile, ACarriageReturnLeftOfTheLastLineEndingIsNoField) {
    const struct {
        const char* bytes;
        Qnd_StringArray last;
    } cases[] = {
        {"1\t\r\n200\t1\t\r", record({"200", "1"})},
        {"1\t\r\n200\t1\r", record({"200", "1"})},
        {"1\t\r\n\r", record({})},
        {"1\t\r\n200\t\\r\t\r", record({"200", "\r"})}, // an escaped CR stays
    };
    for (const auto& c : cases) {
        qnd_test::TempFolder tmp;
        tmp.write("Cut.pr", c.bytes);
        Qnd_String name;
        Qnd_Array<Qnd_StringArray> read;
        ASSERT_TRUE(readFile(tmp.module("Cut.pr").c_str(), name, read)) << c.bytes;
        ASSERT_EQ(read.length(), 2) << c.bytes;
        EXPECT_EQ(read[0], record({"1"})) << c.bytes;
        EXPECT_EQ(read[1], c.last) << c.bytes;
    }
}

TEST(RecordFile, AMissingFileChangesNothing) {
    qnd_test::TempFolder tmp;
    Qnd_String name = "kept";
    Qnd_Array<Qnd_StringArray> read = records({record({"kept"})});
    EXPECT_FALSE(readFile(tmp.module("none.pr").c_str(), name, read));
    EXPECT_EQ(name, Qnd_String("kept"));
    expectSame(read, records({record({"kept"})}));
    EXPECT_FALSE(writeFile(tmp.module("no folder\\x.pr").c_str(), read));
}

} // namespace
