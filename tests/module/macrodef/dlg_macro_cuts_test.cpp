// The macro cuts dialog driven as a person uses it, through its launcher and from the
// constraints page of the definition editor on the fixture drawing.
#include "macrodef/dlg_macro_cuts.h"

#include "core/cut_constraint.h"
#include "core/dlg_macro_cuts_data.h"
#include "core/edit_constr_functions.h"
#include "macrodef/dlg_edit_constraints.h"
#include "macrodef/dlg_edit_constraints_launchers.h"
#include "module/grid/grid_test_support.h"
#include "module/macrodef/definition_editor_support.h"
#include "res/dlg_edit_constraints_res.h"
#include "res/dlg_macro_cuts_res.h"
#include "res/dlg_macro_settings_res.h"
#include "spread/grid_driver.h"
#include "spread/ss.h"
#include "win/messages.h"
#include "win/module_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Scripts are queued on the scripted user before a modal launcher is called, because the launcher
// returns only once its dialog has closed; two scripts queued for the same dialog id are used in
// turn. The tests then judge a run by the launcher's return value, by its escape flag, and by
// either the caller's record or the macro in the drawing.
class DlgMacroCutsTest : public macrodef_test::EditorTest {
protected:
    // Builds the record handed to the launcher. Names and values may differ in number: fewer
    // values than names is accepted and the gaps show as 0, while more values than names is
    // refused. The flags get one entry per name, so those two lists stay equally long.
    DlgMacroCutsData cut(int type, Texts names, Texts values) {
        DlgMacroCutsData data;
        data.cutType = type;
        data.cutName = "Notch";
        data.macroObjectId = record.macroId;
        data.macroText = "Plate";
        for (const std::string& n : names) {
            data.cutVarNames.append(n.c_str());
            data.cutVarFlags.append(false);
        }
        for (const std::string& v : values)
            data.cutVarValues.append(v.c_str());
        return data;
    }
    // Reads one grid column from row 1 to the last row; column 1 holds the labels and column 3 the
    // values. The cast result is dereferenced unchecked, so the driver must stand on a macro cuts
    // dialog.
    static Texts column(win::ModalDriver& d, int col) {
        DlgMacroCuts& dlg = *dynamic_cast<DlgMacroCuts*>(d.dialog());
        Texts out;
        for (int r = 1; r <= dlg.grid().GetMaxRows(); ++r)
            out.push_back(grid_test::cellData(dlg.grid().m_hWnd, col, r));
        return out;
    }
};

TEST_F(DlgMacroCutsTest, TypeChangeLoadsItsDefaultsAndLabelsFollowTheNames) {
    DlgMacroCutsData data = cut(1, {"offset2", "POLYOFFSET", "Foo"}, {"1"});
    // Starts as true so that the check after the run proves the launcher clears it when the dialog
    // is cancelled by its button.
    bool esc = true;
    user.onModal(IDD_DLG_MACRO_CUTS, [&](win::ModalDriver& d) {
        // Known names are matched without regard to case and replaced by their label: offset2
        // gives Offset2 and POLYOFFSET gives Offset. Foo is not known and shows as it came.
        EXPECT_EQ(column(d, 1), (Texts{"Offset2", "Offset", "Foo"}));
        EXPECT_EQ(column(d, 3), (Texts{"1", "0", "0"})) << "a missing value shows as 0";
        EXPECT_EQ(d.text(IDC_CUTS_CHOICE1), "Cut at the plate's near side");
        // The new type brings its own two rows in place of the three, and the record's value 1 is
        // not carried over into them.
        d.select(IDC_CUTS_TYPE, 4);
        EXPECT_EQ(column(d, 1), (Texts{"Offset1", "Offset2"}));
        EXPECT_EQ(column(d, 3), (Texts{"0", "0"}));
        EXPECT_FALSE(d.visible(IDC_CUTS_CHOICE1));
        EXPECT_EQ(d.text(IDC_CUTS_CHOICE1), "");
        d.click(IDCANCEL);
    });
    EXPECT_FALSE(StartDlgMacroCuts(data, esc));
    EXPECT_FALSE(esc) << "cancelled with the mouse";
    EXPECT_EQ(data.cutVarNames.length(), 3) << "the caller's record is untouched";
}

TEST_F(DlgMacroCutsTest, TypeOptionsFollowTheType) {
    // Choice 3 of the three-segment type becomes choice 2 on the plate type.
    DlgMacroCutsData segments = cut(4, {"Offset"}, {"0"});
    bool esc = false;
    user.onModal(IDD_DLG_MACRO_CUTS, [&](win::ModalDriver& d) {
        EXPECT_EQ(d.checked(IDC_CUTS_CHOICE3), BST_CHECKED);
        EXPECT_FALSE(d.visible(IDC_CUTS_SEGMENTS));
        // The segment length belongs to choice 2: it is hidden while choice 3 is set and appears
        // with this click.
        d.click(IDC_CUTS_CHOICE2);
        EXPECT_TRUE(d.visible(IDC_CUTS_SEGMENTS));
        EXPECT_EQ(d.text(IDC_CUTS_SEGMENTS_LABEL), "Length of the second segment");
        // Choice 3 has to be set again before the type changes, since the move from choice 3 to
        // choice 2 is what the next lines check.
        d.click(IDC_CUTS_CHOICE3);
        d.select(IDC_CUTS_TYPE, 0);
        EXPECT_EQ(d.checked(IDC_CUTS_CHOICE2), BST_CHECKED);
        EXPECT_EQ(d.checked(IDC_CUTS_CHOICE3), BST_UNCHECKED);
        d.click(IDCANCEL);
    });
    StartDlgMacroCuts(segments, esc);

    DlgMacroCutsData plate = cut(1, {"Offset"}, {"0"});
    plate.optionA = true;
    plate.plateOptionB = true;
    plate.plateOptionC = true;
    user.onModal(IDD_DLG_MACRO_CUTS, [&](win::ModalDriver& d) {
        EXPECT_FALSE(d.enabled(IDC_CUTS_OPTION_B));
        EXPECT_FALSE(d.enabled(IDC_CUTS_OPTION_C));
        // Option A is set in the record, which locks B and C although both are set too. This click
        // clears A and so frees B.
        d.click(IDC_CUTS_OPTION_A);
        EXPECT_TRUE(d.enabled(IDC_CUTS_OPTION_B));
        d.click(IDCANCEL);
    });
    StartDlgMacroCuts(plate, esc);
}

TEST_F(DlgMacroCutsTest, OkChecksInTheirOrderThenTheRecordComesBack) {
    // The module gets a cut "Notch" through the core's own run of the dialog.
    bool esc = true;
    user.onModal(IDD_DLG_MACRO_CUTS, [&](win::ModalDriver& d) {
        d.type(IDC_CUTS_NAME, "Notch");
        d.click(IDOK);
    });
    EXPECT_TRUE(StartEditMacroCutDlg(record.macroId, "Plate", 1, esc));
    ASSERT_EQ(plate(macro()).cuts.length(), 1);

    // Then a cut of that name asked for in a macro chosen by pick, with no module named.
    DlgMacroCutsData data = cut(1, {"Offset"}, {"abc"});
    data.macroChoice = 2;
    data.macroText = "";
    user.onModal(IDD_DLG_MACRO_CUTS, [&](win::ModalDriver& d) {
        d.type(IDC_CUTS_NAME, "Notch");
        // The answer is queued before the click because the message box opens and closes inside
        // it. A refused OK leaves the dialog open, so each round mends one thing and lets the next
        // check speak: first the macro, then the taken name, then the value.
        user.answerMessageBox(IDOK);
        d.click(IDOK);
        ASSERT_TRUE(d.isOpen());
        d.type(IDC_CUTS_MACRO, "Plate");
        user.answerMessageBox(IDOK);
        d.click(IDOK);
        ASSERT_TRUE(d.isOpen());
        d.type(IDC_CUTS_NAME, "Notch2");
        user.answerMessageBox(IDOK);
        d.click(IDOK);
        ASSERT_TRUE(d.isOpen());
        // The value cell still holds abc, which the third OK refused; gen_Gap in the same cell
        // passes.
        spread::GridDriver(dynamic_cast<DlgMacroCuts*>(d.dialog())->grid().m_hWnd)
            .type(3, 1, "gen_Gap");
        d.click(IDOK);
        EXPECT_FALSE(d.isOpen());
    });
    EXPECT_TRUE(StartDlgMacroCuts(data, esc));
    EXPECT_FALSE(esc);
    const auto& boxes = user.messageBoxes();
    // The boxes are kept in the order shown, so the indexes below also prove the order of the
    // checks.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "Please give the macro of the cut.");
    EXPECT_EQ(boxes[0].caption, "Macro cut");
    EXPECT_EQ(boxes[1].text,
              "A cut of this name exists already in the macro.\nPlease choose another name.");
    EXPECT_EQ(boxes[2].text, "A variable name of the cut is not valid.\nVariable names must "
                             "start with a letter and must not start with \"gen_\".\n");
    // OK wrote the edited fields back into the caller's record, the typed macro included, while
    // the macro choice stayed at 2.
    EXPECT_EQ(data.cutName, Qnd_String("Notch2"));
    EXPECT_EQ(data.cutVarValues[0], Qnd_String("gen_Gap"));
    EXPECT_EQ(data.macroText, Qnd_String("Plate"));
    EXPECT_EQ(data.macroChoice, 2);
}

TEST_F(DlgMacroCutsTest, AnExistingCutStaysConfirmableAndKeepsItsTypeAndName) {
    bool esc = true;
    user.onModal(IDD_DLG_MACRO_CUTS, [&](win::ModalDriver& d) {
        d.select(IDC_CUTS_TYPE, 5);
        d.type(IDC_CUTS_NAME, "Cut3");
        d.click(IDOK);
    });
    // Creates the cut that the second run finds. The typed name Cut3 goes with the number 3 passed
    // here, and the same number is passed again below.
    EXPECT_TRUE(StartEditMacroCutDlg(record.macroId, "Plate", 3, esc));
    user.onModal(IDD_DLG_MACRO_CUTS, [&](win::ModalDriver& d) {
        EXPECT_FALSE(d.enabled(IDC_CUTS_TYPE));
        EXPECT_FALSE(d.visible(IDC_CUTS_MACRO));
        // Type 5 has the single variable r; the 4 typed for it ends up in the offset slot
        // kCutRadius.
        EXPECT_EQ(column(d, 1), (Texts{"r"}));
        spread::GridDriver(dynamic_cast<DlgMacroCuts*>(d.dialog())->grid().m_hWnd).type(3, 1, "4");
        d.click(IDOK);
        EXPECT_FALSE(d.isOpen()) << "its own name does not count as taken";
    });
    EXPECT_TRUE(StartEditMacroCutDlg(record.macroId, "Plate", 3, esc));
    const Qnd_Macro after = macroReadBack();
    const Qnd_Module& m = plate(after);
    // Still one cut: the second OK changed it in place instead of adding another.
    ASSERT_EQ(m.cuts.length(), 1);
    EXPECT_EQ(m.cuts[0].cutType, 5);
    EXPECT_EQ(m.cuts[0].offsets[kCutRadius], 4);
    EXPECT_TRUE(user.messageBoxes().empty());
}

TEST_F(DlgMacroCutsTest, EscapeSetsTheFlagAndABadRecordOpensNothing) {
    DlgMacroCutsData data = cut(2, {"Offset"}, {"0"});
    bool esc = false;
    user.onModal(IDD_DLG_MACRO_CUTS, [&](win::ModalDriver& d) { d.key(VK_ESCAPE); });
    EXPECT_FALSE(StartDlgMacroCuts(data, esc));
    EXPECT_TRUE(esc);

    // A type of 7, and two values for a single name, are both refused before a dialog opens. The
    // flag is set to true for each record to show that a refusal clears it as well.
    for (DlgMacroCutsData bad : {cut(7, {"Offset"}, {"0"}), cut(1, {"Offset"}, {"1", "2"})}) {
        esc = true;
        EXPECT_FALSE(StartDlgMacroCuts(bad, esc));
        EXPECT_FALSE(esc);
    }
    // The one dialog is that of the Escape run; the two bad records added none.
    EXPECT_EQ(user.modalDialogs().size(), 1u);
}

TEST_F(DlgMacroCutsTest, FromTheConstraintsPageEscapeKeepsTheEditorAndOkSetsTheOffsets) {
    // The two scripts answer the two clicks on the cuts button further down: Escape for the first,
    // the edit with OK for the second.
    user.onModal(IDD_DLG_MACRO_CUTS, [&](win::ModalDriver& d) { d.key(VK_ESCAPE); });
    user.onModal(IDD_DLG_MACRO_CUTS, [&](win::ModalDriver& d) {
        EXPECT_EQ(d.text(IDC_CUTS_NAME), "Cut2");
        spread::GridDriver(dynamic_cast<DlgMacroCuts*>(d.dialog())->grid().m_hWnd)
            .type(3, 1, "12.5");
        d.click(IDOK);
    });
    const bool ok = runModal([&](win::ModalDriver& d) {
        // Column 1, row 2 of the list; the cuts dialog then comes up with the name Cut2.
        spread::GridDriver(d.item(IDC_CONSTR_LIST_GRID)).click(1, 2);
        d.click(IDC_CONSTR_LIST_CUTS);
        EXPECT_TRUE(d.isOpen()) << "Escape in the cuts dialog leaves the editor open";
        d.click(IDC_CONSTR_LIST_CUTS);
        d.click(IDOK);
    });
    EXPECT_TRUE(ok);
    const Qnd_Macro after = macroReadBack();
    const Qnd_Module* module = after.findModule("Plate");
    ASSERT_NE(module, nullptr);
    // One cut after two openings: the escaped one left nothing behind.
    ASSERT_EQ(module->cuts.length(), 1);
    EXPECT_EQ(module->cuts[0].name, Qnd_String("Cut2"));
    EXPECT_EQ(module->cuts[0].cutType, 0);
    EXPECT_EQ(module->cuts[0].offsets[kCutOffset], 12.5);
}

TEST_F(DlgMacroCutsTest, TheModelessEditorOpensTheSettingsAndTheCutsWithoutAResourceScope) {
    ASSERT_TRUE(StartDlgEditConstraints(record));
    // Points the default resource lookup at the application, so the clicks below have to find
    // their dialog templates without the caller having set the module's handle.
    AfxSetResourceHandle(win::applicationInstance());
    // A modeless editor gets no script of its own, so the driver is set on its window by hand,
    // through the global that the start call filled.
    win::ModalDriver d(user, gEditConstraintsDlg->GetSafeHwnd(), IDD_DLG_EDIT_CONSTRAINTS);
    bool settingsShown = false;
    user.onModal(IDD_DLG_MACRO_SETTINGS, [&](win::ModalDriver& s) {
        // A macro without stored settings opens with empty ones.
        settingsShown = true;
        EXPECT_FALSE(s.enabled(IDC_ANGLE_AXIS_COMBO));
        s.click(IDOK);
    });
    d.click(IDC_EDIT_CONSTR_SETTINGS);
    EXPECT_TRUE(settingsShown);
    user.onModal(IDD_DLG_MACRO_CUTS, [&](win::ModalDriver& c) { c.click(IDCANCEL); });
    spread::GridDriver(d.item(IDC_CONSTR_LIST_GRID)).click(1, 2);
    d.click(IDC_CONSTR_LIST_CUTS);
    // The settings and the cuts; the modeless editor itself does not count here.
    EXPECT_EQ(user.modalDialogs().size(), 2u);
    EndDlgEditConstraints();
}

} // namespace
