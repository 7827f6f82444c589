#pragma once
// The languages of the library's own texts: section names, type names and captions are
// kept once per language, in columns or lists named by the language ("English"). The
// user-interface language (qnd::currentLanguage, a code such as "EN") picks one of them.
// The library's languages, in its column order: English, German, French, Dutch and, in
// tables made since it was added, Korean.
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

class MacroLangs {
public:
    // The name of the user-interface language; English for a code that is no library
    // language.
    Qnd_String GetCurLanguage() const;
    // The names of all library languages, in column order.
    void GetAllLanguages(Qnd_StringArray& names) const;
    int GetNrLanguages() const;
    // The user-interface code of a library language ("DE" for "German"); empty for a
    // name that is no library language.
    Qnd_String GetLanguageCode(const Qnd_String& name) const;
    // A library name of the section's (a dimension caption of the "Prof" section) in
    // the user-interface language: the installation folder's lang\<code>_names.txt
    // holds "section<TAB>name<TAB>text" lines; a name without such a line stays as it
    // is.
    Qnd_String GetString(const Qnd_String& section, const Qnd_String& name) const;
    // The same, and with chop set every placeholder of the symbol, written "{" symbol
    // "}" in the name, is taken out together with the blanks before it ("Width {x}"
    // shows "Width").
    Qnd_String GetStringChopSymbols(const Qnd_String& section, const Qnd_String& name, bool chop,
                                    char symbol) const;
};

extern MacroLangs gMacroLangs;

// The text of that number in every library language, one entry per language in column
// order: each taken from that language's dialog text table (lang\<code>.txt), or from
// the current language's where that table does not have it.
void dialStringAllLangs(int number, Qnd_StringArray& texts);
