#pragma once
// The captions under the thumbnails of the macro selection: each drawing's name without
// folder and extension in the user's language, shortened by its trailing number unless
// that would make two captions alike (then every caption stays whole).
#include "core/qnd_string_array.h"

Qnd_StringArray selectMacroCaptions(const Qnd_StringArray& drawingFiles);
