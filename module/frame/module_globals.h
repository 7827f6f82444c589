#pragma once
// The module's globals: its instance handle, its resource override, its record as an
// extension library of the window layer, and the two check-box pictures that the
// check-box cells of the values grids show. All exist from static initialisation on and
// end with the module's static objects at detach.
#include "core/temp_resource_override.h"
#include "win/gdi.h"
#include "win/module_state.h"

// Bitmap resources of the module: 13 by 13, 16 colours.
constexpr UINT IDB_CHECKBOX_ON = 8134;  // a ticked check box
constexpr UINT IDB_CHECKBOX_OFF = 8136; // an empty check box

extern HINSTANCE gModuleInstance;
extern TsTempResourceOverride gResourceOverride;
extern AFX_EXTENSION_MODULE gExtensionModule;
extern CBitmap gCheckBoxBitmapOn;
extern CBitmap gCheckBoxBitmapOff;
