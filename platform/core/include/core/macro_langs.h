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

    // A name as the current language shows it: names may hold one variant per library
    // language, separated by "|" in the library's language order; a name without a
    // variant for the language shows its first one. The prefix is put before it.
    Qnd_String GetString(const Qnd_String& prefix, const Qnd_String& name) const;
    // The same, and with chop set every placeholder of the symbol, written "{" symbol
    // "}" in the name, is taken out together with the blanks before it ("Width {x}"
    // shows "Width").
    Qnd_String GetStringChopSymbols(const Qnd_String& prefix, const Qnd_String& name, bool chop,
                                    char symbol) const;
};

extern MacroLangs gMacroLangs;
