#pragma once
// The resource override of a library: it remembers the library's own module at attach
// and makes it the current resource module around the library's dialogs, so that their
// templates, bitmaps and icons are found in the library first. Switching back restores
// whichever module was current before the switch.
#include "win/types.h"

class TsTempResourceOverride {
public:
    TsTempResourceOverride() = default;
    TsTempResourceOverride(const TsTempResourceOverride&) = delete;
    TsTempResourceOverride& operator=(const TsTempResourceOverride&) = delete;

    // At attach: the library's instance handle.
    void SaveDefaultResource(HINSTANCE instance);
    // Makes the saved module the current resource module. True only when it switched:
    // false when it already was current, when nothing was saved or the saved handle is
    // no module any more.
    bool SetDefaultResource();
    // Makes the module current again that was current before the last switch; false
    // (nothing changes) when there was no switch to undo.
    bool RestoreOriginalResource();
    HINSTANCE GetDefaultResource() const { return mDefault; }

private:
    HINSTANCE mDefault = nullptr;
    HINSTANCE mOriginal = nullptr;
    bool mSwitched = false;
};
