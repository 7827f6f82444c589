#pragma once
// Dialog resource 8137: the general tab page of the macro dialog, a child window
// without caption. The values grid is made over 1001; the bolt controls below it are
// shown on bolt tabs only.
#include "win/types.h"

constexpr UINT IDD_DLG_MACRO_TAB = 8137;
constexpr UINT IDC_MACRO_TAB_GRID = 1001;
constexpr UINT IDC_MACRO_TAB_ASSEMBLY_LABEL = 1109;
constexpr UINT IDC_MACRO_TAB_ASSEMBLY = 1091;
constexpr UINT IDC_MACRO_TAB_DIAMETER_LABEL = 1110;
constexpr UINT IDC_MACRO_TAB_DIAMETER = 1092;
constexpr UINT IDC_MACRO_TAB_BOLT_ADVANCED = 1114;

void registerDlgMacroTabResource(HINSTANCE module);
