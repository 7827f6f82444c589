#include "core/macro_langs.h"

#include "core/dial_string.h"
#include "core/object_export_file.h"
#include "core/qnd_settings.h"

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

Qnd_String MacroLangs::GetString(const Qnd_String& section, const Qnd_String& name) const {
    Qnd_StringArray lines;
    const Qnd_String table = gSettings.qndDir() + "lang\\" + qnd::currentLanguage() + "_names.txt";
    if (!ObjectExportReadFile(table, lines))
        return name;
    for (const Qnd_String& line : lines) {
        const std::string& text = line.str();
        const std::size_t first = text.find('\t');
        const std::size_t second =
            first == std::string::npos ? std::string::npos : text.find('\t', first + 1);
        if (second == std::string::npos)
            continue;
        if (Qnd_String(text.substr(0, first)).equal(section, false) &&
            Qnd_String(text.substr(first + 1, second - first - 1)).equal(name, false))
            return Qnd_String(text.substr(second + 1));
    }
    return name;
}
