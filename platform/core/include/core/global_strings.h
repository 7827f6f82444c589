#pragma once
// Texts handed over in global memory handles, as the grid library's custom functions
// exchange them: a moveable block holding the bytes and a terminating zero.
#include "core/qnd_string.h"
#include "win/types.h"

// The text up to its terminator or the block's end; false (text emptied) for a null or
// dead handle.
bool getGlobalStr(HGLOBAL handle, Qnd_String& text);
// A new block holding the text; the receiver owns it (GlobalFree). Null when no memory
// could be had.
HGLOBAL setGlobalStr(const Qnd_String& text);
