#pragma once
// The pictures under module/res compiled into the module. The build turns every
// "<kind>_<id>_<words>.bmp" there into bytes of a generated table (embed_resources.cmake);
// a new bitmap is only a file dropped into the folder.
#include <cstddef>

struct EmbeddedResource {
    const char* kind; // "bitmap" or "icon"
    unsigned id;
    const char* fileName;
    const unsigned char* bytes;
    std::size_t size;
};

extern const EmbeddedResource kEmbeddedResources[];
extern const std::size_t kEmbeddedResourceCount;
