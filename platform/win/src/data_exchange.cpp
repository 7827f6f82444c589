/*
 * Moves values between dialog controls and variables, in the direction set by m_bSaveAndValidate:
 * true reads controls into variables, false writes variables out. Each DDX function first asks the
 * CDataExchange for the control's handle and does nothing when it gets null. A number that does
 * not parse shows a message and calls Fail(), which marks the exchange as failed and returns focus
 * to the last prepared control. From then on PrepareCtrl returns null, so later fields that go
 * through it keep their old values.
 */
#include "win/data_exchange.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "win/button.h"
#include "win/char_case.h"
#include "win/cwnd.h"
#include "win/message_box.h"

namespace {

// Gives an empty string when the handle has no CWnd, which the number parsers then reject as
// invalid input.
CString textOf(HWND h) {
    CString s;
    if (CWnd* w = CWnd::FromHandle(h))
        w->GetWindowText(s);
    return s;
}

// The whole text, spaces around it allowed, as a number within [lo, hi].
bool parseInteger(const CString& text, long long lo, long long hi, long long& out) {
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // reject a good number.
    errno = 0;
    long long v = std::strtoll(p, &end, 10);
    if (end == p || errno == ERANGE)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    // Trailing text such as "12x" fails here, as does a value outside the target type: "-1" parses
    // but is below the minimum of 0 for a UINT.
    if (*end || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// The caller's format must match T, since snprintf cannot check it. On a failed parse value keeps
// its old content.
template <class T> void exchangeInteger(CDataExchange* dx, int id, T& value, const char* format) {
    HWND h = dx->PrepareEditCtrl(id);
    if (!h)
        return;
    if (!dx->m_bSaveAndValidate) {
        char buf[32];
        std::snprintf(buf, sizeof buf, format, value);
        SetWindowText(h, buf);
        return;
    }
    long long v = 0;
    if (!parseInteger(textOf(h), (long long)std::numeric_limits<T>::min(),
                      (long long)std::numeric_limits<T>::max(), v)) {
        // The message comes before Fail() so that focus lands on the control after the box has
        // closed.
        AfxMessageBox("Please enter an integer.", MB_ICONEXCLAMATION);
        dx->Fail();
        return;
    }
    value = (T)v;
}

// Push buttons and check boxes share the "Button" class with radio buttons, so the dialog code has
// to tell them apart.
bool isRadio(HWND h) {
    char cls[8];
    GetClassName(h, cls, sizeof cls);
    return win::compareNoCase(cls, "Button") == 0 &&
           (SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON);
}

} // namespace

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

// Remembers the control for Fail(). An id that is not found leaves the previous one remembered.
HWND CDataExchange::PrepareCtrl(int id) {
    if (m_failed || !m_pDlgWnd)
        return nullptr;
    HWND h = GetDlgItem(m_pDlgWnd->m_hWnd, id);
    if (h)
        m_lastControl = h;
    return h;
}

void CDataExchange::Fail() {
    m_failed = true;
    if (m_lastControl && IsWindow(m_lastControl)) {
        SetFocus(m_lastControl);
        // Edit controls report DLGC_HASSETSEL; selecting their whole text lets the user type
        // straight over the bad entry.
        if (SendMessage(m_lastControl, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
            SendMessage(m_lastControl, EM_SETSEL, 0, -1);
    }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // An exchange runs for loading and again for saving, but a control may be subclassed only
    // once.
    if (control.m_hWnd)
        return;
    if (HWND h = dx->PrepareCtrl(id))
        control.SubclassWindow(h);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    HWND h = dx->PrepareEditCtrl(id);
    if (!h)
        return;
    if (dx->m_bSaveAndValidate)
        value = textOf(h);
    else
        SetWindowText(h, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    exchangeInteger(dx, id, value, "%d");
}
void DDX_Text(CDataExchange* dx, int id, UINT& value) {
    exchangeInteger(dx, id, value, "%u");
}
void DDX_Text(CDataExchange* dx, int id, long& value) {
    exchangeInteger(dx, id, value, "%ld");
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
    HWND h = dx->PrepareEditCtrl(id);
    if (!h)
        return;
    if (!dx->m_bSaveAndValidate) {
        char buf[64];
        // Fifteen significant digits show 0.1 as "0.1", where seventeen would show
        // 0.10000000000000001.
        std::snprintf(buf, sizeof buf, "%.15g", value);
        SetWindowText(h, buf);
        return;
    }
    CString text = textOf(h);
    text.Trim();
    const char* p = text;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(p, &end);
    // Empty text needs its own test, because strtod then stops at the terminator and *end looks
    // like a full parse.
    if (text.IsEmpty() || *end || errno == ERANGE) {
        AfxMessageBox("Please enter a number.", MB_ICONEXCLAMATION);
        dx->Fail();
        return;
    }
    value = v;
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND h = dx->PrepareCtrl(id);
    if (!h)
        return;
    if (dx->m_bSaveAndValidate)
        value = (int)SendMessage(h, BM_GETCHECK, 0, 0);
    else
        SendMessage(h, BM_SETCHECK, (WPARAM)value, 0);
}

// The value is the zero-based position among the radio buttons of the group starting at id, or -1
// for none checked. Writing -1 unchecks them all, since no index equals it.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
    HWND first = dx->PrepareCtrl(id);
    if (!first)
        return;
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT)) {
        // The next control with WS_GROUP starts another group. The first is exempt, as it normally
        // carries that style itself.
        if (h != first && (GetWindowLong(h, GWL_STYLE) & WS_GROUP))
            break;
        // Other controls inside the group do not use up an index: radio, label, radio gives 0 and
        // 1.
        if (!isRadio(h))
            continue;
        if (dx->m_bSaveAndValidate) {
            if (SendMessage(h, BM_GETCHECK, 0, 0) == BST_CHECKED && value < 0)
                value = index;
        } else {
            SendMessage(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

// No selection is -1 in both directions, as CB_GETCURSEL returns CB_ERR and CB_SETCURSEL with -1
// clears the selection.
void DDX_CBIndex(CDataExchange* dx, int id, int& value) {
    HWND h = dx->PrepareCtrl(id);
    if (!h)
        return;
    if (dx->m_bSaveAndValidate)
        value = (int)SendMessage(h, CB_GETCURSEL, 0, 0);
    else
        SendMessage(h, CB_SETCURSEL, (WPARAM)value, 0);
}
