#pragma once
// What the CAD host and an application module agree on when the host loads it: the
// messages sent to the module's acrxEntryPoint, the module's answer, the host API
// version the module was built for, and the operating-system entry the loader calls at
// attach and detach. A module exports three C functions:
//   int acrxGetApiVersion();                               (ACRX_DEFINE_API_VERSION)
//   BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
//   AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId);
#include "win/types.h"

// The host API version of this platform. A module built against another version is
// refused by the loader: its view of the host's classes would not match.
#define ACAD_API_VERSION 16

#ifndef DLL_PROCESS_DETACH
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3
#endif

#define ACRX_EXPORT extern "C" __attribute__((visibility("default")))

namespace AcRx {

enum AppMsgCode {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
};

enum AppRetCode {
    kRetOK = 0,
    kRetError = 3,
};

} // namespace AcRx

typedef int (*AcRxGetApiVersionFunc)();
typedef BOOL (*AcRxDllMainFunc)(HINSTANCE instance, DWORD reason, LPVOID reserved);
typedef AcRx::AppRetCode (*AcRxEntryPointFunc)(AcRx::AppMsgCode message, void* appId);

// Put once in a module's sources: exports the API version the module is built for.
#define ACRX_DEFINE_API_VERSION                                                                    \
    ACRX_EXPORT int acrxGetApiVersion() {                                                          \
        return ACAD_API_VERSION;                                                                   \
    }
