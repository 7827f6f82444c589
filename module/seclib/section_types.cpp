/*
 * Translates section type codes and template drawing names into the texts, dimension captions and
 * pictures shown for them. An image value is either a code as decimal text or a name ending in
 * ".dwg", and isSectionTypeCode decides between the two for the conversions in both directions.
 * getSectionBitmapName derives a bitmap name from that value or, when it is empty, from the name
 * of a user section. For the latter it may call refreshUserSectionBitmap, which copies the user's
 * picture into the icons folder. An "Unknown" picture is the answer when nothing else fits.
 */
#include "seclib/section_types.h"

#include "core/dial_string.h"
#include "core/file_system.h"
#include "core/path_names.h"
#include "core/qnd_settings.h"

#include <cstdlib>
#include <initializer_list>

namespace {

// Looked up by code minus 1, so the order is fixed: code 9 is "ProfSectionRound". The names also
// form bitmap file names and have to match the files in the icons folder.
const char* const kImageNames[kLastSectionType] = {
    "ProfSectionI",
    "ProfSectionCL",
    "ProfSectionHL",
    "ProfSectionCU",
    "ProfSectionT",
    "ProfSectionOI",
    "ProfSectionOU",
    "ProfSectionRect",
    "ProfSectionRound",
    "ProfSectionRectTube",
    "ProfSectionRoundTube",
    "ProfSectionC",
    "ProfSectionZ",
    "ProfSectionV",
    "ProfSectionO",
    "ProfSectionQ",
    "ProfSectionCuttedI",
    "ProfSectionSigma",
    "ProfSectionSigma+",
    "ProfSectionSigma Sleeve",
    "ProfSectionC+",
    "ProfSectionC Sleeve",
    "ProfSectionSingle Cleat",
    "ProfSectionDouble Cleat",
};

const char* const kUserSectionsFolder = "User Sections\\";
const char* const kUnknownPicture = "Unknown";

bool isKnownCode(int code) {
    return code >= kFirstSectionType && code <= kLastSectionType;
}

// A caption: the text of that number, with the index behind it when one is given
// ("t1").
struct Caption {
    int text;
    int index = 0;
};

Qnd_String captionText(const Caption& caption) {
    Qnd_String text(dialString(caption.text));
    if (caption.index > 0)
        text += Qnd_String(caption.index);
    return text;
}

Qnd_StringArray captions(std::initializer_list<Caption> list) {
    const char* texts[10] = {"", "", "", "", "", "", "", "", "", ""};
    // These strings own the characters that texts points to, so they must live until
    // makeCaptionList has made its own copies.
    Qnd_String kept[10];
    int i = 0;
    for (const Caption& caption : list) {
        // makeCaptionList takes ten texts, so a longer list is cut off here. The longest one
        // below, for code 19, has nine; unused places stay empty and are skipped.
        if (i == 10)
            break;
        kept[i] = captionText(caption);
        texts[i] = kept[i].c_str();
        ++i;
    }
    return makeCaptionList(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6],
                           texts[7], texts[8], texts[9]);
}

Qnd_String sizeSuffix(bool big) {
    return big ? "-big.bmp" : "-small.bmp";
}

Qnd_String iconsFolder() {
    return gSettings.qndDir() + Qnd_String("icons\\");
}

// A name that would lead the copy's source or target out of its folder.
bool leavesFolder(const Qnd_String& name) {
    if (name.isEmpty() || name[0] == '\\' || name[0] == '/' || name.hasSubString(":", true))
        return true;
    // Slashes are unified and the name is wrapped in backslashes so that ".." matches only as a
    // whole path part: "a/../b" becomes "\a\..\b\" and is refused, while "a..b" passes.
    Qnd_String unified = name;
    unified.replaceSubString("/", "\\", true);
    unified = Qnd_String("\\") + unified + Qnd_String("\\");
    return unified.hasSubString("\\..\\", true);
}

} // namespace

// The texts lie in two number ranges: codes 1 to 17 use 719 to 735, codes from 18 on start at
// 1677. Other codes give an empty text.
Qnd_String getSectionTypeText(const int& code) {
    if (code >= 1 && code <= 17)
        return dialString(718 + code);
    if (code >= 18 && code <= kLastSectionType)
        return dialString(1659 + code);
    return Qnd_String();
}

// A code without a text gives "<>", since the brackets are added regardless.
Qnd_String getSectionTypeTag(const int& code) {
    return Qnd_String("<") + getSectionTypeText(code) + Qnd_String(">");
}

int findSectionTypeByTag(const Qnd_String& text) {
    // Compares with the tags as they are shown, so a match depends on the dialog texts in use; if
    // two types had the same text, the lower code would win.
    for (int code = kFirstSectionType; code <= kLastSectionType; ++code) {
        if (getSectionTypeTag(code).equal(text, false))
            return code;
    }
    return -1;
}

// Only the ending is tested. An empty text counts as a type code too, so a caller to whom empty
// means something else must test for it first, as getSectionBitmapName does.
bool isSectionTypeCode(const Qnd_String& imageValue) {
    return !imageValue.endsWith(".dwg", false);
}

// Image value "5" becomes dialog text 723 in angle brackets; a drawing name comes back unchanged.
Qnd_String imageValueToText(const Qnd_String& imageValue) {
    if (!isSectionTypeCode(imageValue))
        return imageValue;
    return getSectionTypeTag(imageValue.toInt());
}

// A null pointer is treated as empty text. Text that is neither a drawing name nor a known tag
// gives "-1", the result of the failed search.
Qnd_String textToImageValue(const char* text) {
    const Qnd_String shown(text ? text : "");
    if (!isSectionTypeCode(shown))
        return shown;
    return Qnd_String(findSectionTypeByTag(shown));
}

Qnd_StringArray makeCaptionList(const char* t1, const char* t2, const char* t3, const char* t4,
                                const char* t5, const char* t6, const char* t7, const char* t8,
                                const char* t9, const char* t10) {
    Qnd_StringArray list;
    for (const char* text : {t1, t2, t3, t4, t5, t6, t7, t8, t9, t10}) {
        // Empty texts leave no gap: the captions behind them move up.
        if (text && *text)
            list.append(Qnd_String(text));
    }
    return list;
}

// The order of each list is the order of the dimension columns, so swapping two captions would put
// wrong headers over stored values. Where a text occurs twice an index tells the two apart, as
// with 743 for code 4.
Qnd_StringArray getSectionDimCaptions(const int& code) {
    switch (code) {
    case 1: return captions({{736}, {737}, {738}, {739}, {740}});
    case 2: return captions({{736}, {737}, {738}, {739}});
    case 3: return captions({{736}, {737}, {738}, {739}, {741}, {742}});
    case 4: return captions({{736}, {743, 1}, {743, 2}, {744}});
    case 5: return captions({{736}, {737}, {738}, {739}, {741}});
    case 6:
    case 7: return captions({{736}, {737}, {738}, {739}, {741}, {742}, {745}, {746}});
    case 8: return captions({{737}, {744}});
    case 9: return captions({{747}});
    case 10: return captions({{736}, {737}, {744}, {740}});
    case 11: return captions({{747}, {744}});
    case 12: return captions({{736}, {737}, {748}, {744}});
    case 13: return captions({{736}, {749, 1}, {750, 1}, {750, 2}, {749, 2}, {744}});
    case 14: return captions({{751}, {744}, {752}});
    case 15:
    case 16: return captions({{736}, {737}, {744}, {753}});
    case 17: return captions({{736}, {737}, {738}, {739}, {741}});
    case 18: return captions({{736}, {737}, {744}, {1684, 1}, {1684, 2}, {1685}, {1686}});
    case 19:
        return captions(
            {{736}, {737}, {744}, {1684, 1}, {1684, 2}, {1685}, {1686, 1}, {1686, 2}, {1687}});
    case 20: return captions({{736}, {737}, {744}, {1684, 1}, {1684, 2}, {1685}});
    case 21: return captions({{736}, {737}, {749, 1}, {744}, {749, 2}, {1687}});
    case 22: return captions({{736}, {749}, {737}, {744}});
    case 23: return captions({{736}, {737}, {744}, {737, 2}, {1686}});
    case 24: return captions({{736}, {737}, {744}, {737, 1}, {737, 2}, {1686}, {1687}});
    default: return Qnd_StringArray();
    }
}

Qnd_String getSectionTypeImageName(const int& code) {
    // The check keeps code - 1 inside kImageNames. The empty name for other codes makes
    // getSectionBitmapName fall back to the "Unknown" picture.
    return isKnownCode(code) ? Qnd_String(kImageNames[code - 1]) : Qnd_String();
}

// Image value "9" with big set gives "ProfSectionRound-big.bmp", provided that file exists in the
// icons folder.
Qnd_String getSectionBitmapName(const Qnd_String& imageValue, const Qnd_String& sectionName,
                                bool big) {
    Qnd_String base;
    Qnd_String userName;
    const bool userSection = imageValue.isEmpty();
    if (!userSection) {
        if (isSectionTypeCode(imageValue)) {
            base = getSectionTypeImageName(imageValue.toInt());
        } else {
            base = imageValue;
            removeExtension(base);
        }
    } else {
        userName = sectionName;
        // The folder in front and the extension are both cut off: "User Sections\Beam.dwg" becomes
        // "Beam".
        if (userName.startsWith(kUserSectionsFolder, false))
            userName.removeAt(0, Qnd_String(kUserSectionsFolder).length());
        removeExtension(userName);
        base = userName;
    }
    const Qnd_String name = base + sizeSuffix(big);
    // With an empty base only the suffix would be left as a file name, so the search is skipped.
    if (!base.isEmpty() && qnd::fileExists(iconsFolder() + name))
        return name;
    // The user's own bitmap stands in for the small picture only; a missing big one goes straight
    // to "Unknown".
    if (userSection && !big) {
        Qnd_String picture;
        if (refreshUserSectionBitmap(userName, picture))
            return picture;
    }
    return Qnd_String(kUnknownPicture) + sizeSuffix(big);
}

bool refreshUserSectionBitmap(const Qnd_String& userName, Qnd_String& pictureName) {
    // Set before the checks, so pictureName also holds a name when the result is false; it counts
    // only together with true.
    pictureName = userName + Qnd_String("-automated.bmp");
    if (leavesFolder(userName))
        return false;
    const Qnd_String source =
        gSettings.libDir() + Qnd_String(kUserSectionsFolder) + userName + Qnd_String(".bmp");
    if (!qnd::fileExists(source))
        return false;
    const Qnd_String target = iconsFolder() + pictureName;
    std::time_t sourceTime = 0;
    std::time_t targetTime = 0;
    // The copy is kept while it is at least as new as the source. When either time cannot be read,
    // the picture is copied again.
    if (qnd::fileExists(target) && ObjectExportGetFileTime(target, targetTime) &&
        ObjectExportGetFileTime(source, sourceTime) && targetTime >= sourceTime)
        return true;
    return qnd::copyFile(source, target, false);
}
