#pragma once
// Dialog resource 218: the modeless find and replace dialog of a grid.
#include "win/types.h"

constexpr UINT IDD_DLG_FIND_REPLACE = 218;
constexpr UINT IDC_FIND_LABEL = 1206;
constexpr UINT IDC_FIND_TEXT = 1207;
constexpr UINT IDC_REPLACE_LABEL = 1208;
constexpr UINT IDC_REPLACE_TEXT = 1209;
constexpr UINT IDC_FIND_REPLACE = 1204;     // replace the occurrence shown
constexpr UINT IDC_FIND_REPLACE_ALL = 1205; // IDOK finds the next one, IDCANCEL closes

void registerDlgFindReplaceResource(HINSTANCE module);
