#include "frame/module_entry.h"

#include "acad/command_line.h"
#include "acad/command_stack.h"
#include "acad/dynamic_linker.h"
#include "core/dlg_macro_cuts_data.h"
#include "frame/modeless_macro_dlgs.h"
#include "frame/module_globals.h"
#include "macrodef/dlg_edit_constraints_launchers.h"
#include "macrodef/dlg_macro_cuts.h"
#include "res/module_resources.h"
#include "standards/macro_standards_evaluation.h"

#include <new>

ACRX_DEFINE_API_VERSION

// No timer may outlive the module: pending closes are settled with the dialogs.
ModuleUnloadSteps gUnloadSteps = {settleMacroDlgsAtUnload, EndDlgEditConstraints};

namespace {

void onLoad(void* appId) {
    AcRxDynamicLinker* linker = acrxDynamicLinker;
    linker->unlockApplication(appId);
    linker->registerAppMDIAware(appId);
    // A second load message finds the pictures loaded: they are loaded afresh.
    gCheckBoxBitmapOn.DeleteObject();
    gCheckBoxBitmapOff.DeleteObject();
    if (!gCheckBoxBitmapOn.LoadBitmap(IDB_CHECKBOX_ON) ||
        !gCheckBoxBitmapOff.LoadBitmap(IDB_CHECKBOX_OFF))
        acutPrintf("*Error* The check-box bitmaps %u and %u were not found.\n", IDB_CHECKBOX_ON,
                   IDB_CHECKBOX_OFF);
}

void onUnload() {
    acedRegCmds->removeGroup("QUENDEL_SS");
    gUnloadSteps.destroyMacroDlgs();
    gUnloadSteps.endEditConstraints();
}

} // namespace

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    try {
        if (reason == DLL_PROCESS_ATTACH) {
            gModuleInstance = instance;
            gResourceOverride.SaveDefaultResource(instance);
            if (!AfxInitExtensionModule(gExtensionModule, instance))
                return FALSE;
            // The chain entry is deleted by AfxTermExtensionModule at detach.
            new (std::nothrow) CDynLinkLibrary(gExtensionModule);
            registerModuleResources(instance);
            // The core opens the cuts dialog of a constraint through this.
            setMacroCutsLauncher(&StartDlgMacroCuts);
            // The core's "load from standards" evaluates through this.
            setMacroStandardsEvaluator(&evaluateMacroStandard);
        } else if (reason == DLL_PROCESS_DETACH) {
            setMacroCutsLauncher(nullptr);
            setMacroStandardsEvaluator(nullptr);
            unregisterModuleResources(instance);
            AfxTermExtensionModule(gExtensionModule);
        }
        return TRUE;
    } catch (...) {
        return reason == DLL_PROCESS_ATTACH ? FALSE : TRUE;
    }
}

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
    try {
        if (message == AcRx::kInitAppMsg)
            onLoad(appId);
        else if (message == AcRx::kUnloadAppMsg)
            onUnload();
    } catch (...) {
        acutPrintf("*Error* The module failed to handle message %d.\n", static_cast<int>(message));
    }
    return AcRx::kRetOK;
}
