#pragma once
// Icons: small pictures behind handles of their own table, apart from the GDI objects
// (DeleteObject does not free an icon; DestroyIcon does). An icon resource is a BMP
// picture registered under a module (win/resources.h); loading it makes a new icon
// that the caller owns.
#include "win/gdi.h"
#include "win/types.h"

// An icon resource (MAKEINTRESOURCE id) of that very module at its own size; null when
// the module has no such icon or its bytes do not decode.
HICON LoadIcon(HINSTANCE module, LPCSTR name);
inline HICON LoadIconA(HINSTANCE module, LPCSTR name) {
    return LoadIcon(module, name);
}
// False for a handle that is no live icon (destroyed already, or never one).
BOOL DestroyIcon(HICON icon);
// A new icon with the same picture; null for a bad handle.
HICON CopyIcon(HICON icon);

namespace win {

// A new icon showing these pixels.
HICON createIcon(BitmapPixels pixels);
// The pixels of a live icon; null for any other handle.
const BitmapPixels* iconPixels(HICON icon);
// Number of live icons, so that a test can show that none leaks.
size_t iconCount();

} // namespace win
