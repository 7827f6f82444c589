#pragma once
// The core library's file dialog that takes several files (and folders) at once. The
// person answers through the scripted user's file dialog (win::askFileDialog) like for
// DlgOpenSave; the answer lists the chosen paths one per line, as the system's dialog
// hands back several names.
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

// folder gives the folder the dialog starts in and receives the folder of the first
// path chosen; paths is replaced by the chosen paths in the order given. False when
// the user cancels or chooses nothing; folder and paths are then unchanged.
bool DlgOpenMulti(bool open, const Qnd_String& extension, const Qnd_String& filter,
                  const Qnd_String& title, Qnd_String& folder, Qnd_StringArray& paths);
