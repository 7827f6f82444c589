#pragma once
// The pool of hidden standards hosts (standards/dlg_standards_host.h). A host is taken
// for one evaluation and given back; a child standard evaluated while its parent still
// holds a host gets another one, made when none is free. Hosts live until the pool is
// destroyed, with the module's static objects at detach.
//
// A pool owns its hosts alone: a copy starts empty and an assignment keeps the hosts the
// pool had, so no two pools ever destroy the same host.
#include "acad/ac_array.h"
#include "acad/error_status.h"
#include "frame/export.h"

class QND_EXPORT TsSSDlgsMgr {
public:
    TsSSDlgsMgr();
    TsSSDlgsMgr(const TsSSDlgsMgr& other);
    TsSSDlgsMgr& operator=(const TsSSDlgsMgr& other);
    virtual ~TsSSDlgsMgr();

    // The first free host, else a new one parented to the CAD host's main window with
    // its hidden window made from resource 253; null when none can be made.
    void* getDlg();
    // eInvalidInput for a host this pool did not hand out.
    Acad::ErrorStatus releaseDlg(void* dlg);
    void destroyAll();

    int dlgCount() const { return mDialogs.length(); }
    int freeCount() const;

private:
    Acad::ErrorStatus destroyDlg(const int& index);

    AcArray<void*> mDialogs;
    // Entry i (0 free, 1 in use) belongs to dialog i; kept as ints since an array of
    // bool cannot hand out references to its entries.
    AcArray<int> mInUse;
};

extern QND_EXPORT TsSSDlgsMgr gSSDlgsMgr;
