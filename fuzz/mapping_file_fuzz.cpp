// The mapping file of a standard on arbitrary bytes: its lines are read, each line's
// mapping is written under a key of its own into another standard's file and read back.
// The write may leave out bindings it cannot store (repeated variables, names no file
// may hold), never change or add one; and what was read back is stored and read again
// unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/file_system.h"
#include "core/qnd_settings.h"
#include "standards/mapping_file.h"
#include "standards/object_map.h"
#include "standards/ss_mapping.h"

namespace mappingfuzz {

// A library folder of the fuzzer's own, made once and removed at exit.
struct FuzzLibrary {
    FuzzLibrary() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qnd-mapping-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()) ||
            !ObjectExportCreateDirectory(Qnd_String(pattern + "/Connection Standards")))
            __builtin_trap();
        gSettings.setLibDir(pattern);
        folder = pattern;
    }
    ~FuzzLibrary() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string folder;
};

inline const std::string& library() {
    static const FuzzLibrary made;
    return made.folder;
}

inline bool sameMap(const TsObjectMap& a, const TsObjectMap& b) {
    return a.objectName == b.objectName && a.propertyName == b.propertyName &&
           a.sheetVariable == b.sheetVariable && a.kind == b.kind;
}

// Every map of part is one of whole's, in the same order.
inline bool isPartOf(const TsSSMapping& part, const TsSSMapping& whole) {
    int at = 0;
    for (int i = 0; i < part.mappedObjects().length(); ++i) {
        const TsObjectMap& map = part.mappedObjects()[i];
        while (at < whole.mappedObjects().length() && !sameMap(whole.mappedObjects()[at], map))
            ++at;
        if (at == whole.mappedObjects().length())
            return false;
        ++at;
    }
    return true;
}

inline bool sameMaps(const TsSSMapping& a, const TsSSMapping& b) {
    return a.mappedObjects().length() == b.mappedObjects().length() && isPartOf(a, b);
}

// The mapping stored under the key into a fresh file of the standard "Written", and read
// back.
inline TsSSMapping storedAndRead(TsSSMapping& mapping) {
    deleteFile(mappingFilePath("Written"));
    Qnd_String key = "Key";
    if (mapping.setMappingToFile("Written", key) != Acad::eOk)
        __builtin_trap();
    TsSSMapping read;
    if (read.getMappingFromFile("Written", key) != Acad::eOk)
        __builtin_trap();
    return read;
}

inline int runOne(const std::uint8_t* data, std::size_t size) {
    library();
    std::ofstream(library() + "/Connection Standards/Given.map", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Qnd_StringArray lines;
    if (readMappingLines("Given", lines) != Acad::eOk)
        return 0;
    // A few lines tell as much as many, and keep each run short.
    for (int i = 0; i < lines.length() && i < 8; ++i) {
        TsSSMapping mapping;
        if (mapping.initMappingFromLine(lines[i]) != Acad::eOk)
            continue;
        TsSSMapping once = storedAndRead(mapping);
        if (!isPartOf(once, mapping))
            __builtin_trap();
        TsSSMapping twice = storedAndRead(once);
        if (!sameMaps(twice, once))
            __builtin_trap();
    }
    return 0;
}

} // namespace mappingfuzz

#ifndef QND_FUZZ_REPLAY
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return mappingfuzz::runOne(data, size);
}
#endif
