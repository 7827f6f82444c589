#pragma once
// Dialog resource 248: the small modeless window that shows a bill being written into
// its grid; bitmap 251 marks the picture row of a part.
#include "win/types.h"

constexpr UINT IDD_DLG_BILL_OUTPUT = 248;
constexpr UINT IDC_BILL_OUTPUT_GRID = 1196; // placeholder of the grid
constexpr UINT IDB_BILL_PICTURE_ROW = 251;

void registerDlgBillOutputResource(HINSTANCE module);
