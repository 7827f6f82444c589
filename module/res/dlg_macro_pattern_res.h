#pragma once
// Dialog resource 222: the properties of a bolt pattern in two directions, each with a
// switch, two texts, a choice, a flag and a grid of spacings, and four options.
#include "win/types.h"

constexpr UINT IDD_DLG_MACRO_PATTERN = 222;
constexpr UINT IDC_PATTERN_TEXT1_FIRST = 1264;
constexpr UINT IDC_PATTERN_LABEL_FIRST = 1265;
constexpr UINT IDC_PATTERN_TEXT2_FIRST = 1266;
constexpr UINT IDC_PATTERN_TEXT1_SECOND = 1267;
constexpr UINT IDC_PATTERN_LABEL_SECOND = 1268;
constexpr UINT IDC_PATTERN_TEXT2_SECOND = 1269;
constexpr UINT IDC_PATTERN_OPTION1 = 1273;
constexpr UINT IDC_PATTERN_OPTION2 = 1274;
constexpr UINT IDC_PATTERN_OPTION3 = 1276;
constexpr UINT IDC_PATTERN_OPTION4 = 1277;
constexpr UINT IDC_PATTERN_CHOICE_LABEL_FIRST = 1278;
constexpr UINT IDC_PATTERN_CHOICE_FIRST = 1279;
constexpr UINT IDC_PATTERN_CHOICE_LABEL_SECOND = 1280;
constexpr UINT IDC_PATTERN_CHOICE_SECOND = 1281;
constexpr UINT IDC_PATTERN_SWITCH_FIRST = 1356;
constexpr UINT IDC_PATTERN_GRID_FIRST = 1357;
constexpr UINT IDC_PATTERN_GRID_SECOND = 1358;
constexpr UINT IDC_PATTERN_FLAG_FIRST = 1359;
constexpr UINT IDC_PATTERN_SWITCH_SECOND = 1360;
constexpr UINT IDC_PATTERN_FLAG_SECOND = 1361;

void registerDlgMacroPatternResource(HINSTANCE module);
