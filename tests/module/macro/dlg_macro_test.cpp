// The macro dialog host and its modeless list, driven by the scripted user, with small
// pages of the test's own standing in for the page classes.
#include "macro/dlg_macro.h"

#include "acad/command_line.h"
#include "core/clash_check.h"
#include "core/dial_string.h"
#include "core/native_path.h"
#include "core/qnd_settings.h"
#include "frame/modeless_macro_dlgs.h"
#include "macro/dlg_macro_prof_tab.h"
#include "macro/dlg_macro_tab.h"
#include "macro/macro_dlg_size_key.h"
#include "res/dlg_macro_prof_tab_res.h"
#include "res/dlg_macro_res.h"
#include "res/dlg_macro_tab_res.h"
#include "res/dlg_open_save_filtered_res.h"
#include "win/resources.h"
#include "win/scripted_user.h"
#include "win/styles.h"
#include "win/timer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// registerPageTemplate, the page's constructor and the factory's Create all go by this id, so the
// three must agree or no page can be created.
constexpr UINT kPageTemplate = 9871;
constexpr int kPageEdit = 1001;

// A page that records what the host asks of it.
class RecordingPage : public CDialog, public MacroHostPage {
public:
    RecordingPage(int kind, int tab) : CDialog(kPageTemplate), kind(kind), tab(tab) {}
    CWnd* window() override { return this; }
    bool isProfilePage() const override { return kind == MacroTabData::kProfile; }
    void saveFocus() override { calls.push_back("save"); }
    // The host gets a fixed false here. The tab test still expects exactly one "restore" on a page
    // shown later, so a false answer must not lead the host to call focusFirstControl as well.
    bool restoreFocus() override {
        calls.push_back("restore");
        return false;
    }
    // The result of GetDlgItem is used without a check, so the registered template must contain
    // kPageEdit.
    void focusFirstControl() override {
        calls.push_back("first");
        GetDlgItem(kPageEdit)->SetFocus();
    }
    void refreshPage() override { calls.push_back("refresh"); }
    // The width grows with the tab index so that the pages differ: tab 0 asks for 100, tab 1 for
    // 110. The size test can then tell whether the widest page was taken or merely the first.
    CSize getMinSize() override { return CSize(100 + 10 * tab, 80); }
    void readPage() override {}
    int kind;
    int tab;
    // Calls in the order received, counted from the page's creation and not cleared between steps.
    // Comparing the whole vector therefore also proves that no other recorded call came in;
    // readPage leaves no trace here.
    std::vector<std::string> calls;
};

std::vector<RecordingPage*> gMadePages;

// The page has WS_CHILD but not WS_VISIBLE, so creating it shows nothing; making it visible is
// left to the host. The edit is visible itself and appears together with its page.
void registerPageTemplate() {
    win::DialogTemplate t;
    t.id = kPageTemplate;
    t.cx = 100;
    t.cy = 60;
    t.style = WS_CHILD;
    t.items = {{kPageEdit, "Edit", "", 4, 4, 60, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP}};
    win::registerDialogTemplate(nullptr, t);
}

// Builds data for one macro, with one tab per kind and the position in the tab's name: the third
// kind gives "T2" and "Tab 2". Kinds are stored unchecked, which lets a test pass one that the
// host doesn't know. The list-loading test relies on the names, since its file addresses cells by
// "T0".
MacroData dataWithTabs(const std::vector<int>& kinds) {
    MacroData data;
    data.macroIds.append(AcDbObjectId());
    data.macroNames.append("M1");
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        MacroTabData tab;
        tab.kind = kinds[i];
        tab.name = ("T" + std::to_string(i)).c_str();
        tab.label = ("Tab " + std::to_string(i)).c_str();
        data.tabs.append(tab);
    }
    return data;
}

class DlgMacroTest : public ::testing::Test {
protected:
    // The templates have to be registered before a dialog is made. The command line is emptied
    // because the busy-close test compares its whole text.
    void SetUp() override {
        registerDlgMacroResource(nullptr);
        registerPageTemplate();
        gMadePages.clear();
        setMacroHostPageFactory(
            [](int kind, int tab, DlgMacro&, CWnd* parent) -> std::unique_ptr<MacroHostPage> {
                auto page = std::make_unique<RecordingPage>(kind, tab);
                // The window is created before the page is handed over, so the host receives a
                // page with a live window or null. A failed Create destroys the page through its
                // unique_ptr.
                if (!page->Create(kPageTemplate, parent))
                    return nullptr;
                gMadePages.push_back(page.get());
                return page;
            });
        acad::clearCommandLine();
    }
    // Dialogs left open by a test are ended first, while the test's pages are still in use. The
    // factory is then reset, because it is global and would otherwise hand recording pages to
    // later tests.
    void TearDown() override {
        settleMacroDlgsAtUnload();
        setMacroHostPageFactory(nullptr);
    }
};

TEST(MacroDlgSizeKey, NamesTheMacroTheGroupOrTheCount) {
    const struct {
        const char* what;
        // How many macro ids to add. The name list gets a single "M1" whatever this number is, so
        // in the cases with several macros the key has to come from the count or the group.
        int ids;
        std::vector<const char*> groups;
        // Zero-based position in groups. With G0 and G1, index 1 picks G1, while 2 (one past the
        // end) and -1 both fall back to the count of macros, giving EDITVARS_2_MACROS.
        int index;
        const char* key;
    } cases[] = {
        {"one macro", 1, {}, 0, "EDITVARS_M1"},
        {"three, no groups", 3, {}, 0, "EDITVARS_3_MACROS"},
        {"a group", 2, {"G0", "G1"}, 1, "EDITVARS_GROUP_G1"},
        {"index past the groups", 2, {"G0", "G1"}, 2, "EDITVARS_2_MACROS"},
        {"negative index", 2, {"G0", "G1"}, -1, "EDITVARS_2_MACROS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MacroData data;
        for (int i = 0; i < c.ids; ++i)
            data.macroIds.append(AcDbObjectId());
        data.macroNames.append("M1");
        for (const char* g : c.groups)
            data.groupNames.append(g);
        data.firstFilterIndex = c.index;
        EXPECT_EQ(std::string(makeMacroDlgSizeKey(data).c_str()), c.key);
    }
}

// Four tabs go in and three pages come out: the kind 9 at tab 2 yields neither a page nor an item.
// Page and item numbers stay equal to each other, while pageTabIndex leads back to the data, so
// page 2 belongs to tab 3.
TEST_F(DlgMacroTest, PagesFollowTheTabKindsAndAnUnknownKindKeepsItemsAligned) {
    win::ScriptedUser user;
    user.onModal(IDD_DLG_MACRO, [](win::ModalDriver& d) {
        auto* host = static_cast<DlgMacro*>(d.dialog());
        // A failed ASSERT leaves the lambda at once, so getPage isn't asked for pages that may not
        // exist.
        ASSERT_EQ(host->pageCount(), 3);
        const int kinds[] = {MacroTabData::kGeneral, MacroTabData::kProfile, MacroTabData::kBolt};
        const int tabs[] = {0, 1, 3};
        CWnd* tabControl = host->GetDlgItem(IDC_MACRO_TABS);
        for (int i = 0; i < 3; ++i) {
            auto* page = static_cast<RecordingPage*>(host->getPage(i));
            EXPECT_EQ(page->kind, kinds[i]);
            EXPECT_EQ(host->pageTabIndex(i), tabs[i]) << "the kind-9 tab has no item";
            EXPECT_EQ(page->GetParent(), tabControl);
        }
        EXPECT_EQ(host->getProfPage(1), host->getPage(1));
        EXPECT_EQ(host->getProfPage(0), nullptr);
        auto* tabCtrl = static_cast<CTabCtrl*>(tabControl);
        EXPECT_EQ(tabCtrl->GetItemCount(), 3);
        EXPECT_EQ(host->currentTab(), 0) << "the first page shown";
        EXPECT_EQ(static_cast<RecordingPage*>(host->getPage(0))->calls,
                  std::vector<std::string>{"first"});
        // The 2 is an item of the tab control, thus the bolt page of tab 3, not the unknown tab at
        // index 2 of the data.
        d.select(IDC_MACRO_TABS, 2);
        EXPECT_EQ(host->currentTab(), 2);
        EXPECT_EQ(static_cast<RecordingPage*>(host->getPage(2))->calls,
                  std::vector<std::string>{"restore"})
            << "a page shown later restores its focus";
        EXPECT_EQ(static_cast<RecordingPage*>(host->getPage(0))->calls.back(), "save");
        EXPECT_TRUE(host->SendMessage(0x7101, 0, 0));
        d.click(IDOK);
    });
    MacroData data =
        dataWithTabs({MacroTabData::kGeneral, MacroTabData::kProfile, 9, MacroTabData::kBolt});
    data.title = "Plate";
    StartDlgMacro(data);
    EXPECT_TRUE(data.closing) << "the data comes back from the dialog";
    EXPECT_TRUE(user.unexpected().empty());
}

// Before the dialog has a window the minimum is a fixed 280 by 300; once it is open and has been
// sized, the minimum is taken from the pages.
TEST_F(DlgMacroTest, MinimumSizeIsFixedUntilSizedThenFollowsThePages) {
    MacroData data = dataWithTabs({MacroTabData::kGeneral, MacroTabData::kGeneral});
    DlgMacro host(nullptr);
    EXPECT_EQ(host.minTrackSize(), CSize(280, 300));
    // The host is made directly rather than through StartDlgMacro, so the test has to hand it the
    // data before DoModal.
    host.macroData = data;
    win::ScriptedUser user;
    user.onModal(IDD_DLG_MACRO, [](win::ModalDriver& d) {
        auto* dlg = static_cast<DlgMacro*>(d.dialog());
        d.resize(900, 700);
        const CSize size = dlg->minTrackSize();
        // The pages ask for widths of 100 and 110 and a height of 80, so the bounds are 110 + 47 =
        // 157 and 80 + 160 = 240. They are lower bounds, leaving the host free to need more.
        EXPECT_GE(size.cx, 110 + 47) << "the widest page plus the host's margin";
        EXPECT_GE(size.cy, 80 + 160);
        d.click(IDOK);
    });
    host.DoModal();
}

TEST_F(DlgMacroTest, AFilterChangeRebuildsAndARememberedTabBeyondThePagesFallsBack) {
    win::ScriptedUser user;
    user.onModal(IDD_DLG_MACRO, [](win::ModalDriver& d) {
        auto* host = static_cast<DlgMacro*>(d.dialog());
        d.select(IDC_MACRO_TABS, 2);
        // The live data is cut from three tabs to one while tab 2 is the current one. Nothing
        // changes on screen until the filter selection below makes the host rebuild its pages;
        // index 2 then has no page and the host goes to 0.
        host->getMacroData()->tabs.setLogicalLength(1);
        d.select(IDC_MACRO_FIRST_FILTER, 1);
        EXPECT_EQ(host->getMacroData()->firstFilterIndex, 1);
        EXPECT_EQ(host->pageCount(), 1);
        EXPECT_EQ(host->currentTab(), 0);
        d.click(IDOK);
    });
    MacroData data = dataWithTabs({0, 0, 0});
    // Two entries are needed so that the script can select index 1.
    data.firstFilterItems.append("All").append("Plates");
    StartDlgMacro(data);
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(DlgMacroTest, ModelessSlotsAreReusedAndTrailingEmptyOnesRemoved) {
    MacroData data = dataWithTabs({0});
    int slots[3];
    // Each start takes the next free slot, giving 0, 1 and 2. The test is stopped if one fails,
    // since the later steps count on all three.
    for (int& slot : slots)
        ASSERT_TRUE(StartDlgMacroModeless(true, data, slot));
    EXPECT_EQ(slots[2], 2);
    ASSERT_TRUE(EndDlgMacroModeless(1));
    int again = -1;
    ASSERT_TRUE(StartDlgMacroModeless(false, data, again));
    EXPECT_EQ(again, 1) << "the empty slot is taken";

    ASSERT_TRUE(EndDlgMacroModeless(1));
    // Slot 1 is empty but slot 2 behind it is still in use. Shortening the list now would change
    // the number by which its caller knows that dialog.
    EXPECT_EQ(gMacroDlgList.length(), 3);
    ASSERT_TRUE(EndDlgMacroModeless(2));
    // Ending slot 2 leaves 1 and 2 empty at the end of the list, and both go in one step: the
    // length falls from 3 to 1.
    EXPECT_EQ(gMacroDlgList.length(), 1);

    MacroData out;
    // A negative slot and one past the end are refused with false, and the same holds for ending a
    // dialog.
    EXPECT_FALSE(GetDlgMacroData(-1, out));
    EXPECT_FALSE(GetDlgMacroData(1, out));
    EXPECT_FALSE(EndDlgMacroModeless(1));
    ASSERT_TRUE(GetDlgMacroData(0, out));
    EXPECT_EQ(out.tabs.length(), 1);
}

TEST_F(DlgMacroTest, ABusyCloseWaitsForTheTimerAfterTheMacroIsFree) {
    MacroData data = dataWithTabs({0});
    int slot = -1;
    ASSERT_TRUE(StartDlgMacroModeless(true, data, slot));
    DlgMacro* dlg = gMacroDlgList[slot];
    // The flag has to be set on the dialog's own data; the local data given at the start is no
    // longer what the close looks at.
    dlg->macroData.busy = true;
    // The close returns true though the dialog stays open: it has been accepted and waits in
    // gPendingMacroDlgCloses.
    EXPECT_TRUE(EndDlgMacroModeless(slot));
    EXPECT_TRUE(EndDlgMacroModeless(slot)) << "a second close joins the first";
    EXPECT_EQ(gPendingMacroDlgCloses.length(), 1);
    win::VirtualClock::advance(50);
    // A single line after 50 ms shows that the second close did not start a timer of its own.
    EXPECT_EQ(acad::commandLine(), "Delayed timer called.\n");
    ASSERT_EQ(gMacroDlgList.length(), 1) << "still busy: still open";
    dlg->macroData.busy = false;
    // The timer goes on firing while the macro is busy. This second round finds it free, ends the
    // dialog and drops the pending entry; dlg must not be used after this point.
    win::VirtualClock::advance(50);
    EXPECT_EQ(acad::commandLine(), "Delayed timer called.\nDelayed timer called.\n");
    EXPECT_EQ(gMacroDlgList.length(), 0);
    EXPECT_EQ(gPendingMacroDlgCloses.length(), 0);
}

TEST_F(DlgMacroTest, TheUsersCloseEndsTheModelessHostAfterItsHandler) {
    MacroData data = dataWithTabs({0});
    int slot = -1;
    ASSERT_TRUE(StartDlgMacroModeless(true, data, slot));
    DlgMacro* dlg = gMacroDlgList[slot];
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    // Reading through dlg is possible only because the close is put off: the handler marks the
    // data as closing, and the timer destroys the dialog once the message has been dealt with.
    EXPECT_TRUE(dlg->macroData.closing);
    ASSERT_EQ(gMacroDlgList.length(), 1) << "not destroyed inside its handler";
    win::VirtualClock::advance(50);
    EXPECT_EQ(gMacroDlgList.length(), 0);
}

// The first close is left waiting in slot 0, the dialog is then ended directly, and a new one
// takes the same slot before the timer fires. A pending close that knew its dialog by slot number
// alone would end the wrong one.
TEST_F(DlgMacroTest, APendingCloseNeverEndsALaterDialogOfTheSameSlot) {
    MacroData data = dataWithTabs({0});
    int slot = -1;
    ASSERT_TRUE(StartDlgMacroModeless(true, data, slot));
    gMacroDlgList[slot]->macroData.busy = true;
    ASSERT_TRUE(EndDlgMacroModeless(slot));
    gMacroDlgList[slot]->macroData.busy = false;
    ASSERT_TRUE(EndDlgMacroModeless(slot)); // closed by its caller meanwhile
    int later = -1;
    ASSERT_TRUE(StartDlgMacroModeless(true, data, later));
    // Without the same slot being reused, the check after the timer would prove nothing.
    EXPECT_EQ(later, slot);
    win::VirtualClock::advance(50);
    EXPECT_EQ(gMacroDlgList.length(), 1) << "the later dialog lives on";
}

TEST_F(DlgMacroTest, UnloadSettlesBusyDialogsAndTheirTimers) {
    MacroData data = dataWithTabs({0});
    int slot = -1;
    ASSERT_TRUE(StartDlgMacroModeless(true, data, slot));
    gMacroDlgList[slot]->macroData.busy = true;
    ASSERT_TRUE(EndDlgMacroModeless(slot));
    // Counted after the close was put off, so its timer is included. Comparing with this number
    // instead of zero keeps other running timers out of the result.
    const std::size_t timers = win::activeTimerCount();
    // The busy flag is still set, so unloading has to end the dialog without waiting for it.
    // TearDown calls this again on the emptied lists, which must do no harm.
    settleMacroDlgsAtUnload();
    EXPECT_EQ(gMacroDlgList.length(), 0);
    EXPECT_EQ(gPendingMacroDlgCloses.length(), 0);
    EXPECT_EQ(win::activeTimerCount(), timers - 1);
}

} // namespace

namespace {

TEST(DlgMacroModulePages, TabKindsGiveGeneralProfileAndGeneralPagesBelowTheTabControl) {
    registerDlgMacroResource(nullptr);
    registerDlgMacroProfTabResource(nullptr);
    registerDlgMacroTabResource(nullptr);
    // With no factory set, the host makes the module's own pages, whose templates were registered
    // above.
    setMacroHostPageFactory(nullptr);
    win::ScriptedUser user;
    user.onModal(IDD_DLG_MACRO, [](win::ModalDriver& d) {
        auto* host = static_cast<DlgMacro*>(d.dialog());
        ASSERT_EQ(host->pageCount(), 3);
        CWnd* tabs = host->GetDlgItem(IDC_MACRO_TABS);
        // A page of the wrong class makes the cast give null, which the ASSERT below catches
        // before any page is used. The bolt tab is expected to get the same class as the general
        // one.
        auto* first = dynamic_cast<DlgMacroTab*>(host->getPage(0)->window());
        auto* prof = dynamic_cast<DlgMacroProfTab*>(host->getPage(1)->window());
        auto* last = dynamic_cast<DlgMacroTab*>(host->getPage(2)->window());
        ASSERT_TRUE(first && prof && last);
        EXPECT_EQ(first->getTabIndex(), 0);
        EXPECT_EQ(prof->tabIndex, 1);
        EXPECT_EQ(last->getTabIndex(), 2);
        for (CWnd* page :
             {static_cast<CWnd*>(first), static_cast<CWnd*>(prof), static_cast<CWnd*>(last)})
            EXPECT_EQ(page->GetParent(), tabs);
        EXPECT_EQ(host->getProfPage(1), host->getPage(1));
        EXPECT_EQ(host->getProfPage(0), nullptr);
        d.click(IDOK);
    });
    MacroData data =
        dataWithTabs({MacroTabData::kGeneral, MacroTabData::kProfile, MacroTabData::kBolt});
    StartDlgMacro(data);
}

} // namespace

namespace {

TEST_F(DlgMacroTest, ALoadedListTellsHowManyEntriesFoundNoPlaceAndAppliesTheRest) {
    registerDlgOpenSaveFilteredResource(nullptr);
    namespace fs = std::filesystem;
    const Qnd_String oldLib = gSettings.libDir();
    // mkdtemp replaces the six X's in place, so it needs a writable string, and the path is read
    // from pattern only after the call.
    std::string pattern = (fs::temp_directory_path() / "qnd-hostlist-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    gSettings.setLibDir(folder.string());
    fs::create_directories(folder / "Macros");
    // Of three CELL lines one fits: T0 has a W. It has no Gone, and there is no tab T7, so two
    // entries find no place. The stream is a temporary and closes at the end of the statement, so
    // the file is complete before the dialog opens; binary mode keeps the line ends as written.
    std::ofstream(folder / "Macros" / "Wide.qpl", std::ios::binary)
        << "QND_PROPERTY_LIST\t1\r\nMACRO\tM1\r\nCELL\tT0\tW\t220\r\n"
           "CELL\tT0\tGone\t1\r\nCELL\tT7\tW\t2\r\n";

    MacroData data = dataWithTabs({0});
    MacroCell cell;
    cell.kind = MacroCell::kNumber;
    cell.name = "W";
    cell.value = "200";
    data.tabs[0].cells.append(cell);

    win::ScriptedUser user;
    user.onModal(IDD_DLG_MACRO, [](win::ModalDriver& d) {
        EXPECT_TRUE(d.enabled(IDC_MACRO_LOAD_LIST));
        d.click(IDC_MACRO_LOAD_LIST);
        d.click(IDOK);
    });
    // This chooser opens inside the click on the load button, while the outer script is still
    // running, so both scripts must be in place before StartDlgMacro.
    user.onModal(IDD_DLG_OPEN_SAVE_FILTERED, [](win::ModalDriver& d) {
        d.select(IDC_OSF_LIST, "Wide");
        d.click(IDOK);
    });
    StartDlgMacro(data);
    ASSERT_EQ(user.messageBoxes().size(), 1u);
    EXPECT_EQ(user.messageBoxes()[0].text, std::string(dialString(1507)) + ".\n" +
                                               dialString(1508) + " 2 " + dialString(1509) +
                                               ".\n\n" + dialString(1510));
    EXPECT_EQ(user.messageBoxes()[0].icon, (UINT)MB_ICONASTERISK);
    // The matching entry replaced 200 although two others failed, and the new value reached the
    // caller's data.
    EXPECT_EQ(data.tabs[0].cells[0].value, "220");
    EXPECT_TRUE(user.unexpected().empty());

    fs::remove_all(folder);
    std::string old;
    // The library folder is a global setting, so it is put back for later tests; if the old path
    // can't be converted, the setting is left as it is.
    if (qnd::nativePath(oldLib, old))
        gSettings.setLibDir(old);
}

} // namespace
