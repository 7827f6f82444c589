#pragma once
// Reader and writer of the sheet file, kept apart from the sheet itself.
#include "spread/sheet.h"

#include <string>
#include <string_view>

namespace spread {

struct SheetFile {
    // Files larger than this are refused unread.
    static constexpr size_t kMaxBytes = size_t(256) << 20;

    static void write(const Sheet& sheet, std::string& out);
    // Fills `into`, a new sheet; false on anything malformed, truncated or too large.
    static bool read(std::string_view bytes, Sheet& into);
};

} // namespace spread
