/*
 * Keeps one message queue and one key table for the process and carries messages to their windows.
 * PostMessage adds to the queue; pumpMessages runs what is waiting, lets due timers post, and runs
 * the queue again. Keyboard and mouse messages pass through processInput, where the CWnd
 * pre-translate walk and the dialog manager may consume them before they are translated and
 * dispatched; other messages are dispatched directly. Neither the queue nor the key table has a
 * lock.
 */
#include "win/message_loop.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>

#include "win/cwnd.h"
#include "win/dialog_manager.h"
#include "win/timer.h"
#include "window_internal.h"

namespace {

std::deque<MSG>& queue() {
    static auto* q = new std::deque<MSG>; // outlives windows ended at exit
    return *q;
}

std::array<BYTE, 256>& keys() {
    static std::array<BYTE, 256> k{};
    return k;
}

// A window also matches messages for its children, null matches everything, and (HWND)-1 matches
// only messages without a window. A range of 0 to 0 means no message filter.
bool matches(const MSG& m, HWND hwnd, UINT lo, UINT hi) {
    if (hwnd == (HWND)-1) {
        if (m.hwnd)
            return false;
    } else if (hwnd && m.hwnd != hwnd && !IsChild(hwnd, m.hwnd)) {
        return false;
    }
    return (lo == 0 && hi == 0) || (m.message >= lo && m.message <= hi);
}

bool isKeyboard(UINT message) {
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

// Runs the messages that are in the queue now; what they post waits for the next
// turn, so a message that posts itself again cannot hold the loop.
void drain() {
    // The count is fixed at the start, but a handler may take messages out itself, as a tracking
    // loop does, so the queue is tested for empty as well.
    for (std::size_t n = queue().size(); n > 0 && !queue().empty(); --n) {
        // Copied and removed before it runs, because the handler may change the queue.
        MSG m = queue().front();
        queue().pop_front();
        // The window may have been destroyed after the message was posted.
        if (m.hwnd && !IsWindow(m.hwnd))
            continue;
        if (isKeyboard(m.message) || (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST))
            win::processInput(m);
        else
            DispatchMessage(&m);
    }
}

} // namespace

MSG win::makeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m;
    m.hwnd = hwnd;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = GetTickCount();
    return m;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !IsWindow(hwnd))
        return FALSE;
    queue().push_back(win::makeMessage(hwnd, message, wParam, lParam));
    return TRUE;
}

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    auto& q = queue();
    auto it = std::find_if(q.begin(), q.end(),
                           [&](const MSG& m) { return matches(m, hwnd, filterMin, filterMax); });
    if (it == q.end())
        return FALSE;
    if (msg)
        *msg = *it;
    // Without PM_REMOVE the message stays, and the same call finds it again.
    if (removeFlags & PM_REMOVE)
        q.erase(it);
    return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || msg->message != WM_KEYDOWN)
        return FALSE;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    UINT vk = (UINT)msg->wParam;
    char ch = 0;
    // Shift alone decides the case: key 65 gives 'a' (97) without it and 'A' with it. Digits
    // ignore it.
    if (vk >= 'A' && vk <= 'Z')
        ch = (char)(shift ? vk : vk + 32);
    else if (vk >= '0' && vk <= '9')
        ch = (char)vk;
    else if (vk == VK_SPACE)
        ch = ' ';
    else if (vk == VK_RETURN)
        ch = '\r';
    else if (vk == VK_BACK)
        ch = '\b';
    else if (vk == VK_TAB)
        ch = '\t';
    else if (vk == VK_ESCAPE)
        ch = 0x1B;
    if (!ch)
        return FALSE;
    // The character joins the end of the queue, behind messages already waiting.
    return PostMessage(msg->hwnd, WM_CHAR, (WPARAM)(unsigned char)ch, msg->lParam);
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg)
        return 0;
    // A timer message with a callback in lParam calls it directly and bypasses the window
    // procedure.
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    return msg->hwnd ? SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam) : 0;
}

SHORT GetKeyState(int virtualKey) {
    BYTE k = keys()[(size_t)virtualKey & 0xFF];
    // The high bit makes the result negative while the key is down; a stored 0x81 becomes 0x8001,
    // down and toggled.
    return (SHORT)(((k & 0x80) ? 0x8000 : 0) | (k & 1));
}

SHORT GetAsyncKeyState(int virtualKey) {
    return (SHORT)(GetKeyState(virtualKey) & 0x8000);
}

namespace win {

void pumpMessages() {
    drain();
    // Timer messages posted here are delivered by the second drain, in the same call.
    detail::postDueTimers();
    drain();
}

void processInput(MSG msg) {
    if (msg.hwnd && !IsWindow(msg.hwnd))
        return;
    bool mouse = msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST;
    if ((isKeyboard(msg.message) || mouse) && msg.hwnd) {
        if (CWnd::WalkPreTranslateTree(&msg))
            return;
        HWND top = GetAncestor(msg.hwnd, GA_ROOT);
        // The dialog manager serves dialogs only; other top-level windows get their keys.
        char cls[8] = "";
        if (top)
            GetClassName(top, cls, sizeof cls);
        // The buffer holds seven characters and the terminator, so a longer class name is cut to
        // seven and cannot equal the six of "#32770".
        if (!mouse && std::string(cls) == "#32770" && IsDialogMessage(top, &msg))
            return;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

void setKeyState(int virtualKey, bool down) {
    BYTE& k = keys()[(size_t)virtualKey & 0xFF];
    // The toggle bit flips only when the key goes from up to down, so repeated downs do not count.
    // From 0, down gives 0x81, up 0x01, and the next down 0x80.
    if (down && !(k & 0x80))
        k ^= 1;
    k = (BYTE)((k & 1) | (down ? 0x80 : 0));
}

namespace detail {

void removeQueued(HWND hwnd, UINT message, WPARAM wParam) {
    auto& q = queue();
    q.erase(std::remove_if(q.begin(), q.end(),
                           [&](const MSG& m) {
                               return m.hwnd == hwnd && m.message == message && m.wParam == wParam;
                           }),
            q.end());
}

} // namespace detail
} // namespace win
