// The constraints page in the editor on the fixture drawing: the detail panel and its
// option groups, the name check, sorting, the context menu and the Escape guard.
#include "macrodef/dlg_constr_list_page.h"

#include "acad/command_line.h"
#include "acad/editor_view.h"
#include "core/dial_string.h"
#include "core/edit_constr_functions.h"
#include "macrodef/dlg_edit_constraints.h"
#include "module/macrodef/definition_editor_support.h"
#include "res/dlg_edit_constraints_res.h"
#include "spread/grid_driver.h"
#include "spread/ss.h"
#include "win/messages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using macrodef_test::cell;
using macrodef_test::editorOf;

class DlgConstrListPageTest : public macrodef_test::EditorTest {
protected:
    static spread::GridDriver grid(win::ModalDriver& d) {
        return spread::GridDriver(d.item(IDC_CONSTR_LIST_GRID));
    }
    // Reads the ids from the drawing and not from the page, so a changed order proves that the
    // sort was stored.
    std::vector<long> constraintOrder() {
        std::vector<long> ids;
        const Qnd_Macro m = macro();
        for (const Qnd_DefConstraint& c : plate(m).definition.constraints)
            ids.push_back(c.id);
        return ids;
    }
};

// Row 3 has four options in two groups: buttons 1 and 2, then 3 and 4. The group start is a button
// number counted from 1, hence 3. The fifth button has no picture to show and is disabled.
TEST_F(DlgConstrListPageTest, TwoRadioGroupsCheckTheirOptionsAndReadBackTheClickedOne) {
    runModal([&](win::ModalDriver& d) {
        grid(d).click(1, 3);
        DlgConstrListPage& page = editorOf(d).listPage();
        EXPECT_EQ(page.optionsInUse(), 4);
        EXPECT_EQ(page.secondGroupStart(), 3);
        const int options[] = {IDC_CONSTR_LIST_OPTION1, IDC_CONSTR_LIST_OPTION2,
                               IDC_CONSTR_LIST_OPTION3, IDC_CONSTR_LIST_OPTION4,
                               IDC_CONSTR_LIST_OPTION5};
        // One button is checked in each group: 2 in the first and 3 in the second.
        const int checked[] = {0, 1, 1, 0, 0};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(d.checked(options[i]), checked[i]) << "button " << i + 1;
            EXPECT_EQ(d.enabled(options[i]), i < 4) << "button " << i + 1;
        }
        d.click(IDC_CONSTR_LIST_OPTION4);
        EXPECT_EQ(d.checked(IDC_CONSTR_LIST_OPTION3), 0);
        EXPECT_EQ(d.checked(IDC_CONSTR_LIST_OPTION4), 1);
        EXPECT_EQ(d.checked(IDC_CONSTR_LIST_OPTION2), 1) << "the first group is left alone";
        const ConstrPanel panel = page.readPanel();
        // The panel gives one option per group, and the numbers run on across both groups: button
        // 4 reads as 4, not as 2, the second of its group.
        ASSERT_EQ(panel.options.length(), 2);
        EXPECT_EQ(panel.options[0], 2);
        EXPECT_EQ(panel.options[1], 4);
        d.click(IDOK);
    });
    const Qnd_Macro after = macroReadBack();
    const Qnd_DefConstraint& tangent = constraint(after, 3);
    // OK stores the whole panel, so the choice and the first check box are compared as well as the
    // clicked option.
    ASSERT_EQ(tangent.options.length(), 2);
    EXPECT_EQ(tangent.options[1], 4);
    EXPECT_EQ(tangent.choice, 1);
    EXPECT_TRUE(tangent.firstCheck);
}

TEST_F(DlgConstrListPageTest, PicturesPastFiveButtonsAndMissingOptionValuesAreSkipped) {
    // Seven pictures and a group end after them; no option values at all.
    AcDbObjectId id;
    id.setFromOldId(kMacroId);
    AcDbObject* object = nullptr;
    // The object is opened for writing and must be closed again before the record is refilled from
    // it.
    ASSERT_EQ(database.openObject(object, id, AcDb::kForWrite), Acad::eOk);
    Qnd_Module* module = dynamic_cast<Qnd_DbMacro*>(object)->macroWrite()->findModuleWrite("Plate");
    Qnd_DefConstraint& c = module->definition.constraints[1];
    for (const char* file : {"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp", "7.bmp"})
        c.pictures.append(file);
    c.pictures.append(kRadioBreak);
    object->close();
    // SetUp filled the record before the pictures were added. Without this second call the editor
    // would show the old constraint.
    ASSERT_TRUE(SetCurrentModule(record, "Plate"));

    runModal([&](win::ModalDriver& d) {
        grid(d).click(1, 2);
        DlgConstrListPage& page = editorOf(d).listPage();
        EXPECT_EQ(page.optionsInUse(), 5);
        // The group end is entry 7 counting from 0, after seven pictures, and so gives button
        // number 8. That is past the five buttons there are.
        EXPECT_EQ(page.secondGroupStart(), 8) << "the group end counts by its entry's index";
        for (int id : {IDC_CONSTR_LIST_OPTION1, IDC_CONSTR_LIST_OPTION5})
            EXPECT_EQ(d.checked(id), 0);
        // With the second group starting beyond the last button, one option is read, against two
        // when both groups have buttons.
        EXPECT_EQ(page.readPanel().options.length(), 1);
        d.click(IDOK);
    });
    // The mismatch is reported on the command line and the editor carries on. Only a part of the
    // command line is compared, since other output may surround it.
    EXPECT_NE(acad::commandLine().find("*Error* Array size mismatch.\n"), std::string::npos);
}

// caption and texts are numbers for dialString. Each separator follows the text at the same index,
// and the unused slots are empty, so a case can have at most four texts.
struct NameCase {
    const char* name;
    int caption;
    std::vector<int> texts;
    const char* separators[4];
};

// W is taken by a variable, a-b contains a minus sign and 1ab starts with a digit. For W the
// message is the quoted name and a line break, text 857 with a full stop and a line break, then
// text 858 with a full stop.
TEST_F(DlgConstrListPageTest, NameCheckWarnsOfANameInUseOrOneThatEquationsCannotRead) {
    const NameCase cases[] = {
        {"W", 856, {857, 858}, {".\n", ".", "", ""}},
        {"a-b", 884, {1455, 1456, 888}, {".\n", ".\n\n", ".", ""}},
        {"1ab", 884, {885, 886, 887, 888}, {".\n", ".\n", ".\n\n", "."}},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scripted user keeps its message boxes across the runs, so each case compares with
        // the count before it. Exactly one more means that closing the editor does not warn a
        // second time.
        const std::size_t boxes = user.messageBoxes().size();
        runModal([&](win::ModalDriver& d) {
            d.type(IDC_CONSTR_LIST_NAME, c.name);
            // Clicking another field moves on from the name, and the warning comes without the
            // name being put back.
            d.click(IDC_CONSTR_LIST_VALUE);
            EXPECT_EQ(d.text(IDC_CONSTR_LIST_NAME), c.name) << "the check only warns";
            d.close();
        });
        ASSERT_EQ(user.messageBoxes().size(), boxes + 1);
        const win::MessageBoxCall& box = user.messageBoxes().back();
        std::string expected = std::string("\"") + c.name + "\"\n";
        for (std::size_t i = 0; i < c.texts.size(); ++i)
            expected += std::string(dialString(c.texts[i])) + c.separators[i];
        EXPECT_EQ(box.text, expected);
        EXPECT_EQ(box.caption, dialString(c.caption));
        EXPECT_EQ(box.icon, static_cast<UINT>(MB_ICONEXCLAMATION));
    }
    // Each run writes to the same constraint, so the name from the last case is the one left,
    // although the editor was ended by its close box.
    EXPECT_EQ(constraint(macro(), 1).variable, "1ab") << "a warned name is stored all the same";
}

// Row 0 is the header, and a left click there sorts by that column. The order in the drawing
// changes with it: ids 1, 2, 3 become 2, 3, 1. From then on the Distance constraint, id 1, sits in
// row 3, which the rest of the test relies on.
TEST_F(DlgConstrListPageTest, HeaderClicksSortOnceAPerColumnAndTheMenuRunsItsCodeInTheBracket) {
    runModal([&](win::ModalDriver& d) {
        DlgConstrListPage& page = editorOf(d).listPage();
        grid(d).click(4, 0);
        EXPECT_EQ(page.lastSortColumn(), 4);
        // Column 4 holds the second objects: L2, A1, A1; ties by column 1.
        EXPECT_EQ(constraintOrder(), (std::vector<long>{2, 3, 1}));
        EXPECT_EQ(cell(d, IDC_CONSTR_LIST_GRID, 1, 1), "Parallel");
        // A second click on the same column does not reverse the order.
        grid(d).click(4, 0);
        EXPECT_EQ(constraintOrder(), (std::vector<long>{2, 3, 1}));
        grid(d).click(2, 0);
        EXPECT_EQ(page.lastSortColumn(), 2);
        EXPECT_EQ(constraintOrder(), (std::vector<long>{2, 3, 1}))
            << "empty values, then by column 4";

        // The menu of the Distance row: Flip, a separator and Swap.
        grid(d).click(1, 3);
        d.type(IDC_CONSTR_LIST_VALUE, "77"); // not stored by the action
        // Clears the log, so the begin and complete found below belong to the menu action and not
        // to earlier steps.
        acad::resetEditorView();
        // The answer has to be waiting before the right click, as the menu is shown and answered
        // during it.
        user.answerPopupMenu(32812);
        grid(d).rightClick(2, 3);
        ASSERT_FALSE(user.popupMenus().empty());
        const win::PopupMenuRequest& menu = user.popupMenus().back();
        // The separator is not among the items, so Flip and Swap are neighbours at 0 and 1.
        ASSERT_EQ(menu.items.size(), 2u);
        EXPECT_EQ(menu.items[0].second, "Flip");
        EXPECT_EQ(menu.items[1].first, 32812u);
        EXPECT_EQ(menu.items[1].second, "Swap");
        EXPECT_EQ(menu.flags, 8u);
        const std::vector<std::string> log = acad::editorLog();
        auto action = std::find(log.begin(), log.end(), "action 9");
        ASSERT_NE(action, log.end());
        // The search stops at the action and returns it when nothing is found, so this demands a
        // begin ahead of the action. The next line demands a complete after it.
        EXPECT_NE(std::find(log.begin(), action, "begin"), action);
        EXPECT_NE(std::find(action, log.end(), "complete"), log.end());
        // The action refills the page, yet the typed but unstored value must still stand in the
        // panel.
        EXPECT_EQ(d.text(IDC_CONSTR_LIST_VALUE), "77");
        // A right click in column 4 or on the header does nothing.
        const std::size_t menus = user.popupMenus().size();
        grid(d).rightClick(4, 2);
        grid(d).rightClick(2, 0);
        EXPECT_EQ(user.popupMenus().size(), menus);
        d.click(IDOK);
    });
    const Qnd_Macro after = macro();
    const Qnd_DefConstraint& distance = constraint(after, 1);
    // Object 2 was the second object before Swap and is now the first.
    EXPECT_EQ(distance.objects[0].asOldId(), 2) << "swapped";
    EXPECT_EQ(distance.value, "77") << "the panel is stored into its own constraint";
    // Id 2 is in row 1 after the sort. Its value must stay empty: storing the panel by an outdated
    // row would have put the 77 into the wrong constraint.
    EXPECT_EQ(constraint(macro(), 2).value, "");
}

// The clock runs 900 ms after the first selection and Escape is ignored; another 101 ms ends that
// guard. The second selection starts a new one, and exactly 1000 ms later Escape is accepted.
TEST_F(DlgConstrListPageTest, EscapeIsIgnoredWithinASecondOfARowSelection) {
    const bool ok = runModal([&](win::ModalDriver& d) {
        grid(d).click(1, 2);
        d.advance(900);
        // Cleared so that the text compared below comes from this Escape alone.
        acad::clearCommandLine();
        d.key(VK_ESCAPE);
        EXPECT_TRUE(d.isOpen());
        EXPECT_EQ(acad::commandLine(), "cancel\n") << "it reaches the page's own cancel";
        d.advance(101);
        grid(d).click(1, 1);
        d.advance(1000);
        d.key(VK_ESCAPE);
        EXPECT_FALSE(d.isOpen());
    });
    // Escape counts as confirming the editor, so the modal result is true.
    EXPECT_TRUE(ok);
}

// Stiffener has no constraints, so no row can be current. The grid loses its columns too, the
// panel's controls are hidden, and storePanel reports false since it has nothing to store into.
TEST_F(DlgConstrListPageTest, AnEmptyListHidesThePanelAndStoresNothing) {
    ASSERT_TRUE(SetCurrentModule(record, "Stiffener"));
    runModal([&](win::ModalDriver& d) {
        EXPECT_EQ(SSGetMaxRows(d.item(IDC_CONSTR_LIST_GRID)), 0);
        EXPECT_EQ(SSGetMaxCols(d.item(IDC_CONSTR_LIST_GRID)), 0);
        for (int id : {IDC_CONSTR_LIST_VALUE, IDC_CONSTR_LIST_NAME, IDC_CONSTR_LIST_CHOICE,
                       IDC_CONSTR_LIST_CHECK1, IDC_CONSTR_LIST_CUTS, IDC_CONSTR_LIST_DELETE})
            EXPECT_FALSE(d.visible(id)) << id;
        EXPECT_FALSE(editorOf(d).listPage().storePanel());
        d.click(IDOK);
    });
}

// Only the row texts get a fourth entry; the record's other constraint arrays still have three.
// Clicking row 4 must therefore neither read nor store at index 3, and the drawing has to come
// back equal to the copy taken before.
TEST_F(DlgConstrListPageTest, ARecordRowOutsideTheOtherArraysHidesThePanelAndWritesNothing) {
    Qnd_StringArray extra;
    extra.append("Ghost");
    record.constraintRows.append(extra);
    const Qnd_Macro before = macro();
    runModal([&](win::ModalDriver& d) {
        grid(d).click(1, 4);
        EXPECT_FALSE(d.visible(IDC_CONSTR_LIST_VALUE));
        EXPECT_FALSE(d.visible(IDC_CONSTR_LIST_NAME));
        EXPECT_EQ(editorOf(d).listPage().selectedRow(), 0) << "the selection stays";
        d.click(IDOK);
    });
    EXPECT_TRUE(macroReadBack() == before);
}

// Row 3 is the last of three. After the delete two rows remain and the selection moves to index 1,
// which is grid row 2. The other two constraints keep their ids and their order.
TEST_F(DlgConstrListPageTest, DeleteSelectsThePreviousRow) {
    runModal([&](win::ModalDriver& d) {
        grid(d).click(1, 3);
        d.click(IDC_CONSTR_LIST_DELETE);
        EXPECT_EQ(SSGetMaxRows(d.item(IDC_CONSTR_LIST_GRID)), 2);
        EXPECT_EQ(editorOf(d).listPage().selectedRow(), 1);
        EXPECT_TRUE(d.visible(IDC_CONSTR_LIST_CUTS)) << "the Parallel row offers its cuts";
        d.click(IDOK);
    });
    EXPECT_EQ(constraintOrder(), (std::vector<long>{1, 2}));
}

} // namespace
