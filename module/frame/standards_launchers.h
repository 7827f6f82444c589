#pragma once
// The door through which a standard is evaluated: the caller's record is copied into a
// pooled hidden host (frame/ss_dlgs_mgr.h), evaluated there, and copied back only when
// the evaluation succeeded. Re-entrant: a child standard evaluated while its parent
// computes comes through here again and gets a host of its own.
#include "frame/export.h"

class TsDlgStandardsData;

// True when the evaluation succeeded; on false the record is as the caller gave it.
QND_EXPORT bool StartDlgStandardsSS(TsDlgStandardsData& data);
// A developer's check: a child call of "c:\a\a\a\test.tss" with the arguments Column
// "IPE-200" and Thickness "10" (inputs), Width "212" and Length "356" (outputs).
QND_EXPORT bool StartDlgStandardsSStest();
