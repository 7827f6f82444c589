#pragma once
// Dialog resources of the section library editor: the editor itself (209, a tab
// control with OK and Cancel, resizable) and its three pages, child dialogs placed on
// the tab control: the groups (8138), the types (8139) and the value tables (8716). The
// texts are placeholders; the dialogs set them at run time.
#include "win/types.h"

constexpr UINT IDD_DLG_EDIT_LIB = 209;
constexpr UINT IDD_DLG_EDIT_LIB_GROUPS = 8138;
constexpr UINT IDD_DLG_EDIT_LIB_TYPES = 8139;
constexpr UINT IDD_DLG_EDIT_LIB_TABLES = 8716;

constexpr UINT IDC_EDIT_LIB_TAB = 8097;

// The groups and types pages.
constexpr UINT IDC_EDIT_LIB_GROUP_LIST = 1194;
constexpr UINT IDC_EDIT_LIB_TYPE_LIST = 1199;
constexpr UINT IDC_EDIT_LIB_ADD = 1189;
constexpr UINT IDC_EDIT_LIB_DELETE = 1190;
constexpr UINT IDC_EDIT_LIB_GROUP_FRAME = 1108;
constexpr UINT IDC_EDIT_LIB_TYPE_FRAME = 1081;
constexpr UINT IDC_EDIT_LIB_ENABLED = 1185;
constexpr UINT IDC_EDIT_LIB_IMAGE_CAPTION = 1186;
constexpr UINT IDC_EDIT_LIB_IMAGE = 1195;
constexpr UINT IDC_EDIT_LIB_GROUP_CAPTION = 1187;
constexpr UINT IDC_EDIT_LIB_GROUP = 1196;
constexpr UINT IDC_EDIT_LIB_TABLE_CAPTION = 1192;
constexpr UINT IDC_EDIT_LIB_TABLE = 1198;
constexpr UINT IDC_EDIT_LIB_NAMES_FRAME = 1188;
constexpr UINT IDC_EDIT_LIB_NAMES_GRID = 1193;

// The value-table page.
constexpr UINT IDC_EDIT_LIB_TABLES_LIST = 1248;
constexpr UINT IDC_EDIT_LIB_TABLES_NEW = 1189;
constexpr UINT IDC_EDIT_LIB_TABLES_DELETE = 1190;
constexpr UINT IDC_EDIT_LIB_TABLES_SIZE = 1200;
constexpr UINT IDC_EDIT_LIB_TABLES_RENAME = 1201;
constexpr UINT IDC_EDIT_LIB_TABLES_COPY = 1199;
constexpr UINT IDC_EDIT_LIB_TABLES_PASTE = 1198;
constexpr UINT IDC_EDIT_LIB_TABLES_INSERT_ROW = 1204;
constexpr UINT IDC_EDIT_LIB_TABLES_DELETE_ROW = 1205;
constexpr UINT IDC_EDIT_LIB_TABLES_ROW_UP = 1206;
constexpr UINT IDC_EDIT_LIB_TABLES_ROW_DOWN = 1207;
constexpr UINT IDC_EDIT_LIB_TABLES_FIND = 1208;
constexpr UINT IDC_EDIT_LIB_TABLES_TYPE_FRAME = 1203;
constexpr UINT IDC_EDIT_LIB_TABLES_TYPE = 1202;
constexpr UINT IDC_EDIT_LIB_TABLES_GRID = 1196;

// Icons of the value-table page's buttons.
constexpr int IDI_EDIT_LIB_COPY = 223;
constexpr int IDI_EDIT_LIB_PASTE = 224;
constexpr int IDI_EDIT_LIB_INSERT_ROW = 225;
constexpr int IDI_EDIT_LIB_DELETE_ROW = 226;
constexpr int IDI_EDIT_LIB_ROW_UP = 227;
constexpr int IDI_EDIT_LIB_ROW_DOWN = 228;
constexpr int IDI_EDIT_LIB_FIND = 238;

void registerDlgEditLibResources(HINSTANCE module);
