#pragma once
// Pairs of section names and their translations, as the CIS/2 export keeps them in a
// file of the library folder: one pair a line, "name<TAB>translation"; empty lines
// are skipped. writeSectionTranslation lets the user edit the pairs in a small modal
// editor (template 30450, registered under the application) and writes the file when
// it ends with OK.
#include "core/qnd_string_array.h"
#include "win/types.h"

constexpr UINT IDD_DLG_SECTION_TRANSLATION = 30450;
constexpr UINT IDC_TRANSLATION_LIST = 30451;
constexpr UINT IDC_TRANSLATION_NAME_LABEL = 30452;
constexpr UINT IDC_TRANSLATION_NAME = 30453;
constexpr UINT IDC_TRANSLATION_TEXT_LABEL = 30454;
constexpr UINT IDC_TRANSLATION_TEXT = 30455;
constexpr UINT IDC_TRANSLATION_SET = 30456;
constexpr UINT IDC_TRANSLATION_DELETE = 30457;

// The library folder's file (a name relative to it). False, both lists emptied, when
// the file is missing or a line holds no tab.
bool readSectionTranslation(const Qnd_String& fileName, Qnd_StringArray& names,
                            Qnd_StringArray& translations);
// Shows the pairs under the two headings; OK writes them into the file. True when the
// file was written; false when the user cancelled or the write failed.
bool writeSectionTranslation(const Qnd_String& nameHeading, const Qnd_String& textHeading,
                             const Qnd_StringArray& names, const Qnd_StringArray& translations,
                             const Qnd_String& fileName);
