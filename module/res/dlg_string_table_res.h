#pragma once
// Dialog resource 208: the string table, a resizable grid of texts with Add and Remove.
#include "win/types.h"

constexpr UINT IDD_DLG_STRING_TABLE = 208;
constexpr UINT IDC_STRING_TABLE_GRID = 1196; // placeholder of the grid
constexpr UINT IDC_STRING_TABLE_ADD = 1088;
constexpr UINT IDC_STRING_TABLE_REMOVE = 1089;

void registerDlgStringTableResource(HINSTANCE module);
