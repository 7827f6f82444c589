/*
 * Implements device contexts in software: drawing calls change pixel arrays in memory. An HDC is a
 * key into a table of Context records, which hold the selected objects, colours and current
 * position. Drawing functions find the context, resolve its pixels through pixelsOf (the selected
 * bitmap or the window's surface), and write colours adapted to that surface. Window surfaces live
 * in a second table, so they outlast the contexts that draw on them. The CDC classes wrap these
 * functions and decide who deletes the handle.
 */
#include "win/dc.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

#include "win/cwnd.h"
#include "win/dialog_manager.h"
#include "win/window.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0;

// Either window is set, or bitmap may be. A memory context starts with no bitmap, so drawing on it
// fails until one is selected. Selected objects are held as plain handles and are not deleted with
// the context.
struct Context {
    HBITMAP bitmap = nullptr; // memory contexts
    HWND window = nullptr;    // window contexts
    HGDIOBJ pen = GetStockObject(BLACK_PEN);
    HGDIOBJ brush = GetStockObject(WHITE_BRUSH);
    HGDIOBJ font = GetStockObject(SYSTEM_FONT);
    // Besides drawing text, this colour and the background steer BitBlt's conversion between
    // monochrome and colour.
    COLORREF text = kBlack;
    COLORREF background = kWhite;
    int bkMode = OPAQUE;
    POINT position;
    std::unique_ptr<CDC> wrapper; // made by CDC::FromHandle
};

// Allocated once and never freed, so a CDC destroyed during program exit can still look up its
// handle. The same holds for the surfaces below.
std::map<std::uintptr_t, Context>& contexts() {
    static auto* table = new std::map<std::uintptr_t, Context>();
    return *table;
}

std::map<HWND, win::BitmapPixels>& surfaces() {
    static auto* table = new std::map<HWND, win::BitmapPixels>();
    return *table;
}

// Handles count upwards, the first being 0x5001, so a deleted HDC is not handed out again and a
// stale one is simply not found.
std::uintptr_t& lastKey() {
    static std::uintptr_t key = 0x5000;
    return key;
}

Context* find(HDC dc) {
    auto it = contexts().find(reinterpret_cast<std::uintptr_t>(dc));
    return it == contexts().end() ? nullptr : &it->second;
}

HDC newContext(Context context) {
    std::uintptr_t key = ++lastKey();
    contexts().emplace(key, std::move(context));
    return reinterpret_cast<HDC>(key);
}

// Resolved afresh for each drawing call, because GetDC can replace or drop a window's surface
// while older contexts for that window still exist. Null means there is nothing to draw on.
win::BitmapPixels* pixelsOf(const Context& c) {
    if (c.window) {
        auto it = surfaces().find(c.window);
        return it == surfaces().end() ? nullptr : &it->second;
    }
    return c.bitmap ? win::bitmapPixels(c.bitmap) : nullptr;
}

bool isMono(const win::BitmapPixels& p) {
    return p.bitsPixel() == 1;
}

// A colour as a monochrome surface keeps it: the nearer of black and white.
COLORREF nearest(COLORREF color) {
    // The weights add up to 100, so the threshold is mid-grey times 100. Pure green gives 255 * 59
    // = 15045 and becomes white; pure red gives 7650 and becomes black.
    int light = GetRValue(color) * 30 + GetGValue(color) * 59 + GetBValue(color) * 11;
    return light >= 128 * 100 ? kWhite : kBlack;
}

// Pixel writes go through this or an equivalent step, so that a monochrome surface holds just
// black and white and a colour one has its top byte clear.
COLORREF onSurface(const win::BitmapPixels& p, COLORREF color) {
    return isMono(p) ? nearest(color) : (color & 0xFFFFFF);
}

// The brush colour, false for a hollow brush.
bool brushColor(HGDIOBJ brush, COLORREF& color) {
    LOGBRUSH lb;
    if (!brush || GetObject(brush, sizeof lb, &lb) == 0 || lb.lbStyle == BS_NULL)
        return false;
    color = lb.lbColor;
    return true;
}

// False for a null pen. Width and dash style are not passed on, so callers draw any other pen as a
// solid line one pixel wide.
bool penColor(HGDIOBJ pen, COLORREF& color) {
    LOGPEN lp;
    if (!pen || GetObject(pen, sizeof lp, &lp) == 0 || lp.lopnStyle == PS_NULL)
        return false;
    color = lp.lopnColor;
    return true;
}

// The ternary raster operation: bit k of the index byte is the result for the
// pattern, source and destination bits (P << 2 | S << 1 | D) == k, bit by bit.
COLORREF ternary(DWORD rop, COLORREF p, COLORREF s, COLORREF d) {
    unsigned index = (rop >> 16) & 0xFF;
    COLORREF result = 0;
    // SRCCOPY has index 0xCC, so bits 2, 3, 6 and 7 are set. Those are the four terms containing
    // s, with every combination of p and d, and their union is s itself.
    for (unsigned k = 0; k < 8; ++k) {
        if (!((index >> k) & 1))
            continue;
        COLORREF term = ((k & 4) ? p : ~p) & ((k & 2) ? s : ~s) & ((k & 1) ? d : ~d);
        result |= term;
    }
    return result & 0xFFFFFF;
}

// Compares the index bits for S = 1 (2, 3, 6, 7) with those for S = 0 (0, 1, 4, 5); if they agree,
// the source cannot matter. SRCCOPY, 0xCC, gives 0x33 against 0 and needs a source; DSTINVERT,
// 0x55, gives 0x11 against 0x11 and does not.
bool usesSource(DWORD rop) {
    unsigned index = (rop >> 16) & 0xFF;
    return ((index >> 2) & 0x33) != (index & 0x33);
}

// A rectangle wholly outside the surface comes back with its edges crossed. Loops from left to
// right and top to bottom then run zero times, so callers need no separate test.
RECT clipTo(const win::BitmapPixels& p, RECT r) {
    r.left = std::max<LONG>(r.left, 0);
    r.top = std::max<LONG>(r.top, 0);
    r.right = std::min<LONG>(r.right, p.width());
    r.bottom = std::min<LONG>(r.bottom, p.height());
    return r;
}

void fill(win::BitmapPixels& p, RECT r, COLORREF color) {
    r = clipTo(p, r);
    color = onSurface(p, color);
    for (LONG y = r.top; y < r.bottom; ++y)
        for (LONG x = r.left; x < r.right; ++x)
            p.at(x, y) = color;
}

void plot(win::BitmapPixels& p, LONG x, LONG y, COLORREF color) {
    if (x >= 0 && y >= 0 && x < p.width() && y < p.height())
        p.at(x, y) = onSurface(p, color);
}

// Draws no glyphs: each character takes a fixed cell, and any character but a space becomes a
// solid block inset by 1 pixel at the sides and 2 at top and bottom. The cell size must stay the
// one used by GetTextExtentPoint32 and DrawText, or measured and drawn text would differ.
void drawText(Context& c, win::BitmapPixels& p, int x, int y, const char* text, int length,
              const RECT* clip) {
    RECT bounds{0, 0, p.width(), p.height()};
    if (clip)
        bounds = clipTo(p, *clip);
    auto clipped = [&](RECT r) {
        r.left = std::max(r.left, bounds.left);
        r.top = std::max(r.top, bounds.top);
        r.right = std::min(r.right, bounds.right);
        r.bottom = std::min(r.bottom, bounds.bottom);
        return r;
    };
    for (int i = 0; i < length; ++i) {
        int left = x + i * win::kDialogBaseUnitX;
        // The background goes down before the block it would otherwise cover. In transparent mode
        // the pixels around the blocks stay as they were.
        if (c.bkMode == OPAQUE)
            fill(p, clipped(RECT{left, y, left + win::kDialogBaseUnitX, y + win::kDialogBaseUnitY}),
                 c.background);
        if (text[i] != ' ')
            fill(p,
                 clipped(RECT{left + 1, y + 2, left + win::kDialogBaseUnitX - 1,
                              y + win::kDialogBaseUnitY - 2}),
                 c.text);
    }
}

} // namespace

// The argument is ignored: the colour depth comes from the bitmap selected later.
HDC CreateCompatibleDC(HDC) {
    return newContext(Context());
}

BOOL DeleteDC(HDC dc) {
    auto it = contexts().find(reinterpret_cast<std::uintptr_t>(dc));
    if (it == contexts().end())
        return FALSE;
    // The wrapper is taken out and its handle cleared before the erase, so its destructor runs
    // after the table is consistent again and has no handle to delete. Pointers obtained from
    // CDC::FromHandle die here.
    if (it->second.wrapper)
        it->second.wrapper->m_hDC = nullptr;
    std::unique_ptr<CDC> wrapper = std::move(it->second.wrapper);
    contexts().erase(it);
    return TRUE;
}

// Makes a new context on each call, with default pen, brush and colours, while contexts for the
// same window share one surface. Each needs its own ReleaseDC.
HDC GetDC(HWND hwnd) {
    if (!IsWindow(hwnd))
        return nullptr;
    // Surfaces of destroyed windows are dropped here, at the next GetDC for a live window. Going
    // on from the iterator that erase returns keeps the walk valid.
    for (auto it = surfaces().begin(); it != surfaces().end();)
        it = IsWindow(it->first) ? std::next(it) : surfaces().erase(it);
    RECT client;
    GetClientRect(hwnd, &client);
    int w = std::max<LONG>(client.right, 1), h = std::max<LONG>(client.bottom, 1);
    win::BitmapPixels& surface = surfaces()[hwnd];
    // A changed client size replaces the surface with a white one and loses earlier drawing. With
    // the same size, the drawing persists from one GetDC to the next.
    if (surface.width() != w || surface.height() != h)
        surface = win::BitmapPixels(w, h, 32, kWhite);
    Context c;
    c.window = hwnd;
    return newContext(std::move(c));
}

// Removes the context but leaves the window's surface, so what was drawn can still be read through
// win::windowSurface.
int ReleaseDC(HWND, HDC dc) {
    return DeleteDC(dc) ? 1 : 0;
}

// No update region is computed: the paint rectangle is the whole client area. For a dead window
// the returned handle is null.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    HDC dc = GetDC(hwnd);
    if (paint) {
        paint->hdc = dc;
        paint->fErase = TRUE;
        GetClientRect(hwnd, &paint->rcPaint);
    }
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    return paint && ReleaseDC(hwnd, paint->hdc);
}

// The object's own type picks the slot, and the previous occupant is returned so the caller can
// put it back. The first bitmap selected into a memory context returns null, as the slot was
// empty.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    Context* c = find(dc);
    if (!c)
        return nullptr;
    HGDIOBJ old = nullptr;
    switch (GetObjectType(object)) {
    case OBJ_BITMAP:
        // A window context draws on its window's surface, so it takes no bitmap.
        if (c->window)
            return nullptr;
        old = c->bitmap;
        c->bitmap = static_cast<HBITMAP>(object);
        return old;
    case OBJ_PEN:
        old = c->pen;
        c->pen = object;
        return old;
    case OBJ_BRUSH:
        old = c->brush;
        c->brush = object;
        return old;
    case OBJ_FONT:
        old = c->font;
        c->font = object;
        return old;
    default:
        return nullptr;
    }
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    Context* c = find(dc);
    if (!c)
        return nullptr;
    switch (type) {
    case OBJ_BITMAP:
        return c->bitmap;
    case OBJ_PEN:
        return c->pen;
    case OBJ_BRUSH:
        return c->brush;
    case OBJ_FONT:
        return c->font;
    default:
        return nullptr;
    }
}

// Defines a setter that returns the old value and a getter for one Context field; both return bad
// for an unknown handle.
#define QND_DC_ACCESSOR(Type, Get, Set, field, bad)                                                \
    Type Set(HDC dc, Type value) {                                                                 \
        Context* c = find(dc);                                                                     \
        if (!c)                                                                                    \
            return bad;                                                                            \
        Type old = c->field;                                                                       \
        c->field = value;                                                                          \
        return old;                                                                                \
    }                                                                                              \
    Type Get(HDC dc) {                                                                             \
        Context* c = find(dc);                                                                     \
        return c ? c->field : bad;                                                                 \
    }
// The failure values differ from valid settings: CLR_INVALID is no RGB colour, and 0 is neither
// OPAQUE nor TRANSPARENT.
QND_DC_ACCESSOR(COLORREF, GetTextColor, SetTextColor, text, CLR_INVALID)
QND_DC_ACCESSOR(COLORREF, GetBkColor, SetBkColor, background, CLR_INVALID)
QND_DC_ACCESSOR(int, GetBkMode, SetBkMode, bkMode, 0)
#undef QND_DC_ACCESSOR

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    Context* c = find(dc);
    win::BitmapPixels* p = c ? pixelsOf(*c) : nullptr;
    if (!p || x < 0 || y < 0 || x >= p->width() || y >= p->height())
        return CLR_INVALID;
    // The stored colour is returned, which on a monochrome surface can differ from the requested
    // one.
    p->at(x, y) = onSurface(*p, color);
    return p->at(x, y);
}

COLORREF GetPixel(HDC dc, int x, int y) {
    Context* c = find(dc);
    win::BitmapPixels* p = c ? pixelsOf(*c) : nullptr;
    if (!p || x < 0 || y < 0 || x >= p->width() || y >= p->height())
        return CLR_INVALID;
    return p->at(x, y);
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    Context* c = find(dc);
    win::BitmapPixels* p = c ? pixelsOf(*c) : nullptr;
    COLORREF color;
    // brushColor comes last and sets color only when it succeeds, so a hollow brush returns 0 with
    // nothing drawn.
    if (!p || !rect || !brushColor(brush, color))
        return 0;
    fill(*p, *rect, color);
    return 1;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
    return rect && PatBlt(dc, rect->left, rect->top, rect->right - rect->left,
                          rect->bottom - rect->top, DSTINVERT);
}

// Inverts every other pixel along the border, so a second call with the same rectangle erases the
// first.
BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    Context* c = find(dc);
    win::BitmapPixels* p = c ? pixelsOf(*c) : nullptr;
    if (!p || !rect)
        return FALSE;
    auto flip = [&](LONG x, LONG y) {
        if (x >= 0 && y >= 0 && x < p->width() && y < p->height())
            p->at(x, y) = ~p->at(x, y) & 0xFFFFFF;
    };
    const RECT& r = *rect;
    for (LONG x = r.left; x < r.right; x += 2) {
        flip(x, r.top);
        // In a rectangle one pixel high both edges are the same row, and flipping it twice would
        // cancel out. The test for the right column has the same purpose.
        if (r.bottom - 1 > r.top)
            flip(x, r.bottom - 1);
    }
    // The corners belong to the horizontal edges, so the columns start two pixels down and stop
    // before the bottom row. A 5 by 5 rectangle at 0, 0 flips x = 0, 2, 4 in rows 0 and 4, then
    // row 2 at x = 0 and 4.
    for (LONG y = r.top + 2; y < r.bottom - 1; y += 2) {
        flip(r.left, y);
        if (r.right - 1 > r.left)
            flip(r.right - 1, y);
    }
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    Context* c = find(dc);
    win::BitmapPixels* p = c ? pixelsOf(*c) : nullptr;
    if (!p)
        return FALSE;
    COLORREF pen, brush;
    bool outline = penColor(c->pen, pen);
    if (brushColor(c->brush, brush)) {
        // The right and bottom edges are exclusive. For 0, 0, 10, 10 the outline takes rows and
        // columns 0 and 9 and the interior 1 to 8; with a null pen the interior covers 0 to 8,
        // leaving the last row and column untouched.
        RECT inside = outline ? RECT{left + 1, top + 1, right - 1, bottom - 1}
                              : RECT{left, top, right - 1, bottom - 1};
        fill(*p, inside, brush);
    }
    if (outline) {
        fill(*p, RECT{left, top, right, top + 1}, pen);
        fill(*p, RECT{left, bottom - 1, right, bottom}, pen);
        fill(*p, RECT{left, top, left + 1, bottom}, pen);
        fill(*p, RECT{right - 1, top, right, bottom}, pen);
    }
    return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT old) {
    Context* c = find(dc);
    if (!c)
        return FALSE;
    if (old)
        *old = c->position;
    c->position.x = x;
    c->position.y = y;
    return TRUE;
}

// The current position moves to the end point even when there is no surface or the pen is null, so
// a chain of calls stays connected.
BOOL LineTo(HDC dc, int x, int y) {
    Context* c = find(dc);
    if (!c)
        return FALSE;
    win::BitmapPixels* p = pixelsOf(*c);
    COLORREF pen;
    if (p && penColor(c->pen, pen)) {
        LONG x0 = c->position.x, y0 = c->position.y;
        // Bresenham's algorithm, with dy kept negative so that one error term serves all
        // directions. From 0, 0 to 3, 1 the error starts at 2 and the plotted points are (0,0),
        // (1,0) and (2,1). The end point is left out, so the next segment draws it as its own
        // start.
        LONG dx = std::abs(x - x0), dy = -std::abs(y - y0);
        LONG sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1, err = dx + dy;
        while (x0 != x || y0 != y) {
            plot(*p, x0, y0, pen);
            LONG e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    c->position.x = x;
    c->position.y = y;
    return TRUE;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    // Operations that need a source are refused, which is what allows the null source handle
    // passed on here.
    if (usesSource(rop))
        return FALSE;
    return BitBlt(dc, x, y, width, height, nullptr, 0, 0, rop);
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
    Context* d = find(dest);
    win::BitmapPixels* dp = d ? pixelsOf(*d) : nullptr;
    if (!dp)
        return FALSE;
    // The source handle is looked up only if the operation depends on it; otherwise null or a
    // stale handle does no harm.
    const bool withSource = usesSource(rop);
    Context* s = withSource ? find(source) : nullptr;
    win::BitmapPixels* sp = s ? pixelsOf(*s) : nullptr;
    if (withSource && !sp)
        return FALSE;
    // A negative extent is turned into a positive one over the same area, without mirroring: x =
    // 10 with width -4 becomes x = 6 with width 4. The source origin moves along so the pixels
    // still pair up.
    if (width < 0) {
        x += width;
        sx += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        sy += height;
        height = -height;
    }
    // A hollow brush leaves the pattern at 0, black.
    COLORREF pattern = 0;
    if (brushColor(d->brush, pattern))
        pattern = onSurface(*dp, pattern);
    // The source is read whole first, so a blit within one bitmap sees the old pixels.
    std::vector<COLORREF> src;
    if (withSource) {
        src.assign(static_cast<size_t>(width) * height, kBlack);
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i) {
                int px = sx + i, py = sy + j;
                if (px < 0 || py < 0 || px >= sp->width() || py >= sp->height())
                    continue;
                COLORREF c = sp->at(px, py) & 0xFFFFFF;
                // From monochrome to colour, black becomes the destination's text colour and white
                // its background colour. The other way, pixels equal to the source's background
                // colour become white and the rest black, which is how a mask is made from a
                // colour bitmap.
                if (isMono(*sp) && !isMono(*dp))
                    c = c == kBlack ? (d->text & 0xFFFFFF) : (d->background & 0xFFFFFF);
                else if (!isMono(*sp) && isMono(*dp))
                    c = c == (s->background & 0xFFFFFF) ? kWhite : kBlack;
                src[static_cast<size_t>(j) * width + i] = c;
            }
    }
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            int px = x + i, py = y + j;
            if (px < 0 || py < 0 || px >= dp->width() || py >= dp->height())
                continue;
            // Where the source has no pixel the destination is left alone. Without this test the
            // black filler in src would be combined into it.
            if (withSource &&
                (sx + i < 0 || sy + j < 0 || sx + i >= sp->width() || sy + j >= sp->height()))
                continue;
            COLORREF sc = withSource ? src[static_cast<size_t>(j) * width + i] : 0;
            COLORREF r = ternary(rop, pattern, sc, dp->at(px, py));
            // The raster operation can mix bits into some other colour, so a monochrome
            // destination needs rounding once more.
            dp->at(px, py) = isMono(*dp) ? nearest(r) : r;
        }
    return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length) {
    Context* c = find(dc);
    win::BitmapPixels* p = c ? pixelsOf(*c) : nullptr;
    if (!p || !text || length < 0)
        return FALSE;
    drawText(*c, *p, x, y, text, length, nullptr);
    return TRUE;
}

// Every character has the same width, so the extent depends on the length alone. Null text is
// accepted when the length is 0.
BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, SIZE* size) {
    if (!find(dc) || !size || length < 0 || (!text && length > 0))
        return FALSE;
    size->cx = length * win::kDialogBaseUnitX;
    size->cy = win::kDialogBaseUnitY;
    return TRUE;
}

// Lays the text out as a single row and returns its height. A negative length means the text ends
// at its terminator.
int DrawText(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
    Context* c = find(dc);
    if (!c || !text || !rect)
        return 0;
    if (length < 0)
        length = static_cast<int>(std::char_traits<char>::length(text));
    const int w = length * win::kDialogBaseUnitX, h = win::kDialogBaseUnitY;
    // Measuring changes the right and bottom edges, draws nothing and works even without a
    // surface.
    if (format & DT_CALCRECT) {
        rect->right = rect->left + w;
        rect->bottom = rect->top + h;
        return h;
    }
    int x = rect->left, y = rect->top;
    // Text wider than the rectangle gets a start left of it when centred or right-aligned; the
    // excess is clipped unless DT_NOCLIP is given.
    if (format & DT_CENTER)
        x = rect->left + (rect->right - rect->left - w) / 2;
    else if (format & DT_RIGHT)
        x = rect->right - w;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        y = rect->top + (rect->bottom - rect->top - h) / 2;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        y = rect->bottom - h;
    if (win::BitmapPixels* p = pixelsOf(*c))
        drawText(*c, *p, x, y, text, length, (format & DT_NOCLIP) ? nullptr : rect);
    return h;
}

// A fixed palette; an index not listed gives black.
DWORD GetSysColor(int index) {
    switch (index) {
    case COLOR_WINDOW:
    case COLOR_HIGHLIGHTTEXT:
        return RGB(255, 255, 255);
    case COLOR_BTNFACE:
        return RGB(192, 192, 192);
    case COLOR_BTNSHADOW:
        return RGB(128, 128, 128);
    case COLOR_HIGHLIGHT:
        return RGB(0, 0, 128);
    default:
        return RGB(0, 0, 0);
    }
}

namespace win {

// Null until the first GetDC for the window, and null again once the window is destroyed, even if
// its surface has not been dropped yet.
const BitmapPixels* windowSurface(HWND hwnd) {
    auto it = surfaces().find(hwnd);
    return it == surfaces().end() || !IsWindow(hwnd) ? nullptr : &it->second;
}

CDC* dcOf(WPARAM dc) {
    return CDC::FromHandle(reinterpret_cast<HDC>(dc));
}

// Counts contexts not yet deleted, so a GetDC without its ReleaseDC shows as a lasting increase.
size_t dcCount() {
    return contexts().size();
}

} // namespace win

// --- CDC --------------------------------------------------------------------------

CDC::~CDC() {
    if (m_hDC && !temporary_)
        ::DeleteDC(Detach());
}

// Repeated calls for one context return the same wrapper, owned by the context and valid until
// that is deleted. A CDC that took the handle through Attach is not registered here, so it is a
// different object from the one returned.
CDC* CDC::FromHandle(HDC dc) {
    Context* c = find(dc);
    if (!c)
        return nullptr;
    if (!c->wrapper) {
        c->wrapper = std::make_unique<CDC>();
        c->wrapper->m_hDC = dc;
        c->wrapper->temporary_ = true;
    }
    return c->wrapper.get();
}

// Takes over ownership. Fails if this object already holds a handle or if the given one is not in
// the table.
BOOL CDC::Attach(HDC dc) {
    if (m_hDC || !find(dc))
        return FALSE;
    m_hDC = dc;
    return TRUE;
}

// Hands ownership to the caller: the destructor no longer deletes the handle.
HDC CDC::Detach() {
    HDC dc = m_hDC;
    m_hDC = nullptr;
    return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
    return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr));
}

BOOL CDC::DeleteDC() {
    // Detaching before the delete keeps the destructor from deleting the same handle again.
    return m_hDC && ::DeleteDC(Detach());
}

// Like the typed overloads below, returns the object that was selected before. Their casts hold
// because ::SelectObject returns the previous object of the same kind as the one passed in.
CGdiObject* CDC::SelectObject(CGdiObject* object) {
    if (!object)
        return nullptr;
    return CGdiObject::FromHandle(::SelectObject(m_hDC, object->m_hObject));
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    if (!bitmap)
        return nullptr;
    return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, bitmap->m_hObject)));
}
CPen* CDC::SelectObject(CPen* pen) {
    if (!pen)
        return nullptr;
    return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pen->m_hObject)));
}
CBrush* CDC::SelectObject(CBrush* brush) {
    if (!brush)
        return nullptr;
    return CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, brush->m_hObject)));
}
CFont* CDC::SelectObject(CFont* font) {
    if (!font)
        return nullptr;
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, font->m_hObject)));
}
CGdiObject* CDC::SelectStockObject(int index) {
    return CGdiObject::FromHandle(::SelectObject(m_hDC, GetStockObject(index)));
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
    if (brush)
        ::FillRect(m_hDC, rect, static_cast<HBRUSH>(brush->m_hObject));
}

// Writes the colour straight to the surface, so no brush is created and the selected brush and
// background colour stay as they are.
void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    Context* c = find(m_hDC);
    win::BitmapPixels* p = c ? pixelsOf(*c) : nullptr;
    if (p && rect)
        fill(*p, *rect, color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, color);
}

CPoint CDC::MoveTo(int x, int y) {
    POINT old;
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}

BOOL CDC::BitBlt(int x, int y, int w, int h, CDC* source, int sx, int sy, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, w, h, source ? source->m_hDC : nullptr, sx, sy, rop);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int length) {
    return ::TextOut(m_hDC, x, y, text, length);
}
BOOL CDC::TextOut(int x, int y, const CString& text) {
    return ::TextOut(m_hDC, x, y, text, text.GetLength());
}
int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
    return ::DrawText(m_hDC, text, text.GetLength(), rect, format);
}

CSize CDC::GetTextExtent(LPCTSTR text, int length) const {
    SIZE s;
    ::GetTextExtentPoint32(m_hDC, text, length, &s);
    return CSize(s.cx, s.cy);
}
CSize CDC::GetTextExtent(const CString& text) const {
    return GetTextExtent(text, text.GetLength());
}

// A null or dead window gives a null handle, which Attach refuses, leaving the object without a
// context.
CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
    Attach(::BeginPaint(m_hWnd, &m_ps));
}
// EndPaint deletes the context through the handle in m_ps, so Detach must follow to stop the base
// destructor from deleting it again.
CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
}

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
    Attach(::GetDC(m_hWnd));
}
// Detach supplies the handle and clears it in one step, so the base destructor finds nothing left
// to delete.
CClientDC::~CClientDC() {
    ::ReleaseDC(m_hWnd, Detach());
}
