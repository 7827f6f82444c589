/*
 * Lends out hidden dialogs and takes them back, so that evaluations reuse windows. Two parallel
 * arrays carry the state: the dialog pointers and their use marks, joined by index. Taking a
 * dialog sets its mark, or appends to both arrays; giving it back clears the mark and leaves the
 * window alive.
 */
#include "frame/ss_dlgs_mgr.h"

#include "acad/main_window.h"
#include "res/dlg_standards_host_res.h"
#include "standards/dlg_standards_host.h"

#include <new>

namespace {

constexpr int kGrowLength = 8;

} // namespace

TsSSDlgsMgr gSSDlgsMgr;

TsSSDlgsMgr::TsSSDlgsMgr() : mDialogs(kGrowLength), mInUse(kGrowLength) {}

TsSSDlgsMgr::TsSSDlgsMgr(const TsSSDlgsMgr&) : TsSSDlgsMgr() {}

TsSSDlgsMgr& TsSSDlgsMgr::operator=(const TsSSDlgsMgr&) {
    return *this;
}

TsSSDlgsMgr::~TsSSDlgsMgr() {
    destroyAll();
}

void* TsSSDlgsMgr::getDlg() {
    for (int i = 0; i < mInUse.length(); ++i) {
        if (mInUse[i])
            continue;
        if (i >= mDialogs.length())
            break;
        mInUse[i] = 1;
        return mDialogs[i];
    }
    auto* host = new (std::nothrow) DlgStandardsHost(CWnd::FromHandle(adsw_acadMainWnd()));
    if (!host)
        return nullptr;
    // A host without its window cannot evaluate; it is not kept.
    if (!host->Create(IDD_DLG_STANDARDS_HOST, nullptr)) {
        delete host;
        return nullptr;
    }
    mDialogs.append(host);
    mInUse.append(1);
    return host;
}

Acad::ErrorStatus TsSSDlgsMgr::releaseDlg(void* dlg) {
    int index = -1;
    if (!dlg || !mDialogs.find(dlg, index) || index >= mInUse.length())
        return Acad::eInvalidInput;
    mInUse[index] = 0;
    return Acad::eOk;
}

void TsSSDlgsMgr::destroyAll() {
    // Runs downwards because each removal shifts the later entries. The use marks are not
    // consulted, so no caller may still hold a host; they are emptied together after the loop,
    // since destroyDlg leaves them alone.
    for (int i = mDialogs.length() - 1; i >= 0; --i)
        destroyDlg(i);
    mInUse.setLogicalLength(0);
}

int TsSSDlgsMgr::freeCount() const {
    int count = 0;
    for (int i = 0; i < mInUse.length() && i < mDialogs.length(); ++i)
        count += mInUse[i] ? 0 : 1;
    return count;
}

Acad::ErrorStatus TsSSDlgsMgr::destroyDlg(const int& index) {
    if (index < 0 || index >= mDialogs.length() || !mDialogs[index])
        return Acad::eInvalidInput;
    auto* host = static_cast<DlgStandardsHost*>(mDialogs[index]);
    // The window goes before the object, while the host's own message handlers can still run.
    host->DestroyWindow();
    delete host;
    mDialogs.removeAt(index);
    return Acad::eOk;
}
