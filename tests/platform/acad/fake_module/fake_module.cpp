// A tiny application module for the loader's tests. Each build flavour misbehaves in
// one way; every call it receives is printed on the command line so that a test can
// read the order of events.
#include "acad/app_entry.h"
#include "acad/command_line.h"
#include "acad/dynamic_linker.h"

#ifdef FAKE_MODULE_OTHER_API
ACRX_EXPORT int acrxGetApiVersion() {
    return ACAD_API_VERSION + 1;
}
#else
ACRX_DEFINE_API_VERSION
#endif

ACRX_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    acutPrintf("DllMain %s\n", reason == DLL_PROCESS_ATTACH ? "attach" : "detach");
#ifdef FAKE_MODULE_ATTACH_FAILS
    return reason != DLL_PROCESS_ATTACH;
#else
    return instance != nullptr;
#endif
}

#ifndef FAKE_MODULE_NO_ENTRY
ACRX_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
    acutPrintf("acrxEntryPoint %d\n", static_cast<int>(message));
    if (message == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
    }
    return AcRx::kRetOK;
}
#endif
