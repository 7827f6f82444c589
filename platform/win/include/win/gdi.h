#pragma once
// GDI objects: bitmaps, brushes, pens and fonts behind handles of one table, and the
// MFC-like wrappers over them. A bitmap keeps its pixels as 32-bit colours together
// with the bit depth it was made with; drawing on it belongs to device contexts.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "win/types.h"

#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_FONT 6
#define OBJ_BITMAP 7

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17

#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5

#ifndef FW_NORMAL
#define FW_NORMAL 400
#define FW_BOLD 700
#endif
#define LF_FACESIZE 32

#ifndef IMAGE_BITMAP
#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2
#endif
#define LR_DEFAULTCOLOR 0x0000
#define LR_COPYDELETEORG 0x0008
#define LR_LOADFROMFILE 0x0010
#define LR_DEFAULTSIZE 0x0040
#define LR_CREATEDIBSECTION 0x2000

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 0;
    WORD bmBitsPixel = 0;
    LPVOID bmBits = nullptr; // always null: the pixels are reached through win::bitmapPixels
};

struct LOGBRUSH {
    UINT lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    ULONG_PTR lbHatch = 0;
};

struct LOGPEN {
    UINT lopnStyle = PS_SOLID;
    POINT lopnWidth;
    COLORREF lopnColor = 0;
};

struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    CHAR lfFaceName[LF_FACESIZE] = {};
};
typedef LOGFONT LOGFONTA;

// --- Objects ----------------------------------------------------------------------

// Deleting a stock object does nothing and succeeds; a bad handle gives false.
BOOL DeleteObject(HGDIOBJ object);
// Copies the object's description (BITMAP, LOGBRUSH, LOGPEN or LOGFONT) and returns
// its size; with no buffer only the size. 0 for a bad handle or a smaller buffer.
int GetObject(HGDIOBJ object, int size, LPVOID buffer);
inline int GetObjectA(HGDIOBJ object, int size, LPVOID buffer) {
    return GetObject(object, size, buffer);
}
// OBJ_BITMAP, OBJ_BRUSH, OBJ_PEN, OBJ_FONT; 0 for a bad handle.
DWORD GetObjectType(HGDIOBJ object);
// Stock objects are not counted as live objects and outlive every DeleteObject.
HGDIOBJ GetStockObject(int index);

HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HPEN CreatePen(int style, int width, COLORREF color);
HFONT CreateFontIndirect(const LOGFONT* font);
inline HFONT CreateFontIndirectA(const LOGFONT* font) {
    return CreateFontIndirect(font);
}
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                 DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR face);
inline HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight,
                         DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                         DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                         DWORD pitchAndFamily, LPCSTR face) {
    return CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                      charSet, outPrecision, clipPrecision, quality, pitchAndFamily, face);
}

// --- Bitmaps ----------------------------------------------------------------------

// A bitmap of width by height (top-down rows) with bitsPerPixel 1, 4, 8, 16, 24 or 32.
// The bitmap starts black; bits, when given, are its rows padded to 16 bits, of 1
// (0 black, 1 white), 24 or 32 bits per pixel (blue, green, red order); bits of
// another depth give null. A width or height of 0 gives a 1 by 1 monochrome bitmap;
// a negative or too large size (above 32767 a side or 2^26 pixels) null.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A 32-bit black bitmap (the device context is not consulted yet).
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// A bitmap resource (MAKEINTRESOURCE id) of that very module; null when the module
// has no such bitmap or its bytes do not decode.
HBITMAP LoadBitmap(HINSTANCE module, LPCSTR name);
inline HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name) {
    return LoadBitmap(module, name);
}
// IMAGE_BITMAP or IMAGE_ICON (an icon of win/icon.h, freed with DestroyIcon) from a
// BMP file (LR_LOADFROMFILE, name a Windows path mapped by win/native_path.h; a native
// path names itself) or from a module's bitmap or icon resource; cx and cy other than 0
// scale it, and an icon with LR_DEFAULTSIZE takes 32 for a side given as 0. Null for
// every other image type and for anything that does not decode.
HANDLE LoadImage(HINSTANCE module, LPCSTR name, UINT type, int cx, int cy, UINT flags);
inline HANDLE LoadImageA(HINSTANCE module, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
    return LoadImage(module, name, type, cx, cy, flags);
}
// A new bitmap or icon (as type says) with the same pixels, scaled when cx or cy is
// given; LR_COPYDELETEORG deletes or destroys the original.
HANDLE CopyImage(HANDLE image, UINT type, int cx, int cy, UINT flags);

namespace win {

// The pixel store of a bitmap, ready for drawing: colours as COLORREF, rows top-down.
class BitmapPixels {
public:
    BitmapPixels() = default;
    BitmapPixels(int width, int height, WORD bitsPixel, COLORREF fill = 0)
        : width_(width), height_(height), bitsPixel_(bitsPixel),
          pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // The depth the bitmap was made or decoded with (4 for a 16-colour BMP).
    WORD bitsPixel() const { return bitsPixel_; }
    // x and y inside the bitmap.
    COLORREF& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    COLORREF at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const std::vector<COLORREF>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    WORD bitsPixel_ = 32;
    std::vector<COLORREF> pixels_;
};

// decodeBmp refuses pictures of more pixels than this.
constexpr long long kMaxBmpPixels = 1LL << 26;
// LoadImage refuses, unread, a bitmap file larger than the largest picture the decoder
// takes (32 bits a pixel) with room for its headers and palette.
constexpr long long kMaxBmpFileSize = kMaxBmpPixels * 4 + 65536;

// Decodes the bytes of a BMP file (1, 4, 8, 16, 24 or 32 bits per pixel, not
// compressed); false, out unchanged, for bytes that are no complete BMP.
bool decodeBmp(const unsigned char* bytes, size_t size, BitmapPixels& out);
// The pixels as a 24-bit BMP file (rows bottom-up, no compression).
std::string encodeBmp(const BitmapPixels& pixels);
// A bitmap that holds these pixels.
HBITMAP createBitmap(BitmapPixels pixels);
// The pixels of a live bitmap; null for any other handle.
BitmapPixels* bitmapPixels(HBITMAP bitmap);
// Number of live GDI objects, stock objects not counted.
size_t gdiObjectCount();
// Frees the wrappers that FromHandle made for handles no C++ object owned; the
// message loop calls it when idle, as pointers from FromHandle are only for the
// moment.
void releaseTemporaryGdiObjects();

} // namespace win

// --- MFC wrappers -----------------------------------------------------------------

class CDC;

// Owns the handle it holds: destroying the object deletes it.
class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // False when the object already holds a handle or the handle is no live object.
    BOOL Attach(HGDIOBJ object);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }
    int GetObject(int size, LPVOID buffer) const { return ::GetObject(m_hObject, size, buffer); }
    UINT GetObjectType() const { return static_cast<UINT>(::GetObjectType(m_hObject)); }
    BOOL CreateStockObject(int index);

    static CGdiObject* FromHandle(HGDIOBJ object);

    HGDIOBJ m_hObject = nullptr;

protected:
    // Takes a newly created handle; false (and nothing created) when already holding one.
    BOOL attachNew(HGDIOBJ object);
    // The object that owns the handle, else a temporary wrapper of type T.
    template <class T> static T* fromHandleAs(HGDIOBJ object);

private:
    static CGdiObject* permanentFor(HGDIOBJ object);
    static CGdiObject* temporaryFor(HGDIOBJ object, std::type_index type,
                                    std::unique_ptr<CGdiObject> (*make)());
};

template <class T> T* CGdiObject::fromHandleAs(HGDIOBJ object) {
    if (!object)
        return nullptr;
    if (T* owner = dynamic_cast<T*>(permanentFor(object)))
        return owner;
    return static_cast<T*>(
        temporaryFor(object, typeid(T), [] { return std::unique_ptr<CGdiObject>(new T); }));
}

class CBitmap : public CGdiObject {
public:
    // Through the resource chain: the current resource module first.
    BOOL LoadBitmap(UINT id);
    BOOL LoadBitmap(LPCSTR name);
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    int GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    static CBitmap* FromHandle(HBITMAP bitmap) { return fromHandleAs<CBitmap>(bitmap); }
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color) { return attachNew(::CreateSolidBrush(color)); }
    int GetLogBrush(LOGBRUSH* brush) const { return GetObject(sizeof(LOGBRUSH), brush); }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    static CBrush* FromHandle(HBRUSH brush) { return fromHandleAs<CBrush>(brush); }
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color) {
        return attachNew(::CreatePen(style, width, color));
    }
    int GetLogPen(LOGPEN* pen) const { return GetObject(sizeof(LOGPEN), pen); }
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
    static CPen* FromHandle(HPEN pen) { return fromHandleAs<CPen>(pen); }
};

class CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONT* font) { return attachNew(::CreateFontIndirect(font)); }
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                    BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face) {
        return attachNew(::CreateFont(height, width, escapement, orientation, weight, italic,
                                      underline, strikeOut, charSet, outPrecision, clipPrecision,
                                      quality, pitchAndFamily, face));
    }
    // Size in tenths of a point, converted at 96 pixels per inch (the layer's fixed
    // screen): 90 gives a height of -12.
    BOOL CreatePointFont(int pointSize, LPCSTR face, CDC* dc = nullptr);
    BOOL CreatePointFontIndirect(const LOGFONT* font, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* font) const { return GetObject(sizeof(LOGFONT), font); }
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    static CFont* FromHandle(HFONT font) { return fromHandleAs<CFont>(font); }
};
