/*
 * Fills a combo box with the sections of a table, looks up display names and runs the section
 * chooser, all against a small library on disk. The fixture loads its table into the global
 * gSectionTables, which the lookups read, and takes it out again afterwards. A filled combo is
 * paired with an array of section names: entry i of the list belongs to values[i], and the mixed
 * marker at the end has no value. The chooser test answers the modal dialogs from a script, in the
 * order the answers were registered.
 */
#include "frame/section_choice.h"

#include "../seclib/temp_library_support.h"
#include "acad/command_line.h"
#include "core/dlg_select_prof.h"
#include "core/macro_mixed_marker.h"
#include "core/section_tables.h"
#include "seclib/prof_values_table.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

namespace {

// A library with the table "TST": 200 active, 220 inactive, 240 with an empty flag and
// 260 active, each with an English display name; the table is also handed to the
// product's section tables, which give the display names.
class SectionChoiceTest : public ::testing::Test {
protected:
    // The order counts: the file must exist before it is read, the table must be read before it
    // goes to the global tables, and the combo needs its parent window.
    void SetUp() override {
        library.write("prof/TST.pr",
                      "1\t\r\nSysName\tI/O\tEnglish\tGerman\tFrench\tDutch\th\t\r\n"
                      "200\t1\tTST 200\t\t\t\t200\t\r\n220\t0\tTST 220\t\t\t\t220\t\r\n"
                      "240\t\tTST 240\t\t\t\t240\t\r\n260\t1\tTST 260\t\t\t\t260\t\r\n");
        Qnd_ProfValuesTable table;
        ASSERT_TRUE(table.readFromFile("TST"));
        ASSERT_EQ(table.setToGlobals(&gSectionTables), Acad::eOk);
        ASSERT_TRUE(parent.CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
        // A sorting combo: the list order must hold all the same.
        ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 200, 150),
                                 &parent, 10));
    }
    // Destroying the parent takes the child combo with it. The table sits in a global, so without
    // the removal it would still be there for later tests.
    void TearDown() override {
        parent.DestroyWindow();
        int position = -1;
        if (gSectionTables.hasTable("TST", position))
            gSectionTables.removeTable(position);
    }

    // Reads the texts in list order, so a combo that sorted its entries itself would show up in
    // the comparison.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            out.push_back(text.GetString());
        }
        return out;
    }

    seclib_test::TempLibrary library;
    CWnd parent;
    CComboBox combo;
};

TEST_F(SectionChoiceTest, OffersTheActiveSectionsWithTheMixedMarkerLast) {
    const std::string marker = macroMixedMarker().str();
    ASSERT_EQ(marker, "*VARIES*");
    Qnd_StringArray values;
    // The section is given in lower case on purpose: it must still match, while values keeps the
    // spelling "TST-240". Section 220 is left out, and 240 with its empty flag counts as active.
    fillSectionCombo(&combo, values, "tst-240");
    EXPECT_EQ(entries(), (std::vector<std::string>{"TST 200", "TST 240", "TST 260", marker}));
    ASSERT_EQ(values.length(), 3);
    EXPECT_EQ(values[1], Qnd_String("TST-240"));
    EXPECT_EQ(combo.GetCurSel(), 1);

    // A section the tables do not hold selects nothing; its table is offered all the same.
    fillSectionCombo(&combo, values, "TST-220");
    // Four again and not eight, since a new fill replaces the earlier entries.
    EXPECT_EQ(combo.GetCount(), 4);
    EXPECT_EQ(combo.GetCurSel(), -1);

    // A table that cannot be read: the marker alone.
    fillSectionCombo(&combo, values, "NONE-1");
    EXPECT_EQ(entries(), std::vector<std::string>{marker});
    EXPECT_TRUE(values.isEmpty());
    EXPECT_EQ(combo.GetCurSel(), -1);
}

TEST_F(SectionChoiceTest, ASectionOfTheUsersOwnIsOfferedAlone) {
    Qnd_StringArray values;
    // A path to a .pr file is shown by its bare file name, while the value keeps the whole path,
    // so the choice can be traced back to the file.
    fillSectionCombo(&combo, values, "User Sections\\MyTable.pr");
    EXPECT_EQ(entries(), (std::vector<std::string>{"MyTable", macroMixedMarker().str()}));
    ASSERT_EQ(values.length(), 1);
    EXPECT_EQ(values[0], Qnd_String("User Sections\\MyTable.pr"));
    EXPECT_EQ(combo.GetCurSel(), 0);
}

TEST_F(SectionChoiceTest, DisplayNamesComeFromTheSectionTables) {
    EXPECT_EQ(getSectionUserName("TST-260"), Qnd_String("TST 260"));
    // A name the tables do not know comes back unchanged.
    EXPECT_EQ(getSectionUserName("TST-999"), Qnd_String("TST-999"));
    Qnd_StringArray display;
    display.append("before");
    const Qnd_StringArray values = getSectionList("TST", display);
    // Three sections would make 3 values against 5 display entries: "before", the sections and the
    // marker. The two arrays are therefore not parallel here; display[1] belongs to values[0].
    EXPECT_EQ(values.length() + 2, display.length()); // appended, with the marker
    EXPECT_EQ(display[1], Qnd_String("TST 200"));
}

TEST_F(SectionChoiceTest, TheChooserPicksASectionIntoTheCombo) {
    win::ScriptedUser user;
    // Three answers are queued for three chooser calls: pick TST 260, cancel, then pick the first
    // section.
    user.onModal(IDD_DLG_SELECT_PROF, [](win::ModalDriver& d) {
        // The dialog opens on the table of the section passed in, here the part of "TST-200"
        // before the dash.
        EXPECT_EQ(d.text(IDC_SELECT_PROF_TABLES), "TST");
        d.select(IDC_SELECT_PROF_SECTIONS, "TST 260"); // shown by display name
        d.click(IDOK);
    });
    user.onModal(IDD_DLG_SELECT_PROF, [](win::ModalDriver& d) { d.click(IDCANCEL); });
    user.onModal(IDD_DLG_SELECT_PROF, [](win::ModalDriver& d) {
        d.select(IDC_SELECT_PROF_TABLES, "TST");
        d.select(IDC_SELECT_PROF_SECTIONS, 0);
        d.click(IDOK);
    });

    // Posted commands are shared state, so they are emptied before the counts below.
    acad::clearPosted();
    Qnd_String section = "TST-200";
    EXPECT_TRUE(selectProfile(section, true));
    EXPECT_EQ(section, Qnd_String("TST-260"));
    EXPECT_EQ(acad::postedCommands(), std::vector<std::string>{"CANCELCMD"});

    EXPECT_FALSE(selectProfile(section, false));
    // Cancelling leaves the caller's section as the first call set it, and posts no further
    // command.
    EXPECT_EQ(section, Qnd_String("TST-260"));
    EXPECT_EQ(acad::postedCommands().size(), 1u);

    Qnd_StringArray values;
    // The combo was empty until now; the pick fills it with the sections of the chosen table and
    // selects the picked one.
    EXPECT_TRUE(pickProfileIntoCombo(&combo, values));
    EXPECT_EQ(values.length(), 3);
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_TRUE(user.unexpected().empty());
}

} // namespace
