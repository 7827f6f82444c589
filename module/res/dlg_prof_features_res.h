/*
 * Gives the template and the code that drives the dialog one set of control numbers, so both sides
 * address the same control.
 */
#pragma once
// Dialog resource 241: a section and up to four labelled values of a profile.
#include "win/types.h"

constexpr UINT IDD_DLG_PROF_FEATURES = 241;
constexpr UINT IDC_FEATURES_SECTION_LABEL = 1188;
constexpr UINT IDC_FEATURES_SECTION = 1250;
constexpr UINT IDC_FEATURES_PICK = 1251;
constexpr UINT IDC_FEATURES_LABEL1 = 1299;
constexpr UINT IDC_FEATURES_LEVEL1 = 1252;
constexpr UINT IDC_FEATURES_LEVELS1 = 1254;
// For values 2 to 4 the field is the label plus one, as 1301 and 1302; the level lists do not
// follow this.
constexpr UINT IDC_FEATURES_LABEL2 = 1301;
constexpr UINT IDC_FEATURES_VALUE2 = 1302;
constexpr UINT IDC_FEATURES_LABEL3 = 1303;
constexpr UINT IDC_FEATURES_VALUE3 = 1304;
constexpr UINT IDC_FEATURES_LEVEL3 = 1253;
constexpr UINT IDC_FEATURES_LEVELS3 = 1255;
constexpr UINT IDC_FEATURES_LABEL4 = 1305;
constexpr UINT IDC_FEATURES_VALUE4 = 1306;
constexpr UINT IDC_FEATURES_CHECK = 1018;

void registerDlgProfFeaturesResource(HINSTANCE module);
