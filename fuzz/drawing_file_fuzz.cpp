// The drawing file reader on arbitrary bytes. A file is taken whole or refused whole; a
// drawing that was taken writes a text that reads back to a drawing writing the same
// text, so a reader and a writer that disagree on any field are found.
#include <cstddef>
#include <cstdint>
#include <string>

#include "acad/database.h"
#include "core/drawing_file.h"

namespace drawingfuzz {

inline int runOne(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    AcDbDatabase database;
    Qnd_String error;
    if (!readDrawingText(text, database, error)) {
        if (database.objectIds().length() != 0 || error.isEmpty())
            __builtin_trap(); // a refused file left objects behind, or gave no reason
        return 0;
    }
    std::string once;
    if (!writeDrawingText(database, once, error))
        __builtin_trap(); // whatever was read can be written
    AcDbDatabase again;
    std::string twice;
    if (!readDrawingText(once, again, error) || !writeDrawingText(again, twice, error) ||
        twice != once)
        __builtin_trap();
    return 0;
}

} // namespace drawingfuzz

#ifndef QND_FUZZ_REPLAY
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return drawingfuzz::runOne(data, size);
}
#endif
