#include "frame/modeless_macro_dlgs.h"

AcArray<DlgMacro*> gMacroDlgList;

bool EndDlgMacroModeless(int slot) {
    if (slot < 0 || slot >= gMacroDlgList.length() || !gMacroDlgList[slot])
        return false;
    // Nothing fills a slot before the macro parameter dialog exists, which brings the
    // close of a living dialog (deferred while its macro is busy).
    return false;
}

void DestroyAllMacroDlgs() {
    for (int slot = gMacroDlgList.length() - 1; slot >= 0; --slot)
        EndDlgMacroModeless(slot);
}
