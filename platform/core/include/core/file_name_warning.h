#pragma once
// The check of a file name that the user types for a file the module writes (a
// property list under its folder): one name, no folder. Separators, "..", the
// characters Windows reserves, control characters, a trailing blank or point and the
// device names would write elsewhere or not at all, so such a name is refused with a
// message box (text 1515) and the caller keeps its dialog open.
#include "core/qnd_string.h"

// True when the name is no single valid file name; the user has then been told.
bool warnInvalidFileName(const Qnd_String& name);
// The same check without a message.
bool isInvalidFileName(const Qnd_String& name);
