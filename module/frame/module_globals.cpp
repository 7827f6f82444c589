/*
 * Defines the module-wide objects that attaching and loading fill in.
 */
#include "frame/module_globals.h"

HINSTANCE gModuleInstance = nullptr;
TsTempResourceOverride gResourceOverride;
AFX_EXTENSION_MODULE gExtensionModule;
CBitmap gCheckBoxBitmapOn;
CBitmap gCheckBoxBitmapOff;
