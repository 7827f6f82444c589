/*
 * Makes the page objects of the macro dialog and adapts two unrelated page dialogs to the one
 * interface the host calls. createMacroHostPage asks a plugged-in factory if there is one, else
 * createModulePage, which picks the adapter by tab kind, sets up its page and then creates the
 * window. The adapters hold their page by value, so the page object lives exactly as long as the
 * adapter the host owns.
 */
#include "macro/macro_host_page.h"

#include "macro/dlg_macro.h"
#include "macro/dlg_macro_prof_tab.h"
#include "macro/dlg_macro_tab.h"
#include "res/dlg_macro_prof_tab_res.h"
#include "res/dlg_macro_tab_res.h"
#include "spread/ss.h"

namespace {

MacroHostPageFactory& factory() {
    // Made at the first call, so a factory can be set even while other static objects are still
    // being constructed.
    static MacroHostPageFactory current;
    return current;
}

// The profile page (tab kind 2) as the host sees it.
class ProfHostPage : public MacroHostPage {
public:
    CWnd* window() override { return &page; }
    bool isProfilePage() const override { return true; }
    void saveFocus() override { page.saveFocus(); }
    bool restoreFocus() override {
        page.restoreFocus();
        return true;
    }
    void focusFirstControl() override { page.focusFirstControl(); }
    void refreshPage() override { page.refreshPage(); }
    CSize getMinSize() override {
        int width = 0, height = 0;
        page.getPageSize(width, height);
        return CSize(width, height);
    }
    void readPage() override { page.readProfileControls(); }
    void openProfAdvanced() override { page.openProfAdvanced(); }

    DlgMacroProfTab page;
};

// The general page (tab kinds 0, 1 and 3).
class GeneralHostPage : public MacroHostPage {
public:
    CWnd* window() override { return &page; }
    void saveFocus() override { page.saveFocus(); }
    bool restoreFocus() override {
        page.restoreFocus();
        return true;
    }
    void focusFirstControl() override { page.focusFirstControl(); }
    void refreshPage() override { page.refreshPage(); }
    CSize getMinSize() override {
        int width = 0, height = 0;
        page.getMinSize(width, height);
        return CSize(width, height);
    }
    void readPage() override {
        // A cell still being edited ends its editing first, so its text is read too.
        if (page.getGrid().m_hWnd)
            SSSetActiveCell(page.getGrid().m_hWnd, 3, 1);
        page.readPage();
    }

    DlgMacroTab page;
};

std::unique_ptr<MacroHostPage> createModulePage(int kind, int tabIndex, DlgMacro& host,
                                                CWnd* tabControl) {
    // Any kind but kProfile gets the general page; an unknown kind is not turned away here.
    if (kind != MacroTabData::kProfile) {
        auto general = std::make_unique<GeneralHostPage>();
        // Must come before Create, which sends WM_INITDIALOG before it returns: initialisation
        // that looks up the tab needs the index by then.
        general->page.setTabIndex(tabIndex);
        if (!general->page.Create(IDD_DLG_MACRO_TAB, tabControl))
            return nullptr;
        return general;
    }
    auto prof = std::make_unique<ProfHostPage>();
    prof->page.tabIndex = tabIndex;
    const MacroData& data = *host.getMacroData();
    // With several objects nothing is marked for erasing, since the page has room for one id. The
    // marks are set before Create for the same reason as the tab index.
    if (data.temporary && data.objectIds.length() == 1) {
        // A temporary macro made for this dialog goes once the advanced dialog is done.
        prof->page.eraseAfterAdvanced = true;
        prof->page.eraseObject = data.objectIds[0];
    }
    if (!prof->page.Create(IDD_DLG_MACRO_PROF_TAB, tabControl))
        return nullptr;
    return prof;
}

} // namespace

void setMacroHostPageFactory(MacroHostPageFactory f) {
    factory() = std::move(f);
}

std::unique_ptr<MacroHostPage> createMacroHostPage(int kind, int tabIndex, DlgMacro& host,
                                                   CWnd* tabControl) {
    // Tested at each call, so a changed factory affects pages made from then on and leaves
    // existing ones alone. A null from the plugged-in factory goes straight to the caller; the
    // module's own page does not step in.
    if (factory())
        return factory()(kind, tabIndex, host, tabControl);
    return createModulePage(kind, tabIndex, host, tabControl);
}
