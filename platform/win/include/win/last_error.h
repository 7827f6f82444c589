#pragma once
// The calling thread's last error code: functions that report failure by a plain
// result leave the reason here for a caller that wants it.
#include "win/types.h"

#ifndef ERROR_SUCCESS
#define ERROR_SUCCESS 0
#endif
#ifndef ERROR_INVALID_DATA
#define ERROR_INVALID_DATA 13
#endif

// 0 until something of this thread sets it.
DWORD GetLastError();
void SetLastError(DWORD code);
