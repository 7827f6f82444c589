#pragma once
// Dialog resource 231: the filtered open/save list of property lists. Texts are set at
// run time.
#include "win/types.h"

constexpr UINT IDD_DLG_OPEN_SAVE_FILTERED = 231;
constexpr UINT IDC_OSF_LIST = 1317;
constexpr UINT IDC_OSF_DELETE = 1087;
constexpr UINT IDC_OSF_NAME = 1043;
constexpr UINT IDC_OSF_SECOND_LIST = 1382;

void registerDlgOpenSaveFilteredResource(HINSTANCE module);
