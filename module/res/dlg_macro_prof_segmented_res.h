#pragma once
// Dialog resource 221: the segmented profiles of a profile tab (resizable).
#include "win/types.h"

constexpr UINT IDD_DLG_MACRO_PROF_SEGMENTED = 221;

void registerDlgMacroProfSegmentedResource(HINSTANCE module);
