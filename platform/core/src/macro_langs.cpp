#include "core/macro_langs.h"

#include "core/dial_string.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

struct Language {
    const char* code;
    const char* name;
};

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
    return kLanguages[0].name;
}

Qnd_String MacroLangs::GetString(const Qnd_String& prefix, const Qnd_String& name) const {
    const Qnd_String language = GetCurLanguage();
    int wanted = 0;
    for (int i = 0; i < static_cast<int>(std::size(kLanguages)); ++i) {
        if (language.equal(kLanguages[i].name, false))
            wanted = i;
    }
    std::vector<std::string> variants(1);
    for (char c : name.str()) {
        if (c == '|')
            variants.emplace_back();
        else
            variants.back() += c;
    }
    const std::string& chosen =
        wanted < static_cast<int>(variants.size()) && !variants[wanted].empty() ? variants[wanted]
                                                                                : variants[0];
    return prefix + Qnd_String(chosen);
}

Qnd_String MacroLangs::GetStringChopSymbols(const Qnd_String& prefix, const Qnd_String& name,
                                            bool chop, char symbol) const {
    std::string text = GetString(Qnd_String(), name).str();
    if (chop) {
        const std::string placeholder = std::string("{") + symbol + "}";
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder)) {
            std::size_t start = at;
            while (start > 0 && text[start - 1] == ' ')
                --start;
            text.erase(start, at + placeholder.size() - start);
        }
    }
    return prefix + Qnd_String(text);
}
