#pragma once
// The vocabulary of the library's 24 section types (I sections, tubes, sigma and C
// shapes, cleats and others): their codes, their names and the bracketed tags under
// which lists show them, the image value that records the shape of a table's sections,
// the captions of each type's dimension columns and the names of the preview pictures.
//
// An image value is a type code as decimal text ("10") or the file name of a template
// drawing of a shape of the user's own ("Gusset.dwg"). Codes outside 1 to 24 have no
// text, no image name and no captions, and show the "Unknown" picture.
//
// Preview pictures are bitmaps in the installation folder's "icons\": a base name
// followed by "-big.bmp" or "-small.bmp". A user section keeps its own picture in the
// library's "User Sections\" as <name>.bmp; a copy of it goes to the icons folder as
// <name>-automated.bmp.
#include "core/qnd_string_array.h"
#include "frame/export.h"

constexpr int kFirstSectionType = 1;
constexpr int kLastSectionType = 24;
// The section type code of rectangular tubes.
constexpr int kSectionTypeRectTube = 10;

QND_EXPORT Qnd_String getSectionTypeText(const int& code);
// "<", the type's text, ">"; a code without text gives "<>".
QND_EXPORT Qnd_String getSectionTypeTag(const int& code);
// The first code from 1 to 24 whose tag is the text, ignoring case; -1 when none.
QND_EXPORT int findSectionTypeByTag(const Qnd_String& text);
// What a list shows for an image value: the tag of a code, a drawing name unchanged.
QND_EXPORT Qnd_String imageValueToText(const Qnd_String& imageValue);
// The image value of a shown text: a drawing name unchanged, any other text the code of
// the tag it is ("-1" for a text that is no tag).
QND_EXPORT Qnd_String textToImageValue(const char* text);
// True unless the value ends with ".dwg" (ignoring case); such a value is read as a
// decimal integer from its leading digits.
QND_EXPORT bool isSectionTypeCode(const Qnd_String& imageValue);
// The captions of the type's dimension columns, in column order.
QND_EXPORT Qnd_StringArray getSectionDimCaptions(const int& code);
// The texts among the ten that are not empty, in order.
QND_EXPORT Qnd_StringArray makeCaptionList(const char* t1, const char* t2 = "", const char* t3 = "",
                                           const char* t4 = "", const char* t5 = "",
                                           const char* t6 = "", const char* t7 = "",
                                           const char* t8 = "", const char* t9 = "",
                                           const char* t10 = "");
// The base name of the type's preview pictures, empty for other codes.
QND_EXPORT Qnd_String getSectionTypeImageName(const int& code);
// The file name (no folder) in the icons folder of the preview picture of an image
// value, or, for an empty image value, of the user section named (with or without a
// leading "User Sections\" and an extension). A picture that is not there gives the
// "Unknown" one of that size; a user section's small picture is first copied from the
// library (refreshUserSectionBitmap).
QND_EXPORT Qnd_String getSectionBitmapName(const Qnd_String& imageValue,
                                           const Qnd_String& sectionName, bool big);
// pictureName becomes <userName>-automated.bmp; the library's "User Sections\"
// <userName>.bmp is copied there in the icons folder unless the copy there is as new
// as it. True when the icons folder then holds an up-to-date copy. A name that could
// reach outside either folder ("..", a drive, a leading backslash) copies nothing and
// gives false.
QND_EXPORT bool refreshUserSectionBitmap(const Qnd_String& userName, Qnd_String& pictureName);
