#pragma once
// Texts by number in the current language. The language is the "Language" value under
// HKEY_LOCAL_MACHINE "Software\Tessomar\Spreadsheet Editor v1.0" ("EN" when absent);
// the tables are files of the installation folder:
//   lang\<language>.txt          the dialog texts (dialString)
//   lang\<language>_strings.txt  the second table (string)
// One "number<TAB>text" line each; in the text "\n", "\t" and "\\" stand for a line
// break, a tab and a backslash. Other lines are ignored; a later line for the same
// number replaces an earlier one. A number without text gives "#n".
// The returned text stays valid for the whole process: never free or change it.

#include "core/qnd_string.h"

const char* dialString(int number);
const char* string(int number);

namespace qnd {

// The language of the tables, read from the registry.
Qnd_String currentLanguage();
// Forgets the loaded tables, so that the next lookup reads them again (after a change
// of language or of the installation folder). Texts handed out stay valid.
void resetTexts();

} // namespace qnd
