#pragma once
// Dialog resource 235: the cuts of a profile.
#include "win/types.h"

constexpr UINT IDD_DLG_PROF_CUTS = 235;
constexpr UINT IDC_PROF_CUTS_OTHER = 1341;
constexpr UINT IDC_PROF_CUTS_LIST = 1339;
constexpr UINT IDC_PROF_CUTS_DELETE = 1087;
constexpr UINT IDC_PROF_CUTS_KEEP = 1340;

void registerDlgProfCutsResource(HINSTANCE module);
