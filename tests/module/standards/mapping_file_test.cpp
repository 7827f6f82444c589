/*
 * Checks the text file that keeps the mappings of one standard, one line for each key, by writing
 * it through setMappingToFile and reading it through getMappingFromFile. Such a line is the key,
 * "=", then the bindings joined by 0xBF; a binding is variable, 0x83, object, 0x95, keyword, a
 * space and the property name. Some tests compare raw bytes, so the layout itself is fixed here
 * and not only the round trip. Each test makes a LibraryFolder before it touches a path, and the
 * file paths given to library.read and library.write are relative to that folder.
 */
#include "standards/mapping_file.h"

#include "standards/property_kind.h"
#include "standards/ss_mapping.h"
#include "standards_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using standards_test::LibraryFolder;

// Both constants lead to the same file and must change together: the standard is named with a
// backslash and no extension, the file inside the library folder with a slash and ".map".
const char* const kStandard = "Plates\\EndPlate";
const char* const kFile = "Plates/EndPlate.map";

// sortKey keeps its default, since the file layout has no place for it.
TsObjectMap binding(const char* variable, const char* object, int kind, const char* property) {
    TsObjectMap m;
    m.sheetVariable = variable;
    m.objectName = object;
    m.kind = kind;
    m.propertyName = property;
    return m;
}

TEST(MappingFile, LiesBesideTheStandard) {
    LibraryFolder library;
    // The folder part of the standard's name stays in the path and only the extension is added.
    // Head and tail are checked apart because the folder in front depends on where the library
    // lies.
    const Qnd_String path = mappingFilePath(kStandard);
    EXPECT_TRUE(path.endsWith("\\Connection Standards\\Plates\\EndPlate.map", true))
        << path.c_str();
    EXPECT_TRUE(path.startsWith(getStandardsFolder(), true));
}

// All bindings go out under a single key, so this also shows that one line can hold every kind at
// once.
TEST(MappingFile, EveryKindRoundTrips) {
    struct Case {
        const char* variable;
        const char* object;
        int kind;
        const char* property;
    };
    // The variables must differ even when case is ignored: a repeated one is left out on writing,
    // and the comparison by index below would then be out of step. Empty objects and empty
    // properties have to come back empty. The last row puts bytes above 0x7F into all three texts
    // to show that they are not taken for separators; its "\xB0" stands apart from "A" because A
    // is a hex digit and would be read as part of the escape.
    const Case cases[] = {
        {"W", "Plates", kPropDistance, "W"},
        {"Gap", "", kPropGenVar, "gen_Gap"},
        {"C0", "P1", kPropCutOffset, "Notch"},
        {"C1", "P1", kPropCutPolyOffset, "Notch"},
        {"C2", "P1", kPropCutLengthOffset, "Notch"},
        {"C3", "P1", kPropCutCenterOffset, "Notch"},
        {"C4", "P1", kPropCutInsideOffset, "Notch"},
        {"C5", "P1", kPropCutOutsideOffset, "Notch"},
        {"C6", "P1", kPropCutChamferOffset1, "Corner A"},
        {"C7", "P1", kPropCutChamferOffset2, "Corner A"},
        {"C8", "P1", kPropCutRadius, "Corner A"},
        {"Sec", "", kPropPrPlName, "Prof0"},
        {"Mat", "", kPropPrPlMaterial, "Prof1"},
        {"Member", "S1", kPropOwnedMemberName, "Stiffener"},
        {"Height", "", kPropMemberSectionSize, "Prof0;1"},
        {"N1", "B1", kPropPatternNrBolts1, "Row"},
        {"N2", "B1", kPropPatternNrBolts2, "Row"},
        {"R1", "B1", kPropPatternReverseStart1, "Row"},
        {"R2", "B1", kPropPatternReverseStart2, "Row"},
        {"D", "B1", kPropBoltsDiameter, ""},
        {"Hole", "B1", kPropBoltsHoleOffset, ""},
        {"\xC4"
         "hnlich",
         "Pl\xE4tten", kPropDistance,
         "\xB0"
         "A"},
    };
    LibraryFolder library;
    TsSSMapping mapping;
    for (const Case& c : cases)
        mapping.mappedObjectsWrite().append(binding(c.variable, c.object, c.kind, c.property));
    Qnd_String key = "KEY1";
    ASSERT_EQ(mapping.setMappingToFile(kStandard, key), Acad::eOk);

    // A second, empty mapping does the reading, so nothing left over from the written one can make
    // the comparison pass.
    TsSSMapping read;
    ASSERT_EQ(read.getMappingFromFile(kStandard, "KEY1"), Acad::eOk);
    // ASSERT ends the test when the lengths differ, which keeps cases[i] inside the table.
    ASSERT_EQ(read.mappedObjects().length(), mapping.mappedObjects().length());
    for (int i = 0; i < read.mappedObjects().length(); ++i) {
        const TsObjectMap& got = read.mappedObjects()[i];
        const Case& c = cases[i];
        EXPECT_EQ(got.sheetVariable, Qnd_String(c.variable)) << c.variable;
        EXPECT_EQ(got.objectName, Qnd_String(c.object)) << c.variable;
        EXPECT_EQ(got.kind, c.kind) << c.variable;
        EXPECT_EQ(got.propertyName, Qnd_String(c.property)) << c.variable;
    }
}

TEST(MappingFile, WritesTheSeparatorsAsBytes) {
    LibraryFolder library;
    TsSSMapping mapping;
    mapping.mappedObjectsWrite().append(binding("W", "P1", kPropDistance, "W"));
    mapping.mappedObjectsWrite().append(binding("G", "", kPropGenVar, "gen_Gap"));
    Qnd_String key = "K1";
    ASSERT_EQ(mapping.setMappingToFile(kStandard, key), Acad::eOk);
    // An empty object leaves 0x83 and 0x95 side by side, as in the binding of G. The literal is
    // broken after \x95 where a D follows, because D is a hex digit and would join the escape.
    EXPECT_EQ(library.read(kFile), "Mapping version 1.0\r\n"
                                   "K1=W\x83P1\x95"
                                   "Distance W\xBFG\x83\x95"
                                   "GenVar gen_Gap\r\n");
}

// Runs through the outcomes of a write in turn: an equal line under the key, a new key, and a key
// whose bindings have changed. The steps build on each other, as each starts from the file and the
// mapping left by the one before.
TEST(MappingFile, KeepsOtherKeysAndRewritesNothingEqual) {
    LibraryFolder library;
    library.write(kFile, "Mapping version 1.0\r\nOLD=W\x83P1\x95"
                         "Distance W\r\n");
    TsSSMapping mapping;
    mapping.mappedObjectsWrite().append(binding("W", "P1", kPropDistance, "W"));
    Qnd_String key = "OLD";
    const std::string before = library.read(kFile);
    // Written lines end in CR LF, so a rewrite of this file would show in its bytes.
    library.write(kFile, "OLD=W\x83P1\x95"
                         "Distance W\n"); // no version line, LF only
    ASSERT_EQ(mapping.setMappingToFile(kStandard, key), Acad::eOk);
    EXPECT_EQ(library.read(kFile), "OLD=W\x83P1\x95"
                                   "Distance W\n")
        << "an equal line is kept as it is";

    Qnd_String found;
    // The search goes by the bindings and gives back the key they are stored under.
    EXPECT_TRUE(mapping.hasSameMapping(kStandard, found));
    EXPECT_EQ(found, Qnd_String("OLD"));

    // Puts the well-formed file back, so that the next result can be checked as the old content
    // plus one line.
    library.write(kFile, before);
    mapping.mappedObjectsWrite().append(binding("H", "P1", kPropDistance, "H"));
    key = "NEW";
    ASSERT_EQ(mapping.setMappingToFile(kStandard, key), Acad::eOk);
    EXPECT_EQ(library.read(kFile), before + "NEW=W\x83P1\x95"
                                            "Distance W\xBFH\x83P1\x95"
                                            "Distance H\r\n");
    // The mapping now holds W and H while the line OLD holds only W. The old line is taken out and
    // the new one added last, so a key never has two lines here. That NEW already has the same
    // bindings does not stop the write.
    key = "OLD";
    ASSERT_EQ(mapping.setMappingToFile(kStandard, key), Acad::eOk);
    EXPECT_EQ(library.read(kFile), "Mapping version 1.0\r\n"
                                   "NEW=W\x83P1\x95"
                                   "Distance W\xBFH\x83P1\x95"
                                   "Distance H\r\n"
                                   "OLD=W\x83P1\x95"
                                   "Distance W\xBFH\x83P1\x95"
                                   "Distance H\r\n")
        << "a changed line moves to the end";
}

// Six bindings go in and two come out, yet the result is eOk, so a caller is not told of the loss.
// The first W wins; "w" and the last W count as repeats although they name other objects, and
// "H/2" is dropped for its variable name.
TEST(MappingFile, LeavesOutRepeatedAndUnsafeVariables) {
    LibraryFolder library;
    TsSSMapping mapping;
    mapping.mappedObjectsWrite().append(binding("W", "P1", kPropDistance, "W"));
    mapping.mappedObjectsWrite().append(binding("X", "P1", 0, "W")); // no keyword: never written
    mapping.mappedObjectsWrite().append(binding("w", "P2", kPropDistance, "W"));
    mapping.mappedObjectsWrite().append(binding("H/2", "P1", kPropDistance, "H"));
    mapping.mappedObjectsWrite().append(binding("T", "P1", kPropDistance, "T"));
    mapping.mappedObjectsWrite().append(binding("W", "P3", kPropDistance, "W"));
    Qnd_String key = "K";
    ASSERT_EQ(mapping.setMappingToFile(kStandard, key), Acad::eOk);
    EXPECT_EQ(library.read(kFile), "Mapping version 1.0\r\nK=W\x83P1\x95"
                                   "Distance W\xBFT\x83P1\x95"
                                   "Distance T\r\n");
}

// A stale binding costs that binding only: a mapping file that bound a standard once
// still binds every binding it can read.
TEST(MappingFile, PairsThatDoNotReadAreDroppedAndTheOthersKept) {
    struct Case {
        const char* name;
        std::string content;
        Acad::ErrorStatus result;
        std::vector<std::string> variables; // the maps afterwards, in order
    };
    const std::string w = "W\x83P1\x95"
                          "Distance W";
    const std::string t = "T\x83P1\x95"
                          "Distance T";
    const std::string v1 = "Mapping version 1.0\r\n";
    // Two outcomes need keeping apart. If the key is found, the old bindings are replaced by those
    // that read, even by none at all, and the result is eOk. If no line has the key, the result is
    // eInvalidInput and "Old" stays. In "too many parts" the extra 0x83 gives the first binding
    // three parts, so W is lost and T remains.
    const Case cases[] = {
        {"both read", v1 + "K=" + w + "\xBF" + t + "\r\n", Acad::eOk, {"W", "T"}},
        {"another version number", "Mapping version 2.0\r\nK=" + w + "\r\n", Acad::eOk, {"W"}},
        {"version line in other case", "MAPPING VERSION 7\r\nK=" + w + "\r\n", Acad::eOk, {"W"}},
        {"no version line", "K=" + w + "\n", Acad::eOk, {"W"}},
        {"no variable separator",
         v1 +
             "K=H P1\x95"
             "Distance H\xBF" +
             w + "\r\n",
         Acad::eOk,
         {"W"}},
        {"no object separator",
         v1 + "K=" + w + "\xBFH\x83P1 Distance H\xBF" + t + "\r\n",
         Acad::eOk,
         {"W", "T"}},
        {"unknown keyword",
         v1 + "K=" + w + "\xBFH\x83P1\x95Height H\xBF" + t + "\r\n",
         Acad::eOk,
         {"W", "T"}},
        {"too many parts", v1 + "K=" + w + "\x83P1\xBF" + t + "\r\n", Acad::eOk, {"T"}},
        {"none reads", v1 + "K=H\x83P1\x95Height H\r\n", Acad::eOk, {}},
        {"no key separator", v1 + "K " + w + "\r\n", Acad::eInvalidInput, {"Old"}},
        {"no such key", v1 + "L=" + w + "\r\n", Acad::eInvalidInput, {"Old"}},
    };
    for (const Case& c : cases) {
        LibraryFolder library;
        library.write(kFile, c.content);
        TsSSMapping mapping;
        // This binding is there before the read, so the result shows whether the mapping was
        // replaced or left alone.
        mapping.mappedObjectsWrite().append(binding("Old", "P1", kPropDistance, "Old"));
        EXPECT_EQ(mapping.getMappingFromFile(kStandard, "K"), c.result) << c.name;
        std::vector<std::string> variables;
        for (int i = 0; i < mapping.mappedObjects().length(); ++i)
            variables.push_back(mapping.mappedObjects()[i].sheetVariable.c_str());
        EXPECT_EQ(variables, c.variables) << c.name;
    }
    LibraryFolder library;
    TsSSMapping mapping;
    // Has to run before the write below, while the folder holds no mapping file.
    EXPECT_EQ(mapping.getMappingFromFile(kStandard, "K"), Acad::eInvalidInput) << "no file";
    library.write(kFile, "Mapping version 1.0\r\n");
    mapping.mappedObjectsWrite().append(binding("Old", "P1", kPropDistance, "Old"));
    // A file with nothing but its version line is no error, unlike a file that has lines but not
    // this key.
    EXPECT_EQ(mapping.getMappingFromFile(kStandard, "K"), Acad::eOk) << "no lines: no change";
    EXPECT_EQ(mapping.mappedObjects().length(), 1);
    // Unlike a file read that finds no key, a line without "=" fails and still empties the
    // mapping. Keep a copy if the bindings are needed after a failure.
    EXPECT_EQ(mapping.initMappingFromLine("K W"), Acad::eInvalidInput);
    EXPECT_EQ(mapping.mappedObjects().length(), 0);
    EXPECT_EQ(mapping.initMappingFromLine("K="), Acad::eOk) << "a key without bindings";
}

// The version line of any number is read past, and a line written again keeps the
// other lines of the file.
TEST(MappingFile, AFileOfAnotherVersionNumberIsReadAndKept) {
    LibraryFolder library;
    library.write(kFile, "Mapping version 2.0\r\nK=W\x83P1\x95"
                         "Distance W\r\n");
    TsSSMapping mapping;
    mapping.mappedObjectsWrite().append(binding("W", "P1", kPropDistance, "W"));
    Qnd_String found;
    ASSERT_TRUE(mapping.hasSameMapping(kStandard, found));
    EXPECT_EQ(found, "K");
    // With T added the mapping no longer equals line K, so K2 becomes a line of its own.
    mapping.mappedObjectsWrite().append(binding("T", "P1", kPropDistance, "T"));
    Qnd_String key = "K2";
    EXPECT_EQ(mapping.setMappingToFile(kStandard, key), Acad::eOk);
    // The first line now says 1.0 although the file read said 2.0, while the line of K is carried
    // over unchanged.
    EXPECT_EQ(library.read(kFile), "Mapping version 1.0\r\nK=W\x83P1\x95"
                                   "Distance W\r\nK2=W\x83P1\x95"
                                   "Distance W\xBFT\x83P1\x95"
                                   "Distance T\r\n");
}

TEST(MappingFile, NeverWritesOverAFileItCannotRead) {
    LibraryFolder library;
    // Creates a folder named EndPlate.map, so the path exists but cannot be opened as a file. The
    // write must report this and not treat it as a missing file to be created.
    library.write("Plates/EndPlate.map/inside.txt", "a folder where the file should be");
    TsSSMapping mapping;
    mapping.mappedObjectsWrite().append(binding("W", "P1", kPropDistance, "W"));
    Qnd_String key = "K";
    EXPECT_EQ(mapping.setMappingToFile(kStandard, key), Acad::eInvalidInput);
    EXPECT_EQ(library.read("Plates/EndPlate.map/inside.txt"), "a folder where the file should be");
}

} // namespace
