/*
 * Gives the control ids that the template and the code reading its fields have to agree on.
 */
#pragma once
// Dialog resource 242: the grid lines of two axes.
#include "win/types.h"

constexpr UINT IDD_DLG_GRID = 242;
constexpr UINT IDC_GRID_X_GROUP = 1372;
constexpr UINT IDC_GRID_X_COUNT_LABEL = 1366;
constexpr UINT IDC_GRID_X_COUNT = 1367;
constexpr UINT IDC_GRID_X_SPACING_LABEL = 1368;
constexpr UINT IDC_GRID_X_SPACING = 1369;
constexpr UINT IDC_GRID_X_LABEL_LABEL = 1370;
constexpr UINT IDC_GRID_X_LABEL = 1371;
// These ids have no fixed distance from those of the first axis: the count moves by 7, the spacing
// by 8. Name each one explicitly.
constexpr UINT IDC_GRID_Y_GROUP = 1375;
constexpr UINT IDC_GRID_Y_COUNT_LABEL = 1373;
constexpr UINT IDC_GRID_Y_COUNT = 1374;
constexpr UINT IDC_GRID_Y_SPACING_LABEL = 1376;
constexpr UINT IDC_GRID_Y_SPACING = 1377;
constexpr UINT IDC_GRID_Y_LABEL_LABEL = 1378;
constexpr UINT IDC_GRID_Y_LABEL = 1379;
constexpr UINT IDC_GRID_OPTION = 1380;

void registerDlgGridResource(HINSTANCE module);
