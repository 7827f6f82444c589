// The profile tab page under a small host that serves it as the macro dialog does, on a
// tab of two profile groups: the band edits one profile or a whole group, picks a base
// plane, and opens the advanced placement and the segmented profiles over the page.
#include "macro/dlg_macro_prof_segmented.h"
#include "macro/dlg_macro_prof_tab.h"

#include "acad/database.h"
#include "acad/host_application_services.h"
#include "acad/ui_dialog.h"
#include "core/coord_sys.h"
#include "core/dial_string.h"
#include "core/macro_data.h"
#include "core/macro_mixed_marker.h"
#include "frame/module_entry.h"
#include "frame/resource_scope.h"
#include "macro/macro_dlg_owner.h"
#include "macro/macro_tab_focus.h"
#include "macro/prof_adv_launchers.h"
#include "win/module_state.h"
#include "win/resources.h"
#include "win/scripted_user.h"
#include "win/window.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The same number has to reach the registered template, the CDialog constructor and Create,
// because the host window is built from the template found under it.
constexpr UINT kHostId = 9871;

// Makes a distinct id from a plain number without adding an object to the database. The number
// comes back as the text of a profile entry, so idOf(11) is listed as "11".
AcDbObjectId idOf(int n) {
    return AcDbObjectId().setFromOldId(n);
}

// The arguments are the values in which the profiles of a test may differ. The section is the same
// for each, so a group of these can be mixed in rotation and offset but not in section.
MacroProfData profile(int id, const char* group, const char* rotation, double x) {
    MacroProfData p;
    p.profileId = idOf(id);
    p.groupName = group;
    p.sectionName = "IPE-200";
    p.rotation = rotation;
    p.xOffset = x;
    return p;
}

// The host owns the data, the focus list and the page, and the page reaches the first two through
// the MacroDlgOwner interface. Tests can therefore prepare the data before the window exists and
// read edits straight from it.
class ProfHost : public CDialog, public MacroDlgOwner {
public:
    ProfHost() : CDialog(kHostId) {}
    MacroData data;
    MacroTabFocusList focus;
    DlgMacroProfTab page;
    int refreshes = 0;
    int closes = 0;

    MacroTabData* getTabData(int index) override { return data.getTab(index); }
    MacroData* getMacroData() override { return &data; }
    MacroTabFocusList* getFocusList() override { return &focus; }
    // Rewrites the page from the data on each call. A control read after an edit thus shows what
    // was stored in the tab, not merely what the user chose.
    void refresh(bool) override {
        ++refreshes;
        page.refreshPage();
    }
    // Counts the request and leaves the window open, so a test can still read the page and the
    // count after Esc.
    void close() override { ++closes; }
    int slot() const override { return -1; }

protected:
    // The tab index is set before Create, so the page knows its tab while its own window is being
    // built. As the page is created here, it exists as soon as the host's Create returns.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        page.tabIndex = 0;
        page.Create(219, this);
        return TRUE;
    }
};

class DlgMacroProfTabTest : public ::testing::Test {
protected:
    // The order matters: the template must be registered before the host is created, and the
    // module attached before its resources are used. The host gets its data but no window yet,
    // which leaves each test free to change the tab before open().
    void SetUp() override {
        win::DialogTemplate frame;
        frame.id = kHostId;
        frame.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        frame.cx = 400;
        frame.cy = 300;
        win::registerDialogTemplate(nullptr, frame);
        instance = win::createModuleHandle("qndss.so");
        ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
        scope = std::make_unique<ResourceScope>();
        user = std::make_unique<win::ScriptedUser>();
        acdbHostApplicationServices()->setWorkingDatabase(&database);
        host = std::make_unique<ProfHost>();
        // Index 0 is the lone profile of Single, and indexes 1 and 2 form Pair with different
        // rotations and offsets. The offset 12.34567 has more decimals than the advanced dialog
        // shows, so writing the shown text back would be noticed.
        MacroTabData t;
        t.kind = MacroTabData::kProfile;
        t.name = "Beams";
        t.profData.append(profile(11, "Single", "0", 0));
        t.profData.append(profile(21, "Pair", "0", 12.34567));
        t.profData.append(profile(22, "Pair", "90", 50));
        host->data.tabs.append(t);
    }
    // Undoes SetUp backwards. The window goes before the host object that serves it, the scripted
    // user is questioned before it is released, and the module is detached before its handle is
    // freed.
    void TearDown() override {
        if (host && host->m_hWnd)
            host->DestroyWindow();
        host.reset();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        // The streamed part is evaluated just when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(user->unexpected().empty()) << user->unexpected().front();
        user.reset();
        scope.reset();
        DllMain(instance, DLL_PROCESS_DETACH, nullptr);
        win::freeModuleHandle(instance);
        AfxSetResourceHandle(win::applicationInstance());
    }

    // A failed ASSERT leaves this helper but not the calling test. The driver is bound to the
    // page's window, not to the host's, so the control ids in the tests are those of the page.
    void open() {
        ASSERT_TRUE(host->Create(kHostId));
        host->ShowWindow(SW_SHOW);
        ASSERT_TRUE(host->page.m_hWnd);
        page = std::make_unique<win::ModalDriver>(*user, host->page.m_hWnd, 219);
    }
    MacroTabData& tab() { return host->data.tabs[0]; }
    // The cast is unchecked, so the id must belong to a combo box of the page. The driver exists
    // from open() on, which makes that call a precondition.
    CComboBox* combo(int id) { return static_cast<CComboBox*>(CWnd::FromHandle(page->item(id))); }
    std::string entry(int id, int index) {
        CString text;
        combo(id)->GetLBText(index, text);
        return text.GetString();
    }

    HINSTANCE instance = nullptr;
    std::unique_ptr<ResourceScope> scope;
    std::unique_ptr<win::ScriptedUser> user;
    AcDbDatabase database;
    std::unique_ptr<ProfHost> host;
    std::unique_ptr<win::ModalDriver> page;
};

// The page starts on the first group. Even a group of one profile gets the entry for the whole
// group in front, hence two entries for Single, and that entry is the one chosen at the start.
TEST_F(DlgMacroProfTabTest, OneProfileGroupListsTheWholeGroupFirstThenTheProfile) {
    open();
    ASSERT_EQ(combo(1212)->GetCount(), 2);
    EXPECT_EQ(entry(1212, 0), "Single");
    ASSERT_EQ(combo(1213)->GetCount(), 2);
    EXPECT_EQ(entry(1213, 0), dialString(1010));
    EXPECT_EQ(entry(1213, 1), "11");
    EXPECT_EQ(combo(1213)->GetCurSel(), 0);
}

// Entry 0 stands for the group and the profiles follow from entry 1, so entry 2 of Pair is profile
// 22, stored at profData[2]. Value 5 reaches that profile alone; after the return to entry 0,
// value 7 reaches indexes 1 and 2, while Single at index 0 keeps 0.
TEST_F(DlgMacroProfTabTest, ProfileEntryEditsThatProfileEntryZeroTheWholeGroup) {
    open();
    page->select(1212, 1); // Pair
    ASSERT_EQ(combo(1213)->GetCount(), 3);
    page->select(1213, 2); // profile 22
    page->select(1219, 5);
    EXPECT_EQ(static_cast<int>(tab().profData[2].offsetType), 5);
    EXPECT_EQ(static_cast<int>(tab().profData[1].offsetType), 0);
    EXPECT_EQ(combo(1213)->GetCurSel(), 2); // the refresh keeps the profile
    page->select(1213, 0);
    page->select(1219, 7);
    EXPECT_EQ(static_cast<int>(tab().profData[1].offsetType), 7);
    EXPECT_EQ(static_cast<int>(tab().profData[2].offsetType), 7);
    EXPECT_EQ(static_cast<int>(tab().profData[0].offsetType), 0);
}

// Pair holds "0" and "90", so the rotation box has no common value to show. The marker stands for
// "leave as it is": if an apply stored it as text, both rotations would be lost.
TEST_F(DlgMacroProfTabTest, MixedRotationsShowTheMarkerAndSurviveAnUntouchedApply) {
    open();
    page->select(1212, 1);
    EXPECT_EQ(page->text(1316), macroMixedMarker().str());
    page->select(1219, 3); // an apply that leaves the rotation alone
    EXPECT_EQ(tab().profData[1].rotation.str(), "0");
    EXPECT_EQ(tab().profData[2].rotation.str(), "90");
    EXPECT_EQ(page->text(1316), macroMixedMarker().str());
}

// A value chosen for the group replaces the mixed rotations, while the offsets, equally mixed,
// must stay. They are compared exactly, so even a round trip through rounded text would fail. \xB0
// is the degree sign as a single byte.
TEST_F(DlgMacroProfTabTest, ChangingTheGroupsRotationKeepsEachProfilesOffset) {
    open();
    page->select(1212, 1);
    page->select(1316, 1);
    EXPECT_EQ(tab().profData[1].rotation.str(), "90\xB0");
    EXPECT_EQ(tab().profData[2].rotation.str(), "90\xB0");
    EXPECT_EQ(tab().profData[1].xOffset, 12.34567);
    EXPECT_EQ(tab().profData[2].xOffset, 50);
}

// The dialog shows 12.34567 as "12.346". Accepting it with just the rotation changed must write
// neither that rounded number nor the first profile's offset to the second, which stays at 50.
TEST_F(DlgMacroProfTabTest, AdvancedDialogOnTheGroupKeepsEachProfilesOffset) {
    open();
    page->select(1212, 1);
    // The handler is registered before the click, because the click does not return until the
    // modal dialog has closed.
    user->onModal(220, [](win::ModalDriver& d) {
        EXPECT_EQ(d.text(1231), "12.346");
        EXPECT_EQ(d.checked(1247), BST_CHECKED);
        d.click(1239);
        d.click(IDOK);
    });
    // The counter is compared as a difference, so dialogs run earlier do not affect the result.
    const int runs = acad::baseDialogModalRuns();
    page->click(1114);
    EXPECT_EQ(acad::baseDialogModalRuns(), runs + 1);
    EXPECT_EQ(tab().profData[1].rotation.str(), "180");
    EXPECT_EQ(tab().profData[2].rotation.str(), "180");
    EXPECT_EQ(tab().profData[1].xOffset, 12.34567);
    EXPECT_EQ(tab().profData[2].xOffset, 50);
    EXPECT_EQ(tab().profData[0].rotation.str(), "0");
    EXPECT_EQ(page->text(1316), "180");
}

// The start group wins over the group the page shows: Pair is selected, yet the dialog opens on
// Single with its group box locked, and 270 lands in profData[0]. The start name is cleared
// afterwards, so a later opening cannot take it again.
TEST_F(DlgMacroProfTabTest, AdvancedAtStartTakesTheStartGroupOnceAndErasesTheTemporaryObject) {
    AcDbObjectId temporary;
    ASSERT_EQ(database.addObject(new Qnd_DbPlane, temporary), Acad::eOk);
    host->data.openAdvancedAtStart = true;
    host->data.startGroupName = "Single";
    host->page.eraseAfterAdvanced = true;
    host->page.eraseObject = temporary;
    open();
    page->select(1212, 1); // the page shows the other group
    user->onModal(220, [](win::ModalDriver& d) {
        EXPECT_FALSE(d.enabled(1223));
        EXPECT_EQ(d.text(1223), "Single");
        d.click(1240);
        d.click(IDOK);
    });
    host->page.openProfAdvanced();
    EXPECT_EQ(tab().profData[0].rotation.str(), "270");
    EXPECT_EQ(tab().profData[1].rotation.str(), "0");
    EXPECT_TRUE(host->data.startGroupName.isEmpty());
    EXPECT_FALSE(database.hasObject(temporary));
    // A missing object could also mean that it was never stored; this confirms that it was erased.
    EXPECT_TRUE(database.wasErased(temporary));
}

// Entries 0 and 2 start a pick and entries 1 and 3 do not, which the loop checks by the number of
// picks before and after each selection. A cancelled pick leaves the plane text empty.
TEST_F(DlgMacroProfTabTest, OnlyThePickEntriesOfTheBasePlaneComboStartAPick) {
    AcDbObjectId ucs;
    ASSERT_EQ(createCoordSys(ucs), Acad::eOk);
    open();
    struct Case {
        int entry;
        bool picks;
    };
    for (Case c : {Case{1, false}, Case{3, false}, Case{0, true}, Case{2, true}}) {
        const std::size_t before = user->picks().size();
        // The answer must be waiting before the selection, since the pick runs inside select().
        if (c.picks)
            user->answerPick(win::PickAnswer{}); // cancelled
        page->select(1215, c.entry);
        EXPECT_EQ(user->picks().size(), before + (c.picks ? 1 : 0)) << c.entry;
        EXPECT_TRUE(host->IsWindowVisible());
    }
    EXPECT_TRUE(tab().profData[0].basePlane.isEmpty());
    // The picked object travels as an integer made from its old id. After the pick, the profile
    // holds both the text and the object, and the combo stands on entry 0.
    win::PickAnswer picked;
    picked.ok = true;
    picked.object = static_cast<std::uintptr_t>(ucs.asOldId());
    user->answerPick(picked);
    page->select(1215, 2);
    EXPECT_EQ(tab().profData[0].basePlane.str(), "xp");
    EXPECT_EQ(tab().profData[0].basePlaneObject, ucs);
    EXPECT_EQ(combo(1215)->GetCurSel(), 0);
    // No plane clears the text; the object stays.
    page->select(1215, 1);
    EXPECT_TRUE(tab().profData[0].basePlane.isEmpty());
    EXPECT_EQ(tab().profData[0].basePlaneObject, ucs);
}

// The callback finds its page through the window handle in the data. While the page lives it fills
// in the properties of the group shown, here Single.
TEST_F(DlgMacroProfTabTest, CallbackOfAGonePageFails) {
    open();
    TsMACallBackData data;
    data.ownerWnd = host->page.m_hWnd;
    MacroProfData props;
    EXPECT_TRUE(macroProfCallBack(kMACallBackOpened, data, props));
    EXPECT_EQ(props.groupName.str(), "Single");
    // Destroying the host destroys its child page too. The callback data still carries the old
    // handle, and the call must report failure instead of reaching for the page.
    host->DestroyWindow();
    EXPECT_FALSE(macroProfCallBack(kMACallBackOpened, data, props));
}

// Typing alone stores nothing: the rotation is still "0" after "45" has been typed, and Enter
// makes it "45".
TEST_F(DlgMacroProfTabTest, KeysOfThePage) {
    open();
    // Tab walks the fixed controls in their order, Shift+Tab back.
    ::SetFocus(page->item(1212));
    page->key(VK_TAB);
    EXPECT_EQ(page->focusId(), 1213);
    page->key(VK_TAB, true);
    EXPECT_EQ(page->focusId(), 1212);
    // Enter applies a typed rotation; Esc closes the host.
    page->type(1316, "45");
    EXPECT_EQ(tab().profData[0].rotation.str(), "0");
    page->key(VK_RETURN);
    EXPECT_EQ(tab().profData[0].rotation.str(), "45");
    page->key(VK_ESCAPE);
    EXPECT_EQ(host->closes, 1);
}

// The focus is moved to a third control between saving and restoring, so the last check passes
// only if restoreFocus really moves it back.
TEST_F(DlgMacroProfTabTest, FocusGoesToTheFirstFixedControlAndComesBackToTheSavedOne) {
    open();
    host->page.focusFirstControl();
    EXPECT_EQ(page->focusId(), 1212);
    ::SetFocus(page->item(1219));
    host->page.saveFocus();
    ::SetFocus(page->item(1213));
    host->page.restoreFocus();
    EXPECT_EQ(page->focusId(), 1219);
}

// The cell is added before open(), so the grid has a value to show when the page is created.
TEST_F(DlgMacroProfTabTest, GridLeavesRoomForTheBandOrTheSegmentedButton) {
    tab().cells.append(MacroCell());
    tab().cells[0].name = "W";
    tab().cells[0].value = "10";
    tab().cells[0].kind = MacroCell::kNumber;
    open();
    // GetWindowRect answers in screen coordinates, so the grid's rectangle is converted to the
    // page's client area before the two bottoms are subtracted.
    auto gap = [&] {
        CRect client, grid;
        host->page.GetClientRect(&client);
        host->page.valuesGrid().GetWindowRect(&grid);
        host->page.ScreenToClient(&grid);
        return client.bottom - grid.bottom;
    };
    EXPECT_EQ(gap(), 166);
}

TEST_F(DlgMacroProfTabTest, SegmentedButtonOnlyWithSegmentedProfiles) {
    open();
    EXPECT_FALSE(page->visible(1210));
    EXPECT_TRUE(page->visible(1212));
}

// The base SetUp has to run first, because it creates the host whose tab receives the two entries.
// The first entry has numbers with more decimals than the dialog shows, which reveals any
// rewriting from text.
class SegmentedTest : public DlgMacroProfTabTest {
protected:
    void SetUp() override {
        DlgMacroProfTabTest::SetUp();
        MacroProfSegmentedData a;
        a.name = "A";
        a.secondText = "x";
        a.clearance = 1.23456;
        a.pointNumbers.append(1);
        a.pointNumbers.append(2);
        a.pointValues.append(10.555);
        a.pointValues.append(20);
        MacroProfSegmentedData b;
        b.name = "B";
        b.secondText = "y";
        tab().segmentedProfs.append(a);
        tab().segmentedProfs.append(b);
    }
};

// Switching entries stores the edits in the dialog, and OK brings them to the tab. The clearance
// 1.23456 appears as "1.23" but was not edited, so it must come back exact, as must the points;
// the typed 7.5 and the ticked box belong to the second entry.
TEST_F(SegmentedTest, EditsOfTwoEntriesSurviveSwitchingUntouchedNumbersStayExact) {
    open();
    EXPECT_TRUE(page->visible(1210));
    // A failed ASSERT in here ends the handler and not the test.
    user->onModal(221, [](win::ModalDriver& d) {
        CComboBox* chooser = static_cast<CComboBox*>(CWnd::FromHandle(d.item(1247)));
        ASSERT_EQ(chooser->GetCount(), 2);
        CString text;
        chooser->GetLBText(0, text);
        EXPECT_STREQ(text.GetString(), "A - x");
        EXPECT_EQ(d.text(1232), "1.23");
        d.type(1000, "A2");
        d.select(1247, 1);
        EXPECT_EQ(d.text(1000), "B");
        EXPECT_TRUE(d.enabled(1232));
        d.type(1232, "7.5");
        d.click(1249);
        d.select(1247, 0);
        EXPECT_EQ(d.text(1000), "A2");
        d.click(IDOK);
    });
    page->click(1210);
    ASSERT_EQ(tab().segmentedProfs.length(), 2);
    const MacroProfSegmentedData& a = tab().segmentedProfs[0];
    const MacroProfSegmentedData& b = tab().segmentedProfs[1];
    EXPECT_EQ(a.name.str(), "A2");
    EXPECT_EQ(a.clearance, 1.23456);
    ASSERT_EQ(a.pointValues.length(), 2);
    EXPECT_EQ(a.pointValues[0], 10.555);
    EXPECT_EQ(a.pointNumbers[1], 2);
    EXPECT_EQ(b.clearance, 7.5);
    EXPECT_TRUE(b.breakAtEveryPoint);
}

// "abc" is no number and reads as zero, so the box shows "0.00" once the entry is chosen again.
// That zero and the new name live in the dialog's own list, which Cancel drops.
TEST_F(SegmentedTest, CancelKeepsNeitherEdit) {
    open();
    const Qnd_Array<MacroProfSegmentedData> before = tab().segmentedProfs;
    user->onModal(221, [](win::ModalDriver& d) {
        d.type(1232, "abc");
        d.select(1247, 1);
        d.type(1000, "Other");
        d.select(1247, 0);
        EXPECT_EQ(d.text(1232), "0.00");
        d.click(IDCANCEL);
    });
    page->click(1210);
    EXPECT_TRUE(macroItemsEqual(tab().segmentedProfs, before));
}

// The dialog runs by itself with no entries. It must still open and accept OK, with no entry for
// the edit controls to work on.
TEST_F(SegmentedTest, EmptyListDisablesTheEditingControls) {
    tab().segmentedProfs.setLogicalLength(0);
    user->onModal(221, [](win::ModalDriver& d) {
        for (int id : {1123, 1000, 1124, 1232, 1249, 1088, 1089, 1090})
            EXPECT_FALSE(d.enabled(id)) << id;
        d.click(IDOK);
    });
    DlgMacroProfSegmented dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.list.length(), 0);
}

// The launcher works without an open page and gets its own copy of the data. The dialog turns Pair
// to 180 and is accepted, yet the caller's rotation stays "0". With the temporary flag set, the
// listed object is erased at the end.
TEST_F(DlgMacroProfTabTest, LauncherOnMacroDataCopiesNothingBackAndErasesTheTemporaries) {
    AcDbObjectId temporary;
    ASSERT_EQ(database.addObject(new Qnd_DbPlane, temporary), Acad::eOk);
    MacroData data = host->data;
    data.temporary = true;
    data.objectIds.append(temporary);
    AcDbObjectId created;
    user->onModal(220, [&](win::ModalDriver& d) {
        EXPECT_TRUE(d.enabled(1223));
        EXPECT_TRUE(d.enabled(1350));
        d.click(1350);
        d.click(1239);
        d.click(IDOK);
    });
    StartDlgMacroProfAdv(data, "Beams", "Pair", false);
    EXPECT_EQ(data.tabs[0].profData[1].rotation.str(), "0");
    EXPECT_FALSE(database.hasObject(temporary));
    AcArray<AcDbObjectId> ids;
    Qnd_StringArray names;
    getAllCoordSys(ids, names);
    EXPECT_EQ(ids.length(), 0); // the new coordinate system went with it
}

// A null list and an empty list both return before a dialog appears and leave the option as it
// was. With an id in the list the option box takes the place of the group box; two clicks bring it
// back to checked, so OK gives true, while closing the dialog gives false.
TEST_F(DlgMacroProfTabTest, LauncherOnObjectsReturnsAtOnceWithoutThemAndGivesTheOption) {
    bool option = true;
    StartDlgMacroProfAdv(nullptr, option, macroDataProfCallBack);
    AcArray<AcDbObjectId> none;
    StartDlgMacroProfAdv(&none, option, macroDataProfCallBack);
    EXPECT_TRUE(user->modalDialogs().empty());
    EXPECT_TRUE(option);
    AcArray<AcDbObjectId> ids;
    ids.append(idOf(11));
    user->onModal(220, [](win::ModalDriver& d) {
        EXPECT_TRUE(d.visible(1257));
        EXPECT_FALSE(d.visible(1223));
        EXPECT_EQ(d.checked(1257), BST_CHECKED);
        d.click(1257);
        d.click(1257);
        d.click(IDOK);
    });
    StartDlgMacroProfAdv(&ids, option, macroDataProfCallBack);
    EXPECT_TRUE(option);
    user->onModal(220, [](win::ModalDriver& d) { d.close(); });
    StartDlgMacroProfAdv(&ids, option, macroDataProfCallBack);
    EXPECT_FALSE(option);
}

} // namespace
