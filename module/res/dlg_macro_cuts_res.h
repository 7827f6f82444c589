#pragma once
// Dialog resource 223: the macro cuts dialog, one cut of a macro module. Texts are
// placeholders; the dialog sets them from the language table.
#include "win/types.h"

constexpr UINT IDD_DLG_MACRO_CUTS = 223;
constexpr UINT IDC_CUTS_TYPE = 1284;
constexpr UINT IDC_CUTS_NAME_LABEL = 1123;
constexpr UINT IDC_CUTS_NAME = 1000;
constexpr UINT IDC_CUTS_CHOICE1 = 1288;
constexpr UINT IDC_CUTS_CHOICE2 = 1289;
constexpr UINT IDC_CUTS_CHOICE3 = 1290;
constexpr UINT IDC_CUTS_SEGMENTS_LABEL = 1124;
constexpr UINT IDC_CUTS_SEGMENTS = 1001;
constexpr UINT IDC_CUTS_PLATE_LABEL = 1281;
constexpr UINT IDC_CUTS_PLATE_LIST = 1283;
constexpr UINT IDC_CUTS_OPTION_A = 1323;
constexpr UINT IDC_CUTS_OPTION_B = 1325;
constexpr UINT IDC_CUTS_OPTION_C = 1326;
constexpr UINT IDC_CUTS_GRID = 1196;
constexpr UINT IDC_CUTS_THIS_MACRO = 1285;
constexpr UINT IDC_CUTS_OTHER_MACRO = 1286;
constexpr UINT IDC_CUTS_PICK = 1079;
constexpr UINT IDC_CUTS_MACRO_LABEL = 1280;
constexpr UINT IDC_CUTS_MACRO = 1282;

void registerDlgMacroCutsResource(HINSTANCE module);
