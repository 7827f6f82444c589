#pragma once
// The script of qndhost macro: one action of the person a line, in the drawing's terms.
//
//   # a comment; blank lines are skipped
//   tab NAME          shows the tab of that name or caption
//   set ITEM VALUE    types VALUE into the item named ITEM (on the tab shown, else on the
//                     first tab that has it) and presses Enter: the dialog applies it
//   ok | cancel       ends the dialog (without one, it ends with OK after the last line)
//
// Words are separated by blanks; a NAME or VALUE with blanks is written in double
// quotes. Nothing may follow ok or cancel. Texts are UTF-8 and must be of the
// Windows-1252 code page.
#include "../module/frame/host_macro_dialog.h"

#include <string>

// False with "line N: why" for a script that is malformed.
bool readMacroScript(const std::string& text, Qnd_Array<TsHostMacroStep>& steps,
                     std::string& error);
