// The sheet file reader on arbitrary bytes. A file is taken whole or refused whole;
// a file that was taken saves to bytes that load again and save the same, so a
// reader and a writer that disagree on any field are found.
#include <cstddef>
#include <cstdint>
#include <string>

#include "spread/sheet.h"

namespace sheetfuzz {

inline int runOne(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    spread::Sheet sheet;
    sheet.setData(1, 1, "before");
    std::string before;
    sheet.save(before);
    if (!sheet.load(bytes)) {
        std::string after;
        sheet.save(after);
        if (after != before)
            __builtin_trap(); // a refused file changed the sheet
        return 0;
    }
    std::string once, twice;
    if (!sheet.save(once))
        __builtin_trap();
    spread::Sheet again;
    if (!again.load(once) || !again.save(twice) || twice != once)
        __builtin_trap();
    return 0;
}

} // namespace sheetfuzz

#ifndef QND_FUZZ_REPLAY
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return sheetfuzz::runOne(data, size);
}
#endif
