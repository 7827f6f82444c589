#pragma once
// Dialog resource 8717: the macro selection, thumbnails under a filter panel. Texts are
// set at run time.
#include "win/types.h"

constexpr UINT IDD_DLG_SELECT_MACRO = 8717;
constexpr UINT IDC_SELECT_MACRO_LIST = 9091;
constexpr UINT IDC_SELECT_MACRO_PANEL_TOGGLE = 1409;
constexpr UINT IDC_SELECT_MACRO_PANEL = 1175;
constexpr UINT IDC_SELECT_MACRO_FILTER_GRID = 1196;
constexpr UINT IDC_SELECT_MACRO_SHOW = 9093;
constexpr UINT IDC_SELECT_MACRO_OTHER = 1352;
constexpr UINT IDC_SELECT_MACRO_NOTE = 1353;

void registerDlgSelectMacroResource(HINSTANCE module);
