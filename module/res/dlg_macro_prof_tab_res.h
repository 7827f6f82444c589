#pragma once
// Dialog resource 219: the profile tab page of the macro dialog, a child window without
// frame. The fixed band at the bottom edits the placement of the tab's profiles.
#include "win/types.h"

constexpr UINT IDD_DLG_MACRO_PROF_TAB = 219;

void registerDlgMacroProfTabResource(HINSTANCE module);
