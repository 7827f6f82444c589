/*
 * Keeps a clipboard inside the process: one map from format to global memory handle, guarded by an
 * open flag. Reading data, storing it and emptying need an open clipboard. A stored handle belongs
 * to the clipboard from then on, while a failed store leaves it with the caller. The two text
 * helpers open and close around their own work.
 */
#include "win/clipboard.h"

#include <cstring>
#include <map>

#include "win/global_memory.h"
#include "win/window.h"

namespace {

struct Clipboard {
    bool open = false;
    HWND owner = nullptr;
    std::map<UINT, HANDLE> formats;
};

// Never destroyed: blocks it holds may outlive other static objects.
Clipboard& board() {
    static Clipboard* c = new Clipboard;
    return *c;
}

void freeAll() {
    for (auto& [format, data] : board().formats)
        GlobalFree(data);
    board().formats.clear();
}

} // namespace

BOOL OpenClipboard(HWND owner) {
    Clipboard& c = board();
    // Opening does not nest: a second open fails until CloseClipboard, even for the same owner.
    if (c.open || (owner && !IsWindow(owner)))
        return FALSE;
    c.open = true;
    c.owner = owner;
    return TRUE;
}

BOOL CloseClipboard() {
    Clipboard& c = board();
    if (!c.open)
        return FALSE;
    c.open = false;
    c.owner = nullptr;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!board().open)
        return FALSE;
    freeAll();
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    Clipboard& c = board();
    // A handle whose size reads as zero is refused.
    if (!c.open || !data || GlobalSize(data) == 0)
        return nullptr;
    auto it = c.formats.find(format);
    // Storing the same handle again must not free it, or the map would keep a dead block.
    if (it != c.formats.end() && it->second != data)
        GlobalFree(it->second);
    c.formats[format] = data;
    return data;
}

HANDLE GetClipboardData(UINT format) {
    Clipboard& c = board();
    if (!c.open)
        return nullptr;
    auto it = c.formats.find(format);
    return it == c.formats.end() ? nullptr : it->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    return board().formats.count(format) ? TRUE : FALSE;
}

namespace win {

std::string clipboardText() {
    if (!OpenClipboard(nullptr))
        return std::string();
    std::string text;
    if (HANDLE h = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(h))) {
            // The block size bounds the search, so text without a terminator is not read past its
            // end.
            text.assign(p, strnlen(p, GlobalSize(h)));
            GlobalUnlock(h);
        }
    }
    CloseClipboard();
    return text;
}

bool setClipboardText(const std::string& text) {
    // The extra byte holds the terminator and gives even an empty text a block of nonzero size, as
    // SetClipboardData demands.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!h)
        return false;
    char* p = static_cast<char*>(GlobalLock(h));
    std::memcpy(p, text.c_str(), text.size() + 1);
    GlobalUnlock(h);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(h);
        return false;
    }
    EmptyClipboard();
    bool ok = SetClipboardData(CF_TEXT, h) != nullptr;
    // Ownership did not pass, so the block is still freed here.
    if (!ok)
        GlobalFree(h);
    CloseClipboard();
    return ok;
}

} // namespace win
