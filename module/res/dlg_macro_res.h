/*
 * Gives the host dialog and its controls the ids shared by the template and the code that looks
 * the controls up.
 */
#pragma once
// Dialog resource 8131: the macro dialog host. Texts are set at run time.
#include "win/types.h"

constexpr UINT IDD_DLG_MACRO = 8131;
constexpr UINT IDC_MACRO_TABS = 8097;
constexpr UINT IDC_MACRO_SELECT_OTHER = 1176;
constexpr UINT IDC_MACRO_FIRST_FILTER_GROUP = 1179;
constexpr UINT IDC_MACRO_FIRST_FILTER = 1177;
constexpr UINT IDC_MACRO_SECOND_FILTER_GROUP = 1180;
constexpr UINT IDC_MACRO_SECOND_FILTER = 1178;
// View 3 has the lowest id, so the view number is not the id minus 1181: 1182 is view 0 and 1184
// is view 2.
constexpr UINT IDC_MACRO_VIEW_3 = 1181;
constexpr UINT IDC_MACRO_VIEW_0 = 1182;
constexpr UINT IDC_MACRO_VIEW_1 = 1183;
constexpr UINT IDC_MACRO_VIEW_2 = 1184;
constexpr UINT IDC_MACRO_CLASH = 1292;
constexpr UINT IDC_MACRO_LOAD_STANDARDS = 1185;
constexpr UINT IDC_MACRO_REAPPLY = 1293;
constexpr UINT IDC_MACRO_LOAD_LIST = 1299;
constexpr UINT IDC_MACRO_SAVE_LIST = 1302;

void registerDlgMacroResource(HINSTANCE module);
