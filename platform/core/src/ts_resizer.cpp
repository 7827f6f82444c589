/*
 * Moves a dialog's registered controls along when its window is stretched, and hides those
 * registered under a given name. init comes first: it stores the dialog and drops earlier entries,
 * and add then takes only controls the dialog already has.
 */
#include "core/ts_resizer.h"

#include "win/cwnd.h"
#include "win/window.h"

void TsResizer::init(CWnd* dialog) {
    mDialog = dialog;
    mControls.clear();
}

bool TsResizer::add(int controlId, Rule rule, const char* name) {
    if (!mDialog || !mDialog->m_hWnd || !mDialog->GetDlgItem(controlId))
        return false;
    mControls.push_back({controlId, rule, Qnd_String(name)});
    return true;
}

bool TsResizer::stretchWindow(int dx, int dy) {
    if (!mDialog || !::IsWindow(mDialog->m_hWnd))
        return false;
    CRect window;
    mDialog->GetWindowRect(&window);
    // Places are taken before the window grows: the rules measure from the old edges.
    std::vector<std::pair<CWnd*, CRect>> places;
    for (const Entry& e : mControls) {
        CWnd* control = mDialog->GetDlgItem(e.id);
        if (!control)
            continue;
        CRect r;
        control->GetWindowRect(&r);
        // GetWindowRect gives screen coordinates, while MoveWindow needs those of the parent's
        // client area.
        mDialog->ScreenToClient(&r);
        // Each control widens by dx whatever its rule; kFollowBottom also shifts it down with its
        // height unchanged. With dx 20 and dy 10, such a control at 5, 50, 105, 70 ends at 5, 60,
        // 125, 80.
        r.right += dx;
        if (e.rule == kFollowBottom) {
            r.top += dy;
            r.bottom += dy;
        }
        places.emplace_back(control, r);
    }
    mDialog->SetWindowPos(nullptr, 0, 0, window.Width() + dx, window.Height() + dy,
                          SWP_NOMOVE | SWP_NOZORDER);
    for (auto& [control, r] : places)
        control->MoveWindow(&r);
    return true;
}

int TsResizer::hideCtrlsWithName(const char* name) {
    int hidden = 0;
    if (!mDialog)
        return 0;
    for (const Entry& e : mControls) {
        CWnd* control = e.name.equal(Qnd_String(name), false) ? mDialog->GetDlgItem(e.id) : nullptr;
        if (control) {
            control->ShowWindow(SW_HIDE);
            ++hidden;
        }
    }
    return hidden;
}
