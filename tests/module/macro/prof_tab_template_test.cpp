// The profile tab page's template layout and values grid: array buttons and array rows,
// flex/fix buttons, the block choice and F12, each read back from the tab that the
// host holds, as on the general page.
#include "acad/database.h"
#include "acad/host_application_services.h"
#include "frame/resource_scope.h"
#include "macro/dlg_macro_prof_tab.h"
#include "macro_page_support.h"
#include "res/dlg_array_res.h"
#include "res/dlg_designer_res.h"
#include "spread/grid_driver.h"

namespace macrotest {
namespace {

constexpr UINT kProfHostId = 9874;

// Counts refreshes as well as passing them on to the page, so the tests can tell an applied change
// from one that was dropped.
class ProfPageHost : public CDialog, public MacroDlgOwner {
public:
    ProfPageHost() : CDialog(kProfHostId) {}
    MacroData data;
    MacroTabFocusList focus;
    DlgMacroProfTab page;
    int refreshes = 0;

    MacroTabData* getTabData(int index) override { return data.getTab(index); }
    MacroData* getMacroData() override { return &data; }
    MacroTabFocusList* getFocusList() override { return &focus; }
    void refresh(bool) override {
        ++refreshes;
        page.refreshPage();
    }
    void close() override {}
    int slot() const override { return -1; }

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The index is set before Create, so the page knows which tab it shows when its window is
        // built.
        page.tabIndex = 0;
        page.Create(219, this);
        return TRUE;
    }
};

// Each array starts with the value 100, which the tests use to recognise an array that was left
// alone.
DynArrayData array(const char* name) {
    DynArrayData a;
    a.name = name;
    a.arrayType = 2;
    a.value20 = "100";
    return a;
}

class ProfTabTemplateTest : public MacroPageTest {
protected:
    void SetUp() override {
        MacroPageTest::SetUp();
        win::DialogTemplate frame;
        frame.id = kProfHostId;
        frame.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        frame.cx = 400;
        frame.cy = 300;
        win::registerDialogTemplate(nullptr, frame);
        scope = std::make_unique<ResourceScope>();
        acdbHostApplicationServices()->setWorkingDatabase(&database);
        // The block combo of fixtureTab names the folder Blocks. With two files there, the list
        // has the tab's present block, Angle, and another one, Plate, to change to. Only the file
        // names matter, so the content is a dummy.
        library->write("../../Blocks/Plate.dwg", "x");
        library->write("../../Blocks/Angle.dwg", "x");
    }
    void TearDown() override {
        // The page is closed before the working database is unset and the resources are released,
        // because the open page may use both.
        closeTab();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        scope.reset();
        MacroPageTest::TearDown();
    }

    // A profile tab with one profile, the array "Stiffeners" behind a template button,
    // the array "Plates" without one (a grid row), a flex/fix button and a block combo.
    MacroTabData fixtureTab() {
        MacroTabData t;
        t.kind = MacroTabData::kProfile;
        t.name = "Beams";
        MacroProfData p;
        p.profileId = AcDbObjectId().setFromOldId(11);
        p.groupName = "Single";
        p.sectionName = "IPE-200";
        p.rotation = "0";
        t.profData.append(p);
        t.arrays.append(array("Stiffeners"));
        t.arrays.append(array("Plates"));
        MacroFlexFixGroup group;
        group.name = "gaps";
        MacroFlexFixEntry entry;
        entry.name = "W";
        entry.state = MacroFlexFixEntry::kFixed;
        group.entries.append(entry);
        t.flexFixGroups.append(group);
        t.hasBlock = true;
        t.blockName = "Angle";
        Qnd_DesignerControl flex = templateControl(QndCtrlFlexButton, "W", 0.1, 0.5, 0.2, 0.6);
        flex.setSplitExtComboList("gaps;;;");
        Qnd_DesignerControl block = templateControl(QndCtrlBlockCombo, "Block", 0.5, 0.1, 0.8, 0.2);
        block.ext1 = "Blocks";
        // The template file has to be in the library before the page is opened, and the tab finds
        // it by the name stored here.
        t.templateName =
            writeTemplate("Beams",
                          {templateControl(QndCtrlArrayButton, "Stiffeners", 0.1, 0.1, 0.4, 0.2),
                           flex, block})
                .c_str();
        return t;
    }
    // Closes an earlier page first, so one test can open several tabs in turn, each starting from
    // a fresh copy of t.
    void openTab(const MacroTabData& t) {
        closeTab();
        profHost = std::make_unique<ProfPageHost>();
        profHost->data.tabs.append(t);
        ASSERT_TRUE(profHost->Create(kProfHostId));
        profHost->ShowWindow(SW_SHOW);
        ASSERT_TRUE(profHost->page.isReady());
        driver = std::make_unique<win::ModalDriver>(*user, profHost->page.m_hWnd, 219);
    }
    // May be called at any time, also before the first openTab or twice in a row, since a missing
    // host is skipped. The driver goes first because it works on the window that is destroyed
    // next.
    void closeTab() {
        driver.reset();
        if (profHost && profHost->m_hWnd)
            profHost->DestroyWindow();
        profHost.reset();
    }
    // The reference points into the present host, so it must be fetched again after openTab or
    // closeTab.
    MacroTabData& openedTab() { return profHost->data.tabs[0]; }
    // Control ids are known only once the page has laid out its template, so the button is
    // searched by type. The result is 0 when the layout has no such button, which the caller
    // checks for.
    int flexButtonId() {
        Qnd_DlgDesignerData& templ = profHost->page.layout();
        for (int i = 0; i < templ.getNrControls(); ++i)
            if (templ.controls[i].type == QndCtrlFlexButton)
                return templ.controls[i].id;
        return 0;
    }

    std::unique_ptr<ResourceScope> scope;
    AcDbDatabase database;
    std::unique_ptr<ProfPageHost> profHost;
    std::unique_ptr<win::ModalDriver> driver;
};

TEST_F(ProfTabTemplateTest, ArrayButtonAndArrayRowEachOpenTheirOwnArray) {
    // The indexes are positions in the tab's arrays: 0 is Stiffeners with its template button, 1
    // is Plates with its grid row. The dialog's 175 must land in changed, while untouched keeps
    // 100.
    struct Case {
        bool fromGrid;
        int changed, untouched;
    };
    for (const Case c : {Case{false, 0, 1}, Case{true, 1, 0}}) {
        SCOPED_TRACE(c.fromGrid ? "grid row" : "template button");
        // Both rounds start from a new tab, otherwise the 175 of the first round would still be
        // there in the second.
        openTab(fixtureTab());
        ASSERT_GT(openedTab().arrays[0].buttonControl, 0);
        // An array without a template button has -1 here, and that is why it gets a row in the
        // grid.
        ASSERT_EQ(openedTab().arrays[1].buttonControl, -1);
        user->onModal(IDD_DLG_ARRAY, [](win::ModalDriver& d) {
            d.select(1005, 1);
            d.type(1011, "175");
            d.click(IDOK);
        });
        if (c.fromGrid)
            spread::GridDriver(profHost->page.valuesGrid().m_hWnd).click(2, 1);
        else
            driver->click(openedTab().arrays[0].buttonControl);
        EXPECT_EQ(openedTab().arrays[c.changed].value20.str(), "175");
        EXPECT_EQ(openedTab().arrays[c.untouched].value20.str(), "100");
        EXPECT_GE(profHost->refreshes, 1);
    }
}

TEST_F(ProfTabTemplateTest, CancelledArrayDialogLeavesTheTabAndAppliesNothing) {
    openTab(fixtureTab());
    user->onModal(IDD_DLG_ARRAY, [](win::ModalDriver& d) {
        d.select(1005, 1);
        d.type(1011, "175");
        d.click(IDCANCEL);
    });
    // This is a copy, not a reference, so the comparison after the click covers the whole tab,
    // including fields the dialog might have changed before it was cancelled.
    const MacroTabData before = openedTab();
    driver->click(openedTab().arrays[0].buttonControl);
    EXPECT_TRUE(openedTab() == before);
    EXPECT_EQ(profHost->refreshes, 0);
}

TEST_F(ProfTabTemplateTest, FlexButtonFreesTheVariableAndAClickBackFixesIt) {
    openTab(fixtureTab());
    // The same id serves both clicks, so the refresh after the first one must leave the button
    // with its id.
    const int id = flexButtonId();
    ASSERT_GT(id, 0);
    driver->click(id);
    EXPECT_EQ(openedTab().flexFixGroups[0].entries[0].state, MacroFlexFixEntry::kFree);
    // Each click is applied with exactly one refresh, so the count goes from 0 to 1 and then to 2.
    EXPECT_EQ(profHost->refreshes, 1);
    driver->click(id);
    EXPECT_EQ(openedTab().flexFixGroups[0].entries[0].state, MacroFlexFixEntry::kFixed);
    EXPECT_EQ(profHost->refreshes, 2);
}

TEST_F(ProfTabTemplateTest, BlockChoiceSwapsTheTabsBlock) {
    openTab(fixtureTab());
    const int id = openedTab().blockControl;
    ASSERT_GT(id, 0);
    // The entry is chosen by its text, the file name without folder and extension, and the tab
    // stores it in the same form.
    driver->select(id, "Plate");
    EXPECT_EQ(openedTab().blockName.str(), "Plate");
}

TEST_F(ProfTabTemplateTest, F12OpensTheTabsTemplateInTheDesignerAndNothingWithoutOne) {
    openTab(fixtureTab());
    // Set only inside the dialog's handler, so it stays empty if the key opens nothing.
    std::string opened;
    user->onModal(IDD_DLG_DESIGNER, [&](win::ModalDriver& d) {
        opened = "designer";
        d.close();
    });
    driver->key(VK_F12);
    EXPECT_EQ(opened, "designer");
    // Without a template name there is nothing to open; an unexpected dialog would
    // be reported by the scripted user.
    openedTab().templateName = "";
    driver->key(VK_F12);
}

} // namespace
} // namespace macrotest
