/*
 * Keeps a dialog's window rectangle as text in the user settings and restores it within the limits
 * that the window reports. WriteDlgSize and ChangeDlgSize depend on the same format: left, top,
 * width, height. The boolean helpers keep their values under the same kind of key. Size calls on a
 * window that no longer exists return false.
 */
#include "core/dlg_size.h"

#include "core/user_settings.h"
#include "win/cwnd.h"

#include <algorithm>
#include <cstdio>

namespace {

const char* const kSizeName = "Size";

bool liveWindow(const CWnd* dialog) {
    return dialog && IsWindow(dialog->GetSafeHwnd());
}

bool usableKey(LPCTSTR key) {
    return key && *key;
}

} // namespace

bool ChangeDlgSize(CWnd* dialog, LPCTSTR sizeKey, bool withPosition) {
    std::string stored;
    if (!liveWindow(dialog) || !usableKey(sizeKey) ||
        !qnd::readUserSetting(sizeKey, kSizeName, stored))
        return false;
    int left = 0, top = 0, width = 0, height = 0;
    char tail = 0;
    // The extra character catches trailing text: "10 20 300 200" gives 4 fields, while "10 20 300
    // 200 x" gives 5 and is refused.
    if (std::sscanf(stored.c_str(), "%d %d %d %d %c", &left, &top, &width, &height, &tail) != 4 ||
        width <= 0 || height <= 0)
        return false;
    MINMAXINFO limits;
    // The screen size is the upper limit unless the window's own handler sets another.
    limits.ptMaxTrackSize.x = GetSystemMetrics(SM_CXSCREEN);
    limits.ptMaxTrackSize.y = GetSystemMetrics(SM_CYSCREEN);
    dialog->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    // std::clamp needs an upper bound that is not below the lower one. With a minimum of 400 and a
    // maximum of 300 the width becomes 400.
    width = std::clamp<int>(width, limits.ptMinTrackSize.x,
                            std::max(limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x));
    height = std::clamp<int>(height, limits.ptMinTrackSize.y,
                             std::max(limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y));
    UINT flags = SWP_NOZORDER | (withPosition ? 0 : SWP_NOMOVE);
    return dialog->SetWindowPos(nullptr, left, top, width, height, flags);
}

bool WriteDlgSize(CWnd* dialog, LPCTSTR sizeKey) {
    if (!liveWindow(dialog) || !usableKey(sizeKey))
        return false;
    CRect rect;
    dialog->GetWindowRect(&rect);
    // An empty rectangle is not stored, since ChangeDlgSize would refuse it.
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return false;
    char text[64];
    std::snprintf(text, sizeof text, "%ld %ld %d %d", static_cast<long>(rect.left),
                  static_cast<long>(rect.top), rect.Width(), rect.Height());
    return qnd::writeUserSetting(sizeKey, kSizeName, text);
}

bool getDlgSize(CWnd* dialog, int& width, int& height, bool wholeWindow) {
    if (!liveWindow(dialog))
        return false;
    CRect rect;
    if (wholeWindow)
        dialog->GetWindowRect(&rect);
    else
        dialog->GetClientRect(&rect);
    width = rect.Width();
    height = rect.Height();
    return true;
}

bool readDlgRegBool(LPCTSTR sizeKey, LPCTSTR name, bool fallback) {
    std::string stored;
    if (!usableKey(sizeKey) || !name || !qnd::readUserSetting(sizeKey, name, stored))
        return fallback;
    if (stored == "1")
        return true;
    if (stored == "0")
        return false;
    // Stored text other than "1" and "0", such as "true", counts as not set.
    return fallback;
}

bool writeDlgRegBool(LPCTSTR sizeKey, LPCTSTR name, bool value) {
    if (!usableKey(sizeKey) || !name || !*name)
        return false;
    return qnd::writeUserSetting(sizeKey, name, value ? "1" : "0");
}

// The sizes only grow: 300 by 200 passed in for a window of 280 by 250 gives 300 by 250.
bool getSafeDlgSize(CWnd* dialog, int& width, int& height) {
    int measuredWidth = width;
    int measuredHeight = height;
    if (!getDlgSize(dialog, measuredWidth, measuredHeight, true))
        return false;
    width = measuredWidth > width ? measuredWidth : width;
    height = measuredHeight > height ? measuredHeight : height;
    return true;
}
