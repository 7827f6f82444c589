#include "core/temp_resource_override.h"

#include "win/module_state.h"

void TsTempResourceOverride::SaveDefaultResource(HINSTANCE instance) {
    mDefault = instance;
}

bool TsTempResourceOverride::SetDefaultResource() {
    HINSTANCE current = AfxGetResourceHandle();
    if (!mDefault || current == mDefault || !win::isModuleHandle(mDefault))
        return false;
    mOriginal = current;
    AfxSetResourceHandle(mDefault);
    mSwitched = true;
    return true;
}

bool TsTempResourceOverride::RestoreOriginalResource() {
    if (!mSwitched)
        return false;
    mSwitched = false;
    // The original module may have been unloaded meanwhile; the resource handle then
    // stays as it is rather than pointing at nothing.
    AfxSetResourceHandle(mOriginal);
    return true;
}
