#pragma once
// Dialog resource 226: one new section of a value table made from an example row: a
// preview picture, the naming choice, the name and up to eleven value fields with their
// labels. Resizable. The texts are placeholders; the dialog sets them at run time.
#include "win/types.h"

constexpr UINT IDD_DLG_EDIT_LIB_SIMPLE = 226;
constexpr UINT IDC_EDIT_LIB_SIMPLE_PICTURE = 1294;
constexpr UINT IDC_EDIT_LIB_SIMPLE_NAMING = 1360;
constexpr UINT IDC_EDIT_LIB_SIMPLE_BUILT = 1358;
constexpr UINT IDC_EDIT_LIB_SIMPLE_TYPED = 1359;
constexpr UINT IDC_EDIT_LIB_SIMPLE_NAME_CAPTION = 1123;
constexpr UINT IDC_EDIT_LIB_SIMPLE_NAME = 1000;
// Value field i (1 to 11) is the edit 1298 + 2i, its label 1297 + 2i.
constexpr int kEditLibSimpleFields = 11;

void registerDlgEditLibSimpleResource(HINSTANCE module);
