/*
 * Keeps one process-wide table of bitmaps, brushes, pens and fonts, each stored as a plain
 * description under a generated handle, and implements the GDI create, query and delete calls on
 * it. The creating functions build a description and pass it to insert, which hands out the
 * handle; later calls look the handle up again through find, so an unknown one yields null, zero
 * or FALSE. The CGdiObject methods tie C++ wrappers to the same handles: Attach records an owner,
 * temporaryFor caches wrappers for borrowed handles, and the global DeleteObject clears the handle
 * in both kinds.
 */
#include "win/gdi.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <type_traits>
#include <variant>

namespace {

using Description = std::variant<win::BitmapPixels, LOGBRUSH, LOGPEN, LOGFONT>;
// Indexed by the variant index of a Description, so the order must follow its alternatives: a
// LOGPEN has index 2 and gives OBJ_PEN.
const DWORD kObjectTypes[] = {OBJ_BITMAP, OBJ_BRUSH, OBJ_PEN, OBJ_FONT};

struct Object {
    Description description;
    // Stock objects survive DeleteObject and are left out of gdiObjectCount.
    bool stock = false;
};

struct Table {
    std::map<HGDIOBJ, Object> objects;
    // Stock index to handle, so that repeated requests for one index share a handle.
    std::map<int, HGDIOBJ> stock;
    // Only ever grows, so a stale handle does not come to name a newer object.
    std::uintptr_t nextHandle = 0x2000;
    size_t stockCount = 0;
    // The C++ object that owns each attached handle, and the wrappers FromHandle made
    // for handles that nobody owned.
    std::map<HGDIOBJ, CGdiObject*> owners;
    // The type is part of the key because one handle can have a separate wrapper for each wrapper
    // class.
    std::map<std::pair<HGDIOBJ, std::type_index>, std::unique_ptr<CGdiObject>> temporaries;
};

// Never destroyed: global CBitmap objects of the modules delete their handles while
// the process ends.
Table& table() {
    static Table* t = new Table;
    return *t;
}

// The pointer stays good while other objects come and go, since map nodes do not move, but dies
// when this object is erased.
Object* find(HGDIOBJ h) {
    auto it = table().objects.find(h);
    return it == table().objects.end() ? nullptr : &it->second;
}

// Handles step by 4: the first is 0x2000, the next 0x2004.
HGDIOBJ insert(Description d, bool stock = false) {
    Table& t = table();
    auto h = reinterpret_cast<HGDIOBJ>(t.nextHandle);
    t.nextHandle += 4;
    t.objects.emplace(h, Object{std::move(d), stock});
    if (stock)
        ++t.stockCount;
    return h;
}

LOGFONT fontDescription(LONG height, LONG weight, BYTE charSet, BYTE pitch, const char* face) {
    LOGFONT f;
    f.lfHeight = height;
    f.lfWeight = weight;
    f.lfCharSet = charSet;
    f.lfPitchAndFamily = pitch;
    std::strncpy(f.lfFaceName, face ? face : "", LF_FACESIZE - 1);
    return f;
}

LOGBRUSH brushDescription(UINT style, COLORREF color) {
    LOGBRUSH b;
    b.lbStyle = style;
    b.lbColor = color;
    return b;
}

LOGPEN penDescription(UINT style, int width, COLORREF color) {
    LOGPEN p;
    p.lopnStyle = style;
    p.lopnWidth.x = width;
    p.lopnColor = color;
    return p;
}

// Returns false and leaves d untouched for an index it does not know.
bool stockDescription(int index, Description& d) {
    const BYTE fixedPitch = 0x31, variablePitch = 0x22;
    switch (index) {
    case WHITE_BRUSH:
        d = brushDescription(BS_SOLID, RGB(255, 255, 255));
        return true;
    case LTGRAY_BRUSH:
        d = brushDescription(BS_SOLID, RGB(192, 192, 192));
        return true;
    case GRAY_BRUSH:
        d = brushDescription(BS_SOLID, RGB(128, 128, 128));
        return true;
    case DKGRAY_BRUSH:
        d = brushDescription(BS_SOLID, RGB(64, 64, 64));
        return true;
    case BLACK_BRUSH:
        d = brushDescription(BS_SOLID, RGB(0, 0, 0));
        return true;
    case NULL_BRUSH:
        d = brushDescription(BS_NULL, 0);
        return true;
    case WHITE_PEN:
        d = penDescription(PS_SOLID, 1, RGB(255, 255, 255));
        return true;
    case BLACK_PEN:
        d = penDescription(PS_SOLID, 1, RGB(0, 0, 0));
        return true;
    case NULL_PEN:
        d = penDescription(PS_NULL, 1, 0);
        return true;
    case OEM_FIXED_FONT:
        d = fontDescription(12, FW_NORMAL, 255, fixedPitch, "Terminal");
        return true;
    case ANSI_FIXED_FONT:
        d = fontDescription(12, FW_NORMAL, 0, fixedPitch, "Courier");
        return true;
    case ANSI_VAR_FONT:
        d = fontDescription(12, FW_NORMAL, 0, variablePitch, "MS Sans Serif");
        return true;
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
        d = fontDescription(16, FW_BOLD, 0, variablePitch, "System");
        return true;
    case SYSTEM_FIXED_FONT:
        d = fontDescription(15, FW_NORMAL, 0, fixedPitch, "Fixedsys");
        return true;
    case DEFAULT_GUI_FONT:
        d = fontDescription(-11, FW_NORMAL, 0, 0, "MS Shell Dlg");
        return true;
    default:
        return false;
    }
}

// A null buffer asks for the size needed. A buffer that is too small gets nothing and the result
// is 0, so a structure is never copied in part.
template <class T> int copyOut(const T& description, int size, LPVOID buffer) {
    if (!buffer)
        return sizeof(T);
    if (size < static_cast<int>(sizeof(T)))
        return 0;
    std::memcpy(buffer, &description, sizeof(T));
    return sizeof(T);
}

// Zero passes, because CreateBitmap handles empty sizes itself. The area limit is 2^26 pixels:
// 8192 x 8192 just fits, while 32767 x 32767 is refused although each side is in range.
bool validSize(int width, int height) {
    return width >= 0 && height >= 0 && width <= 32767 && height <= 32767 &&
           static_cast<long long>(width) * height <= (1LL << 26);
}

// Fills a bitmap from rows padded to 16 bits.
bool readBits(win::BitmapPixels& p, UINT depth, const unsigned char* bits) {
    // Depths 4, 8 and 16 are accepted by CreateBitmap only without initial bits; with bits, this
    // refusal makes it return null.
    if (depth != 1 && depth != 24 && depth != 32)
        return false;
    // Rounds the row up to whole 16-bit words: 10 pixels of 1 bit take 2 bytes, and 3 pixels of 24
    // bits (72 bits) take 10.
    size_t stride = (static_cast<size_t>(p.width()) * depth + 15) / 16 * 2;
    for (int y = 0; y < p.height(); ++y) {
        const unsigned char* row = bits + stride * y;
        for (int x = 0; x < p.width(); ++x) {
            if (depth == 1) {
                // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1 shifted
                // right by 5.
                p.at(x, y) = (row[x / 8] >> (7 - x % 8)) & 1 ? RGB(255, 255, 255) : RGB(0, 0, 0);
            } else {
                const unsigned char* px = row + static_cast<size_t>(x) * (depth / 8);
                // The source bytes run blue, green, red; at 32 bits the fourth byte is skipped.
                p.at(x, y) = RGB(px[2], px[1], px[0]);
            }
        }
    }
    return true;
}

} // namespace

// --- Objects ----------------------------------------------------------------------

BOOL DeleteObject(HGDIOBJ object) {
    Table& t = table();
    Object* o = find(object);
    if (!o)
        return FALSE;
    // Reports success but keeps the object, because the cached handle in the stock map must stay
    // usable.
    if (o->stock)
        return TRUE;
    // The pointer o dangles from here on.
    t.objects.erase(object);
    // Wrappers of the handle must not keep it: nothing would tell them it is gone.
    if (auto owner = t.owners.find(object); owner != t.owners.end()) {
        // With a null handle the owner's destructor has nothing left to delete.
        owner->second->m_hObject = nullptr;
        t.owners.erase(owner);
    }
    // The emptied wrappers stay in the map, so pointers to them remain good until
    // releaseTemporaryGdiObjects.
    for (auto& [key, wrapper] : t.temporaries)
        if (key.first == object)
            wrapper->m_hObject = nullptr;
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, LPVOID buffer) {
    Object* o = find(object);
    if (!o)
        return 0;
    // Brushes, pens and fonts are stored in the very structure the caller expects; only a bitmap
    // needs a BITMAP built from its pixels.
    return std::visit(
        [&](const auto& d) -> int {
            if constexpr (std::is_same_v<std::decay_t<decltype(d)>, win::BitmapPixels>) {
                BITMAP bm;
                bm.bmWidth = d.width();
                bm.bmHeight = d.height();
                bm.bmWidthBytes = (d.width() * d.bitsPixel() + 15) / 16 * 2;
                bm.bmPlanes = 1;
                bm.bmBitsPixel = d.bitsPixel();
                return copyOut(bm, size, buffer);
            } else {
                return copyOut(d, size, buffer);
            }
        },
        o->description);
}

DWORD GetObjectType(HGDIOBJ object) {
    Object* o = find(object);
    return o ? kObjectTypes[o->description.index()] : 0;
}

// Creates the object on first request. The cache goes by index, so SYSTEM_FONT and
// DEVICE_DEFAULT_FONT have equal descriptions but different handles.
HGDIOBJ GetStockObject(int index) {
    Table& t = table();
    if (auto it = t.stock.find(index); it != t.stock.end())
        return it->second;
    Description d;
    if (!stockDescription(index, d))
        return nullptr;
    return t.stock[index] = insert(std::move(d), true);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return static_cast<HBRUSH>(insert(brushDescription(BS_SOLID, color)));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    return brush ? static_cast<HBRUSH>(insert(*brush)) : nullptr;
}

HPEN CreatePen(int style, int width, COLORREF color) {
    return static_cast<HPEN>(insert(penDescription(static_cast<UINT>(style), width, color)));
}

HFONT CreateFontIndirect(const LOGFONT* font) {
    if (!font)
        return nullptr;
    LOGFONT f = *font;
    // Ends the name even if the caller filled the whole array without a terminator.
    f.lfFaceName[LF_FACESIZE - 1] = 0;
    return static_cast<HFONT>(insert(f));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                 DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR face) {
    LOGFONT f = fontDescription(height, weight, static_cast<BYTE>(charSet),
                                static_cast<BYTE>(pitchAndFamily), face);
    f.lfWidth = width;
    f.lfEscapement = escapement;
    f.lfOrientation = orientation;
    // Callers may pass any nonzero value as true; the stored flag is 0 or 1.
    f.lfItalic = italic ? 1 : 0;
    f.lfUnderline = underline ? 1 : 0;
    f.lfStrikeOut = strikeOut ? 1 : 0;
    f.lfOutPrecision = static_cast<BYTE>(outPrecision);
    f.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    f.lfQuality = static_cast<BYTE>(quality);
    return static_cast<HFONT>(insert(f));
}

// --- Bitmaps ----------------------------------------------------------------------

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    // Planes and bits matter only as a product: 4 planes of 1 bit count as depth 4.
    UINT depth = planes * bitsPerPixel;
    bool knownDepth =
        depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
    if (!validSize(width, height) || !knownDepth)
        return nullptr;
    // An empty size gives a 1 x 1 monochrome bitmap instead of a failure, and bits is not read.
    if (width == 0 || height == 0)
        return win::createBitmap(win::BitmapPixels(1, 1, 1));
    win::BitmapPixels p(width, height, static_cast<WORD>(depth));
    if (bits && !readBits(p, depth, static_cast<const unsigned char*>(bits)))
        return nullptr;
    return win::createBitmap(std::move(p));
}

// The device context is ignored; the depth is 32 unless a zero size leads to the 1 x 1 monochrome
// bitmap.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    return CreateBitmap(width, height, 1, 32, nullptr);
}

namespace win {

HBITMAP createBitmap(BitmapPixels pixels) {
    return static_cast<HBITMAP>(insert(std::move(pixels)));
}

// Null for an unknown handle and for one that names a brush, pen or font. The pixels belong to the
// table, so the pointer must not be used after the bitmap is deleted.
BitmapPixels* bitmapPixels(HBITMAP bitmap) {
    Object* o = find(bitmap);
    return o ? std::get_if<BitmapPixels>(&o->description) : nullptr;
}

size_t gdiObjectCount() {
    return table().objects.size() - table().stockCount;
}

void releaseTemporaryGdiObjects() {
    auto& temporaries = table().temporaries;
    // Temporary wrappers do not own their handles. Without this step their destructors would
    // delete objects still in use elsewhere. Pointers obtained from temporaryFor are dead after
    // the clear.
    for (auto& entry : temporaries)
        entry.second->m_hObject = nullptr;
    temporaries.clear();
}

} // namespace win

// --- MFC wrappers -----------------------------------------------------------------

CGdiObject::~CGdiObject() {
    // Calls the member, not the global function, so any handle still held is deleted with the
    // wrapper.
    DeleteObject();
}

// Refuses a wrapper that already holds a handle, which would otherwise be lost, and a handle the
// table does not know.
BOOL CGdiObject::Attach(HGDIOBJ object) {
    if (m_hObject || !find(object))
        return FALSE;
    m_hObject = object;
    table().owners[object] = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    auto& owners = table().owners;
    // Removes the entry only if it names this wrapper: a temporary one may hold a handle whose
    // registered owner is another object.
    if (auto it = owners.find(m_hObject); it != owners.end() && it->second == this)
        owners.erase(it);
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject)
        return FALSE;
    // Detaching first takes the wrapper out of the owners map and empties it, whatever the global
    // call then answers. For a stock object only this link ends.
    return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int index) {
    HGDIOBJ stock = GetStockObject(index);
    return stock && Attach(stock);
}

// Takes over a freshly created object. If the wrapper is already in use, the new object is deleted
// so that it does not leak; a null handle simply fails the lookup there.
BOOL CGdiObject::attachNew(HGDIOBJ object) {
    if (object && Attach(object))
        return TRUE;
    ::DeleteObject(object);
    return FALSE;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) {
    return fromHandleAs<CGdiObject>(object);
}

CGdiObject* CGdiObject::permanentFor(HGDIOBJ object) {
    auto& owners = table().owners;
    auto it = owners.find(object);
    return it == owners.end() ? nullptr : it->second;
}

// The first call for a handle and type makes the wrapper, later calls return the same one. It is
// not entered in owners, so permanentFor does not report it.
CGdiObject* CGdiObject::temporaryFor(HGDIOBJ object, std::type_index type,
                                     std::unique_ptr<CGdiObject> (*make)()) {
    if (!find(object))
        return nullptr;
    auto& slot = table().temporaries[{object, type}];
    if (!slot) {
        slot = make();
        slot->m_hObject = object;
    }
    return slot.get();
}

BOOL CFont::CreatePointFont(int pointSize, LPCSTR face, CDC* dc) {
    // The height field carries the size in tenths of a point until CreatePointFontIndirect
    // converts it.
    LOGFONT f = fontDescription(pointSize, 0, 1, 0, face);
    return CreatePointFontIndirect(&f, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* font, CDC*) {
    if (!font)
        return FALSE;
    LOGFONT f = *font;
    // Converts tenths of a point to pixels at 96 per inch, 720 tenths being one inch: 120 gives
    // -16, and 80 gives -10 after truncation. The result is never positive, whatever the sign
    // passed in, and the device context plays no part.
    f.lfHeight = static_cast<LONG>(-std::llabs(96LL * f.lfHeight / 720));
    return CreateFontIndirect(&f);
}
