/*
 * Translates between language names and codes, and finds texts in the language files of the
 * installation folder. One fixed table of languages drives the name, code and count queries.
 * GetString reads the current language's names file and falls back to the name it was given.
 * dialStringAllLangs collects one dialog text in all the table's languages, taking the current one
 * from dialString and the others from their files.
 */
#include "core/macro_langs.h"

#include "core/dial_string.h"
#include "core/object_export_file.h"
#include "core/qnd_settings.h"

#include <string>

namespace {

struct Language {
    const char* code;
    const char* name;
};

// The order matters: the first entry is the fallback of GetCurLanguage, and GetAllLanguages and
// dialStringAllLangs both follow the table, so their results match index by index.
constexpr Language kLanguages[] = {
    {"EN", "English"}, {"DE", "German"}, {"FR", "French"}, {"NL", "Dutch"}, {"KO", "Korean"},
};

} // namespace

MacroLangs gMacroLangs;

Qnd_String MacroLangs::GetCurLanguage() const {
    const Qnd_String code = qnd::currentLanguage();
    for (const Language& language : kLanguages) {
        if (code.equal(language.code, false))
            return language.name;
    }
    // A current code that is not in the table is reported as English.
    return kLanguages[0].name;
}

namespace {

// The lines of one of the installation folder's language files; none when it cannot
// be read.
Qnd_StringArray languageFile(const Qnd_String& code, const char* suffix) {
    Qnd_StringArray lines;
    // Code "DE" with suffix "_names" reads lang\DE_names.txt, and an empty suffix reads
    // lang\DE.txt. The file is read anew on each call.
    ObjectExportReadFile(gSettings.qndDir() + Qnd_String("lang\\") + code + Qnd_String(suffix) +
                             Qnd_String(".txt"),
                         lines);
    return lines;
}

// The text after "key<TAB>" of the first line that starts so; false when none does.
bool findKeyedText(const Qnd_StringArray& lines, const Qnd_String& key, Qnd_String& text) {
    // The tab belongs to the prefix so that key 18 does not match a line for key 180.
    const Qnd_String prefix = key + Qnd_String("\t");
    for (const Qnd_String& line : lines) {
        if (line.startsWith(prefix, true)) {
            line.getSubStringAt(prefix.length(), line.length() - prefix.length(), text);
            // A text takes up a single line in the file, so its line breaks and tabs are written
            // as \n and \t and turned back here.
            text.replaceSubString("\\n", "\n", true);
            text.replaceSubString("\\t", "\t", true);
            return true;
        }
    }
    return false;
}

} // namespace

void MacroLangs::GetAllLanguages(Qnd_StringArray& names) const {
    names = Qnd_StringArray();
    for (const Language& language : kLanguages)
        names.append(language.name);
}

int MacroLangs::GetNrLanguages() const {
    return int(sizeof kLanguages / sizeof kLanguages[0]);
}

Qnd_String MacroLangs::GetLanguageCode(const Qnd_String& name) const {
    for (const Language& language : kLanguages) {
        if (name.equal(language.name, false))
            return language.code;
    }
    // An unknown name gives an empty code, unlike GetCurLanguage, which falls back to the first
    // language.
    return Qnd_String();
}

Qnd_String MacroLangs::GetString(const Qnd_String& section, const Qnd_String& name) const {
    Qnd_String text;
    // The key has two parts, so a line reads section, tab, name, tab, text.
    if (findKeyedText(languageFile(qnd::currentLanguage(), "_names"),
                      section + Qnd_String("\t") + name, text))
        return text;
    return name;
}

Qnd_String MacroLangs::GetStringChopSymbols(const Qnd_String& section, const Qnd_String& name,
                                            bool chop, char symbol) const {
    std::string text = GetString(section, name).str();
    if (chop) {
        const std::string placeholder = std::string("{") + symbol + "}";
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder)) {
            std::size_t start = at;
            // Spaces before the placeholder go with it. In "Bolt {#}" with symbol '#', at is 5 and
            // start becomes 4, so 4 characters are erased and "Bolt" remains. Spaces after it
            // stay.
            while (start > 0 && text[start - 1] == ' ')
                --start;
            text.erase(start, at + placeholder.size() - start);
        }
    }
    return Qnd_String(text);
}

void dialStringAllLangs(int number, Qnd_StringArray& texts) {
    texts = Qnd_StringArray();
    const Qnd_String current = qnd::currentLanguage();
    for (const Language& language : kLanguages) {
        Qnd_String text;
        // A missing file or line falls back to the text of the current language, so texts has an
        // entry for every language.
        if (current.equal(language.code, false) ||
            !findKeyedText(languageFile(language.code, ""), Qnd_String(number), text))
            text = dialString(number);
        texts.append(text);
    }
}
