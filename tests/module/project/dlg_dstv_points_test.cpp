// The DSTV weld point groups and their point editor on a temporary library, driven as a
// person uses them; what they write is read back from the group files.
#include "project/dlg_dstv_point_edit.h"
#include "project/dlg_dstv_point_groups.h"

#include "../seclib/temp_library_support.h"
#include "core/check_combo_box.h"
#include "core/dial_string.h"
#include "core/dstv_points.h"
#include "project_test_support.h"
#include "res/dlg_dstv_points_res.h"
#include "res/dlg_text_input_res.h"

namespace {

using project_test::comboEntries;
using Texts = std::vector<std::string>;

// A group file is a header line followed by one line per point: the name and twelve tab-separated
// values. In these two, the eighth value is a plate choice, the ninth the distance and the twelfth
// the hole size. Web's 12.3456 has one decimal more than the dialog shows, so a value that went
// through the shown text would come back as 12.346.
const char* const kMain = "DSTVPOINTS\t1\r\n"
                          "Web\t1\t0\t2\t0\t1\t0\t1\t2\t12.3456\t1\t0\t18\r\n"
                          "Flange\t0\t1\t3\t1\t0\t2\t0\t4\t40\t1\t1\t0.5\r\n";

// Queues one answer to the name question. Scripts are matched by dialog id, and those with the
// same id are used up in the order they were queued, so answers can be queued before the dialog
// that asks for them has opened.
void answerName(win::ScriptedUser& user, const char* name) {
    // The script holds the pointer and not a copy of the text, so the name must live until the
    // question opens. String literals do.
    user.onModal(IDD_DLG_TEXT_INPUT, [name](win::ModalDriver& d) {
        d.type(IDC_TEXT_INPUT_VALUE, name);
        d.click(IDOK);
    });
}

// Gives the tick of one list row, counted from 0. The cast is unchecked, so the control under this
// id has to be a CCheckComboBox.
int checkOf(win::ModalDriver& d, int index) {
    return static_cast<CCheckComboBox*>(CWnd::FromHandle(d.item(IDC_DSTV_GROUPS)))->GetCheck(index);
}

class DstvPointsTest : public project_test::ModuleTest {
protected:
    // Declared before the dialog object, so the temporary library exists before it is built and
    // goes away after it.
    seclib_test::TempLibrary library;
    // Not shown in these tests: it serves for its file functions, while StartDSTVPointsDlg runs
    // the dialog the scripts work on.
    DlgDstvPoints groups;

    Qnd_Array<Qnd_DstvPointInfo> read(const char* name) {
        Qnd_Array<Qnd_DstvPointInfo> points;
        // ASSERT_TRUE cannot stand in a function that returns a value. A failed read is therefore
        // reported with the group's name and the test goes on with whatever the array holds.
        EXPECT_TRUE(groups.readFromFile(name, points)) << name;
        return points;
    }
    // Opens the group dialog on the group and runs the script in its point editor.
    void editGroup(const char* name, win::ModalScript script) {
        // Both scripts have to be queued before the start call, because a modal dialog returns
        // only after it has closed. The Edit click runs the point editor inside this script, so
        // the OK click below it comes after the editor has ended.
        user.onModal(IDD_DLG_DSTV_GROUPS, [name](win::ModalDriver& d) {
            d.select(IDC_DSTV_GROUPS, name);
            d.click(IDC_DSTV_GROUP_EDIT);
            d.click(IDOK);
        });
        user.onModal(IDD_DLG_DSTV_POINT_EDIT, std::move(script));
        StartDSTVPointsDlg();
    }
};

// With no group selected, Edit, Use and Delete must each return early. The list of opened dialogs
// proves that no editor appeared, and the empty standard name proves that Use wrote nothing.
TEST_F(DstvPointsTest, WithoutGroupsNothingIsSelectedAndTheButtonsDoNothing) {
    user.onModal(IDD_DLG_DSTV_GROUPS, [](win::ModalDriver& d) {
        EXPECT_EQ(comboEntries(d, IDC_DSTV_GROUPS), Texts{});
        d.click(IDC_DSTV_GROUP_EDIT);
        d.click(IDC_DSTV_GROUP_USE);
        d.click(IDC_DSTV_GROUP_DELETE);
        d.click(IDOK);
    });
    StartDSTVPointsDlg();
    EXPECT_EQ(user.modalDialogs(), (std::vector<UINT>{IDD_DLG_DSTV_GROUPS}));
    EXPECT_EQ(groups.getStandardDstvPointsFile(), "");
}

TEST_F(DstvPointsTest, GroupsAreMadeRefusedMarkedAndDeletedOnDisk) {
    library.write("DSTV Points/Main.dat", kMain);
    library.write("DSTV Points/Standard.cfg", "Main.dat\r\n");
    // Three Add clicks take these names in order. X is accepted, "main" is refused because it
    // differs from Main just in case, and "..\Out" is refused because it would lead out of the
    // points folder.
    answerName(user, "X");
    answerName(user, "main");
    answerName(user, "..\\Out");
    user.onModal(IDD_DLG_DSTV_GROUPS, [](win::ModalDriver& d) {
        CString caption;
        d.dialog()->GetWindowText(caption);
        EXPECT_EQ(caption, "DSTV point groups");
        EXPECT_EQ(comboEntries(d, IDC_DSTV_GROUPS), (Texts{"Main"}));
        EXPECT_EQ(d.text(IDC_DSTV_GROUPS), "Main");
        EXPECT_EQ(checkOf(d, 0), BST_CHECKED) << "Main.dat is the standard";
        d.click(IDC_DSTV_GROUP_ADD);
        EXPECT_EQ(comboEntries(d, IDC_DSTV_GROUPS), (Texts{"Main", "X"}));
        // Adding a group leaves the selection where it was, so a later Use or Delete still acts on
        // Main until X is selected.
        EXPECT_EQ(d.text(IDC_DSTV_GROUPS), "Main");
        d.click(IDC_DSTV_GROUP_ADD);
        d.click(IDC_DSTV_GROUP_ADD);
        EXPECT_EQ(comboEntries(d, IDC_DSTV_GROUPS), (Texts{"Main", "X"}));
        d.select(IDC_DSTV_GROUPS, "X");
        d.click(IDC_DSTV_GROUP_USE);
        // One group at a time is the standard: marking X takes the tick from Main.
        EXPECT_EQ(checkOf(d, 0), BST_UNCHECKED);
        EXPECT_EQ(checkOf(d, 1), BST_CHECKED);
        EXPECT_EQ(d.text(IDC_DSTV_GROUPS), "X");
        d.select(IDC_DSTV_GROUPS, "Main");
        // Deleting the selected group moves the selection to the one that remains, which lets the
        // next Delete click remove X without a new choice.
        d.click(IDC_DSTV_GROUP_DELETE);
        EXPECT_EQ(comboEntries(d, IDC_DSTV_GROUPS), (Texts{"X"}));
        EXPECT_EQ(d.text(IDC_DSTV_GROUPS), "X");
        d.click(IDC_DSTV_GROUP_DELETE);
        EXPECT_EQ(comboEntries(d, IDC_DSTV_GROUPS), Texts{});
        // Cancel takes nothing back. Add, Use and Delete write to disk when they are clicked, as
        // the checks after the dialog show.
        d.click(IDCANCEL);
    });
    // A refused name ends its Add click without a second question. If the dialog asked again, it
    // would take Y and create a third group.
    answerName(user, "Y"); // nothing asks for it: left over
    StartDSTVPointsDlg();
    // Stops the test here if a message is missing, since the lines below index both entries.
    ASSERT_EQ(user.messageBoxes().size(), 2u);
    EXPECT_EQ(user.messageBoxes()[0].text,
              std::string(dialString(857)) + ".\n" + dialString(858) + ".");
    EXPECT_EQ(user.messageBoxes()[0].caption, "Name in use");
    EXPECT_EQ(user.messageBoxes()[0].icon, (UINT)MB_ICONEXCLAMATION);
    EXPECT_EQ(user.messageBoxes()[1].caption, "Name in use");
    // Deleting the standard group does not clear the stored name: X.dat is still given although
    // its file is gone.
    EXPECT_EQ(groups.getStandardDstvPointsFile(), "X.dat");
    Qnd_StringArray names;
    groups.getAllDstvPointsFiles(names);
    EXPECT_TRUE(names.isEmpty());
    // From the points folder, "..\Out" would end up as Out.dat in the library's root. Reading a
    // file that does not exist gives an empty text.
    EXPECT_EQ(library.read("Out.dat"), "") << "no file outside the points folder";
    EXPECT_EQ(user.pendingScripts(), 1u);
}

TEST_F(DstvPointsTest, ANewGroupIsAnEmptyFileThatOpensEmptyAndGainsItsFirstPoint) {
    // The group list and the point editor ask for names through the same input dialog, so order
    // decides: X goes to the new group and Corner to the new point.
    answerName(user, "X");
    answerName(user, "Corner");
    user.onModal(IDD_DLG_DSTV_GROUPS, [](win::ModalDriver& d) {
        d.click(IDC_DSTV_GROUP_ADD);
        d.select(IDC_DSTV_GROUPS, "X");
        d.click(IDC_DSTV_GROUP_EDIT);
        d.click(IDOK);
    });
    user.onModal(IDD_DLG_DSTV_POINT_EDIT, [](win::ModalDriver& d) {
        // The group was created a moment ago and has no content yet, so an empty file has to open
        // as a group without points and not count as unreadable.
        EXPECT_EQ(comboEntries(d, IDC_DSTV_POINTS), Texts{});
        d.click(IDC_DSTV_POINT_ADD);
        EXPECT_EQ(comboEntries(d, IDC_DSTV_POINTS), (Texts{"Corner"}));
        EXPECT_EQ(d.text(IDC_DSTV_POINTS), "Corner");
        EXPECT_EQ(d.text(IDC_DSTV_NAME), "Corner");
        EXPECT_EQ(d.text(IDC_DSTV_DISTANCE), "50.000");
        EXPECT_EQ(d.text(IDC_DSTV_HOLE_SIZE), "16.000");
        EXPECT_EQ(d.checked(IDC_DSTV_BY_EXTENT), BST_CHECKED);
        EXPECT_EQ(d.text(IDC_DSTV_SIDE1), "Top");
        EXPECT_EQ(d.text(IDC_DSTV_SIDE2), "Front");
        EXPECT_EQ(d.text(IDC_DSTV_VIEW_PLATE), "No plate");
        EXPECT_EQ(comboEntries(d, IDC_DSTV_MARK_PLATE),
                  (Texts{"No plate", "Plate1", "Plate2", "Plate3 (main plate)", "Plate4"}));
        EXPECT_EQ(d.text(IDC_DSTV_HOLE_SIZE_LABEL), "Hole size");
        d.click(IDOK);
    });
    StartDSTVPointsDlg();
    const Qnd_Array<Qnd_DstvPointInfo> points = read("X");
    ASSERT_EQ(points.length(), 1);
    // A default point with just the name set is what the editor should have saved. Equality shows
    // that Add starts from the type's defaults and that writing and reading lose none of the
    // compared values.
    Qnd_DstvPointInfo expected;
    expected.setName("Corner");
    EXPECT_TRUE(points[0] == expected);
}

TEST_F(DstvPointsTest, OkWritesTheEditedPointsCancelWritesNothing) {
    library.write("DSTV Points/Main.dat", kMain);
    editGroup("Main", [](win::ModalDriver& d) {
        // Three decimals are shown, so 12.3456 appears as 12.346. The stored value must not be
        // replaced by this rounded text.
        EXPECT_EQ(d.text(IDC_DSTV_DISTANCE), "12.346");
        d.select(IDC_DSTV_POINTS, "Flange");
        d.type(IDC_DSTV_NAME, "Top flange");
        d.type(IDC_DSTV_HOLE_SIZE, "2,5");
        d.click(IDCANCEL);
    });
    // Compared byte for byte, so even rewriting the same points in another format would fail here.
    EXPECT_EQ(library.read("DSTV Points/Main.dat"), kMain);

    editGroup("Main", [](win::ModalDriver& d) {
        d.select(IDC_DSTV_POINTS, "Flange");
        d.type(IDC_DSTV_NAME, "Top flange");
        d.type(IDC_DSTV_DISTANCE, "abc");
        // Choosing another point stores the controls into the one shown before. Without that step
        // Flange's new name and distance would be lost, because the controls show Web when OK is
        // clicked.
        d.select(IDC_DSTV_POINTS, "Web");
        d.click(IDOK);
    });
    const Qnd_Array<Qnd_DstvPointInfo> points = read("Main");
    ASSERT_EQ(points.length(), 2);
    EXPECT_EQ(points[0].name(), "Web");
    // A text that still equals what was shown leaves the number alone. Parsing it again would give
    // 12.346.
    EXPECT_DOUBLE_EQ(points[0].minPlateSideDist(), 12.3456) << "unchanged text, unchanged value";
    EXPECT_EQ(points[1].name(), "Top flange");
    EXPECT_DOUBLE_EQ(points[1].minPlateSideDist(), 0.0) << "no number is 0";
    EXPECT_DOUBLE_EQ(points[1].drillRadius(), 0.5);
    EXPECT_EQ(points[1].markPlateSelection(), 4);
    EXPECT_EQ(points[1].intersStartDir(), kDstvSide2);
}

// The list takes its entries from the file names, so a file with unusable content still appears
// and the failure comes at Edit. OK in the group dialog must then leave that file as it is, so
// that its content is not lost.
TEST_F(DstvPointsTest, AnUnreadableGroupOpensNoEditorAndKeepsItsFile) {
    library.write("DSTV Points/Broken.dat", "not a group\r\n");
    user.onModal(IDD_DLG_DSTV_GROUPS, [](win::ModalDriver& d) {
        d.select(IDC_DSTV_GROUPS, "Broken");
        d.click(IDC_DSTV_GROUP_EDIT);
        d.click(IDOK);
    });
    StartDSTVPointsDlg();
    EXPECT_EQ(user.modalDialogs(), (std::vector<UINT>{IDD_DLG_DSTV_GROUPS}));
    EXPECT_EQ(library.read("DSTV Points/Broken.dat"), "not a group\r\n");
}

TEST_F(DstvPointsTest, ExtentSidesAreKeptInDifferentPairs) {
    // Entries 0 and 1 form one pair, 2 and 3 the other. When a choice puts both combos in the same
    // pair, the other combo moves to the first entry of the opposite pair: choosing 0 against 1
    // moves it to 2, and choosing 3 against 2 moves it to 0. In the last case, 0 against 2, the
    // pairs already differ and nothing moves.
    const struct {
        int changed;     // the combo chosen
        int value;       // the entry chosen in it
        int otherBefore; // the other combo's entry before
        int otherAfter;  // and after
    } cases[] = {{IDC_DSTV_SIDE1, 0, 1, 2},
                 {IDC_DSTV_SIDE1, 3, 2, 0},
                 {IDC_DSTV_SIDE2, 1, 0, 2},
                 {IDC_DSTV_SIDE1, 0, 2, 2}};
    for (const auto& c : cases) {
        // The editor is run directly on a point built in memory, so no group file or group dialog
        // takes part.
        DlgDstvPointEdit editor(nullptr);
        Qnd_DstvPointInfo point;
        point.setName("P");
        const int other = c.changed == IDC_DSTV_SIDE1 ? IDC_DSTV_SIDE2 : IDC_DSTV_SIDE1;
        // The combo to be changed starts at an entry other than the one chosen later: 1 before 0
        // or 3 for the first side, 3 before 1 for the second. The selection is thus a real change.
        point.setSelectGeomExtent(
            true, TsDstvPointSideSelection(c.changed == IDC_DSTV_SIDE1 ? 1 : c.otherBefore),
            TsDstvPointSideSelection(c.changed == IDC_DSTV_SIDE1 ? c.otherBefore : 3));
        editor.points.append(point);
        user.onModal(IDD_DLG_DSTV_POINT_EDIT, [&](win::ModalDriver& d) {
            d.select(c.changed, c.value);
            EXPECT_EQ(static_cast<CComboBox*>(CWnd::FromHandle(d.item(other)))->GetCurSel(),
                      c.otherAfter)
                << c.changed << " := " << c.value << " with " << c.otherBefore;
            d.click(IDOK);
        });
        ASSERT_EQ(editor.DoModal(), IDOK);
    }
}

TEST_F(DstvPointsTest, EnableRulesFollowTheModeAndTheHoleChecks) {
    library.write("DSTV Points/Main.dat", kMain);
    editGroup("Main", [](win::ModalDriver& d) {
        // Web: by extent, full hole.
        EXPECT_TRUE(d.enabled(IDC_DSTV_SIDE1));
        EXPECT_FALSE(d.enabled(IDC_DSTV_START_DIR));
        EXPECT_FALSE(d.enabled(IDC_DSTV_MIDDLE));
        EXPECT_TRUE(d.enabled(IDC_DSTV_HOLE_SIZE));
        EXPECT_FALSE(d.enabled(IDC_DSTV_THICKNESS_BASED)) << "only with an intersection";
        // The two modes exclude each other: this click turns the extent controls off and the
        // intersection controls on, and OK later saves both flags accordingly.
        d.click(IDC_DSTV_BY_INTERSECTION);
        EXPECT_FALSE(d.enabled(IDC_DSTV_SIDE2));
        EXPECT_TRUE(d.enabled(IDC_DSTV_START_DIR));
        EXPECT_TRUE(d.enabled(IDC_DSTV_THICKNESS_BASED));
        // With this tick the number is a factor on the thickness instead of a size, which the
        // label has to tell the user.
        d.click(IDC_DSTV_THICKNESS_BASED);
        EXPECT_EQ(d.text(IDC_DSTV_HOLE_SIZE_LABEL), "Hole size factor");
        // Web starts with the full hole ticked, so this click removes the tick. Size, label and
        // thickness check are greyed but keep their contents.
        d.click(IDC_DSTV_FULL_HOLE);
        EXPECT_FALSE(d.enabled(IDC_DSTV_HOLE_SIZE));
        EXPECT_FALSE(d.enabled(IDC_DSTV_HOLE_SIZE_LABEL));
        EXPECT_FALSE(d.enabled(IDC_DSTV_THICKNESS_BASED));
        EXPECT_EQ(d.checked(IDC_DSTV_THICKNESS_BASED), BST_CHECKED) << "kept";
        EXPECT_EQ(d.text(IDC_DSTV_HOLE_SIZE), "18.000");
        d.click(IDOK);
    });
    const Qnd_Array<Qnd_DstvPointInfo> points = read("Main");
    ASSERT_EQ(points.length(), 2);
    EXPECT_TRUE(points[0].selectIntersGeom());
    EXPECT_FALSE(points[0].selectGeomExtent());
    EXPECT_FALSE(points[0].drillFullHole());
    // A disabled check is still read on OK, so the choice comes back if the full hole is ticked
    // again.
    EXPECT_TRUE(points[0].radiusThicknessBased());
}

TEST_F(DstvPointsTest, DeletingTheLastPointLeavesNoSelectionAndWritesTheRest) {
    library.write("DSTV Points/Main.dat", kMain);
    const Qnd_Array<Qnd_DstvPointInfo> before = read("Main");
    editGroup("Main", [](win::ModalDriver& d) {
        d.select(IDC_DSTV_POINTS, "Flange");
        d.type(IDC_DSTV_NAME, "Changed");
        // Flange is the last entry, and after its removal no point is selected although Web is
        // still there. OK must then not store the leftover "Changed" into Web, which the
        // comparison with the earlier read confirms.
        d.click(IDC_DSTV_POINT_DELETE);
        EXPECT_EQ(comboEntries(d, IDC_DSTV_POINTS), (Texts{"Web"}));
        EXPECT_EQ(d.text(IDC_DSTV_POINTS), "");
        EXPECT_EQ(d.text(IDC_DSTV_NAME), "Changed") << "the controls keep their values";
        d.click(IDOK);
    });
    const Qnd_Array<Qnd_DstvPointInfo> points = read("Main");
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0] == before[0]);
}

TEST(DstvPointFileTest, GroupFilesThatDoNotReadGiveNoPoints) {
    seclib_test::TempLibrary library;
    DlgDstvPoints groups;
    // One flaw per text, in order: another number in the header, eleven values instead of twelve,
    // side 4 where 0 to 3 exist, plate 5 where 0 to 4 exist, a distance that is no number, and an
    // empty name. A single bad line rejects the whole file.
    const char* const bad[] = {
        "DSTVPOINTS\t2\r\n",
        "DSTVPOINTS\t1\r\nWeb\t1\t0\t2\t0\t1\t0\t1\t2\t12\t1\t0\r\n",
        "DSTVPOINTS\t1\r\nWeb\t1\t4\t2\t0\t1\t0\t1\t2\t12\t1\t0\t18\r\n",
        "DSTVPOINTS\t1\r\nWeb\t1\t0\t2\t0\t1\t0\t1\t5\t12\t1\t0\t18\r\n",
        "DSTVPOINTS\t1\r\nWeb\t1\t0\t2\t0\t1\t0\t1\t2\tx\t1\t0\t18\r\n",
        "DSTVPOINTS\t1\r\n\t1\t0\t2\t0\t1\t0\t1\t2\t1\t1\t0\t18\r\n",
    };
    for (const char* text : bad) {
        library.write("DSTV Points/G.dat", text);
        Qnd_Array<Qnd_DstvPointInfo> points;
        // Starting with one point in the array shows that a failed read empties it and does not
        // leave old points behind.
        points.append(Qnd_DstvPointInfo());
        EXPECT_FALSE(groups.readFromFile("G", points)) << text;
        EXPECT_EQ(points.length(), 0);
    }
    Qnd_Array<Qnd_DstvPointInfo> points;
    EXPECT_FALSE(groups.readFromFile("Missing", points));
    library.write("DSTV Points/Empty.dat", "");
    // An empty file is a valid group without points, unlike a missing one, because that is how a
    // new group starts.
    EXPECT_TRUE(groups.readFromFile("Empty", points));
}

} // namespace
