#pragma once
// The module's entry points, called by the host's loader (see acad/app_entry.h): the
// operating-system entry at attach and detach, the host's messages, and the host API
// version the module was built for.
#include "acad/app_entry.h"

// Attach (DLL_PROCESS_ATTACH): keeps the instance, makes it the default resource
// module, joins the chain of resource modules as an extension library and registers
// the module's resources; false when the extension library cannot be set up, which
// makes the load fail. Detach: the resources and the chain entry go.
ACRX_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
// The load message unlocks the module and declares it able to serve several drawings,
// then loads the check-box pictures; the unload message removes the command group
// "QUENDEL_SS" and ends every modeless dialog of the module. kRetOK for every message.
ACRX_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId);
ACRX_EXPORT int acrxGetApiVersion();

// The steps of the unload message after the command group is removed, run in this
// order: the modeless macro dialogs first, then the definition editor. A test may put
// recorders in their place and must put the defaults back.
struct ModuleUnloadSteps {
    void (*destroyMacroDlgs)();
    void (*endEditConstraints)();
};
extern ModuleUnloadSteps gUnloadSteps;
