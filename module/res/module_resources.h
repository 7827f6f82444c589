#pragma once
// The module's resources in the window layer, under the module's instance handle: the
// dialog templates and the embedded pictures. The frame registers them at attach and
// drops them at detach.
#include "win/types.h"

void registerModuleResources(HINSTANCE module);
void unregisterModuleResources(HINSTANCE module);
