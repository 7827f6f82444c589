#include "win/global_memory.h"

#include <cstring>
#include <map>
#include <memory>
#include <new>

namespace {

// Refuses sizes that no caller of this layer asks for, so that a wild size gives a
// null handle instead of an allocation failure inside the process.
constexpr SIZE_T kMaxBlock = SIZE_T(1) << 31;

struct Block {
    std::unique_ptr<unsigned char[]> data;
    SIZE_T size = 0;
    bool moveable = false;
    UINT locks = 0;
};

// Keys of moveable blocks are odd numbers, so they never meet the (aligned) address
// that keys a fixed block.
struct Table {
    std::map<std::uintptr_t, Block> blocks;
    std::uintptr_t nextMoveable = 0x1001;
};

// Never destroyed: static objects of other libraries may free their blocks while the
// process ends.
Table& table() {
    static Table* t = new Table;
    return *t;
}

Block* find(HGLOBAL mem) {
    auto& blocks = table().blocks;
    auto it = blocks.find(reinterpret_cast<std::uintptr_t>(mem));
    return it == blocks.end() ? nullptr : &it->second;
}

std::unique_ptr<unsigned char[]> allocate(SIZE_T bytes, bool zero) {
    // One byte at least, so that even an empty block has an address to lock.
    std::unique_ptr<unsigned char[]> data(new (std::nothrow) unsigned char[bytes ? bytes : 1]);
    if (data && zero)
        std::memset(data.get(), 0, bytes ? bytes : 1);
    return data;
}

HGLOBAL insert(Block block) {
    Table& t = table();
    std::uintptr_t key;
    if (block.moveable) {
        key = t.nextMoveable;
        t.nextMoveable += 2;
    } else {
        key = reinterpret_cast<std::uintptr_t>(block.data.get());
    }
    t.blocks.emplace(key, std::move(block));
    return reinterpret_cast<HGLOBAL>(key);
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
    if (bytes > kMaxBlock)
        return nullptr;
    Block block;
    block.data = allocate(bytes, (flags & GMEM_ZEROINIT) != 0);
    if (!block.data)
        return nullptr;
    block.size = bytes;
    block.moveable = (flags & GMEM_MOVEABLE) != 0;
    return insert(std::move(block));
}

LPVOID GlobalLock(HGLOBAL mem) {
    Block* b = find(mem);
    if (!b)
        return nullptr;
    if (b->moveable)
        ++b->locks;
    return b->data.get();
}

BOOL GlobalUnlock(HGLOBAL mem) {
    Block* b = find(mem);
    if (!b || b->locks == 0)
        return FALSE;
    return --b->locks > 0;
}

HGLOBAL GlobalFree(HGLOBAL mem) {
    if (table().blocks.erase(reinterpret_cast<std::uintptr_t>(mem)) == 0)
        return mem;
    return nullptr;
}

SIZE_T GlobalSize(HGLOBAL mem) {
    Block* b = find(mem);
    return b ? b->size : 0;
}

HGLOBAL GlobalReAlloc(HGLOBAL mem, SIZE_T bytes, UINT flags) {
    Block* b = find(mem);
    if (!b || bytes > kMaxBlock || b->locks > 0 || (!b->moveable && !(flags & GMEM_MOVEABLE)))
        return nullptr;
    auto data = allocate(bytes, (flags & GMEM_ZEROINIT) != 0);
    if (!data)
        return nullptr;
    std::memcpy(data.get(), b->data.get(), bytes < b->size ? bytes : b->size);
    if (b->moveable) {
        b->data = std::move(data);
        b->size = bytes;
        return mem;
    }
    Block moved;
    moved.data = std::move(data);
    moved.size = bytes;
    table().blocks.erase(reinterpret_cast<std::uintptr_t>(mem));
    return insert(std::move(moved));
}

namespace win {
size_t globalMemoryCount() {
    return table().blocks.size();
}
} // namespace win
