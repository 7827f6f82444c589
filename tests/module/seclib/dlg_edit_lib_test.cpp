// The library editor's groups and types pages driven as a person uses them: choosing,
// adding and deleting entries, moving between the tabs, Escape in a page, OK and
// Cancel.
#include "seclib/dlg_edit_lib.h"

#include "core/dial_string.h"
#include "dlg_edit_lib_support.h"
#include "module/grid/grid_test_support.h"
#include "res/dlg_edit_lib_res.h"
#include "spread/grid_driver.h"
#include "win/messages.h"
#include "win/tab_control.h"

namespace {

using namespace seclib_test;

// Each group carries its single name in all five language slots, so the list shows "A", "B" or "C"
// whichever language is current. The tests ask getId for the group ids and presume no numbers.
DlgEditLibData threeGroups() {
    DlgEditLibData data;
    for (const char* name : {"A", "B", "C"})
        data.groups.append(array({name, name, name, name, name}), true, "", -1);
    return data;
}

// The group id is stored unchecked, which lets a test give a type an id that belongs to none of
// the groups, such as 99.
SectionType typeOfGroup(long groupId, const char* name) {
    SectionType type;
    type.groupId = groupId;
    type.names = array({name, name, name, name, name});
    type.tableName = "HEA";
    return type;
}

int comboCount(HWND combo) {
    return int(SendMessage(combo, CB_GETCOUNT, 0, 0));
}

// The index counts from 0; with nothing selected the combo box answers CB_ERR, which is -1.
int comboSelection(HWND combo) {
    return int(SendMessage(combo, CB_GETCURSEL, 0, 0));
}

class DlgEditLibTest : public EditLibTest {};

TEST_F(DlgEditLibTest, DeletingGroupsShowsTheNewLastOne) {
    DlgEditLibData data = threeGroups();
    // The lambda plays the user while the dialog is open. run gives true when the editor was
    // confirmed and false when it was cancelled.
    EXPECT_TRUE(run(data, "", [](win::ModalDriver& d) {
        win::ModalDriver groups = groupsPage(d);
        EXPECT_TRUE(groups.visible(IDC_EDIT_LIB_GROUP_LIST));
        EXPECT_EQ(groups.text(IDC_EDIT_LIB_GROUP_LIST), "A");
        // Choosing the last entry matters: once C is gone nothing follows it, so the selection has
        // to move back to B instead of staying at index 2.
        groups.select(IDC_EDIT_LIB_GROUP_LIST, "C");
        groups.click(IDC_EDIT_LIB_DELETE);
        EXPECT_EQ(groups.text(IDC_EDIT_LIB_GROUP_LIST), "B");
        EXPECT_TRUE(groups.enabled(IDC_EDIT_LIB_ENABLED));
        // These two clicks take B and then A, so the second one works on the group that the first
        // left selected.
        groups.click(IDC_EDIT_LIB_DELETE);
        groups.click(IDC_EDIT_LIB_DELETE);
        // No group is left: its controls are off.
        for (UINT id : {IDC_EDIT_LIB_GROUP_FRAME, IDC_EDIT_LIB_ENABLED, IDC_EDIT_LIB_IMAGE,
                        IDC_EDIT_LIB_NAMES_GRID})
            EXPECT_FALSE(groups.enabled(int(id))) << id;
        groups.click(IDC_EDIT_LIB_DELETE); // nothing to delete
        d.click(IDOK);
    }));
    // Confirming with no group left must store the empty list, not keep the old three.
    EXPECT_EQ(data.groups.length(), 0);
}

TEST_F(DlgEditLibTest, GroupEditsReachTheTypesTabAndTheRecord) {
    DlgEditLibData data = threeGroups();
    // The type belongs to B, the group at index 1, which is the selection expected in the group
    // combo below.
    data.types.append(typeOfGroup(data.groups.getId(1), "HEA"));
    EXPECT_TRUE(run(data, "", [](win::ModalDriver& d) {
        win::ModalDriver groups = groupsPage(d);
        groups.click(IDC_EDIT_LIB_ADD);
        spread::GridDriver(groups.item(IDC_EDIT_LIB_NAMES_GRID)).type(1, 1, "Plates");
        groups.type(IDC_EDIT_LIB_IMAGE, "plate");
        // The new group has to reach the combo of the types page on this change of tab, before OK:
        // three groups from the record and the added one make four.
        d.select(IDC_EDIT_LIB_TAB, 1);
        win::ModalDriver types = typesPage(d);
        EXPECT_TRUE(types.visible(IDC_EDIT_LIB_TYPE_LIST));
        HWND groupCombo = types.item(IDC_EDIT_LIB_GROUP);
        ASSERT_EQ(comboCount(groupCombo), 4);
        EXPECT_EQ(comboSelection(groupCombo), 1); // the type's own group
        // The entry is found by the text just typed into the names grid, so this also shows that
        // the combo lists the edited name.
        types.select(IDC_EDIT_LIB_GROUP, "Plates");
        d.click(IDOK);
    }));
    ASSERT_EQ(data.groups.length(), 4);
    EXPECT_EQ(data.groups.getLangs(3)[0].str(), "Plates");
    EXPECT_EQ(data.groups.getImage(3).str(), "plate");
    // The added group has no id before the dialog runs, so the type is compared with the id the
    // record holds for it afterwards.
    EXPECT_EQ(data.types[0].groupId, data.groups.getId(3));
}

TEST_F(DlgEditLibTest, ATypeOfNoListedGroupShowsNoneAndStoresMinusOne) {
    DlgEditLibData data = threeGroups();
    // 99 stands for an id that none of the three groups has.
    data.types.append(typeOfGroup(99, "Odd"));
    data.types.append(typeOfGroup(data.groups.getId(0), "Even"));
    EXPECT_TRUE(run(data, "", [](win::ModalDriver& d) {
        d.select(IDC_EDIT_LIB_TAB, 1);
        win::ModalDriver types = typesPage(d);
        EXPECT_EQ(types.text(IDC_EDIT_LIB_TYPE_LIST), "Odd");
        EXPECT_EQ(comboSelection(types.item(IDC_EDIT_LIB_GROUP)), -1);
        EXPECT_EQ(types.text(IDC_EDIT_LIB_TABLE), "HEA");
        // Moving on to "Even" must show that type's own group, index 0, and not carry over the
        // empty selection of "Odd".
        types.select(IDC_EDIT_LIB_TYPE_LIST, "Even");
        EXPECT_EQ(comboSelection(types.item(IDC_EDIT_LIB_GROUP)), 0);
        types.click(IDC_EDIT_LIB_ADD);
        EXPECT_EQ(types.text(IDC_EDIT_LIB_TYPE_LIST), dialString(764));
        d.click(IDOK);
    }));
    ASSERT_EQ(data.types.length(), 3);
    // The user never touched this type's group, yet OK replaces the unmatched 99 with -1.
    EXPECT_EQ(data.types[0].groupId, -1);
    EXPECT_EQ(data.types[1].groupId, data.groups.getId(0));
    EXPECT_EQ(data.types[2].names[0].str(), dialString(764));
}

TEST_F(DlgEditLibTest, CancelLeavesTheRecordAsItWas) {
    DlgEditLibData data = threeGroups();
    data.types.append(typeOfGroup(data.groups.getId(0), "HEA"));
    EXPECT_FALSE(run(data, "", [](win::ModalDriver& d) {
        win::ModalDriver groups = groupsPage(d);
        // Deleting A and adding a group leaves three again, so the length alone could not reveal a
        // leaked edit; the name at index 0 does.
        groups.click(IDC_EDIT_LIB_DELETE);
        groups.click(IDC_EDIT_LIB_ADD);
        d.select(IDC_EDIT_LIB_TAB, 1);
        // The types page is edited too, since Cancel has to drop the changes of both pages.
        typesPage(d).click(IDC_EDIT_LIB_ENABLED);
        d.click(IDCANCEL);
    }));
    ASSERT_EQ(data.groups.length(), 3);
    EXPECT_EQ(data.groups.getName(0).str(), "A");
    EXPECT_TRUE(data.types[0].enabled);
}

TEST_F(DlgEditLibTest, EscapeInAPageConfirmsTheEditor) {
    DlgEditLibData data = threeGroups();
    EXPECT_TRUE(run(data, "", [](win::ModalDriver& d) {
        win::ModalDriver groups = groupsPage(d);
        groups.click(IDC_EDIT_LIB_ENABLED); // group A off
        // The list's check mark follows the box.
        EXPECT_EQ(SendMessage(groups.item(IDC_EDIT_LIB_GROUP_LIST), CB_GETITEMDATA, 0, 0), 0);
        // Group B keeps its mark: the click changes the chosen group only.
        EXPECT_EQ(SendMessage(groups.item(IDC_EDIT_LIB_GROUP_LIST), CB_GETITEMDATA, 1, 0), 1);
        EXPECT_FALSE(groups.enabled(IDC_EDIT_LIB_IMAGE));
        groups.click(IDC_EDIT_LIB_ADD);
        // Add has made the new group the chosen one, so this click switches off the group at index
        // 3 and not A again.
        groups.click(IDC_EDIT_LIB_ENABLED);
        // The focus decides what Escape does: inside a page it confirms the editor, on the
        // editor's own buttons it cancels.
        SetFocus(groups.item(IDC_EDIT_LIB_IMAGE));
        d.key(VK_ESCAPE);
        EXPECT_FALSE(d.isOpen());
    }));
    ASSERT_EQ(data.groups.length(), 4);
    EXPECT_FALSE(data.groups.getEnabled(0));
    EXPECT_FALSE(data.groups.getEnabled(3));
    // Escape on the editor's own buttons cancels.
    EXPECT_FALSE(run(data, "", [](win::ModalDriver& d) {
        // This deletion is dropped by the cancelling Escape, so the four groups of the first run
        // remain.
        groupsPage(d).click(IDC_EDIT_LIB_DELETE);
        SetFocus(d.item(IDOK));
        d.key(VK_ESCAPE);
        EXPECT_FALSE(d.isOpen());
    }));
    EXPECT_EQ(data.groups.length(), 4);
}

TEST_F(DlgEditLibTest, TheTypesTabOffersTheTablesOfTheValueTablePage) {
    writeTable("HEA", "1", {"SysName", "I/O", "English", "German", "French", "Dutch", "h"},
               {{"100", "1", "HEA100", "HEA100", "HEA100", "HEA100", "96"}});
    DlgEditLibData data = threeGroups();
    data.types.append(typeOfGroup(data.groups.getId(0), "HEA"));
    EXPECT_TRUE(run(data, "", [](win::ModalDriver& d) {
        // The tables page comes first because the table list of the types page must include what
        // was added there, saved or not.
        d.select(IDC_EDIT_LIB_TAB, 2);
        tablesPage(d).click(IDC_EDIT_LIB_TABLES_NEW); // a table that is in no file yet
        d.select(IDC_EDIT_LIB_TAB, 1);
        win::ModalDriver types = typesPage(d);
        HWND tables = types.item(IDC_EDIT_LIB_TABLE);
        // HEA from the library folder and the new unsaved table make two.
        EXPECT_EQ(comboCount(tables), 2);
        EXPECT_EQ(types.text(IDC_EDIT_LIB_TABLE), "HEA"); // the type's own table stays shown
        d.click(IDOK);
    }));
    // OK asked the save question of the new table first (answered by default: Yes).
    ASSERT_EQ(user.messageBoxes().size(), 1u);
    EXPECT_EQ(user.messageBoxes()[0].caption, dialString(784));
    EXPECT_EQ(data.types[0].tableName.str(), "HEA");
}

} // namespace
