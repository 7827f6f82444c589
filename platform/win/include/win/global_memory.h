#pragma once
// Global memory: blocks handed between a caller and a callee by handle (clipboard
// texts, text values of the grid's custom functions). Every block is a real, counted
// allocation so that a test can show that no handle leaks.
#include "win/types.h"

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

// A moveable block is reached through GlobalLock; its handle is a key into the table
// of blocks, never an address. A fixed block's handle is its address, as callers of
// GPTR blocks use it directly. Null for a size that cannot be allocated.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// The block's address, counting one lock of a moveable block; null for a bad or
// freed handle.
LPVOID GlobalLock(HGLOBAL mem);
// Counts one lock off; true while the block is still locked.
BOOL GlobalUnlock(HGLOBAL mem);
// Null when the block was freed; the handle itself when it was no live block.
HGLOBAL GlobalFree(HGLOBAL mem);
// The size asked for; 0 for a bad handle.
SIZE_T GlobalSize(HGLOBAL mem);
// Resizes a block (new bytes zeroed with GMEM_ZEROINIT). A moveable block keeps its
// handle but not while it is locked; a fixed block moves only when GMEM_MOVEABLE is
// given and then has a new handle. Null on failure, the block unchanged.
HGLOBAL GlobalReAlloc(HGLOBAL mem, SIZE_T bytes, UINT flags);

namespace win {
// Number of live global memory blocks.
size_t globalMemoryCount();
} // namespace win
