#pragma once
// Dialog resource 133 ("Formulas"): the formula host, one grid that loads a sheet file
// and computes it, with the developer's buttons for reference styles, files and
// recalculation.
#include "win/types.h"

constexpr UINT IDD_DLG_FORMULAS = 133;
constexpr UINT IDC_FORMULAS_FILE = 1000;
constexpr UINT IDC_FORMULAS_GRID = 1004; // placeholder of the grid
constexpr UINT IDC_FORMULAS_STYLE_DEFAULT = 1005;
constexpr UINT IDC_FORMULAS_STYLE_A1 = 1006;
constexpr UINT IDC_FORMULAS_STYLE_R1C1 = 1007;
constexpr UINT IDC_FORMULAS_SAVE = 1001;
constexpr UINT IDC_FORMULAS_LOAD = 1087;
constexpr UINT IDC_FORMULAS_AUTO_CALC = 1106;
constexpr UINT IDC_FORMULAS_RECALC = 1107;

void registerDlgFormulasResource(HINSTANCE module);
