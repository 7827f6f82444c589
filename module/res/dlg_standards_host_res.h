#pragma once
// Dialog resource 253: the hidden host of a standards evaluation. It is never shown (the
// template is not visible); its grid is made in place of the placeholder.
#include "win/types.h"

constexpr UINT IDD_DLG_STANDARDS_HOST = 253;
constexpr UINT IDC_STANDARDS_HOST_GRID = 1196;

// Registers the template under the module (null: the application).
void registerDlgStandardsHostResource(HINSTANCE module);
