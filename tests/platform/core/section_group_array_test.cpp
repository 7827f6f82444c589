/*
 * Checks the data behind the library editor: section groups with their ids, insertion into a
 * sorted list of names, and the collection of table, drawing and image names from folders on disk.
 * The folder test points the global settings at a temporary folder and puts them back at its end.
 */
#include "core/section_group_array.h"

#include "core/dlg_edit_lib_data.h"
#include "core/object_export_file.h"
#include "core/qnd_settings.h"
#include "temp_folder_support.h"

#include <gtest/gtest.h>

namespace {

Qnd_StringArray texts(std::initializer_list<const char*> items) {
    Qnd_StringArray a;
    for (const char* t : items)
        a.append(t);
    return a;
}

std::vector<std::string> list(const Qnd_StringArray& array) {
    std::vector<std::string> out;
    for (const Qnd_String& text : array)
        out.push_back(text.str());
    return out;
}

TEST(SectionGroupArray, IdsStayWithTheirGroups) {
    SectionGroupArray groups;
    groups.append(texts({"Beams", "Traeger"}), true, "beam", 7);
    groups.append(texts({"Tubes"}), false, "");
    // Appended without an id, the second group gets the one after 7. Ids belong to the group and
    // not to its position, so 8 is still there at index 0 after the removal below.
    EXPECT_EQ(groups.getId(1), 8);
    EXPECT_TRUE(groups.removeAt(0));
    const int added = groups.appendNewGrp();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(groups.getId(added), 9); // never an id that was in use
    EXPECT_TRUE(groups.getEnabled(added));
    EXPECT_EQ(groups.getLangs(added).length(), 5);

    Qnd_StringArray names;
    AcArray<long> ids;
    groups.namesOfAllGroups(names, ids);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(names[0].str(), "Tubes");
    EXPECT_EQ(ids[0], 8);
    EXPECT_EQ(ids[1], 9);

    // Two groups are left, so 2 is one past the end. Changes at a bad index return false, and
    // reading a name there gives an empty text.
    EXPECT_FALSE(groups.setImage(2, "x"));
    EXPECT_FALSE(groups.removeAt(-1));
    EXPECT_EQ(groups.getName(5).str(), "");
}

TEST(SectionGroupArray, SortedInsertionPlace) {
    Qnd_StringArray names = texts({"100x50", "120X60", "200x100"});
    EXPECT_EQ(ObjectExportAddToSorted(names, "120x60"), 2); // after its equal
    EXPECT_EQ(ObjectExportAddToSorted(names, "0"), 0);
    // The two insertions before have made five entries, so 5 is the end of the list.
    EXPECT_EQ(ObjectExportAddToSorted(names, "300"), 5);
    EXPECT_EQ(list(names), (std::vector<std::string>{"0", "100x50", "120X60", "120x60",
                                                     "200x100", "300"}));
}

TEST(DlgEditLibData, AvailableFilesOfTheLibraryAndTheIcons) {
    qnd_test::TempFolder folder;
    // gSettings is shared by the whole program and is restored in the last line. An ASSERT in
    // between would return early and leave the temporary folders set for later tests.
    const Qnd_Settings saved = gSettings;
    gSettings.setLibDir(folder.native() + "/lib");
    gSettings.setQndDir(folder.native() + "/install");
    folder.write("lib/prof/IPE.pr", "");
    folder.write("lib/prof/hea.pr", "");
    folder.write("lib/prof/Gusset.dwg", "");
    folder.write("lib/prof/notes.txt", "");
    folder.write("install/icons/Unknown-big.bmp", "");

    DlgEditLibData data;
    data.GetAvailableFiles();
    // Tables lose their extension while drawings keep it, and notes.txt appears in no list. The
    // order ignores case: by plain bytes "IPE" would come before "hea".
    EXPECT_EQ(list(data.tableNames), (std::vector<std::string>{"hea", "IPE"}));
    EXPECT_EQ(list(data.drawingNames), (std::vector<std::string>{"Gusset.dwg"}));
    EXPECT_EQ(list(data.imageNames), (std::vector<std::string>{"Unknown-big"}));

    // A copy has to own its arrays: a type added to it must not appear in the source.
    DlgEditLibData copy = data;
    copy.types.append(SectionType());
    EXPECT_EQ(copy.types.length(), 1);
    EXPECT_EQ(data.types.length(), 0);
    gSettings = saved;
}

} // namespace
