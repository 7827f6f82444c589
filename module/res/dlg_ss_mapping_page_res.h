#pragma once
// Dialog resource 8720: the spreadsheet-mapping page of the macro settings, a child
// page with the list of standards spreadsheets and the variables of the chosen one.
#include "win/types.h"

constexpr UINT IDD_DLG_SS_MAPPING_PAGE = 8720;
constexpr UINT IDC_SS_MAPPING_SHEETS_GROUP = 1440;
constexpr UINT IDC_SS_MAPPING_SHEETS_GRID = 1441;
constexpr UINT IDC_SS_MAPPING_ADD = 1088;
constexpr UINT IDC_SS_MAPPING_REMOVE = 1089;
constexpr UINT IDC_SS_MAPPING_UP = 1443;
constexpr UINT IDC_SS_MAPPING_DOWN = 1442;
constexpr UINT IDC_SS_MAPPING_VARS_GROUP = 1444;
constexpr UINT IDC_SS_MAPPING_VARS_GRID = 1196;

// Icons of the up and down buttons.
constexpr int IDI_SS_MAPPING_UP = 261;
constexpr int IDI_SS_MAPPING_DOWN = 262;

void registerDlgSSMappingPageResource(HINSTANCE module);
