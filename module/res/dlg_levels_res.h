/*
 * Gives the control ids shared by the levels template and the code that works with its fields.
 */
#pragma once
// Dialog resource 243: the levels of the drawing.
#include "win/types.h"

constexpr UINT IDD_DLG_LEVELS = 243;
constexpr UINT IDC_LEVELS_LIST = 1381;
// Several ids here also occur in other dialogs, 1000 and 1089 for example, so they are unique only
// within this one.
constexpr UINT IDC_LEVELS_ADD = 1088;
constexpr UINT IDC_LEVELS_DELETE = 1089;
constexpr UINT IDC_LEVELS_GROUP = 1081;
constexpr UINT IDC_LEVELS_NAME_LABEL = 1123;
constexpr UINT IDC_LEVELS_NAME = 1000;
constexpr UINT IDC_LEVELS_REFERENCE_LABEL = 1124;
constexpr UINT IDC_LEVELS_REFERENCE = 1382;
constexpr UINT IDC_LEVELS_VALUE_LABEL = 1227;
constexpr UINT IDC_LEVELS_VALUE = 1001;
constexpr UINT IDC_LEVELS_REAL_LABEL = 1126;
constexpr UINT IDC_LEVELS_REAL = 1002;

void registerDlgLevelsResource(HINSTANCE module);
