// Thumbnail captions of the macro selection.
#include "macro/select_macro_captions.h"

#include "core/list_helpers.h"

#include <gtest/gtest.h>

namespace {

// Captions lose folder and extension. Plate1 and Plate2 would both become Plate, so their numbers
// stay; Beam1 and Plate2 become Beam and Plate. The pair plate1 and Plate2 shows that a difference
// in case alone is not enough to drop the numbers.
TEST(SelectMacroCaptions, NumbersGoUnlessTwoCaptionsWouldBeAlike) {
    const struct {
        std::vector<const char*> files;
        std::vector<const char*> captions;
    } cases[] = {
        {{"C:\\Macros\\Plate1.dwg", "C:\\Macros\\Plate2.dwg"}, {"Plate1", "Plate2"}},
        {{"C:\\Macros\\Beam1.dwg", "C:\\Macros\\Plate2.dwg"}, {"Beam", "Plate"}},
        {{"plate1.dwg", "Plate2.dwg"}, {"plate1", "Plate2"}},
    };
    for (const auto& c : cases) {
        Qnd_StringArray files;
        for (const char* f : c.files)
            files.append(f);
        const Qnd_StringArray captions = selectMacroCaptions(files);
        ASSERT_EQ(captions.length(), int(c.captions.size()));
        for (int i = 0; i < captions.length(); ++i)
            EXPECT_EQ(std::string(captions[i].c_str()), c.captions[i]) << c.files[i];
    }
}

TEST(ListHelpers, StripFillAndDuplicates) {
    // Only digits at the very end go, so 12 leaves an empty text and A1b stays whole.
    EXPECT_EQ(stripNumbersAtEnd("HEA200"), "HEA");
    EXPECT_EQ(stripNumbersAtEnd("12"), "");
    EXPECT_EQ(stripNumbersAtEnd("A1b"), "A1b");
    Qnd_StringArray texts;
    texts.append("Beam").append("beam");
    // The second argument makes the comparison case-sensitive: Beam and beam are duplicates only
    // without it.
    EXPECT_TRUE(hasDuplicates(texts, false));
    EXPECT_FALSE(hasDuplicates(texts, true));
    AcArray<int> flags;
    flags.append(0);
    // The array grows from one entry to three, and the old 0 is overwritten too.
    fillArr(flags, 3, 1);
    ASSERT_EQ(flags.length(), 3);
    EXPECT_TRUE(flags[0] == 1 && flags[1] == 1 && flags[2] == 1);
}

} // namespace
