#include "win/icon.h"

#include <cstdint>
#include <map>

#include "win/module_state.h"
#include "win/resources.h"

namespace {

struct IconTable {
    std::map<HICON, win::BitmapPixels> icons;
    // Far above the GDI table's handles, so that an icon handle given to DeleteObject
    // (or a bitmap's to DestroyIcon) names nothing and fails.
    std::uintptr_t nextHandle = 0x40000000;
};

// Never destroyed: icons held by global objects are destroyed while the process ends.
IconTable& table() {
    static IconTable* t = new IconTable;
    return *t;
}

} // namespace

HICON LoadIcon(HINSTANCE module, LPCSTR name) {
    return static_cast<HICON>(LoadImage(module, name, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
}

BOOL DestroyIcon(HICON icon) {
    return table().icons.erase(icon) ? TRUE : FALSE;
}

HICON CopyIcon(HICON icon) {
    const win::BitmapPixels* pixels = win::iconPixels(icon);
    return pixels ? win::createIcon(*pixels) : nullptr;
}

namespace win {

HICON createIcon(BitmapPixels pixels) {
    IconTable& t = table();
    auto h = reinterpret_cast<HICON>(t.nextHandle);
    t.nextHandle += 4;
    t.icons.emplace(h, std::move(pixels));
    return h;
}

const BitmapPixels* iconPixels(HICON icon) {
    auto it = table().icons.find(icon);
    return it == table().icons.end() ? nullptr : &it->second;
}

size_t iconCount() {
    return table().icons.size();
}

} // namespace win
