/*
 * Plays a script of actions on the macro dialog and records what each one did. The exported entry
 * fills in the macro's id where the data has none, then chooses a modal or a modeless run. Both
 * runs hand the open dialog to one StepPlayer, which works its controls through a scripted user
 * and then reads the dialog's tab data again to see whether a value was taken. Report lines, the
 * failed line and the reason all collect in the run record.
 */
#include "frame/host_macro_dialog.h"

#include "frame/export.h"
#include "frame/modeless_macro_dlgs.h"
#include "macro/dlg_macro.h"
#include "macro/dlg_macro_tab.h"
#include "macro/tab_page_values.h"
#include "res/dlg_macro_res.h"
#include "spread/grid_driver.h"
#include "win/scripted_user.h"

#include <type_traits>

namespace {

// Plays the steps on the open dialog: each one as a person does it, on the page that
// shows the item. Stops at the first step that cannot be done.
class StepPlayer {
public:
    // Both references are kept, so the run and the user must outlive the player.
    StepPlayer(TsHostMacroRun& run, win::ScriptedUser& user) : mRun(run), mUser(user) {}

    // False when a step failed; ended tells whether a step ended the dialog.
    bool play(win::ModalDriver& d, bool& ended) {
        ended = false;
        auto* host = static_cast<DlgMacro*>(d.dialog());
        for (int i = 0; i < mRun.steps.length(); ++i) {
            const TsHostMacroStep& step = mRun.steps[i];
            bool done = false;
            // Ok or cancel is the last step played, whatever follows it in the script; ended keeps
            // runModal from clicking a second time.
            if (step.action == "ok" || step.action == "cancel") {
                d.click(step.action == "ok" ? IDOK : IDCANCEL);
                reportMessages();
                ended = true;
                return true;
            }
            if (step.action == "tab")
                done = selectTab(d, *host, step);
            else if (step.action == "set")
                done = setItem(d, *host, step);
            else
                mRun.reason = "unknown action " + step.action;
            // Messages are collected before the failure check, so that the boxes raised by a
            // failing step are reported too.
            reportMessages();
            if (!done) {
                mRun.failedLine = step.line;
                return false;
            }
        }
        return true;
    }

private:
    void reportMessages() {
        // Only boxes from mReported on are copied, so none is reported twice: with 3 boxes and
        // mReported at 1, those at index 1 and 2 are added.
        const auto& boxes = mUser.messageBoxes();
        for (; mReported < boxes.size(); ++mReported)
            mRun.report.append(Qnd_String("message\t") + boxes[mReported].text.c_str());
    }

    // A page is a position in the tab control, while the data is found by tab index; pageTabIndex
    // leads from one to the other. Returns the first matching page, or -1.
    static int pageOfTab(DlgMacro& host, const Qnd_String& name) {
        for (int p = 0; p < host.pageCount(); ++p) {
            const MacroTabData* tab = host.getTabData(host.pageTabIndex(p));
            if (tab && (tab->name.equal(name, false) || tab->label.equal(name, false)))
                return p;
        }
        return -1;
    }

    bool selectTab(win::ModalDriver& d, DlgMacro& host, const TsHostMacroStep& step) {
        const int page = pageOfTab(host, step.item);
        if (page < 0) {
            mRun.reason = "the dialog has no tab " + step.item;
            return false;
        }
        d.select(IDC_MACRO_TABS, page);
        return true;
    }

    // The item is looked for on the page shown first, then on the others in order.
    bool setItem(win::ModalDriver& d, DlgMacro& host, const TsHostMacroStep& step) {
        int page = -1;
        int cellIndex = -1;
        for (int pass = 0; pass < 2 && page < 0; ++pass) {
            for (int p = 0; p < host.pageCount() && page < 0; ++p) {
                // Pass 0 admits only the current tab and pass 1 only the others, so a name used on
                // several pages means the one in view. With page 1 of three shown, the order is 1,
                // 0, 2.
                if ((pass == 0) != (host.pageTabIndex(p) == host.currentTab()))
                    continue;
                const MacroTabData* tab = host.getTabData(host.pageTabIndex(p));
                if (tab && tab->findCellWithName(step.item, cellIndex))
                    page = p;
            }
        }
        if (page < 0) {
            mRun.reason = "the dialog shows no item " + step.item;
            return false;
        }
        const int tabIndex = host.pageTabIndex(page);
        MacroTabData* tab = host.getTabData(tabIndex);
        // The checks for a read-only cell and an unsuitable page come before the page is switched,
        // so a step refused here leaves the view as it was.
        if (tab->cells[cellIndex].readOnly) {
            mRun.reason = "the item " + step.item + " cannot be changed";
            return false;
        }
        auto* general =
            host.getPage(page) ? dynamic_cast<DlgMacroTab*>(host.getPage(page)->window()) : nullptr;
        if (!general) {
            mRun.reason = "the item " + step.item + " is on a page that takes no typed value";
            return false;
        }
        if (host.currentTab() != tabIndex)
            d.select(IDC_MACRO_TABS, page);
        // The old value is copied now, since typing can change the cell or rebuild the whole tab.
        const Qnd_String before = tab->cells[cellIndex].value;
        // The sign tells where the cell is edited: a positive number is a control's id, zero or
        // less is a grid row negated, so -3 means row 3 of the values grid.
        const int ref = tab->cells[cellIndex].controlRef;
        if (ref > 0) {
            d.type(ref, step.value.c_str());
            d.key(VK_RETURN);
        } else {
            spread::GridDriver grid(general->getGrid().m_hWnd);
            grid.type(kValuesGridValueColumn, -ref, step.value.c_str());
        }
        // The tab is read again: the page may have rebuilt it.
        tab = host.getTabData(tabIndex);
        // The item is found again by name, because its old index may not hold after a rebuild.
        int after = -1;
        if (!tab || !tab->findCellWithName(step.item, after)) {
            mRun.reason = "the item " + step.item + " went away";
            return false;
        }
        // An unchanged value passes only if it already was the text asked for: "10" over "10"
        // succeeds without a report line, while "12" that leaves "10" is a refusal. Any change
        // counts as applied, even to a text other than the one typed, and the report shows the
        // value the cell holds now.
        const Qnd_String now = tab->cells[after].value;
        if (now == before) {
            if (now == step.value)
                return true; // nothing to change
            mRun.reason = "the value " + step.value + " of " + step.item + " was refused";
            return false;
        }
        mRun.report.append("applied\t" + step.item + "\t" + before + "\t" + now);
        return true;
    }

    TsHostMacroRun& mRun;
    win::ScriptedUser& mUser;
    std::size_t mReported = 0;
};

// The script must be registered before StartDlgMacro, which runs it while the dialog is up and
// returns once it is closed.
bool runModal(TsHostMacroRun& run) {
    win::ScriptedUser user;
    StepPlayer player(run, user);
    bool played = false;
    user.onModal(IDD_DLG_MACRO, [&](win::ModalDriver& d) {
        bool ended = false;
        played = player.play(d, ended);
        // A script without ok or cancel must still close the dialog, or the modal call would not
        // return; a failed step cancels.
        if (!ended)
            d.click(played ? IDOK : IDCANCEL);
    });
    StartDlgMacro(*run.macroData);
    // A script still pending was never started, so no step was played.
    if (user.pendingScripts() != 0) {
        run.reason = "the macro dialog did not open";
        return false;
    }
    return played;
}

// The driver is put straight on the new window here, as no modal call runs the script. A close
// that has to wait gets up to 20 ticks of 50 ms.
bool runModeless(TsHostMacroRun& run) {
    win::ScriptedUser user;
    StepPlayer player(run, user);
    int slot = -1;
    if (!StartDlgMacroModeless(false, *run.macroData, slot)) {
        run.reason = "the modeless macro dialog could not be opened";
        return false;
    }
    DlgMacro* dialog = gMacroDlgList[slot];
    win::ModalDriver d(user, dialog->GetSafeHwnd(), IDD_DLG_MACRO);
    bool ended = false;
    const bool played = player.play(d, ended);
    // A step may have ended the dialog and shortened the list, so bound and pointer are both
    // checked. The data is fetched first, because ending the dialog deletes it.
    if (slot < gMacroDlgList.length() && gMacroDlgList[slot] == dialog) {
        GetDlgMacroData(slot, *run.macroData);
        EndDlgMacroModeless(slot);
    }
    // A close that waits for its timer comes at the next ticks.
    for (int tick = 0; tick < 20 && slot < gMacroDlgList.length() && gMacroDlgList[slot]; ++tick)
        d.advance(50);
    return played;
}

} // namespace

extern "C" QND_EXPORT bool qndHostMacroDialog(TsHostMacroRun& run) {
    if (!run.macroData)
        return false;
    try {
        // Data that already names its macros keeps its own list.
        if (run.macroData->macroIds.isEmpty())
            run.macroData->macroIds.append(run.macroId);
        return run.modeless ? runModeless(run) : runModal(run);
    } catch (...) {
        run.reason = "the macro dialog was broken off";
        return false;
    }
}

// The host finds the function by name, which checks no types; this stops the build when the
// signature and the pointer type differ.
static_assert(std::is_same_v<decltype(&qndHostMacroDialog), TsHostMacroDialog>);
