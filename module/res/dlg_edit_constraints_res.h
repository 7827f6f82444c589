#pragma once
// Dialog resources of the macro definition editor: the editor (8715, resizable, with
// a tab control for its pages) and its four pages, child dialogs of that tab control:
// constraints (207), geometry (8135), variables and equations (8099) and the tool
// palette (216). The texts are placeholders; the dialogs set them at run time. The
// module combo and the constraint choice list sort (the dialogs insert by position),
// and tools 1027 and 1034 of the palette are not visible.
#include "win/types.h"

constexpr UINT IDD_DLG_EDIT_CONSTRAINTS = 8715;
constexpr UINT IDD_DLG_CONSTR_LIST_PAGE = 207;
constexpr UINT IDD_DLG_CONSTR_GEOM_PAGE = 8135;
constexpr UINT IDD_DLG_CONSTR_VARS_PAGE = 8099;
constexpr UINT IDD_DLG_CONSTR_TOOLS_PAGE = 216;

// The editor.
constexpr int IDC_EDIT_CONSTR_SELECT_MACRO = 1079;
constexpr int IDC_EDIT_CONSTR_MODULES = 1088;
constexpr int IDC_EDIT_CONSTR_ADD_MODULE = 1090;
constexpr int IDC_EDIT_CONSTR_RENAME_MODULE = 1183;
constexpr int IDC_EDIT_CONSTR_REMOVE_MODULE = 1089;
constexpr int IDC_EDIT_CONSTR_TABS = 8097;
constexpr int IDC_EDIT_CONSTR_SETTINGS = 1137;
constexpr int IDC_EDIT_CONSTR_ZOOM = 1320;

// The constraints page.
constexpr int IDC_CONSTR_LIST_GRID = 1001;
constexpr int IDC_CONSTR_LIST_PANEL = 1081;
constexpr int IDC_CONSTR_LIST_NAME_LABEL = 1123;
constexpr int IDC_CONSTR_LIST_NAME = 1000;
constexpr int IDC_CONSTR_LIST_VALUE_LABEL = 1122;
constexpr int IDC_CONSTR_LIST_VALUE = 1030;
constexpr int IDC_CONSTR_LIST_CHOICE_LABEL = 1015;
constexpr int IDC_CONSTR_LIST_CHOICE = 1005;
constexpr int IDC_CONSTR_LIST_CHECK1 = 1283;
constexpr int IDC_CONSTR_LIST_CHECK2 = 1284;
constexpr int IDC_CONSTR_LIST_DELETE = 1087;
constexpr int IDC_CONSTR_LIST_OPTION1 = 1083;
constexpr int IDC_CONSTR_LIST_OPTION2 = 1077;
constexpr int IDC_CONSTR_LIST_OPTION3 = 1084;
constexpr int IDC_CONSTR_LIST_OPTION4 = 1085;
constexpr int IDC_CONSTR_LIST_OPTION5 = 1086;
constexpr int IDC_CONSTR_LIST_CUTS = 1334;

// The geometry page.
constexpr int IDC_CONSTR_GEOM_GRID = 1196;

// The variables page.
constexpr int IDC_CONSTR_VARS_GRID = 1127;
constexpr int IDC_CONSTR_VARS_DIMS_GRID = 1128;
constexpr int IDC_CONSTR_VARS_EQUATIONS = 1129;
constexpr int IDC_CONSTR_VARS_GROUP = 1130;
constexpr int IDC_CONSTR_VARS_ADD = 1131;
constexpr int IDC_CONSTR_VARS_REMOVE = 1132;
constexpr int IDC_CONSTR_VARS_DIMS_GROUP = 1133;
constexpr int IDC_CONSTR_VARS_EQUATIONS_GROUP = 1134;

// The tool palette: tool n is control 1024 + n.
constexpr int IDC_CONSTR_TOOL_FIRST = 1024;
constexpr int IDC_CONSTR_TOOL_LAST = 1037;

// Icons of the editor's buttons.
constexpr int IDI_EDIT_CONSTR_REMOVE = 206;
constexpr int IDI_EDIT_CONSTR_ADD = 212;
constexpr int IDI_EDIT_CONSTR_SELECT = 217;
constexpr int IDI_EDIT_CONSTR_ZOOM = 234;

void registerDlgEditConstraintsResources(HINSTANCE module);
