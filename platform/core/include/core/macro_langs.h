#pragma once
// The languages of the library's own texts: section names, type names and captions are
// kept once per language, in columns or lists named by the language ("English"). The
// user-interface language (qnd::currentLanguage, a code such as "EN") picks one of them.
// The library's languages, in its column order: English, German, French, Dutch and, in
// tables made since it was added, Korean.
#include "core/qnd_string.h"

class MacroLangs {
public:
    // The name of the user-interface language; English for a code that is no library
    // language.
    Qnd_String GetCurLanguage() const;
    // The name in the user-interface language, from the installation folder's
    // "lang\<code>_names.txt" (lines "section<TAB>name<TAB>text", the name matched
    // ignoring case); the name itself when the table has no text for it.
    Qnd_String GetString(const Qnd_String& section, const Qnd_String& name) const;
};

extern MacroLangs gMacroLangs;
