/*
 * Turns tables of message entries, written with macros in a class's source, into typed calls of
 * its member functions. A class's map is a static entry array plus a link to the map function of
 * its base, so the maps form a chain that follows inheritance. Each entry points to a thunk, a
 * function template stamped out for one member pointer, which casts the CWnd to the handler's
 * class, unpacks wParam and lParam and stores a result where the handler gives one. As the member
 * pointer is a template argument, a handler with the wrong number of parameters fails to compile.
 */
#pragma once
// Message maps: static tables of handlers, declared with BEGIN_MESSAGE_MAP /
// END_MESSAGE_MAP and looked up from the class to its bases.
//
// Every entry has one form: the message, the notification code (WM_COMMAND and
// WM_NOTIFY), the range of control ids, and a thunk that unpacks the parameters and
// calls the member. ON_QND_ENTRY writes such an entry directly; the ON_... macros
// below are typed conveniences over it. A new convenience is one line here and,
// when its parameters are new, one thunk.
#include <type_traits>

#include "win/messages.h"
#include "win/types.h"

// Forward declarations keep this header light: only pointers to these classes are needed until a
// map is expanded, and by then the handler's class must be complete for the cast in self.
class CDC;
class CWnd;
class CPoint;

namespace win {

struct MessageMapEntry {
    UINT message;
    // Held unsigned although the platform's WM_NOTIFY codes are negative: NM_CLICK, -2, is stored
    // as 4294967294. A code compared with this field must be converted to UINT too.
    UINT code;
    UINT firstId;
    // Inclusive: the macros for a single control write the same id as firstId and lastId.
    UINT lastId;
    // A plain function pointer, so handlers of any signature share one table type. Thunks for void
    // handlers leave result alone, and the caller's initial value then stands. Null marks the end
    // of a table.
    void (*call)(CWnd* self, WPARAM wParam, LPARAM lParam, LRESULT& result);
};

struct MessageMap {
    // A function and not a pointer to the map, so that linking to a base never depends on the
    // order in which static objects of different source files are initialised.
    const MessageMap* (*base)();
    // Carries no count; a walk over the array has to stop at the all-zero entry that
    // END_MESSAGE_MAP appends.
    const MessageMapEntry* entries;
};

// The CDC of a device context handle; null for none (win/dc.h).
CDC* dcOf(WPARAM dc);

namespace thunk {

template <class> struct MemberOf;
// Extracts the class from a member pointer's type. Only non-const member functions match, so a
// const handler does not compile. For an inherited handler, &ThisClass::fn has the type of the
// base that declares it, and C is that base.
template <class C, class R, class... A> struct MemberOf<R (C::*)(A...)> { using type = C; };

// The cast is unchecked: w must really be an object of the handler's class, which holds as long as
// an entry is run only for a window whose own map chain contains it.
template <auto F> auto* self(CWnd* w) {
    return static_cast<typename MemberOf<decltype(F)>::type*>(w);
}

template <auto F> void none(CWnd* w, WPARAM, LPARAM, LRESULT&) {
    (self<F>(w)->*F)();
}
// Gives the handler the control id, so one function can serve a range. The low word drops the
// notification code: wParam 0x030003E9 calls the handler with 0x03E9, which is 1001.
template <auto F> void id(CWnd* w, WPARAM wp, LPARAM, LRESULT&) {
    (self<F>(w)->*F)((UINT)LOWORD(wp));
}
// The handler may cast the NMHDR to the larger structure that starts with it, such as
// NMITEMACTIVATE, when the code calls for it. It answers by writing through the result pointer.
template <auto F> void notify(CWnd* w, WPARAM, LPARAM lp, LRESULT& r) {
    (self<F>(w)->*F)(reinterpret_cast<NMHDR*>(lp), &r);
}
template <auto F> void anyMessage(CWnd* w, WPARAM wp, LPARAM lp, LRESULT& r) {
    r = (self<F>(w)->*F)(wp, lp);
}
template <auto F> void timer(CWnd* w, WPARAM wp, LPARAM, LRESULT&) {
    (self<F>(w)->*F)((UINT_PTR)wp);
}
// The words pass through short to keep their sign, so a side above 32767 would arrive negative.
template <auto F> void size(CWnd* w, WPARAM wp, LPARAM lp, LRESULT&) {
    (self<F>(w)->*F)((UINT)wp, (int)(short)LOWORD(lp), (int)(short)HIWORD(lp));
}
// Positions can lie left of or above the origin: a low word of 0xFFF6 becomes -10, where without
// the cast to short it would be 65526.
template <auto F> void move(CWnd* w, WPARAM, LPARAM lp, LRESULT&) {
    (self<F>(w)->*F)((int)(short)LOWORD(lp), (int)(short)HIWORD(lp));
}
template <auto F> void minMax(CWnd* w, WPARAM, LPARAM lp, LRESULT&) {
    (self<F>(w)->*F)(reinterpret_cast<MINMAXINFO*>(lp));
}
// The handler's int is widened with its sign, so the platform's -1 for "do not create the window"
// is still -1 in the result.
template <auto F> void create(CWnd* w, WPARAM, LPARAM lp, LRESULT& r) {
    r = (self<F>(w)->*F)(reinterpret_cast<LPCREATESTRUCT>(lp));
}
// Declared without a body, which is enough for a macro to take its address. A source file that
// uses the macro must also see the definition, or the link fails; the same goes for the other
// thunks that end in a semicolon.
template <auto F> void focus(CWnd* w, WPARAM wp, LPARAM, LRESULT&);
template <auto F> void mouse(CWnd* w, WPARAM wp, LPARAM lp, LRESULT&);
template <auto F> void setCursor(CWnd* w, WPARAM wp, LPARAM lp, LRESULT& r);
// Shared by key and character messages; wParam is the virtual key or the character. An lParam of
// 0x001E0001 gives a repeat count of 1 and flags of 0x1E.
template <auto F> void key(CWnd* w, WPARAM wp, LPARAM lp, LRESULT&) {
    (self<F>(w)->*F)((UINT)wp, (UINT)LOWORD(lp), (UINT)HIWORD(lp));
}
template <auto F> void showWindow(CWnd* w, WPARAM wp, LPARAM lp, LRESULT&) {
    (self<F>(w)->*F)((BOOL)wp, (UINT)lp);
}
// Passes the command whole. Windows uses its low four bits internally, so a handler comparing with
// an SC_ value masks with 0xFFF0 first.
template <auto F> void sysCommand(CWnd* w, WPARAM wp, LPARAM lp, LRESULT&) {
    (self<F>(w)->*F)((UINT)wp, lp);
}
template <auto F> void contextMenu(CWnd* w, WPARAM wp, LPARAM lp, LRESULT&);
// Painting messages carry their device context (win/dc.h) as wParam; the colour
// kind of WM_CTLCOLOR arrives as wParam, its context with the current message.
template <auto F> void eraseBackground(CWnd* w, WPARAM wp, LPARAM, LRESULT& r) {
    // dcOf turns the handle into the object the handler expects and may give null. The handler's
    // BOOL becomes the message result.
    r = (self<F>(w)->*F)(dcOf(wp));
}
template <auto F> void controlColor(CWnd* w, WPARAM kind, LPARAM lp, LRESULT& r);
// A reflected WM_CTLCOLOR carries its request (AFX_CTLCOLOR, win/cwnd.h) as lParam.
template <auto F> void reflectedControlColor(CWnd* w, WPARAM, LPARAM lp, LRESULT& r);

} // namespace thunk
} // namespace win

#define afx_msg

// Leaves the access at protected, so members declared after it need their own access specifier.
// The override requires a base class with a virtual GetMessageMap.
#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const win::MessageMap* GetThisMessageMap();                                             \
    const win::MessageMap* GetMessageMap() const override;

// Opens a function body and an array that END_MESSAGE_MAP closes, so only entries may stand
// between the two. The entries name handlers through ThisClass and, being inside a member
// function, may use private and protected ones.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const win::MessageMap* theClass::GetMessageMap() const {                                       \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const win::MessageMap* theClass::GetThisMessageMap() {                                         \
        typedef theClass ThisClass;                                                                \
        typedef baseClass TheBaseClass;                                                            \
        static const win::MessageMapEntry entries[] = {
// Each entry macro ends in its own comma, so the terminator follows directly and a map without
// entries is still a valid array. Both statics are built once, and every call returns the same
// address.
#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, 0, 0, nullptr }                                                                        \
    }                                                                                              \
    ;                                                                                              \
    static const win::MessageMap map = {&TheBaseClass::GetThisMessageMap, entries};                \
    return &map;                                                                                   \
    }

// The one entry form.
#define ON_QND_ENTRY(message, code, firstId, lastId, thunk)                                        \
    {(UINT)(message), (UINT)(code), (UINT)(firstId), (UINT)(lastId), thunk},

// Commands and control notifications (WM_COMMAND).
#define ON_COMMAND(id, fn) ON_QND_ENTRY(WM_COMMAND, 0, id, id, &win::thunk::none<&ThisClass::fn>)
// The handler takes the id as a UINT, unlike that of ON_COMMAND, which takes nothing.
#define ON_COMMAND_RANGE(first, last, fn)                                                          \
    ON_QND_ENTRY(WM_COMMAND, 0, first, last, &win::thunk::id<&ThisClass::fn>)
// The handler takes no parameters; use ON_CONTROL_RANGE when it has to know which control sent the
// code.
#define ON_CONTROL(code, id, fn)                                                                   \
    ON_QND_ENTRY(WM_COMMAND, code, id, id, &win::thunk::none<&ThisClass::fn>)
#define ON_CONTROL_RANGE(code, first, last, fn)                                                    \
    ON_QND_ENTRY(WM_COMMAND, code, first, last, &win::thunk::id<&ThisClass::fn>)
// On Windows BN_CLICKED is 0, so this makes the same entry as ON_COMMAND for that id.
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_EDITUPDATE(id, fn) ON_CONTROL(CBN_EDITUPDATE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_DBLCLK(id, fn) ON_CONTROL(CBN_DBLCLK, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)

// Notifications (WM_NOTIFY): void fn(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, fn)                                                                    \
    ON_QND_ENTRY(WM_NOTIFY, code, id, id, &win::thunk::notify<&ThisClass::fn>)
#define ON_NOTIFY_RANGE(code, first, last, fn)                                                     \
    ON_QND_ENTRY(WM_NOTIFY, code, first, last, &win::thunk::notify<&ThisClass::fn>)

// Any message: LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(msg, fn) ON_QND_ENTRY(msg, 0, 0, 0, &win::thunk::anyMessage<&ThisClass::fn>)

// Window messages with their usual handlers.
#define ON_WM_CREATE() ON_QND_ENTRY(WM_CREATE, 0, 0, 0, &win::thunk::create<&ThisClass::OnCreate>)
// The ON_WM_ macros fix the handler's name, so the class must have a member called exactly that,
// and it must not be overloaded, since the thunk's auto parameter could not be deduced.
#define ON_WM_DESTROY() ON_QND_ENTRY(WM_DESTROY, 0, 0, 0, &win::thunk::none<&ThisClass::OnDestroy>)
#define ON_WM_CLOSE() ON_QND_ENTRY(WM_CLOSE, 0, 0, 0, &win::thunk::none<&ThisClass::OnClose>)
#define ON_WM_PAINT() ON_QND_ENTRY(WM_PAINT, 0, 0, 0, &win::thunk::none<&ThisClass::OnPaint>)
#define ON_WM_TIMER() ON_QND_ENTRY(WM_TIMER, 0, 0, 0, &win::thunk::timer<&ThisClass::OnTimer>)
#define ON_WM_SIZE() ON_QND_ENTRY(WM_SIZE, 0, 0, 0, &win::thunk::size<&ThisClass::OnSize>)
#define ON_WM_MOVE() ON_QND_ENTRY(WM_MOVE, 0, 0, 0, &win::thunk::move<&ThisClass::OnMove>)
#define ON_WM_GETMINMAXINFO()                                                                      \
    ON_QND_ENTRY(WM_GETMINMAXINFO, 0, 0, 0, &win::thunk::minMax<&ThisClass::OnGetMinMaxInfo>)
#define ON_WM_SETFOCUS()                                                                           \
    ON_QND_ENTRY(WM_SETFOCUS, 0, 0, 0, &win::thunk::focus<&ThisClass::OnSetFocus>)
#define ON_WM_KILLFOCUS()                                                                          \
    ON_QND_ENTRY(WM_KILLFOCUS, 0, 0, 0, &win::thunk::focus<&ThisClass::OnKillFocus>)
#define ON_WM_LBUTTONDOWN()                                                                        \
    ON_QND_ENTRY(WM_LBUTTONDOWN, 0, 0, 0, &win::thunk::mouse<&ThisClass::OnLButtonDown>)
#define ON_WM_LBUTTONUP()                                                                          \
    ON_QND_ENTRY(WM_LBUTTONUP, 0, 0, 0, &win::thunk::mouse<&ThisClass::OnLButtonUp>)
#define ON_WM_LBUTTONDBLCLK()                                                                      \
    ON_QND_ENTRY(WM_LBUTTONDBLCLK, 0, 0, 0, &win::thunk::mouse<&ThisClass::OnLButtonDblClk>)
#define ON_WM_RBUTTONDOWN()                                                                        \
    ON_QND_ENTRY(WM_RBUTTONDOWN, 0, 0, 0, &win::thunk::mouse<&ThisClass::OnRButtonDown>)
#define ON_WM_RBUTTONUP()                                                                          \
    ON_QND_ENTRY(WM_RBUTTONUP, 0, 0, 0, &win::thunk::mouse<&ThisClass::OnRButtonUp>)
#define ON_WM_SETCURSOR()                                                                          \
    ON_QND_ENTRY(WM_SETCURSOR, 0, 0, 0, &win::thunk::setCursor<&ThisClass::OnSetCursor>)
#define ON_WM_MOUSEMOVE()                                                                          \
    ON_QND_ENTRY(WM_MOUSEMOVE, 0, 0, 0, &win::thunk::mouse<&ThisClass::OnMouseMove>)
#define ON_WM_KEYDOWN() ON_QND_ENTRY(WM_KEYDOWN, 0, 0, 0, &win::thunk::key<&ThisClass::OnKeyDown>)
#define ON_WM_KEYUP() ON_QND_ENTRY(WM_KEYUP, 0, 0, 0, &win::thunk::key<&ThisClass::OnKeyUp>)
#define ON_WM_CHAR() ON_QND_ENTRY(WM_CHAR, 0, 0, 0, &win::thunk::key<&ThisClass::OnChar>)
#define ON_WM_SHOWWINDOW()                                                                         \
    ON_QND_ENTRY(WM_SHOWWINDOW, 0, 0, 0, &win::thunk::showWindow<&ThisClass::OnShowWindow>)
#define ON_WM_SYSCOMMAND()                                                                         \
    ON_QND_ENTRY(WM_SYSCOMMAND, 0, 0, 0, &win::thunk::sysCommand<&ThisClass::OnSysCommand>)
#define ON_WM_ERASEBKGND()                                                                         \
    ON_QND_ENTRY(WM_ERASEBKGND, 0, 0, 0, &win::thunk::eraseBackground<&ThisClass::OnEraseBkgnd>)
#define ON_WM_CTLCOLOR()                                                                           \
    ON_QND_ENTRY(WM_CTLCOLOR, 0, 0, 0, &win::thunk::controlColor<&ThisClass::OnCtlColor>)
// A control that answers its own colour request: HBRUSH CtlColor(CDC*, UINT kind).
#define ON_WM_CTLCOLOR_REFLECT()                                                                   \
    ON_QND_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0,                                           \
                 &win::thunk::reflectedControlColor<&ThisClass::CtlColor>)
#define ON_WM_CONTEXTMENU()                                                                        \
    ON_QND_ENTRY(WM_CONTEXTMENU, 0, 0, 0, &win::thunk::contextMenu<&ThisClass::OnContextMenu>)
