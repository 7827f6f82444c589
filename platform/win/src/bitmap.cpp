// Loading bitmaps and icons from module resources and from files, and copying them.
#include <fstream>
#include <iterator>

#include "win/gdi.h"
#include "win/icon.h"
#include "win/module_state.h"
#include "win/native_path.h"
#include "win/resources.h"

namespace {

// The size is asked before anything is read, so an oversized file costs no memory.
bool readFile(const char* path, std::vector<unsigned char>& bytes) {
    // Opening at the end lets tellg give the file size, so the read further down needs the seek
    // back to 0 first.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    std::streamoff size = in.tellg();
    if (size < 0 || size > win::kMaxBmpFileSize)
        return false;
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    // A short read sets the stream's fail bit and gives false. An empty file passes with an empty
    // vector, which decodeBmp then refuses.
    return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), size));
}

// Nearest-neighbour scaling; a size of 0 keeps that side.
win::BitmapPixels scaled(const win::BitmapPixels& src, int cx, int cy) {
    int w = cx ? cx : src.width(), h = cy ? cy : src.height();
    if (w == src.width() && h == src.height())
        return src;
    win::BitmapPixels dst(w, h, src.bitsPixel());
    // Each target pixel takes the source pixel at x * source width / w, rounded down. Halving a
    // width of 4 picks columns 0 and 2; doubling a width of 2 picks 0, 0, 1, 1. Since x stays
    // below w, the index stays inside the source.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dst.at(x, y) = src.at(static_cast<int>(static_cast<long long>(x) * src.width() / w),
                                  static_cast<int>(static_cast<long long>(y) * src.height() / h));
    return dst;
}

bool validScale(int cx, int cy) {
    return cx >= 0 && cy >= 0 && cx <= 32767 && cy <= 32767;
}

// The object LoadImage and CopyImage hand out: a bitmap or an icon of these pixels.
HANDLE create(UINT type, win::BitmapPixels pixels) {
    if (type == IMAGE_ICON)
        return win::createIcon(std::move(pixels));
    return win::createBitmap(std::move(pixels));
}

// Common end of the file and resource paths. The requested size is checked before decoding, so a
// bad one costs no work.
HANDLE fromBytes(UINT type, const unsigned char* bytes, size_t size, int cx, int cy) {
    win::BitmapPixels p;
    if (!validScale(cx, cy) || !win::decodeBmp(bytes, size, p))
        return nullptr;
    return create(type, scaled(p, cx, cy));
}

HANDLE fromResource(UINT type, HINSTANCE module, LPCSTR name, int cx, int cy) {
    // Resources are found by number only: the name must be an id packed by MAKEINTRESOURCE, and a
    // real string gives null.
    if (!module || !IS_INTRESOURCE(name))
        return nullptr;
    auto id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
    const std::vector<unsigned char>* bmp = type == IMAGE_ICON
                                                ? win::findIconResourceIn(module, id)
                                                : win::findBitmapResourceIn(module, id);
    return bmp ? fromBytes(type, bmp->data(), bmp->size(), cx, cy) : nullptr;
}

// The size an icon takes with LR_DEFAULTSIZE, that of the system's large icons.
constexpr int kDefaultIconSize = 32;

} // namespace

HBITMAP LoadBitmap(HINSTANCE module, LPCSTR name) {
    return static_cast<HBITMAP>(fromResource(IMAGE_BITMAP, module, name, 0, 0));
}

HANDLE LoadImage(HINSTANCE module, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
    if (type != IMAGE_BITMAP && type != IMAGE_ICON)
        return nullptr;
    // Only sides left at 0 take the default, so an icon asked for as 16 by 0 becomes 16 by 32.
    // Bitmaps ignore the flag and keep their own size.
    if (type == IMAGE_ICON && (flags & LR_DEFAULTSIZE)) {
        cx = cx ? cx : kDefaultIconSize;
        cy = cy ? cy : kDefaultIconSize;
    }
    if (!(flags & LR_LOADFROMFILE))
        return fromResource(type, module, name, cx, cy);
    std::vector<unsigned char> bytes;
    std::string native;
    // The IS_INTRESOURCE test must come before nativePath, because an id cast to a pointer must
    // not be read as a string.
    if (!name || IS_INTRESOURCE(name) || !win::nativePath(name, native) ||
        !readFile(native.c_str(), bytes))
        return nullptr;
    return fromBytes(type, bytes.data(), bytes.size(), cx, cy);
}

HANDLE CopyImage(HANDLE image, UINT type, int cx, int cy, UINT flags) {
    const win::BitmapPixels* src = nullptr;
    if (type == IMAGE_BITMAP)
        src = win::bitmapPixels(static_cast<HBITMAP>(image));
    else if (type == IMAGE_ICON)
        src = win::iconPixels(static_cast<HICON>(image));
    // On this return the original survives, even with LR_COPYDELETEORG.
    if (!src || !validScale(cx, cy))
        return nullptr;
    // The copy is made before the original is deleted, because src points at the original's
    // pixels. A new object is created even when the size does not change.
    HANDLE copy = create(type, scaled(*src, cx, cy));
    if (flags & LR_COPYDELETEORG) {
        if (type == IMAGE_ICON)
            DestroyIcon(static_cast<HICON>(image));
        else
            DeleteObject(image);
    }
    return copy;
}

BOOL CBitmap::LoadBitmap(UINT id) {
    return LoadBitmap(MAKEINTRESOURCE(id));
}

BOOL CBitmap::LoadBitmap(LPCSTR name) {
    // An object that already holds a handle refuses the load, so that handle is not overwritten
    // and lost.
    if (m_hObject)
        return FALSE;
    return attachNew(::LoadBitmap(AfxFindResourceHandle(name, RT_BITMAP), name));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel,
                           const void* bits) {
    if (m_hObject)
        return FALSE;
    return attachNew(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}
