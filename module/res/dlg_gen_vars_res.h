#pragma once
// Dialog resource 256: the general variables, a grid of drawing variables and a grid
// of standards variables, each with add, remove, up and down buttons. Resizable. The
// texts are placeholders; the dialog sets them at run time.
#include "win/types.h"

constexpr UINT IDD_DLG_GEN_VARS = 256;
constexpr UINT IDC_GEN_VARS_DWG_GROUP = 1437;
constexpr UINT IDC_GEN_VARS_DWG_GRID = 1434;
constexpr UINT IDC_GEN_VARS_DWG_ADD = 1435;
constexpr UINT IDC_GEN_VARS_DWG_REMOVE = 1436;
constexpr UINT IDC_GEN_VARS_DWG_UP = 1438;
constexpr UINT IDC_GEN_VARS_DWG_DOWN = 1439;
constexpr UINT IDC_GEN_VARS_STD_GROUP = 1445;
constexpr UINT IDC_GEN_VARS_STD_GRID = 1444;
constexpr UINT IDC_GEN_VARS_STD_ADD = 1443;
constexpr UINT IDC_GEN_VARS_STD_REMOVE = 1442;
constexpr UINT IDC_GEN_VARS_STD_UP = 1440;
constexpr UINT IDC_GEN_VARS_STD_DOWN = 1441;

// Icons of the up and down buttons.
constexpr int IDI_GEN_VARS_UP = 257;
constexpr int IDI_GEN_VARS_DOWN = 258;

void registerDlgGenVarsResource(HINSTANCE module);
