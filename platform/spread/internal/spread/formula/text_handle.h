#pragma once
// Texts in global memory handles, as custom functions exchange them with the
// grid: a NUL-terminated copy of the bytes in a moveable block.
#include <string>
#include <string_view>

#include "win/types.h"

namespace spread::formula {

// A new handle holding the text; null when no memory could be had.
HGLOBAL textToHandle(std::string_view text);
// The text up to its terminator (or the block's end); empty for a null handle.
std::string textFromHandle(HGLOBAL handle);
void freeTextHandle(HGLOBAL handle);

} // namespace spread::formula
