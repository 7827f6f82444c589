/*
 * Copies text into and out of movable global memory blocks, holding the lock only while the bytes
 * are copied.
 */
#include "core/global_strings.h"

#include "win/global_memory.h"

#include <cstring>

bool getGlobalStr(HGLOBAL handle, Qnd_String& text) {
    text.setEmpty();
    const char* bytes = handle ? static_cast<const char*>(GlobalLock(handle)) : nullptr;
    if (!bytes)
        return false;
    // The scan is bounded by the block's size, so a block without a terminator is not read past
    // its end.
    text = std::string(bytes, strnlen(bytes, GlobalSize(handle)));
    GlobalUnlock(handle);
    return true;
}

HGLOBAL setGlobalStr(const Qnd_String& text) {
    std::size_t size = static_cast<std::size_t>(text.length());
    // The extra byte holds the terminator: "abc" asks for 4 bytes.
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, size + 1);
    char* bytes = handle ? static_cast<char*>(GlobalLock(handle)) : nullptr;
    if (!bytes) {
        if (handle)
            GlobalFree(handle);
        return nullptr;
    }
    std::memcpy(bytes, text.c_str(), size + 1);
    GlobalUnlock(handle);
    return handle;
}
