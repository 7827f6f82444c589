/*
 * Checks how a section type code becomes a text, a tag, an image name and captions and how tags
 * and image values lead back to the code, then which bitmap is chosen for a section. The picture
 * tests share a fixture that points the global gSettings at a temporary library and installation
 * folder, so they must not run in parallel threads. Each places source pictures, asks for a
 * bitmap, and compares the returned name and, where copying matters, the bytes found in the icons
 * folder.
 */
#include "seclib/section_types.h"

#include "core/dial_string.h"
#include "core/native_path.h"
#include "core/qnd_settings.h"
#include "temp_library_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> list(const Qnd_StringArray& array) {
    std::vector<std::string> out;
    for (const Qnd_String& text : array)
        out.push_back(text.str());
    return out;
}

// Expected texts come from the same numbered strings as the results, so the tests do not depend on
// their wording. The index follows without a space, as in string 743 with "1" appended.
std::string text(int number, const char* index = "") {
    return std::string(dialString(number)) + index;
}

struct TypeCase {
    int code;
    int textNumber; // 0: no text
    const char* imageName;
    std::vector<std::string> captions;
};

TEST(SectionTypes, TextTagImageAndCaptionsOfACode) {
    const TypeCase cases[] = {
        {0, 0, "", {}},
        {1, 719, "ProfSectionI", {text(736), text(737), text(738), text(739), text(740)}},
        {4, 722, "ProfSectionCU", {text(736), text(743, "1"), text(743, "2"), text(744)}},
        {9, 727, "ProfSectionRound", {text(747)}},
        {18, 1677, "ProfSectionSigma",
         {text(736), text(737), text(744), text(1684, "1"), text(1684, "2"), text(1685),
          text(1686)}},
        {19, 1678, "ProfSectionSigma+",
         {text(736), text(737), text(744), text(1684, "1"), text(1684, "2"), text(1685),
          text(1686, "1"), text(1686, "2"), text(1687)}},
        {25, 0, "", {}},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.code);
        // Codes 0 and 25 have no text, so their expected tag is the bare "<>".
        const std::string name = c.textNumber ? text(c.textNumber) : "";
        EXPECT_EQ(getSectionTypeText(c.code).str(), name);
        EXPECT_EQ(getSectionTypeTag(c.code).str(), "<" + name + ">");
        EXPECT_EQ(getSectionTypeImageName(c.code).str(), c.imageName);
        EXPECT_EQ(list(getSectionDimCaptions(c.code)), c.captions);
        // The way back is asked only of codes with a text, since "<>" is found as no type at all.
        if (c.textNumber) {
            EXPECT_EQ(findSectionTypeByTag(getSectionTypeTag(c.code)), c.code);
            EXPECT_EQ(imageValueToText(Qnd_String(c.code)).str(), "<" + name + ">");
            EXPECT_EQ(textToImageValue(getSectionTypeTag(c.code).c_str()).str(),
                      std::to_string(c.code));
        }
    }
}

TEST(SectionTypes, TagsAndImageValues) {
    // Tags are matched ignoring case; a text without its brackets is no tag.
    Qnd_String tag = getSectionTypeTag(18);
    tag.makeUpper();
    EXPECT_EQ(findSectionTypeByTag(tag), 18);
    EXPECT_EQ(findSectionTypeByTag(getSectionTypeText(18)), -1);
    EXPECT_EQ(findSectionTypeByTag("<>"), -1);
    EXPECT_EQ(textToImageValue("nonsense").str(), "-1");
    EXPECT_EQ(textToImageValue(nullptr).str(), "-1");
    // A template drawing stands for itself both ways.
    EXPECT_EQ(imageValueToText("Gusset.DWG").str(), "Gusset.DWG");
    EXPECT_EQ(textToImageValue("Gusset.dwg").str(), "Gusset.dwg");
    EXPECT_FALSE(isSectionTypeCode("Gusset.Dwg"));
    EXPECT_TRUE(isSectionTypeCode("10"));
    // The letters alone are no drawing name; it is the ending ".dwg", in the three spellings tried
    // here, that makes one.
    EXPECT_TRUE(isSectionTypeCode("dwg"));
    // A code is read from its leading digits.
    EXPECT_EQ(imageValueToText("10 tube").str(), getSectionTypeTag(10).str());
    EXPECT_EQ(imageValueToText("x").str(), "<>");
}

TEST(SectionTypes, CaptionListClosesUpOverEmptyTexts) {
    // A null is dropped like an empty text, so five arguments leave three captions in their order.
    EXPECT_EQ(list(makeCaptionList("a", "", "b", nullptr, "c")),
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(makeCaptionList("").isEmpty());
}

// A library and an installation folder of their own; the previous installation folder
// is put back afterwards.
class SectionPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        qnd::nativePath(gSettings.qndDir(), previousInstall);
        // The name is derived from the library folder's unique one, so two test processes do not
        // share icons.
        install = fs::path(libraryNative()).parent_path() /
                  (fs::path(libraryNative()).filename().string() + "-install");
        fs::create_directories(install / "icons");
        gSettings.setQndDir(install.string());
    }
    void TearDown() override {
        gSettings.setQndDir(previousInstall);
        std::error_code ignored;
        // With an error_code a failed removal is reported there and not thrown, so a leftover
        // folder does not fail the test.
        fs::remove_all(install, ignored);
    }
    std::string libraryNative() const {
        std::string native;
        qnd::nativePath(gSettings.libDir(), native);
        return native;
    }
    void icon(const std::string& name) const {
        std::ofstream(install / "icons" / name) << "BM";
    }
    fs::path userPicture(const std::string& name, const std::string& bytes) const {
        const fs::path path = fs::path(libraryNative()) / "User Sections" / (name + ".bmp");
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test sets its write time.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string iconBytes(const std::string& name) const {
        // A missing icon reads as an empty string and shows up as a mismatch.
        std::ifstream in(install / "icons" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // As a member it is built before SetUp and destroyed after TearDown, so libraryNative() has a
    // valid folder in both.
    seclib_test::TempLibrary library;
    std::string previousInstall;
    fs::path install;
};

TEST_F(SectionPicturesTest, TypeAndDrawingPicturesFallBackToUnknown) {
    icon("ProfSectionI-big.bmp");
    icon("Gusset-small.bmp");
    // The last argument picks the "-big" or "-small" file. Code 1 has only a big one here, so
    // asking for the small one gives the Unknown picture.
    EXPECT_EQ(getSectionBitmapName("1", "", true).str(), "ProfSectionI-big.bmp");
    EXPECT_EQ(getSectionBitmapName("1", "", false).str(), "Unknown-small.bmp");
    EXPECT_EQ(getSectionBitmapName("Gusset.dwg", "", false).str(), "Gusset-small.bmp");
    EXPECT_EQ(getSectionBitmapName("Gusset.dwg", "", true).str(), "Unknown-big.bmp");
    EXPECT_EQ(getSectionBitmapName("25", "", true).str(), "Unknown-big.bmp");
    EXPECT_EQ(getSectionBitmapName("0", "", false).str(), "Unknown-small.bmp");
}

TEST_F(SectionPicturesTest, UserPictureCopiedOnceThenOnlyWhenNewer) {
    const fs::path source = userPicture("Bracket", "first");
    const auto then = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::last_write_time(source, then);

    EXPECT_EQ(getSectionBitmapName("", "User Sections\\Bracket.dwg", false).str(),
              "Bracket-automated.bmp");
    EXPECT_EQ(iconBytes("Bracket-automated.bmp"), "first");
    // The big picture is never copied.
    EXPECT_EQ(getSectionBitmapName("", "User Sections\\Bracket.dwg", true).str(),
              "Unknown-big.bmp");

    // A source no newer than the copy is not copied again.
    std::ofstream(source, std::ios::binary) << "second";
    // Rewriting moved the write time to now. Setting it back makes source and copy differ in bytes
    // but not in age, so the result shows that time decides, not content.
    fs::last_write_time(source, then);
    Qnd_String picture;
    // True although nothing is copied: a copy that is up to date counts as success.
    EXPECT_TRUE(refreshUserSectionBitmap("Bracket", picture));
    EXPECT_EQ(picture.str(), "Bracket-automated.bmp");
    EXPECT_EQ(iconBytes("Bracket-automated.bmp"), "first");

    // A newer one is.
    fs::last_write_time(source, then + std::chrono::hours(1));
    // This holds only if the copy keeps its source's time. The new time is still an hour in the
    // past, so a copy stamped at the moment of copying would count as newer.
    EXPECT_TRUE(refreshUserSectionBitmap("Bracket", picture));
    EXPECT_EQ(iconBytes("Bracket-automated.bmp"), "second");
}

TEST_F(SectionPicturesTest, UserPictureThatCannotBeCopied) {
    Qnd_String picture;
    // No picture of the user's: nothing to copy, the Unknown picture is shown.
    EXPECT_FALSE(refreshUserSectionBitmap("Missing", picture));
    // The name is filled in even on failure, so callers must look at the returned bool.
    EXPECT_EQ(picture.str(), "Missing-automated.bmp");
    EXPECT_EQ(getSectionBitmapName("", "Missing", false).str(), "Unknown-small.bmp");

    // A copy that fails says so.
    userPicture("Plate", "bytes");
    // Without the target folder the copy fails although the source picture exists.
    fs::remove_all(install / "icons");
    EXPECT_FALSE(refreshUserSectionBitmap("Plate", picture));
    EXPECT_EQ(getSectionBitmapName("", "Plate", false).str(), "Unknown-small.bmp");
}

TEST_F(SectionPicturesTest, NamesReachingOutOfTheFoldersCopyNothing) {
    // A picture placed where each name would lead if it were followed.
    userPicture("../Outside", "outside");
    // This also creates the folder Sub, so that the name going through "Sub\.." leads along
    // existing folders.
    userPicture("Sub/Inner", "inner");
    for (const char* name : {"..\\Outside", "Sub\\..\\..\\Outside", "\\Outside", "/Outside",
                             "C:Outside", "C:\\Outside"}) {
        SCOPED_TRACE(name);
        Qnd_String picture;
        EXPECT_FALSE(refreshUserSectionBitmap(name, picture));
    }
    // One step up from icons is the installation folder, where a followed "..\Outside" would have
    // left its copy.
    EXPECT_FALSE(fs::exists(install / "Outside-automated.bmp"));
    // A subfolder inside the user's folder is fine.
    fs::create_directories(install / "icons" / "Sub");
    Qnd_String picture;
    EXPECT_TRUE(refreshUserSectionBitmap("Sub\\Inner", picture));
    EXPECT_EQ(iconBytes("Sub/Inner-automated.bmp"), "inner");
}

} // namespace
