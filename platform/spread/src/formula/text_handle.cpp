// The only place where the formula engine touches global memory. Until the window
// layer's GlobalAlloc family is in the build, blocks are counted allocations of
// this file; switching means replacing the four calls below.
#include "spread/formula/text_handle.h"

#include <atomic>
#include <cstring>
#include <new>

namespace spread::formula {

namespace {
std::atomic<size_t> gLive{0};

struct Block {
    size_t size;
    // bytes follow
};

char* bytesOf(HGLOBAL h) { return reinterpret_cast<char*>(static_cast<Block*>(h) + 1); }
} // namespace

HGLOBAL textToHandle(std::string_view text)
{
    void* raw = ::operator new(sizeof(Block) + text.size() + 1, std::nothrow);
    if (!raw)
        return nullptr;
    Block* b = static_cast<Block*>(raw);
    b->size = text.size() + 1;
    std::memcpy(bytesOf(b), text.data(), text.size());
    bytesOf(b)[text.size()] = '\0';
    ++gLive;
    return b;
}

std::string textFromHandle(HGLOBAL handle)
{
    if (!handle)
        return {};
    const Block* b = static_cast<const Block*>(handle);
    const char* p = bytesOf(handle);
    return std::string(p, strnlen(p, b->size));
}

void freeTextHandle(HGLOBAL handle)
{
    if (!handle)
        return;
    --gLive;
    ::operator delete(handle);
}

size_t liveTextHandles() { return gLive; }

} // namespace spread::formula
