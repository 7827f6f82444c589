#pragma once
// Dialog resource 176: the size and header names of a grid, with two grid controls of
// the resource itself ("fpSpread70") previewing the column and the row names.
#include "win/types.h"

constexpr UINT IDD_DLG_SIZE_HEADERS = 176;
constexpr UINT IDC_SIZE_COLUMN_NAMES = 1025; // grid: one row of column names
constexpr UINT IDC_SIZE_ROW_NAMES = 1002;    // grid: one column of row names
constexpr UINT IDC_SIZE_COLUMNS = 1017;
constexpr UINT IDC_SIZE_ROWS = 1019;
constexpr UINT IDC_SIZE_HEADER_HEIGHT = 1021; // pixels
constexpr UINT IDC_SIZE_HEADER_WIDTH = 1023;  // pixels
constexpr UINT IDC_SIZE_COLUMNS_LABEL = 1016;
constexpr UINT IDC_SIZE_ROWS_LABEL = 1018;
constexpr UINT IDC_SIZE_HEIGHT_LABEL = 1020;
constexpr UINT IDC_SIZE_WIDTH_LABEL = 1022;
constexpr UINT IDC_SIZE_NAMES_HINT = 1026;
constexpr UINT IDC_SIZE_ROWS_HINT = 1027;

void registerDlgSizeHeadersResource(HINSTANCE module);
