// The only place where the formula engine touches global memory.
#include "spread/formula/text_handle.h"

#include <cstring>

#include "win/global_memory.h"

namespace spread::formula {

// The caller owns the returned block, which is unlocked and ends in a zero byte; null means it
// could not be allocated or locked.
HGLOBAL textToHandle(std::string_view text) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    char* p = h ? static_cast<char*>(GlobalLock(h)) : nullptr;
    if (!p) {
        if (h)
            GlobalFree(h);
        return nullptr;
    }
    std::memcpy(p, text.data(), text.size());
    p[text.size()] = '\0';
    GlobalUnlock(h);
    return h;
}

std::string textFromHandle(HGLOBAL handle) {
    const char* p = handle ? static_cast<const char*>(GlobalLock(handle)) : nullptr;
    if (!p)
        return {};
    // Bounded by the block's size, so a text without a closing zero is not read past its end.
    std::string text(p, strnlen(p, GlobalSize(handle)));
    GlobalUnlock(handle);
    return text;
}

void freeTextHandle(HGLOBAL handle) {
    if (handle)
        GlobalFree(handle);
}

} // namespace spread::formula
