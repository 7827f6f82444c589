// The macro dialog's tab pages under load: a page of a tab with 500 items (100 shown by
// template controls, 400 as rows of the values grid) filled and written, and one
// application of an edit (read the page, put the change into 20 macros, refresh).
#include <benchmark/benchmark.h>

#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/drawing_macro.h"
#include "core/macro_data.h"
#include "core/qnd_settings.h"
#include "frame/module_entry.h"
#include "grid/qnd_spread.h"
#include "macro/macro_dlg_owner.h"
#include "macro/macro_tab_focus.h"
#include "macro/tab_page_apply.h"
#include "macro/tab_page_layout.h"
#include "macro/tab_page_values.h"
#include "win/afxwin.h"
#include "win/module_state.h"
#include "win/resources.h"
#include "win/scripted_user.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr UINT kHostId = 60101;
constexpr UINT kPageId = 60102;
constexpr int kPlaceholder = 1000;
constexpr int kItems = 500;
// Items 0 to 99 have a control in the template file; the other 400 are left to the values grid.
constexpr int kTemplateItems = 100;
constexpr int kMacros = 20;

void registerTemplates() {
    win::DialogTemplate host;
    host.id = kHostId;
    host.style = WS_POPUP | WS_CAPTION;
    host.cx = 500;
    host.cy = 400;
    win::registerDialogTemplate(nullptr, host);
    win::DialogTemplate page;
    page.id = kPageId;
    page.style = WS_CHILD | WS_VISIBLE;
    page.cx = 480;
    page.cy = 380;
    // A static control that only marks the place and size of the values grid; the page's
    // OnInitDialog creates the grid over it by this id. It is the only item in the page's
    // template, so the edit controls of the items come later, from the designer data.
    win::DialogItemTemplate grid;
    grid.id = kPlaceholder;
    grid.className = "Static";
    grid.y = 200;
    grid.cx = 470;
    grid.cy = 170;
    grid.style = WS_CHILD | WS_VISIBLE;
    page.items.push_back(grid);
    win::registerDialogTemplate(nullptr, page);
}

class Page : public CDialog {
public:
    Page() : CDialog(kPageId) {}
    Qnd_DlgDesignerData templ;
    Qnd_Spread grid;
    bool boltFlag = false;

protected:
    // The base call comes first, and the grid must exist before setupValuesGrid prepares it for
    // kItems.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        grid.createOverCtrl(this, kPlaceholder, true);
        setupValuesGrid(&grid, kItems);
        return TRUE;
    }
};

// Holds the macro data, the focus list and the page together, and hands them out through the
// MacroDlgOwner interface. The benchmarks append one tab, so index 0 is the one used throughout.
class Host : public CDialog, public MacroDlgOwner {
public:
    Host() : CDialog(kHostId) {}
    MacroData data;
    MacroTabFocusList focus;
    Page page;

    MacroTabData* getTabData(int index) override { return data.getTab(index); }
    MacroData* getMacroData() override { return &data; }
    MacroTabFocusList* getFocusList() override { return &focus; }
    // Every page is written again from its tab, as the host does after an application.
    void refresh(bool) override {
        MacroTabData* tab = data.getTab(0);
        writeCellsToPage(tab, &page.templ, &page.grid);
    }
    void close() override {}
    int slot() const override { return -1; }

protected:
    // Creating the host also creates the page and its grid, so host.Create must come before the
    // page is filled.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        page.Create(kPageId, this);
        return TRUE;
    }
};

// The same name ties together a template control, a tab cell and a macro variable, so all three
// must be made here. Item 7 is "V007" and item 499 is "V499".
std::string itemName(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "V%03d", i);
    return name;
}

// The library folder with the template of the first 100 items, and the tab.
struct Setup {
    // The order matters: the folder must exist before the template is written, and the library
    // folder must be set before templateName is built from it.
    Setup() {
        folder = (std::filesystem::temp_directory_path() / "qndtabbench").string();
        std::filesystem::create_directories(folder + "/Dialog Templates/Dialog Design");
        gSettings.setLibDir(folder);
        Qnd_DlgDesignerData data;
        for (int i = 0; i < kTemplateItems; ++i) {
            Qnd_DesignerControl c;
            c.type = QndCtrlValueEdit;
            c.contents = itemName(i).c_str();
            // Ten controls to a row, placed in fractions. Item 37 is in column 7 of row 3: its
            // left edge is 0.7 and its top 0.3, its right edge 0.79 and its bottom 0.38, which
            // leaves a gap to its neighbours.
            c.topLeftX = (i % 10) * 0.1;
            c.topLeftY = (i / 10) * 0.1;
            c.bottomRightX = c.topLeftX + 0.09;
            c.bottomRightY = c.topLeftY + 0.08;
            data.append(c);
        }
        tab.name = "Plates";
        tab.templateName = gSettings.libDir() + "Dialog Templates\\Dialog Design\\Bench.txt";
        data.writeToFile(tab.templateName);
        for (int i = 0; i < kItems; ++i) {
            MacroCell cell;
            cell.kind = MacroCell::kNumber;
            cell.name = itemName(i).c_str();
            // Item i holds i * 1.5, the same number BM_ApplyTabEdit gives the variable of that
            // name, so tab and macros agree before the first edit.
            cell.value = Qnd_String(i * 1.5, 8, false);
            tab.cells.append(cell);
        }
    }
    ~Setup() {
        // With an error code the file system's failures are not thrown, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string folder;
    MacroTabData tab;
};

void BM_FillTabPage(benchmark::State& state) {
    registerTemplates();
    HINSTANCE instance = win::createModuleHandle("qndss.so");
    DllMain(instance, DLL_PROCESS_ATTACH, nullptr);
    {
        Setup setup;
        win::ScriptedUser user;
        Host host;
        host.data.tabs.append(setup.tab);
        host.Create(kHostId);
        for (auto _ : state) {
            // Both steps are timed: the fill from the template file's layout, then the writing of
            // all 500 values.
            fillMacroTabPage(&host.page, host.data.getTab(0), &host.page.templ, &host.page.grid,
                             host.page.boltFlag);
            writeCellsToPage(host.data.getTab(0), &host.page.templ, &host.page.grid);
        }
        host.DestroyWindow();
    }
    DllMain(instance, DLL_PROCESS_DETACH, nullptr);
    win::freeModuleHandle(instance);
}
BENCHMARK(BM_FillTabPage)->Unit(benchmark::kMillisecond);

void BM_ApplyTabEdit(benchmark::State& state) {
    registerTemplates();
    HINSTANCE instance = win::createModuleHandle("qndss.so");
    DllMain(instance, DLL_PROCESS_ATTACH, nullptr);
    {
        Setup setup;
        AcDbDatabase database;
        // The macros are added to this database, and it must be the working one before an edit is
        // applied. It is declared before the host and so outlives it.
        acdbHostApplicationServices()->setWorkingDatabase(&database);
        win::ScriptedUser user;
        Host host;
        for (int m = 0; m < kMacros; ++m) {
            auto* dbMacro = new Qnd_DbMacro();
            auto* module = new Qnd_Module();
            module->setName("P1");
            module->setGroupName("Plates");
            for (int i = 0; i < kItems; ++i) {
                Qnd_ConstrVariable variable;
                variable.name = itemName(i).c_str();
                variable.value = i * 1.5;
                module->variables.append(variable);
            }
            dbMacro->macroWrite()->addModule(module);
            AcDbObjectId id;
            // From here the database owns the macro, so it is closed and not deleted; the host
            // keeps only its id.
            database.addObject(dbMacro, id);
            dbMacro->close();
            host.data.macroIds.append(id);
        }
        host.data.tabs.append(setup.tab);
        host.Create(kHostId);
        MacroTabData* tab = host.data.getTab(0);
        fillMacroTabPage(&host.page, tab, &host.page.templ, &host.page.grid, host.page.boltFlag);
        writeCellsToPage(tab, &host.page.templ, &host.page.grid);
        // Looked up after the fill, because the page's own template has no control for item 0. The
        // pointer is then used for every iteration.
        CWnd* edit = host.page.GetDlgItem(tab->cells[0].controlRef);
        int n = 0;
        for (auto _ : state) {
            // The number rises each time, so there is always a difference to apply: item 0 starts
            // at 0, then becomes 1, 2 and so on.
            edit->SetWindowText(std::to_string(++n).c_str());
            // The copy must be taken before the read, which puts the page's values into the tab
            // itself; afterwards there would be nothing to compare with.
            const MacroTabData before = *tab;
            readCellsFromPage(tab, &host.page.templ, &host.page.grid, tab->cells);
            if (!applyTabDifferences(&host.page, tab->name, before, *tab)) {
                state.SkipWithError("the drawing refused the edit");
                // Leaving the loop rather than the function lets the clean-up below still run.
                break;
            }
        }
        host.DestroyWindow();
        // Cleared while the database still exists, so that the host services are not left pointing
        // at a destroyed local object.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    DllMain(instance, DLL_PROCESS_DETACH, nullptr);
    win::freeModuleHandle(instance);
}
BENCHMARK(BM_ApplyTabEdit)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
