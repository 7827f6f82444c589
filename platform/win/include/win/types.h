#pragma once
// Basic Win32 types of the window layer. Handles are opaque: each kind is a distinct
// pointer type whose value is a key into the table that owns the object, never a real
// address, so a stale handle can be detected instead of dereferenced.
#include <cstddef>
#include <cstdint>

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef unsigned long DWORD;
typedef unsigned int UINT;
typedef long LONG;
typedef short SHORT;
typedef unsigned short USHORT;
typedef char CHAR;
typedef char TCHAR;
typedef const char* LPCSTR;
typedef const char* LPCTSTR;
typedef char* LPSTR;
typedef char* LPTSTR;
typedef void* LPVOID;
typedef std::intptr_t INT_PTR;
typedef std::uintptr_t UINT_PTR;
typedef std::intptr_t LONG_PTR;
typedef std::uintptr_t ULONG_PTR;
typedef std::size_t SIZE_T;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef DWORD COLORREF;
typedef WORD ATOM;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define QND_DECLARE_HANDLE(name)                                                                   \
    struct name##__ {                                                                              \
        int unused;                                                                                \
    };                                                                                             \
    typedef struct name##__* name

QND_DECLARE_HANDLE(HWND);
QND_DECLARE_HANDLE(HINSTANCE);
QND_DECLARE_HANDLE(HBITMAP);
QND_DECLARE_HANDLE(HICON);
QND_DECLARE_HANDLE(HMENU);
QND_DECLARE_HANDLE(HDC);
QND_DECLARE_HANDLE(HFONT);
QND_DECLARE_HANDLE(HBRUSH);
QND_DECLARE_HANDLE(HPEN);
QND_DECLARE_HANDLE(HPALETTE);
QND_DECLARE_HANDLE(HCURSOR);
QND_DECLARE_HANDLE(HKEY);
QND_DECLARE_HANDLE(HDWP);
QND_DECLARE_HANDLE(HRGN);
typedef void* HGDIOBJ;
typedef void* HGLOBAL;
typedef void* HANDLE;
typedef HINSTANCE HMODULE;

struct POINT {
    LONG x = 0;
    LONG y = 0;
};
struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
typedef POINT* LPPOINT;

#define LOWORD(l) ((WORD)(((DWORD)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD)(l)) >> 16) & 0xffff))
#define MAKELONG(a, b) ((LONG)(((WORD)(a)) | (((DWORD)((WORD)(b))) << 16)))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define RGB(r, g, b)                                                                               \
    ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))
#define MAKEINTRESOURCE(i) ((LPCSTR)((ULONG_PTR)((WORD)(i))))
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)

// Added by the window slice: pointer-sized values of message parameters and item data.
typedef ULONG_PTR DWORD_PTR;
