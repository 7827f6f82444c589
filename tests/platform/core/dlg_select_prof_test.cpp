#include "core/dlg_select_prof.h"

#include "core/section_tables.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

namespace {

// The chooser lists the tables of the product's section tables: here the built-in
// ones, "IPE" (IPE100, IPE200, IPE300) and "HEA" (HEA200, HEA300).
TEST(DlgSelectProf, StartsAtTheGivenSectionAndGivesTheChosenOne) {
    win::ScriptedUser user;
    user.onModal(IDD_DLG_SELECT_PROF, [](win::ModalDriver& d) {
        EXPECT_EQ(d.text(IDC_SELECT_PROF_TABLES), "HEA");
        auto* list = static_cast<CListBox*>(d.dialog()->GetDlgItem(IDC_SELECT_PROF_SECTIONS));
        ASSERT_EQ(list->GetCount(), 2);
        EXPECT_EQ(list->GetCurSel(), 1); // HEA300
        d.select(IDC_SELECT_PROF_TABLES, "IPE");
        EXPECT_EQ(list->GetCount(), 3);
        EXPECT_EQ(list->GetCurSel(), -1);
        d.click(IDOK); // nothing chosen: the chooser stays open
        EXPECT_TRUE(d.isOpen());
        d.select(IDC_SELECT_PROF_SECTIONS, "IPE200");
        d.click(IDOK);
    });
    DlgSelectProfData data;
    data.setInitialUnknownName("hea300");
    EXPECT_TRUE(DlgSelectProf(data, true));
    EXPECT_EQ(data.profName, Qnd_String("IPE-IPE200"));
    EXPECT_TRUE(user.unexpected().empty());

    // The name it gives finds the section again.
    Qnd_String text;
    EXPECT_EQ(getSectionValue(data.profName, 1, text), Acad::eOk);
    EXPECT_EQ(text, Qnd_String("200"));
}

TEST(DlgSelectProf, CancelKeepsTheData) {
    win::ScriptedUser user;
    user.onModal(IDD_DLG_SELECT_PROF, [](win::ModalDriver& d) {
        EXPECT_EQ(d.text(IDC_SELECT_PROF_TABLES), "IPE"); // unknown name: the first table
        d.select(IDC_SELECT_PROF_SECTIONS, 0);
        d.click(IDCANCEL);
    });
    DlgSelectProfData data;
    data.setInitialUnknownName("XYZ-1");
    data.profName = "before";
    EXPECT_FALSE(DlgSelectProf(data, false));
    EXPECT_EQ(data.profName, Qnd_String("before"));
    EXPECT_TRUE(user.unexpected().empty());
}

} // namespace
