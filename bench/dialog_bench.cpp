// The window layer under load: a scripted user drives a dialog through typing,
// clicks, selections and keys, as the module's dialog tests do hundreds of times.
#include <benchmark/benchmark.h>

#include "win/afxwin.h"
#include "win/resources.h"
#include "win/scripted_user.h"

namespace {

constexpr UINT kDialog = 60001;

win::DialogItemTemplate control(const char* cls, UINT id, DWORD style, short y) {
    win::DialogItemTemplate t;
    t.className = cls;
    t.id = id;
    t.style = style | WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    t.x = 5;
    t.y = y;
    t.cx = 80;
    t.cy = 12;
    return t;
}

// Must run before a dialog is constructed or created, since Filled finds its template by the same
// id. The combo box is registered empty and gets its entries in OnInitDialog.
void registerTemplate() {
    win::DialogTemplate t;
    t.id = kDialog;
    t.style = WS_POPUP | WS_CAPTION;
    t.cx = 200;
    t.cy = 150;
    t.items = {control("Edit", 10, 0, 5), control("ComboBox", 11, CBS_DROPDOWNLIST, 20),
               control("Button", 12, BS_AUTOCHECKBOX, 35),
               control("Button", IDOK, BS_DEFPUSHBUTTON, 50),
               control("Button", IDCANCEL, BS_PUSHBUTTON, 65)};
    win::registerDialogTemplate(nullptr, t);
}

class Filled : public CDialog {
public:
    Filled() : CDialog(kDialog) {}
    // The base call comes first; the entries go into the combo box as the dialog opens, so filling
    // it is part of each measured DoModal.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto* combo = static_cast<CComboBox*>(GetDlgItem(11));
        for (int i = 0; i < 20; ++i) {
            char text[16];
            std::snprintf(text, sizeof text, "Entry %d", i);
            combo->AddString(text);
        }
        return TRUE;
    }
};

void BM_ScriptedDialog(benchmark::State& state) {
    registerTemplate();
    win::ScriptedUser user;
    for (auto _ : state) {
        // The script has to be in place before DoModal, which returns only once the dialog has
        // been closed.
        user.onModal(kDialog, [](win::ModalDriver& d) {
            for (int i = 0; i < 10; ++i) {
                d.type(10, "Beam 200");
                // i runs from 0 to 9, so it stays inside the 20 entries and the selection changes
                // on every pass.
                d.select(11, i);
                // An auto check box flips on each click; ten clicks leave it as it started.
                d.click(12);
                d.key(VK_TAB);
            }
            // Return presses the default button, IDOK, which ends the modal loop and lets DoModal
            // return.
            d.key(VK_RETURN);
        });
        Filled dlg;
        benchmark::DoNotOptimize(dlg.DoModal());
    }
}
BENCHMARK(BM_ScriptedDialog);

} // namespace

BENCHMARK_MAIN();
