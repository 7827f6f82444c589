#include "core/macro_langs.h"

#include "core/dial_string.h"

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
