// The window table: records, classes, the tree, geometry, text, state and focus.
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "win/char_case.h"
#include "win/foreground.h"
#include "window_internal.h"

namespace win::detail {
namespace {

struct WindowClass {
    std::string name;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    UINT style = 0;
};

// One window of a deferred-position batch.
struct Deferred {
    HWND hwnd, after;
    int x, y, cx, cy;
    UINT flags;
};

// Handles and batch ids only count up, so a stale handle finds nothing rather than a newer window.
// The first handle lies above the special values HWND_TOP and HWND_BOTTOM, and batch ids start at
// 1 so that a batch handle is not null. Records sit behind unique_ptr, so a Window pointer stays
// valid while the map grows.
struct Table {
    std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> windows;
    std::uintptr_t nextHandle = 0x10000;
    std::vector<WindowClass> classes;
    bool predefined = false;
    ATOM nextAtom = 0xC000;
    HWND focus = nullptr;
    HWND mainWindow = nullptr;
    std::function<void(HWND)> creationHook;
    std::unordered_map<std::uintptr_t, std::vector<Deferred>> batches;
    std::uintptr_t nextBatch = 1;
};

// Never destroyed: objects with static lifetime may still end their windows while
// the process exits.
Table& table() {
    static Table* t = new Table;
    return *t;
}

std::uintptr_t key(HWND h) {
    return reinterpret_cast<std::uintptr_t>(h);
}

// Also finds a destroyed window whose record is still held by a running handler; find() leaves
// those out.
Window* findAny(HWND h) {
    auto& t = table();
    auto it = t.windows.find(key(h));
    return it == t.windows.end() ? nullptr : it->second.get();
}

// Runs before each class lookup, and RegisterClass looks up first, so the built-in names are taken
// before any other class is added.
void ensurePredefined() {
    auto& t = table();
    if (t.predefined)
        return;
    t.predefined = true;
    const std::pair<const char*, WNDPROC> builtIn[] = {
        {"Button", buttonProc},
        {"Edit", editProc},
        {"Static", staticProc},
        {"ComboBox", comboBoxProc},
        {"ListBox", listBoxProc},
        {"#32770", dialogProc},
        {"SysTabControl32", tabControlProc},
    };
    for (auto& [name, proc] : builtIn)
        t.classes.push_back({name, proc, nullptr, 0});
}

// Names compare without regard to case, and an atom in place of a name finds nothing. The pointer
// goes into the class vector, so it holds only until a class is registered or removed.
WindowClass* findClass(LPCSTR name) {
    ensurePredefined();
    if (!name || IS_INTRESOURCE(name))
        return nullptr;
    for (auto& c : table().classes)
        if (win::compareNoCase(c.name.c_str(), name) == 0)
            return &c;
    return nullptr;
}

// Non-client thickness of a window of these styles: a frame on each side and a
// caption on top, with the fixed metrics of GetSystemMetrics.
RECT insets(DWORD style, DWORD exStyle) {
    // Only the first matching frame style counts; a client edge is added on top of it.
    int frame = 0;
    if (style & WS_THICKFRAME)
        frame = GetSystemMetrics(SM_CXFRAME);
    else if ((style & WS_DLGFRAME) || (style & DS_MODALFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        frame = GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER)
        frame = GetSystemMetrics(SM_CXBORDER);
    if (exStyle & WS_EX_CLIENTEDGE)
        frame += GetSystemMetrics(SM_CXEDGE);
    RECT r;
    r.left = r.right = r.bottom = frame;
    // WS_CAPTION is made of two bits, and both must be set. With WS_CAPTION alone the frame is 3
    // and the top is 3 + 19 = 22.
    r.top = frame + (((style & WS_CAPTION) == WS_CAPTION) ? GetSystemMetrics(SM_CYCAPTION) : 0);
    return r;
}

// Screen position of a window's top-left corner and of its client area.
POINT windowOrigin(const Window* w);
POINT clientOrigin(const Window* w) {
    POINT p = windowOrigin(w);
    RECT in = insets(w->style, w->exStyle);
    p.x += in.left;
    p.y += in.top;
    return p;
}
// Works together with clientOrigin, each calling the other one level up until a window has no
// parent. A child at (10, 20) in a parent at (100, 50) with WS_CAPTION alone lands at (100 + 3 +
// 10, 50 + 22 + 20) = (113, 92).
POINT windowOrigin(const Window* w) {
    POINT p;
    p.x = w->rect.left;
    p.y = w->rect.top;
    if (w->parent) {
        POINT o = clientOrigin(w->parent);
        p.x += o.x;
        p.y += o.y;
    }
    return p;
}

bool inSubtree(const Window* root, HWND h) {
    for (Window* w = findAny(h); w; w = w->parent)
        if (w == root)
            return true;
    return false;
}

// Callers get here with depth 0 and destroyed set. The pending list is moved out first, so a
// callback that calls cancelWhenUnwound does not change the list being walked. After the erase, w
// and its extra state are gone.
void release(Window* w) {
    // Deferred work may send messages to other windows but never to this one.
    auto pending = std::move(w->whenUnwound);
    for (auto& [owner, fn] : pending)
        fn();
    releaseWindowObjects(w);
    table().windows.erase(key(w->handle));
}

// A handler may destroy other children on the way (a sibling from its WM_DESTROY, an
// object deleted at WM_NCDESTROY that owns one), so the children are walked by handle
// and looked up again before each step.
std::vector<HWND> childHandles(const Window* w) {
    std::vector<HWND> kids;
    for (const Window* c : w->children)
        kids.push_back(c->handle);
    return kids;
}

// First pass of destruction, parent before children, with the tree still linked. The flag goes up
// before the message, so a WM_DESTROY handler that calls DestroyWindow on the same window gets
// FALSE instead of starting a second round.
void sendDestroy(Window* w) {
    w->destroying = true;
    call(w, w->proc, WM_DESTROY, 0, 0);
    for (HWND h : childHandles(w))
        if (Window* c = find(h); c && !c->destroying)
            sendDestroy(c);
}

// Second pass, children before parent. A window leaves its parent's list before its record can be
// released, so that list keeps no pointer to freed memory.
void finishDestroy(Window* w) {
    for (HWND h : childHandles(w))
        if (Window* c = find(h))
            finishDestroy(c);
    call(w, w->proc, WM_NCDESTROY, 0, 0);
    if (w->parent) {
        auto& sib = w->parent->children;
        sib.erase(std::remove(sib.begin(), sib.end(), w), sib.end());
        w->parent = nullptr;
    }
    w->destroyed = true;
    killWindowTimers(w->handle);
    // With a handler still on the stack, the record stays until its depth falls back to 0.
    if (w->depth == 0)
        release(w);
}

struct PosChange {
    bool moved = false;
    bool sized = false;
};

// Changes only the record and sends nothing; the result goes to notifyPos, which sends the
// messages.
PosChange applyPos(Window* w, HWND after, int x, int y, int cx, int cy, UINT flags) {
    PosChange c;
    RECT r = w->rect;
    if (!(flags & SWP_NOMOVE)) {
        c.moved = x != r.left || y != r.top;
        // A move keeps the size: (10, 10, 110, 60) moved to (30, 40) becomes (30, 40, 130, 90).
        LONG width = r.right - r.left, height = r.bottom - r.top;
        r.left = x;
        r.top = y;
        r.right = x + width;
        r.bottom = y + height;
    }
    if (!(flags & SWP_NOSIZE)) {
        // A negative size becomes 0, and only a real difference counts as sized, which later
        // decides whether WM_SIZE is sent.
        cx = std::max(cx, 0);
        cy = std::max(cy, 0);
        c.sized = cx != r.right - r.left || cy != r.bottom - r.top;
        r.right = r.left + cx;
        r.bottom = r.top + cy;
    }
    w->rect = r;
    // Top-level windows are in no children list, so only children are reordered. The window is
    // taken out and put back last for HWND_BOTTOM, right behind a given sibling, or first for the
    // top values and for a window that is no sibling.
    if (!(flags & SWP_NOZORDER) && w->parent) {
        auto& sib = w->parent->children;
        sib.erase(std::remove(sib.begin(), sib.end(), w), sib.end());
        Window* a = (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST)
                        ? nullptr
                        : findAny(after);
        if (after == HWND_BOTTOM)
            sib.push_back(w);
        else if (!a || a->parent != w->parent)
            sib.insert(sib.begin(), w);
        else
            sib.insert(std::find(sib.begin(), sib.end(), a) + 1, w);
    }
    return c;
}

// Goes by the handle once messages start, since a WM_MOVE handler may destroy the window and free
// the record.
void notifyPos(Window* w, PosChange c, UINT flags) {
    HWND h = w->handle;
    if (c.moved) {
        // WM_MOVE reports the corner of the client area, not of the window: a child at (10, 20)
        // with only WS_BORDER reports (11, 21).
        POINT o = clientOrigin(w);
        if (w->parent) {
            POINT po = clientOrigin(w->parent);
            o.x -= po.x;
            o.y -= po.y;
        }
        SendMessage(h, WM_MOVE, 0, MAKELPARAM(o.x, o.y));
    }
    if (c.sized) {
        RECT cr;
        GetClientRect(h, &cr);
        SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(cr.right, cr.bottom));
    }
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(h, SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(h, SW_HIDE);
}

} // namespace

Window::~Window() = default;

Window* find(HWND hwnd) {
    Window* w = findAny(hwnd);
    return (w && !w->destroyed) ? w : nullptr;
}

// The raised depth keeps w valid while proc runs, even if proc destroys the window; the outermost
// return then frees the record. Unless something else holds the record, w may be gone when this
// returns.
LRESULT call(Window* w, WNDPROC proc, UINT message, WPARAM wParam, LPARAM lParam) {
    ++w->depth;
    LRESULT r = proc ? proc(w->handle, message, wParam, lParam) : 0;
    if (--w->depth == 0 && w->destroyed)
        release(w);
    return r;
}

// Without a record or with no handler running, fn is called before this returns. Otherwise it
// waits on the record until release() runs it.
void whenUnwound(HWND hwnd, const void* owner, std::function<void()> fn) {
    Window* w = findAny(hwnd);
    if (!w || w->depth == 0) {
        fn();
        return;
    }
    w->whenUnwound.emplace_back(owner, std::move(fn));
}

void cancelWhenUnwound(const void* owner) {
    for (auto& [k, w] : table().windows) {
        auto& v = w->whenUnwound;
        v.erase(std::remove_if(v.begin(), v.end(), [&](auto& e) { return e.first == owner; }),
                v.end());
    }
}

// A dead or null handle leaves w_ null, and the destructor then does nothing.
Hold::Hold(HWND hwnd) : w_(find(hwnd)) {
    if (w_)
        ++w_->depth;
}

// A window destroyed during the hold is released here if this was the last holder.
Hold::~Hold() {
    if (w_ && --w_->depth == 0 && w_->destroyed)
        release(w_);
}

void setCreationHook(std::function<void(HWND)> hook) {
    table().creationHook = std::move(hook);
}

// Follows parents and not owners, so an owned pop-up is its own top level.
Window* topLevel(Window* w) {
    while (w && w->parent)
        w = w->parent;
    return w;
}

bool isEnabledChain(const Window* w) {
    for (; w; w = w->parent)
        if (w->style & WS_DISABLED)
            return false;
    return true;
}

// The id goes in the low word and the code in the high one: id 7 with code 1 gives 0x00010007. The
// message is sent, not queued, so the parent may have destroyed the control by the time this
// returns.
void notifyParent(HWND control, UINT code) {
    Window* w = find(control);
    if (!w || !w->parent)
        return;
    SendMessage(w->parent->handle, WM_COMMAND, MAKEWPARAM(w->id, code), (LPARAM)control);
}

} // namespace win::detail

using namespace win::detail;

// A name already taken in any letter case, built-in ones included, gives 0.
ATOM RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpfnWndProc || !wc->lpszClassName || findClass(wc->lpszClassName))
        return 0;
    auto& t = table();
    t.classes.push_back({wc->lpszClassName, wc->lpfnWndProc, wc->hInstance, wc->style});
    return t.nextAtom++;
}

// Windows of the class live on, because CreateWindowEx copied the name and the procedure into
// their records.
BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
    auto& cs = table().classes;
    WindowClass* c = findClass(className);
    if (!c)
        return FALSE;
    cs.erase(cs.begin() + (c - cs.data()));
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* out) {
    WindowClass* c = findClass(className);
    if (!c)
        return FALSE;
    if (out) {
        *out = WNDCLASS{};
        out->lpfnWndProc = c->proc;
        out->hInstance = c->instance;
        out->style = c->style;
        // This points into the table's own entry, so it holds only until the class list changes.
        out->lpszClassName = c->name.c_str();
    }
    return TRUE;
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    LPVOID param) {
    auto& t = table();
    // The hook is taken before any check, so a failed creation uses it up too, and windows created
    // by the handlers below do not get it.
    auto hook = std::move(t.creationHook);
    t.creationHook = nullptr;
    WindowClass* cls = findClass(className);
    Window* p = find(parent);
    // A child needs a live parent; for other windows the same argument becomes the owner.
    if (!cls || ((style & WS_CHILD) && !p))
        return nullptr;
    if (x == CW_USEDEFAULT)
        x = 0;
    if (y == CW_USEDEFAULT)
        y = 0;
    if (width == CW_USEDEFAULT)
        width = 0;
    if (height == CW_USEDEFAULT)
        height = 0;

    auto rec = std::make_unique<Window>();
    Window* w = rec.get();
    w->handle = reinterpret_cast<HWND>(t.nextHandle++);
    w->className = cls->name;
    w->proc = cls->proc;
    w->instance = instance;
    w->threadId = GetCurrentThreadId();
    w->style = style;
    w->exStyle = exStyle;
    w->text = windowName && !IS_INTRESOURCE(windowName) ? windowName : "";
    w->rect.left = x;
    w->rect.top = y;
    // Negative sizes become 0 in the record, while CREATESTRUCT still carries them as given.
    w->rect.right = x + std::max(width, 0);
    w->rect.bottom = y + std::max(height, 0);
    if (style & WS_CHILD) {
        w->parent = p;
        w->id = (UINT)(UINT_PTR)menuOrId;
        // The list runs from top to bottom, so a new child starts at the bottom of the z-order.
        p->children.push_back(w);
    } else {
        w->owner = parent;
    }
    // The record must be in the table before the hook and the messages, which reach it by handle.
    // Moving the unique_ptr leaves w pointing to the same record.
    t.windows.emplace(key(w->handle), std::move(rec));
    HWND h = w->handle;
    if (hook)
        hook(h);

    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.style = (LONG)style;
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // WM_NCCREATE fails with 0 and WM_CREATE with -1. A handler may also destroy the window and
    // still report success, hence the find() checks that follow.
    if (!SendMessage(h, WM_NCCREATE, 0, (LPARAM)&cs) ||
        SendMessage(h, WM_CREATE, 0, (LPARAM)&cs) == -1) {
        DestroyWindow(h);
        return nullptr;
    }
    if (!find(h))
        return nullptr;
    RECT cr;
    GetClientRect(h, &cr);
    SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(cr.right, cr.bottom));
    return find(h) ? h : nullptr;
}

// The order is fixed: owned windows, focus, WM_DESTROY down the tree, WM_NCDESTROY back up, then
// release. A call for a window already being destroyed returns FALSE.
BOOL DestroyWindow(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w || w->destroying)
        return FALSE;
    // Owned pop-ups go first, as they would on the real platform.
    std::vector<HWND> owned;
    // Handles are collected first because destroying a window can erase entries from the map being
    // walked.
    for (auto& [k, o] : table().windows)
        if (!o->destroyed && !o->destroying && o->owner == hwnd)
            owned.push_back(o->handle);
    for (HWND o : owned)
        DestroyWindow(o);
    // The focused window hears of its loss before anything of the party ends, so an
    // edit that commits its text on kill-focus still has its window and its parent.
    auto& t = table();
    if (t.focus && inSubtree(w, t.focus)) {
        SetFocus(nullptr);
        // The handler may have ended the window itself, or put the focus back inside.
        w = find(hwnd);
        if (!w || w->destroying)
            return TRUE;
        // Focus that a handler has put back inside is dropped without another message.
        if (t.focus && inSubtree(w, t.focus))
            t.focus = nullptr;
    }
    if (t.mainWindow == hwnd)
        t.mainWindow = nullptr;
    ++w->depth; // keep the record while its own messages run
    sendDestroy(w);
    finishDestroy(w);
    if (--w->depth == 0)
        release(w);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    return find(hwnd) != nullptr;
}

// Runs the procedure before returning; for a dead handle no procedure runs and the result is 0.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = find(hwnd);
    return w ? call(w, w->proc, message, wParam, lParam) : 0;
}

// Accepts a destroyed window whose record is still held, so a replacement procedure can pass a
// message on after its handler has destroyed the window.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = findAny(hwnd);
    if (!w || !proc)
        return 0;
    return call(w, proc, message, wParam, lParam);
}

// Uses findAny, so a window destroyed inside its own handler still gets answers until the record
// goes. An unhandled message returns 0, which lets WM_CREATE succeed.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = findAny(hwnd);
    if (!w)
        return 0;
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_SETTEXT:
        w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || !lParam)
            return 0;
        char* buf = reinterpret_cast<char*>(lParam);
        // With the text "Hello" and wParam 4, three characters and the terminator are written and
        // 3 is returned.
        size_t n = std::min<size_t>(w->text.size(), wParam - 1);
        std::memcpy(buf, w->text.data(), n);
        buf[n] = 0;
        return (LRESULT)n;
    }
    case WM_GETTEXTLENGTH:
        return (LRESULT)w->text.size();
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SETFONT:
        w->font = reinterpret_cast<void*>(wParam);
        return 0;
    case WM_GETFONT:
        return (LRESULT)w->font;
    case WM_SETICON: {
        // The window keeps the handle only: the caller still owns the icon.
        HICON& slot = w->icons[wParam == ICON_BIG ? 1 : 0];
        HICON old = slot;
        slot = reinterpret_cast<HICON>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(w->icons[wParam == ICON_BIG ? 1 : 0]);
    case WM_SYSCOMMAND:
        // The system uses the low four bits itself, so they are masked off: 0xF063 counts as
        // SC_CLOSE. Closing goes through WM_CLOSE, so the window's own procedure can refuse it.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessage(hwnd, WM_CLOSE, 0, 0);
        return 0;
    default:
        return 0;
    }
}

// A top-level window reports its owner here, while GetAncestor with GA_PARENT gives null for it.
HWND GetParent(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w)
        return nullptr;
    return w->parent ? w->parent->handle : w->owner;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
    Window* w = find(hwnd);
    if (!w)
        return nullptr;
    if (flags == GA_PARENT)
        return w->parent ? w->parent->handle : nullptr;
    return topLevel(w)->handle;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = find(hwnd);
    if (!w)
        return nullptr;
    if (relation == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.front()->handle;
    if (relation == GW_OWNER)
        return w->owner;
    // The remaining relations are between children of one parent, so top-level windows get null.
    if (!w->parent)
        return nullptr;
    auto& sib = w->parent->children;
    auto it = std::find(sib.begin(), sib.end(), w);
    switch (relation) {
    case GW_HWNDFIRST:
        return sib.front()->handle;
    case GW_HWNDLAST:
        return sib.back()->handle;
    case GW_HWNDNEXT:
        return it + 1 == sib.end() ? nullptr : (*(it + 1))->handle;
    case GW_HWNDPREV:
        return it == sib.begin() ? nullptr : (*(it - 1))->handle;
    default:
        return nullptr;
    }
}

HWND GetDlgItem(HWND parent, int id) {
    Window* p = find(parent);
    if (!p)
        return nullptr;
    // Searches direct children only; with duplicate ids the topmost in z-order wins.
    for (Window* c : p->children)
        if (c->id == (UINT)id && !c->destroyed)
            return c->handle;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = find(hwnd);
    return w && w->parent ? (int)w->id : 0;
}

BOOL IsChild(HWND parent, HWND hwnd) {
    Window* p = find(parent);
    Window* w = find(hwnd);
    if (!p || !w || p == w)
        return FALSE;
    return inSubtree(p, hwnd);
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
    Window* w = find(hwnd);
    if (!w || !buffer || size <= 0)
        return 0;
    size_t n = std::min<size_t>(w->className.size(), (size_t)size - 1);
    std::memcpy(buffer, w->className.data(), n);
    buffer[n] = 0;
    return (int)n;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    Window* w = find(hwnd);
    if (!w || !rect)
        return FALSE;
    POINT o = windowOrigin(w);
    rect->left = o.x;
    rect->top = o.y;
    rect->right = o.x + (w->rect.right - w->rect.left);
    rect->bottom = o.y + (w->rect.bottom - w->rect.top);
    return TRUE;
}

// The client rectangle starts at (0, 0) wherever the window lies. A 200 by 100 window with
// WS_CAPTION alone has 200 - 3 - 3 = 194 by 100 - 22 - 3 = 75; a window smaller than its frame
// gets 0.
BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    Window* w = find(hwnd);
    if (!w || !rect)
        return FALSE;
    RECT in = insets(w->style, w->exStyle);
    rect->left = rect->top = 0;
    rect->right = std::max<LONG>(0, w->rect.right - w->rect.left - in.left - in.right);
    rect->bottom = std::max<LONG>(0, w->rect.bottom - w->rect.top - in.top - in.bottom);
    return TRUE;
}

// SWP_NOZORDER is needed because a null insertAfter equals HWND_TOP and would raise a child.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
    return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = find(hwnd);
    if (!w)
        return FALSE;
    PosChange c = applyPos(w, insertAfter, x, y, cx, cy, flags);
    notifyPos(w, c, flags);
    return TRUE;
}

// The count is only checked for being negative; the batch grows as windows are added.
HDWP BeginDeferWindowPos(int count) {
    if (count < 0)
        return nullptr;
    auto& t = table();
    std::uintptr_t id = t.nextBatch++;
    t.batches[id];
    return reinterpret_cast<HDWP>(id);
}

HDWP DeferWindowPos(HDWP batch, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                    UINT flags) {
    auto& t = table();
    std::uintptr_t id = reinterpret_cast<std::uintptr_t>(batch);
    auto it = t.batches.find(id);
    if (it == t.batches.end())
        return nullptr;
    if (!find(hwnd)) {
        // A batch naming a window that is gone fails as a whole.
        t.batches.erase(it);
        return nullptr;
    }
    it->second.push_back({hwnd, insertAfter, x, y, cx, cy, flags});
    return batch;
}

BOOL EndDeferWindowPos(HDWP batch) {
    auto& t = table();
    std::uintptr_t id = reinterpret_cast<std::uintptr_t>(batch);
    auto it = t.batches.find(id);
    if (it == t.batches.end())
        return FALSE;
    // The batch leaves the table before any message goes out, so its handle is spent and handlers
    // may open batches of their own.
    std::vector<Deferred> items = std::move(it->second);
    t.batches.erase(it);
    // One window gone since it was added cancels the batch before anything has moved.
    for (auto& d : items)
        if (!find(d.hwnd))
            return FALSE;
    // Every window takes its place first; only then do the windows hear of it.
    std::vector<std::pair<HWND, PosChange>> changes;
    for (auto& d : items)
        changes.emplace_back(d.hwnd,
                             applyPos(find(d.hwnd), d.after, d.x, d.y, d.cx, d.cy, d.flags));
    // Each window is looked up again, because handlers of earlier ones may have destroyed it.
    for (size_t i = 0; i < items.size(); ++i)
        if (Window* w = find(changes[i].first))
            notifyPos(w, changes[i].second, items[i].flags);
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
    Window* w = find(hwnd);
    if (!w || !point)
        return FALSE;
    POINT o = clientOrigin(w);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
    Window* w = find(hwnd);
    if (!w || !point)
        return FALSE;
    POINT o = clientOrigin(w);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT a, b;
    if (Window* f = find(from))
        a = clientOrigin(f);
    if (Window* t = find(to))
        b = clientOrigin(t);
    // Points move by the difference of the two client origins: from (103, 72) to (13, 12) adds 90
    // and 60, so (5, 5) becomes (95, 65). The result packs dx in the low word and dy in the high
    // one.
    LONG dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    return MAKELONG((WORD)(short)dx, (WORD)(short)dy);
}

// insets() takes its frame sizes from here, so changing one also changes client areas and screen
// positions. An unlisted index gives 0.
int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return 1920;
    case SM_CYSCREEN:
        return 1080;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 17;
    case SM_CYCAPTION:
        return 19;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    default:
        return 0;
    }
}

// Reverses the client area calculation: a client rectangle (0, 0, 200, 100) with WS_CAPTION alone
// becomes (-3, -22, 203, 103).
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle) {
    if (!rect)
        return FALSE;
    RECT in = insets(style, exStyle);
    rect->left -= in.left;
    rect->top -= in.top;
    rect->right += in.right;
    rect->bottom += in.bottom;
    return TRUE;
}

BOOL InvalidateRect(HWND hwnd, LPCRECT, BOOL) {
    return IsWindow(hwnd);
}
BOOL UpdateWindow(HWND hwnd) {
    return IsWindow(hwnd);
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    if (!buffer || size <= 0)
        return 0;
    // Leaves an empty string when the window is dead or its procedure writes nothing.
    buffer[0] = 0;
    return (int)SendMessage(hwnd, WM_GETTEXT, (WPARAM)size, (LPARAM)buffer);
}

int GetWindowTextLength(HWND hwnd) {
    return (int)SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);
}

BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    return (BOOL)SendMessage(hwnd, WM_SETTEXT, 0, (LPARAM)(text ? text : ""));
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
    Window* w = find(hwnd);
    if (!w)
        return 0;
    switch (index) {
    case GWL_STYLE:
        return (LONG_PTR)w->style;
    case GWL_EXSTYLE:
        return (LONG_PTR)w->exStyle;
    case GWL_ID:
        return (LONG_PTR)w->id;
    case GWL_USERDATA:
        return w->userData;
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(w->instance);
    case GWL_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(GetParent(hwnd));
    default: {
        auto it = w->dialogLongs.find(index);
        return it == w->dialogLongs.end() ? 0 : it->second;
    }
    }
}

// Returns the earlier value, so 0 can mean a refusal or an old value of 0. Changing a style here
// sends no message.
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
    Window* w = find(hwnd);
    if (!w)
        return 0;
    LONG_PTR old = GetWindowLongPtr(hwnd, index);
    switch (index) {
    case GWL_STYLE:
        w->style = (DWORD)value;
        break;
    case GWL_EXSTYLE:
        w->exStyle = (DWORD)value;
        break;
    case GWL_ID:
        w->id = (UINT)value;
        break;
    case GWL_USERDATA:
        w->userData = value;
        break;
    case GWLP_WNDPROC:
        w->proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWLP_HINSTANCE:
        w->instance = reinterpret_cast<HINSTANCE>(value);
        break;
    default:
        // Unlisted negative indexes are refused; those from 0 up are kept per window, and one that
        // was not set reads as 0.
        if (index < 0)
            return 0;
        w->dialogLongs[index] = value;
    }
    return old;
}

// A LONG cannot hold an address: as on a 64-bit system, the values that are addresses
// or handles (the procedure, the instance, the parent, a dialog's procedure) are read
// and set only through the Ptr forms, and the LONG forms refuse them with 0.
static bool holdsAddress(HWND hwnd, int index) {
    if (index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWL_HWNDPARENT)
        return true;
    // Eight bytes hold "#32770" and one more character, so a longer name that begins the same is
    // cut to seven characters and does not match.
    char cls[8] = "";
    return index == DWLP_DLGPROC && GetClassName(hwnd, cls, sizeof cls) &&
           std::strcmp(cls, "#32770") == 0;
}

LONG GetWindowLong(HWND hwnd, int index) {
    return holdsAddress(hwnd, index) ? 0 : (LONG)GetWindowLongPtr(hwnd, index);
}
// Going through DWORD fills the upper half with zeros: -1 is stored in a 64-bit value as
// 0xFFFFFFFF, which GetWindowLong turns back into -1 while the Ptr form reads 4294967295.
LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    return holdsAddress(hwnd, index) ? 0
                                     : (LONG)SetWindowLongPtr(hwnd, index, (LONG_PTR)(DWORD)value);
}

// Any command but SW_HIDE simply shows the window, and the result tells whether it was visible
// before. WM_SHOWWINDOW goes out only on a change and before the style bit flips, so its handler
// still sees the old state.
BOOL ShowWindow(HWND hwnd, int command) {
    Window* w = find(hwnd);
    if (!w)
        return FALSE;
    bool was = (w->style & WS_VISIBLE) != 0;
    bool show = command != SW_HIDE;
    if (was != show) {
        SendMessage(hwnd, WM_SHOWWINDOW, show, 0);
        if (Window* again = find(hwnd))
            again->style = show ? (again->style | WS_VISIBLE) : (again->style & ~WS_VISIBLE);
    }
    return was;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w)
        return FALSE;
    // A window with its own bit set still counts as hidden inside a hidden parent.
    for (; w; w = w->parent)
        if (!(w->style & WS_VISIBLE))
            return FALSE;
    return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = find(hwnd);
    if (!w)
        return FALSE;
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    if (wasDisabled == !enable)
        return wasDisabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        // The bit is set before the focus is taken away, so a kill-focus handler cannot put the
        // focus back inside: SetFocus refuses a disabled window or a child of one.
        w->style |= WS_DISABLED;
        // A window that is disabled loses the focus, and so does its subtree.
        HWND f = table().focus;
        if (f && inSubtree(w, f))
            SetFocus(nullptr);
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = find(hwnd);
    return w && isEnabledChain(w);
}

// Returns the window that had the focus, or null when the target is dead or disabled, in which
// case the focus stays where it was.
HWND SetFocus(HWND hwnd) {
    auto& t = table();
    HWND old = t.focus;
    if (hwnd) {
        Window* w = find(hwnd);
        if (!w || !isEnabledChain(w))
            return nullptr;
    }
    if (old == hwnd)
        return old;
    // The focus moves first, so that GetFocus names the new window while the old one
    // hears of its loss.
    t.focus = hwnd;
    if (old && find(old))
        SendMessage(old, WM_KILLFOCUS, (WPARAM)hwnd, 0);
    // A kill-focus handler may have moved the focus on or destroyed the target.
    if (t.focus != hwnd)
        return old;
    // The table already names the target here, so one that has become unusable must be cleared
    // again.
    if (hwnd && (!find(hwnd) || !isEnabledChain(find(hwnd)))) {
        t.focus = nullptr;
        return old;
    }
    if (hwnd)
        SendMessage(hwnd, WM_SETFOCUS, (WPARAM)old, 0);
    return old;
}

HWND GetFocus() {
    HWND f = table().focus;
    return find(f) ? f : nullptr;
}

namespace win {

// Destroyed windows whose records still wait for a handler to return are not counted.
std::size_t liveWindowCount() {
    std::size_t n = 0;
    for (auto& [k, w] : table().windows)
        if (!w->destroyed)
            ++n;
    return n;
}

void setMainWindow(HWND hwnd) {
    table().mainWindow = hwnd;
}
HWND mainWindow() {
    return find(table().mainWindow) ? table().mainWindow : nullptr;
}

} // namespace win
