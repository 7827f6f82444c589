// The profile cuts dialog on a drawing with two profiles: previews drawn and removed in
// the drawing's view, cuts deleted from the drawing file, another profile picked.
#include "project/dlg_prof_cuts.h"

#include "acad/editor_view.h"
#include "core/db_profile.h"
#include "core/drawing_file.h"
#include "project_test_support.h"
#include "res/dlg_prof_cuts_res.h"

namespace {

using project_test::comboEntries;
using Texts = std::vector<std::string>;

// Profile 1 has three cuts, profile 2 has one and profile 3 has no "cuts" entry, so one drawing
// serves for deleting down to nothing, for an index that must shrink and for an empty list.
const char* const kDrawing = R"({"drawing": 1, "objects": [
  {"id": 1, "class": "profile", "section": "IPE200", "material": "S235",
   "cuts": [{"name": "A", "type": 1}, {"name": "B", "type": 2}, {"name": "C", "type": 1}]},
  {"id": 2, "class": "profile", "section": "HEA100", "material": "S235",
   "cuts": [{"name": "X", "type": 3}]},
  {"id": 3, "class": "profile", "section": "HEA120", "material": "S235"}]})";

AcDbObjectId id(std::int64_t n) {
    AcDbObjectId i;
    i.setFromOldId(n);
    return i;
}

// Gives each registered preview as the profile's old id followed by the cut's text, in the order
// of the list: cut A of profile 1 reads "1A".
Texts previews() {
    Texts out;
    for (const Qnd_CutPreview& p : qnd::cutPreviews())
        out.push_back(std::to_string(p.profile.asOldId()) + p.cut.str());
    return out;
}

class DlgProfCutsTest : public project_test::ModuleTest {
protected:
    project_test::Drawing drawing{kDrawing};
    DlgProfCutsData data;
    void SetUp() override {
        ModuleTest::SetUp();
        // The previews, the editor log and gProfCutsShowPreview are global and outlive a test.
        // They are reset here and again in TearDown, or one test's leftovers would turn up in the
        // next one's expectations.
        qnd::clearCutPreviews();
        acad::resetEditorView();
        gProfCutsShowPreview = true;
        data.transaction = drawing.transaction();
        data.profileId = id(1);
    }
    void TearDown() override {
        // The globals are put back while the module is still attached; ModuleTest::TearDown
        // detaches it and frees its handle.
        qnd::clearCutPreviews();
        acad::resetEditorView();
        gProfCutsShowPreview = true;
        ModuleTest::TearDown();
    }
};

TEST_F(DlgProfCutsTest, ChoosingACutRemovesTheShownPreviewAndDrawsTheNewOne) {
    // The script is only registered here. It runs inside StartEditProfCutsDlg below, while the
    // dialog is open, so the checks after that call see the state the closed dialog left behind.
    user.onModal(IDD_DLG_PROF_CUTS, [](win::ModalDriver& d) {
        EXPECT_EQ(comboEntries(d, IDC_PROF_CUTS_LIST),
                  (Texts{"A (type 1)", "B (type 2)", "C (type 1)"}));
        EXPECT_EQ(d.text(IDC_PROF_CUTS_LIST), "A (type 1)");
        // The box is the reverse of gProfCutsShowPreview: SetUp makes the flag true, so the box
        // opens unchecked.
        EXPECT_EQ(d.checked(IDC_PROF_CUTS_KEEP), BST_UNCHECKED);
        EXPECT_EQ(previews(), (Texts{"1A"}));
        d.select(IDC_PROF_CUTS_LIST, 1);
        d.select(IDC_PROF_CUTS_LIST, 2);
        EXPECT_EQ(previews(), (Texts{"1C"}));
        d.click(IDOK);
    });
    ASSERT_TRUE(StartEditProfCutsDlg(data));
    // Each preview is removed before the next is drawn, so there is never more than one. The last
    // "unpreview" comes from closing, since 1C was still shown when OK was clicked.
    EXPECT_EQ(acad::editorLog(), (Texts{"preview 1 A", "unpreview 1 A", "preview 1 B",
                                        "unpreview 1 B", "preview 1 C", "unpreview 1 C"}));
    EXPECT_TRUE(previews().empty()) << "closing removes the shown preview";
}

TEST_F(DlgProfCutsTest, KeptPreviewsStayAndTheFlagCarriesToTheNextRunOnlyAfterOk) {
    user.onModal(IDD_DLG_PROF_CUTS, [](win::ModalDriver& d) {
        // Cut A is already drawn when the box is checked. It stays, and choosing B and C then adds
        // to it instead of replacing it.
        d.click(IDC_PROF_CUTS_KEEP);
        d.select(IDC_PROF_CUTS_LIST, 1);
        d.select(IDC_PROF_CUTS_LIST, 2);
        d.click(IDOK);
    });
    ASSERT_TRUE(StartEditProfCutsDlg(data));
    EXPECT_EQ(previews(), (Texts{"1A", "1B", "1C"}));
    EXPECT_FALSE(gProfCutsShowPreview);

    // The second run starts from what the first one left: the flag is false, so the box opens
    // checked, and three previews are still drawn. Clicking the box turns the flag on for this run
    // only; Cancel puts it back to false, yet the three previews are gone after the close.
    user.onModal(IDD_DLG_PROF_CUTS, [](win::ModalDriver& d) {
        EXPECT_EQ(d.checked(IDC_PROF_CUTS_KEEP), BST_CHECKED);
        d.click(IDC_PROF_CUTS_KEEP);
        d.click(IDCANCEL);
    });
    EXPECT_FALSE(StartEditProfCutsDlg(data));
    EXPECT_FALSE(gProfCutsShowPreview) << "Cancel keeps the flag of before";
    EXPECT_TRUE(previews().empty()) << "closing with the flag on removes them all";
}

TEST_F(DlgProfCutsTest, DeletingShowsTheNextOrTheNewLastCutAndReachesTheDrawing) {
    user.onModal(IDD_DLG_PROF_CUTS, [](win::ModalDriver& d) {
        // Index 2 is the last of A, B, C. Deleting it leaves no cut at that index, so the
        // selection moves back to index 1, which is B.
        d.select(IDC_PROF_CUTS_LIST, 2);
        d.click(IDC_PROF_CUTS_DELETE);
        EXPECT_EQ(comboEntries(d, IDC_PROF_CUTS_LIST), (Texts{"A (type 1)", "B (type 2)"}));
        EXPECT_EQ(d.text(IDC_PROF_CUTS_LIST), "B (type 2)");
        // Here a cut follows the deleted one: removing index 0 of A, B leaves B at index 0, and B
        // is shown.
        d.select(IDC_PROF_CUTS_LIST, 0);
        d.click(IDC_PROF_CUTS_DELETE);
        EXPECT_EQ(d.text(IDC_PROF_CUTS_LIST), "B (type 2)");
        d.click(IDC_PROF_CUTS_DELETE);
        EXPECT_EQ(comboEntries(d, IDC_PROF_CUTS_LIST), Texts{});
        d.click(IDC_PROF_CUTS_DELETE); // nothing left to delete
        d.click(IDOK);
    });
    ASSERT_TRUE(StartEditProfCutsDlg(data));
    EXPECT_TRUE(previews().empty());
    // The saved text is read into a second database, so the check covers what a file would hold
    // and not just the objects the dialog changed in memory.
    AcDbDatabase saved;
    Qnd_String error;
    ASSERT_TRUE(readDrawingText(drawing.save(), saved, error)) << error.str();
    AcDbObject* object = nullptr;
    ASSERT_EQ(saved.openObject(object, id(1), AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(static_cast<Qnd_DbProfile*>(object)->cuts.empty());
    object->close();
    // Profile 2 was not edited, so its single cut X must survive the save.
    ASSERT_EQ(saved.openObject(object, id(2), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(static_cast<Qnd_DbProfile*>(object)->cuts.size(), 1u);
    object->close();
}

TEST_F(DlgProfCutsTest, PickingAnotherProfileKeepsTheIndexClampedAndACancelledPickKeepsAll) {
    win::PickAnswer other;
    other.ok = true;
    other.object = 2;
    // Pick answers are used in the order they are queued: the first click on the other-profile
    // button gets the cancelled one, the second gets profile 2.
    user.answerPick(win::PickAnswer{}); // cancelled
    user.answerPick(other);
    user.onModal(IDD_DLG_PROF_CUTS, [](win::ModalDriver& d) {
        d.select(IDC_PROF_CUTS_LIST, 2);
        d.click(IDC_PROF_CUTS_OTHER);
        EXPECT_TRUE(d.visible(IDC_PROF_CUTS_LIST));
        EXPECT_EQ(comboEntries(d, IDC_PROF_CUTS_LIST).size(), 3u);
        EXPECT_EQ(d.text(IDC_PROF_CUTS_LIST), "C (type 1)");
        EXPECT_TRUE(previews().empty()) << "removed before the pick, not drawn again";
        // Index 2 is still selected from profile 1, but profile 2 has only index 0, so the index
        // is clamped and X is shown and previewed.
        d.click(IDC_PROF_CUTS_OTHER);
        EXPECT_EQ(comboEntries(d, IDC_PROF_CUTS_LIST), (Texts{"X (type 3)"}));
        EXPECT_EQ(d.text(IDC_PROF_CUTS_LIST), "X (type 3)");
        EXPECT_EQ(previews(), (Texts{"2X"}));
        d.click(IDOK);
    });
    ASSERT_TRUE(StartEditProfCutsDlg(data));
    const Texts log = acad::editorLog();
    // Both entries must be in the log, and no editor command may be left open once the dialog has
    // closed. The searches do not check order or count.
    EXPECT_NE(std::find(log.begin(), log.end(), "begin"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "complete"), log.end());
    EXPECT_FALSE(acad::inEditorCommand());
    EXPECT_EQ(user.picks().size(), 2u);
}

// Deleting from an empty list does nothing, and with no cut to draw, the editor log stays empty
// from opening to closing.
TEST_F(DlgProfCutsTest, AProfileWithoutCutsShowsAnEmptyList) {
    data.profileId = id(3);
    user.onModal(IDD_DLG_PROF_CUTS, [](win::ModalDriver& d) {
        EXPECT_EQ(comboEntries(d, IDC_PROF_CUTS_LIST), Texts{});
        d.click(IDC_PROF_CUTS_DELETE);
        d.click(IDOK);
    });
    ASSERT_TRUE(StartEditProfCutsDlg(data));
    EXPECT_TRUE(acad::editorLog().empty());
}

} // namespace
