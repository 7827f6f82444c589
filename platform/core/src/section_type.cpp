/*
 * Chooses a section type's name by the current macro language's position in the language list,
 * falling back to the first name or tableName.
 */
#include "core/section_type.h"

#include "core/macro_langs.h"

int currentLanguageIndex() {
    Qnd_StringArray languages;
    gMacroLangs.GetAllLanguages(languages);
    int index = 0;
    return languages.find(gMacroLangs.GetCurLanguage(), index, false) ? index : 0;
}

Qnd_String SectionType::getName() const {
    if (names.isEmpty())
        return tableName;
    const int index = currentLanguageIndex();
    return index < names.length() ? names[index] : names[0];
}
