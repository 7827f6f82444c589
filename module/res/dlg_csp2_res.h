#pragma once
// Dialog resource 8122: the cutting-stock sets and their three tables (placeholders
// for the grids), each with its row buttons, the middle and right table also with
// open and save buttons, and the run. Resizable. The texts are placeholders; the
// dialog sets them at run time.
#include "win/types.h"

constexpr UINT IDD_DLG_CSP2 = 8122;
constexpr UINT IDC_CSP2_SET_LABEL = 9035;
constexpr UINT IDC_CSP2_SET = 9036;
constexpr UINT IDC_CSP2_NEW_SET = 8590;
constexpr UINT IDC_CSP2_DELETE_SET = 8591;
constexpr UINT IDC_CSP2_TABLES = 9037;
constexpr UINT IDC_CSP2_LEFT_GROUP = 9038;
constexpr UINT IDC_CSP2_MIDDLE_GROUP = 9041;
constexpr UINT IDC_CSP2_RIGHT_GROUP = 9043;
constexpr UINT IDC_CSP2_LEFT_GRID = 1321;
constexpr UINT IDC_CSP2_MIDDLE_GRID = 1322;
constexpr UINT IDC_CSP2_RIGHT_GRID = 1323;
constexpr UINT IDC_CSP2_LEFT_ADD = 8601;
constexpr UINT IDC_CSP2_LEFT_DELETE = 8605;
constexpr UINT IDC_CSP2_MIDDLE_ADD = 8606;
constexpr UINT IDC_CSP2_MIDDLE_DELETE = 8607;
constexpr UINT IDC_CSP2_OPEN_SHP = 8600;
constexpr UINT IDC_CSP2_SAVE_SHP = 8602;
constexpr UINT IDC_CSP2_RIGHT_ADD = 8608;
constexpr UINT IDC_CSP2_RIGHT_DELETE = 8609;
constexpr UINT IDC_CSP2_OPEN_BUY = 8603;
constexpr UINT IDC_CSP2_SAVE_BUY = 8604;
constexpr UINT IDC_CSP2_ASK_NAMES = 9074;
constexpr UINT IDC_CSP2_RUN = 8592;

// Icons of the row and file buttons.
constexpr int IDI_CSP2_DELETE_ROW = 206;
constexpr int IDI_CSP2_ADD_ROW = 212;
constexpr int IDI_CSP2_OPEN = 232;
constexpr int IDI_CSP2_SAVE = 233;

void registerDlgCSP2Resource(HINSTANCE module);
