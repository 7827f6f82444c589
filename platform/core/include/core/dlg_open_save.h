#pragma once
// The file dialog of the core library: asks the user for a file to open or a name to
// save under. The person answers through the scripted user's file dialog
// (win::askFileDialog), which sees the open flag, the extension, the filter text, the
// title and the path it starts from.
#include "core/qnd_string.h"

// path gives the file or folder the dialog starts at and receives the choice. A name
// chosen without extension gets the extension, as the system's dialog adds its default
// one. False when the user cancels; path is then unchanged.
bool DlgOpenSave(bool open, const Qnd_String& extension, const Qnd_String& filter,
                 const Qnd_String& title, Qnd_String& path);
