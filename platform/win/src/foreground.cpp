/*
 * Keeps the foreground window as plain process state and logs the calls that would change it or
 * join thread input. The win accessors expose both logs, and resetForeground clears them with the
 * window.
 */
#include "win/foreground.h"

#include <atomic>
#include <unistd.h>

#include "win/window.h"
#include "window_internal.h"

namespace {

struct ForegroundState {
    HWND foreground = nullptr;
    std::vector<win::ThreadInputCall> calls;
    std::vector<HWND> requests;
};

ForegroundState& state() {
    // Never freed, so it stays usable while static objects are destroyed at exit.
    static auto* s = new ForegroundState;
    return *s;
}

} // namespace

HWND GetForegroundWindow() {
    HWND h = state().foreground;
    // The window may have been destroyed since it was stored.
    return IsWindow(h) ? h : nullptr;
}

BOOL SetForegroundWindow(HWND hwnd) {
    win::detail::Window* w = win::detail::find(hwnd);
    if (!w)
        return FALSE;
    while (w->parent)
        w = w->parent;
    state().foreground = w->handle;
    // The log keeps the handle as passed, while foreground holds its top-level window.
    state().requests.push_back(hwnd);
    return TRUE;
}

DWORD GetCurrentThreadId() {
    static std::atomic<DWORD> next{1};
    // Each thread gets its number on its first call, counting from 1.
    thread_local const DWORD id = next++;
    return id;
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId) {
    win::detail::Window* w = win::detail::find(hwnd);
    if (!w)
        return 0;
    if (processId)
        *processId = static_cast<DWORD>(getpid());
    return w->threadId;
}

BOOL AttachThreadInput(DWORD idAttach, DWORD idAttachTo, BOOL attach) {
    const BOOL result = idAttach && idAttachTo && idAttach != idAttachTo ? TRUE : FALSE;
    // Refused calls are logged too, with their result.
    state().calls.push_back({idAttach, idAttachTo, attach, result});
    return result;
}

namespace win {

const std::vector<ThreadInputCall>& threadInputCalls() {
    return state().calls;
}

const std::vector<HWND>& foregroundRequests() {
    return state().requests;
}

void resetForeground() {
    state().foreground = nullptr;
    state().calls.clear();
    state().requests.clear();
}

} // namespace win
