#pragma once
// Dialog resource 220: the advanced placement of a profile or a profile group. The
// texts are placeholders; the dialog sets its texts by number at run time.
#include "win/types.h"

constexpr UINT IDD_DLG_MACRO_PROF_ADV = 220;

void registerDlgMacroProfAdvResource(HINSTANCE module);
