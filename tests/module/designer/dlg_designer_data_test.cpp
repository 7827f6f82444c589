/*
 * Exercises the template data object without a dialog: controls are appended or read from a text
 * file of numbered keys, written back, and compared. Files live in a temporary library whose root
 * bounds what may be read or written, and the template's name is its path below that root without
 * the extension. Ids come from the range firstId to lastId, with 0 for a control that got none.
 * Positions are fractions of the picture, so the pixel methods need imageWidth and imageHeight set
 * first. A second group of checks covers the split of comboList into ext1 to ext9, which depends
 * on the control type.
 */
#include "designer/dlg_designer_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "acad/command_line.h"
#include "designer_support.h"

namespace {

using designer_test::TempLibrary;

// A control of the type with every field its comboList form keeps.
Qnd_DesignerControl sample(int type) {
    Qnd_DesignerControl c;
    c.type = static_cast<Qnd_ControlType>(type);
    // Thirds, 31sts and 37ths have no exact binary form, so a file written with too few digits
    // would come back as a different double and fail the exact comparison.
    c.topLeftX = type / 31.0;
    c.topLeftY = 1.0 / 3.0 + type * 1e-9;
    c.bottomRightX = 0.1 + type / 37.0;
    c.bottomRightY = 0.7;
    // The text holds an equals sign, a semicolon and a byte above 127. None of them may end the
    // value early when the line is read back, for example "name 5 =x;" followed by the byte B0
    // hex.
    c.contents = Qnd_String("name ") + Qnd_String(type) + " =x;\xB0";
    if (type == QndCtrlFlexButton) {
        c.ext2 = "Group";
        // An empty string between filled ones must keep its place, so that "marked" comes back in
        // ext4 and does not slide into ext3.
        c.ext3 = "";
        c.ext4 = "marked";
        c.ext5 = "five";
    } else if (type == QndCtrlComputedButton25 || type == QndCtrlComputedButton26) {
        c.ext6 = "cell";
        c.ext7 = "";
        c.ext8 = "eight";
        c.ext9 = "nine";
        c.ext1 = "one";
    } else {
        // Outside the two split forms comboList is ext1 alone. The semicolon in the path for type
        // 3 checks that such a value is kept whole.
        c.ext1 = type == 3 ? "C:\\items;list.txt" : "";
    }
    return c;
}

TEST(DlgDesignerData, TemplateFileRoundTripKeepsEveryTypeAndItsExtendedStrings) {
    TempLibrary lib;
    // Puts a file into Sub, so that the folder is there before the template is written to it.
    lib.write("Sub/other.dat", "");
    Qnd_DlgDesignerData data;
    for (int type = 0; type < kQndControlTypeCount; ++type) {
        Qnd_DesignerControl c = sample(type);
        data.append(c);
    }
    const Qnd_String path = (lib.root() + "Sub\\All.txt").c_str();
    data.writeToFile(path);
    // Writing also renames the data: the root and the extension are taken off the path.
    EXPECT_EQ(data.name, Qnd_String("Sub\\All"));
    ASSERT_TRUE(lib.exists("Sub/All.txt"));

    Qnd_DlgDesignerData back;
    ASSERT_TRUE(back.readFromFile(path, true));
    EXPECT_EQ(back.name, Qnd_String("Sub\\All"));
    // An assertion rather than an expectation, because the loop dereferences getControl(type) for
    // each index up to this count.
    ASSERT_EQ(back.getNrControls(), kQndControlTypeCount);
    for (int type = 0; type < kQndControlTypeCount; ++type) {
        // The expected control is built anew, since append writes an id into the control it is
        // given.
        const Qnd_DesignerControl want = sample(type);
        const Qnd_DesignerControl& got = *back.getControl(type);
        EXPECT_EQ(got.type, want.type) << type;
        EXPECT_EQ(got.topLeftX, want.topLeftX) << type; // exactly, not nearly
        EXPECT_EQ(got.topLeftY, want.topLeftY) << type;
        EXPECT_EQ(got.bottomRightX, want.bottomRightX) << type;
        EXPECT_EQ(got.bottomRightY, want.bottomRightY) << type;
        EXPECT_EQ(got.contents, want.contents) << type;
        // Pointers in ext1 to ext9 order let one loop compare the nine strings; index e stands for
        // ext e + 1.
        const Qnd_String* fields[] = {&got.ext1, &got.ext2, &got.ext3, &got.ext4, &got.ext5,
                                      &got.ext6, &got.ext7, &got.ext8, &got.ext9};
        const Qnd_String* wanted[] = {&want.ext1, &want.ext2, &want.ext3, &want.ext4, &want.ext5,
                                      &want.ext6, &want.ext7, &want.ext8, &want.ext9};
        for (int e = 0; e < 9; ++e)
            EXPECT_EQ(*fields[e], *wanted[e]) << "type " << type << " ext" << e + 1;
        EXPECT_EQ(got.getMergedExtComboList(), want.getMergedExtComboList()) << type;
        EXPECT_EQ(got.id, 0) << type; // no id range: the template is not shown
    }
    // The three comboList forms as the file holds them.
    const std::string file = lib.read("Sub/All.txt");
    // Type 30 joins ext2 to ext5. The empty ext3 shows as two semicolons in a row.
    EXPECT_NE(file.find("comboList30=Group;;marked;five\r\n"), std::string::npos);
    // Type 25 joins ext6 to ext9 and puts ext1 last, which is why "one" ends the line.
    EXPECT_NE(file.find("comboList25=cell;;eight;nine;one\r\n"), std::string::npos);
    EXPECT_NE(file.find("comboList3=C:\\items;list.txt\r\n"), std::string::npos);
    EXPECT_NE(file.find("nrOfControls=31\r\n"), std::string::npos);
}

TEST(DlgDesignerData, ComboListsSplitByType) {
    struct Case {
        int type;
        const char* text;
        std::vector<const char*> ext; // ext1 .. ext9 after the split
        // What the merge gives after the split. It can differ from the text, because the number of
        // separators is set by the type and not by the input.
        const char* merged;
    };
    // Type 30 has four parts, so "G;a;b" merges to "G;a;b;" with an empty fourth, and the "d;e" of
    // the longer text is dropped. Types 25 and 26 have five parts: "c;;x" fills ext6 and ext8, and
    // merges with two trailing semicolons for the empty ext9 and ext1. Types 2 and 29 do not split
    // at all.
    const Case cases[] = {
        {30, "G;a;b", {"", "G", "a", "b", "", "", "", "", ""}, "G;a;b;"},
        {30, "G;a;b;c;d;e", {"", "G", "a", "b", "c", "", "", "", ""}, "G;a;b;c"},
        {25, "c;;x", {"", "", "", "", "", "c", "", "x", ""}, "c;;x;;"},
        {26, "6;7;8;9;1", {"1", "", "", "", "", "6", "7", "8", "9"}, "6;7;8;9;1"},
        {2, "x;y", {"x;y", "", "", "", "", "", "", "", ""}, "x;y"},
        {29, "1", {"1", "", "", "", "", "", "", "", ""}, "1"},
    };
    for (const Case& c : cases) {
        Qnd_DesignerControl control;
        control.type = static_cast<Qnd_ControlType>(c.type);
        // Old values show which fields a split writes. For type 30 ext3 is replaced and ext7
        // stays; for the other types here it is the other way round.
        control.ext7 = "old"; // cleared by every form
        control.ext3 = "old";
        EXPECT_TRUE(control.setSplitExtComboList(c.text));
        const Qnd_String* fields[] = {&control.ext1, &control.ext2, &control.ext3,
                                      &control.ext4, &control.ext5, &control.ext6,
                                      &control.ext7, &control.ext8, &control.ext9};
        for (int e = 0; e < 9; ++e) {
            Qnd_String expected = c.ext[(size_t)e];
            if ((e == 2 && c.type != 30) || (e == 6 && c.type == 30))
                expected = "old"; // ext3 belongs to the flex form only, which keeps ext7
            EXPECT_EQ(*fields[e], expected) << c.type << " " << c.text << " ext" << e + 1;
        }
        // The leftover "old" must not leak into the merged text, so the merge may read no field
        // outside the type's own form.
        EXPECT_EQ(control.getMergedExtComboList(), Qnd_String(c.merged)) << c.type << " " << c.text;
    }
}

TEST(DlgDesignerData, ReadingFillsGapsBoundsTheCountAndKeepsControlsBeyondTheIdRange) {
    TempLibrary lib;
    // Control 1 has no keys at all, and control 2 has no position. The count, not the keys
    // present, decides how many controls there are.
    lib.write("Gaps.txt", "nrOfControls=3\r\ntype0=2\r\ncontents0=A\r\ntopLeftX0=0.5\r\n"
                          "type2=30\r\ncomboList2=G;a;b\r\ncontents2=C\r\n");
    Qnd_DlgDesignerData data;
    // Three ids, 5 to 7, for three controls: the file uses up the range exactly.
    data.firstId = 5;
    data.lastId = 7;
    ASSERT_TRUE(data.readFromFile((lib.root() + "Gaps.txt").c_str(), false));
    ASSERT_EQ(data.getNrControls(), 3);
    EXPECT_EQ(data.getControl(0)->topLeftX, 0.5);
    // A control without keys is still made, as a label with zero coordinates and no text. Leaving
    // it out would shift control 2 to index 1.
    const Qnd_DesignerControl& gap = *data.getControl(1);
    EXPECT_EQ(gap.type, QndCtrlLabel);
    EXPECT_EQ(gap.topLeftX, 0.0);
    EXPECT_EQ(gap.bottomRightY, 0.0);
    EXPECT_TRUE(gap.contents.isEmpty());
    EXPECT_EQ(data.getControl(2)->ext2, Qnd_String("G"));
    EXPECT_EQ(data.getControl(2)->ext4, Qnd_String("b"));
    EXPECT_EQ(data.getControl(2)->id, 7);

    // A fourth control finds the range full: it is kept with id 0.
    Qnd_DesignerControl extra;
    // append overwrites the id it is handed, so the 99 must not survive in the caller's object.
    extra.id = 99;
    EXPECT_EQ(data.append(extra), 0);
    EXPECT_EQ(extra.id, 0);
    EXPECT_EQ(data.getNrControls(), 4);
    // Control 1 held id 6. Removing it makes that the one free id of the range.
    data.removeControl(1);
    EXPECT_EQ(data.append(extra), 6); // the freed id is given again
    EXPECT_EQ(extra.id, 6);

    // One file text and id range with the number of controls expected from reading it.
    struct Count {
        const char* file;
        int firstId, lastId, expected;
    };
    // The upper bound holds for a range of 100 ids and for the empty range 0 to 0 alike, so it
    // does not come from the ids. A negative count and one that is no number both give no
    // controls.
    const Count counts[] = {
        {"nrOfControls=2000000000\r\n", 33000, 33099, kMaxTemplateControls},
        {"nrOfControls=2000000000\r\n", 0, 0, kMaxTemplateControls},
        {"nrOfControls=-4\r\n", 33000, 33099, 0},
        {"nrOfControls=many\r\n", 33000, 33099, 0},
    };
    for (const Count& c : counts) {
        lib.write("Count.txt", c.file);
        // A fresh object for each case, so that a count left from the case before cannot pass for
        // the result.
        Qnd_DlgDesignerData d;
        d.firstId = c.firstId;
        d.lastId = c.lastId;
        ASSERT_TRUE(d.readFromFile((lib.root() + "Count.txt").c_str(), false)) << c.file;
        EXPECT_EQ(d.getNrControls(), c.expected) << c.file;
    }
}

// More controls than the range holds: the last ones get id 0 and saving again loses
// none of them.
TEST(DlgDesignerData, ControlsBeyondAFullRangeKeepIdZeroAndAreSavedAgain) {
    TempLibrary lib;
    lib.write("Four.txt", "nrOfControls=4\r\ncontents0=A\r\ncontents1=B\r\ncontents2=C\r\n"
                          "contents3=D\r\n");
    Qnd_DlgDesignerData data;
    data.firstId = 5;
    data.lastId = 7;
    ASSERT_TRUE(data.readFromFile((lib.root() + "Four.txt").c_str(), false));
    std::vector<int> ids;
    for (int i = 0; i < data.getNrControls(); ++i)
        ids.push_back(data.getControl(i)->id);
    // Ids are handed out in file order until 7 is used. The fourth control gets 0 and keeps its
    // place in the list.
    EXPECT_EQ(ids, (std::vector<int>{5, 6, 7, 0}));
    data.writeToFile((lib.root() + "Again.txt").c_str());
    Qnd_DlgDesignerData again;
    ASSERT_TRUE(again.readFromFile((lib.root() + "Again.txt").c_str(), false));
    ASSERT_EQ(again.getNrControls(), 4);
    // The control with id 0 is written under its index like the others, so its contents come back
    // at index 3.
    EXPECT_EQ(again.getControl(3)->contents, Qnd_String("D"));

    Qnd_DlgDesignerData none; // the range 0 to 0
    Qnd_DesignerControl c;
    // The same control is appended twice and both calls return 0. Id 0 is therefore shared by
    // several controls and cannot identify one.
    EXPECT_EQ(none.append(c), 0);
    EXPECT_EQ(none.append(c), 0);
    EXPECT_EQ(none.getNrControls(), 2);
}

TEST(DlgDesignerData, PathsOutsideTheRootAreRefusedForReadingAndWriting) {
    TempLibrary lib;
    lib.write("Inside.txt", "nrOfControls=1\r\ntype0=2\r\ncontents0=L\r\n");
    // This file exists beside the root, so reading it through "..\\" has to fail because of where
    // it is and not because it is missing.
    lib.write("../Outside.txt", "nrOfControls=1\r\ntype0=2\r\n");
    lib.write("Folder.txt/inner.dat", ""); // below the root, there, but no file to read
    Qnd_DlgDesignerData data;
    // Loads one good template first, so that each refused read below has a count and a name it
    // could wrongly change.
    ASSERT_TRUE(data.readFromFile((lib.root() + "Inside.txt").c_str(), false));
    EXPECT_EQ(data.name, Qnd_String("Inside"));

    // The second path goes into Sub and then up twice, which ends above the root although it
    // starts below it. The last two lie below the root but name no file that can be read.
    const std::string outside[] = {
        lib.root() + "..\\Outside.txt",
        lib.root() + "Sub\\..\\..\\Outside.txt",
        lib.native() + "/Dialog Templates/Outside.txt",
        lib.root() + "Absent.txt",
        lib.root() + "Folder.txt",
    };
    for (const std::string& path : outside) {
        EXPECT_FALSE(data.readFromFile(path.c_str(), false)) << path;
        EXPECT_EQ(data.getNrControls(), 1) << path;
        EXPECT_EQ(data.name, Qnd_String("Inside")) << path;
    }
    // The refusal is seen in two ways: no file appears outside the root, and the data keeps its
    // former name.
    data.writeToFile((lib.root() + "..\\Written.txt").c_str());
    EXPECT_FALSE(lib.exists("../Written.txt"));
    EXPECT_EQ(data.name, Qnd_String("Inside"));
    // A path that comes back below the root is below the root.
    EXPECT_TRUE(data.readFromFile((lib.root() + "Sub\\..\\Inside.txt").c_str(), false));
}

TEST(DlgDesignerData, SavingUnderANewNameCopiesThePicture) {
    TempLibrary lib;
    // Width and height differ, so a swap of the two would show in the checks below.
    win::BitmapPixels pixels(4, 3, 32, RGB(10, 20, 30));
    lib.write("Old.txt", "nrOfControls=0\r\n");
    lib.write("New/other.dat", "");
    lib.write("Old.bmp", designer_test::bmpBytes(pixels));
    Qnd_DlgDesignerData data;
    // Reading with true also loads the picture of the same base name, here Old.bmp, and takes its
    // size.
    ASSERT_TRUE(data.readFromFile((lib.root() + "Old.txt").c_str(), true));
    EXPECT_EQ(data.imageWidth, 4);
    EXPECT_EQ(data.imageHeight, 3);
    // The name changes from Old to New\Copy, so the picture has to follow the text file. The copy
    // is compared byte for byte.
    data.writeToFile((lib.root() + "New\\Copy.txt").c_str());
    EXPECT_EQ(data.name, Qnd_String("New\\Copy"));
    EXPECT_EQ(lib.read("New/Copy.bmp"), lib.read("Old.bmp"));
    EXPECT_TRUE(lib.exists("New/Copy.txt"));

    // Opening a template without a picture drops the picture of the one before.
    lib.write("Bare.txt", "nrOfControls=0\r\n");
    ASSERT_TRUE(data.readFromFile((lib.root() + "Bare.txt").c_str(), true));
    EXPECT_EQ(data.imageWidth, 0);
    EXPECT_EQ(data.image.GetSafeHandle(), nullptr);
    EXPECT_EQ(data.imageMask.GetSafeHandle(), nullptr);
}

TEST(DlgDesignerData, PixelsAndFractions) {
    Qnd_DlgDesignerData data;
    Qnd_DesignerControl c;
    c.topLeftX = 0.25;
    c.bottomRightX = 0.5;
    c.topLeftY = 0.1;
    c.bottomRightY = 0.6;
    // Without a picture nothing is scaled and nothing divides by zero.
    EXPECT_EQ(data.pixelsToFactor(true, 40), 0.0);
    // With a picture width of 0 the setters leave the fractions as they are, since pixels have no
    // meaning yet.
    data.setTopLeftX(c, 40);
    data.setWidth(c, 10);
    EXPECT_EQ(c.topLeftX, 0.25);
    EXPECT_EQ(c.bottomRightX, 0.5);

    // The size is set by hand, without a bitmap. The width is then (0.5 - 0.25) * 400 = 100 and
    // the height (0.6 - 0.1) * 200 = 100.
    data.imageWidth = 400;
    data.imageHeight = 200;
    EXPECT_EQ(data.getWidth(c), 100.0);
    EXPECT_EQ(data.getHeight(c), 100.0);
    // 200 of 400 pixels is 0.5, added to the left edge at 0.25.
    data.setWidth(c, 200); // the right edge moves
    EXPECT_EQ(c.topLeftX, 0.25);
    EXPECT_EQ(c.bottomRightX, 0.75);
    // 20 of 200 pixels is 0.1, taken from the bottom at 0.6. The subtraction is not exact in
    // binary, hence the looser comparison of the top.
    data.setHeight(c, 20); // the top edge moves
    EXPECT_EQ(c.bottomRightY, 0.6);
    EXPECT_DOUBLE_EQ(c.topLeftY, 0.5);
    int w = -1, h = -1;
    // Both outputs are overwritten with 0 although imageWidth is 400, so setting the two size
    // fields is not enough for this method.
    data.getImageSize(w, h);
    EXPECT_EQ(w, 0); // not initialized
    EXPECT_EQ(h, 0);

    // Lookups by id: an id below 1 never matches.
    Qnd_DlgDesignerData list;
    // The edit gets id 1 at index 0 and the count id 2 at index 1. Id and index differ by one, so
    // mixing them up would show.
    list.firstId = 1;
    list.lastId = 10;
    Qnd_DesignerControl edit;
    edit.type = QndCtrlValueEdit;
    edit.contents = "Width";
    Qnd_DesignerControl count;
    count.type = QndCtrlPatternCount;
    list.append(edit);
    list.append(count);
    int index = -1;
    EXPECT_FALSE(list.findCtrlFromResource(0, index));
    EXPECT_TRUE(list.findCtrlFromResource(2, index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(list.isTypeBoltCount(2));
    EXPECT_FALSE(list.isTypeBoltCount(1));
    // The text is found whatever its case, and index is set to the list position, not to the id.
    EXPECT_TRUE(list.findEditCtrlWithContents("WIDTH", index));
    EXPECT_EQ(index, 0);
    // An index past the end or below zero gives a null pointer, so callers can test the result.
    EXPECT_EQ(list.getControl(2), nullptr);
    EXPECT_EQ(list.getControl(-1), nullptr);

    // A copy carries none of the template.
    Qnd_DlgDesignerData copy(list);
    EXPECT_EQ(copy.getNrControls(), 0);
    // Assignment behaves like the copy constructor: the two controls of the source are not taken
    // over.
    copy = list;
    EXPECT_EQ(copy.getNrControls(), 0);
}

TEST(DlgDesignerData, PositionsArePrintedOnTheCommandLine) {
    Qnd_DlgDesignerData data;
    Qnd_DesignerControl c;
    c.contents = "Width";
    c.topLeftX = 0.25;
    c.bottomRightX = 0.5;
    c.topLeftY = 0.125;
    c.bottomRightY = 1;
    data.append(c);
    // The command line text is shared, so it is emptied first to compare the whole output.
    acad::clearCommandLine();
    data.printPositions();
    // The stored fractions are printed with six decimals, not pixels. No picture is loaded here.
    EXPECT_EQ(acad::commandLine(), "**** Control Width ****\n"
                                   "Left: 0.250000 - Right: 0.500000\n"
                                   "Top: 0.125000 - Bottom: 1.000000\n"
                                   "********\n");
    acad::clearCommandLine();
}

} // namespace
