/*
 * Implements the edit control's window procedure and the CEdit wrapper that drives it by messages.
 * The text belongs to the window, while selection, limit and modified flag sit in an EditState
 * attached to it. Typing, EM_REPLACESEL, WM_CLEAR and editUserReplace all end in replaceSelection,
 * which applies the limit, moves the caret and notifies the parent. WM_SETTEXT goes around it, so
 * the limit doesn't apply there.
 */
#include "win/edit.h"

#include <algorithm>

#include "win/char_case.h"
#include "win/message_loop.h"
#include "window_internal.h"

namespace {

struct EditState : win::detail::WindowExtra {
    int start = 0, end = 0; // selection as set; start may lie behind end
    UINT limit = 0;         // 0: no limit
    // Set by user edits and WM_CLEAR, but not by EM_REPLACESEL; WM_SETTEXT clears it.
    bool modified = false;
};

// The handle must be that of an existing edit window. The state is created on first use.
EditState& state(HWND h) {
    win::detail::Window* w = win::detail::find(h);
    if (!w->extra)
        w->extra = std::make_unique<EditState>();
    return static_cast<EditState&>(*w->extra);
}

std::string& text(HWND h) {
    return win::detail::find(h)->text;
}
DWORD style(HWND h) {
    return (DWORD)GetWindowLong(h, GWL_STYLE);
}

void changed(HWND h) {
    win::detail::notifyParent(h, EN_UPDATE);
    win::detail::notifyParent(h, EN_CHANGE);
}

// Replaces the selection, keeping within the limit; the caret ends after the text.
void replaceSelection(HWND h, std::string insert, bool byUser) {
    EditState& s = state(h);
    std::string& t = text(h);
    size_t lo = (size_t)std::min(s.start, s.end), hi = (size_t)std::max(s.start, s.end);
    // Keeps the replacement in bounds should the text be shorter than the stored selection.
    lo = std::min(lo, t.size());
    hi = std::min(hi, t.size());
    // With a limit of 10 and 8 characters of which 1 is selected, 7 remain and an insert of 5 is
    // cut to 3. The comparison comes before the subtraction because the sizes are unsigned: if the
    // rest already exceeds the limit, nothing is inserted, though the selection still goes.
    if (s.limit && t.size() - (hi - lo) + insert.size() > s.limit)
        insert.resize(s.limit > t.size() - (hi - lo) ? s.limit - (t.size() - (hi - lo)) : 0);
    t.replace(lo, hi - lo, insert);
    s.start = s.end = (int)(lo + insert.size());
    if (byUser)
        s.modified = true;
    changed(h);
}

// What typing a character becomes in this edit: nothing for a character it refuses.
std::string typed(HWND h, char c) {
    DWORD st = style(h);
    if (c == '\r')
        return (st & ES_MULTILINE) ? "\r\n" : "";
    // This drops '\n' as well, so a "\r\n" fed in character by character gives one line break, not
    // two.
    if ((unsigned char)c < 0x20 && !(c == '\t' && (st & ES_MULTILINE)))
        return "";
    if ((st & ES_NUMBER) && (c < '0' || c > '9'))
        return "";
    if (st & ES_UPPERCASE)
        c = win::toUpper1252(c);
    if (st & ES_LOWERCASE)
        c = win::toLower1252(c);
    return std::string(1, c);
}

bool takesTyping(HWND h) {
    return !(style(h) & ES_READONLY) && IsWindowEnabled(h);
}

} // namespace

namespace win::detail {

// Acts like a user who selects everything and types newText: refused characters fall out, the case
// styles apply and the edit counts as modified. A read-only or disabled edit is left alone.
void editUserReplace(HWND h, const std::string& newText) {
    if (!find(h) || !takesTyping(h))
        return;
    std::string accepted;
    for (char c : newText)
        accepted += typed(h, c);
    EditState& s = state(h);
    s.start = 0;
    s.end = (int)text(h).size();
    replaceSelection(h, accepted, true);
}

LRESULT editProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_GETDLGCODE:
        // A multi-line edit claims all keys, so Tab and Enter reach it; a single-line one leaves
        // them to the dialog.
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS |
               ((style(h) & ES_MULTILINE) ? DLGC_WANTALLKEYS : 0);
    case WM_SETTEXT: {
        DefWindowProc(h, msg, wParam, lParam);
        EditState& s = state(h);
        s.start = s.end = 0;
        s.modified = false;
        changed(h);
        return TRUE;
    }
    case EM_SETSEL: {
        EditState& s = state(h);
        int len = (int)text(h).size();
        int a = (int)(INT_PTR)wParam, b = (int)lParam;
        // A start of -1 removes the selection and puts the caret at its far end.
        if (a == -1) {
            s.start = s.end = std::max(s.start, s.end);
            return 0;
        }
        // An end of -1 means the end of the text, so 0 and -1 select everything.
        if (b == -1)
            b = len;
        s.start = std::clamp(a, 0, len);
        s.end = std::clamp(b, 0, len);
        return 0;
    }
    case EM_GETSEL: {
        EditState& s = state(h);
        DWORD lo = (DWORD)std::min(s.start, s.end), hi = (DWORD)std::max(s.start, s.end);
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = lo;
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = hi;
        // The packed result holds 16 bits per offset and is capped at 65535; the pointers above
        // receive the full values.
        return MAKELONG(std::min<DWORD>(lo, 0xFFFF), std::min<DWORD>(hi, 0xFFFF));
    }
    case EM_REPLACESEL:
        replaceSelection(h, lParam ? reinterpret_cast<const char*>(lParam) : "", false);
        return 0;
    case WM_CLEAR:
        replaceSelection(h, "", true);
        return 0;
    case EM_SETREADONLY:
        SetWindowLong(h, GWL_STYLE,
                      (LONG)(wParam ? (style(h) | ES_READONLY) : (style(h) & ~ES_READONLY)));
        return TRUE;
    case EM_LIMITTEXT:
        state(h).limit = (UINT)wParam;
        return 0;
    case EM_GETLIMITTEXT:
        return state(h).limit ? state(h).limit : 0x7FFFFFFE;
    case EM_GETMODIFY:
        return state(h).modified;
    case EM_SETMODIFY:
        state(h).modified = wParam != 0;
        return 0;
    case EM_GETLINECOUNT:
        // Counts line breaks, so empty text is one line and "a\r\nb" is two.
        return (style(h) & ES_MULTILINE) ? 1 + std::count(text(h).begin(), text(h).end(), '\n') : 1;
    case EM_SCROLLCARET:
        return TRUE;
    case WM_CHAR: {
        if (!takesTyping(h))
            return 0;
        char c = (char)wParam;
        if (c == '\b') {
            EditState& s = state(h);
            // With no selection, the position before the caret is selected and then deleted like
            // any other selection. At the start of the text nothing happens and the parent isn't
            // notified.
            if (s.start == s.end && s.start > 0)
                --s.start;
            if (s.start != s.end)
                replaceSelection(h, "", true);
            return 0;
        }
        std::string t = typed(h, c);
        if (!t.empty())
            replaceSelection(h, t, true);
        return 0;
    }
    case WM_KEYDOWN:
        // A multi-line edit takes every key, yet Escape still closes its dialog.
        if (wParam == VK_ESCAPE && (style(h) & ES_MULTILINE) && GetParent(h))
            PostMessage(GetParent(h), WM_CLOSE, 0, 0);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(h);
        return 0;
    case WM_SETFOCUS:
        notifyParent(h, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        notifyParent(h, EN_KILLFOCUS);
        return 0;
    default:
        return DefWindowProc(h, msg, wParam, lParam);
    }
}

} // namespace win::detail

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Edit", nullptr, style, rect, parent, id);
}
void CEdit::SetSel(int start, int end, BOOL) {
    SendMessage(EM_SETSEL, (WPARAM)start, end);
}
void CEdit::SetSel(DWORD selection, BOOL) {
    // Going through short extends the sign: a high word of 0xFFFF becomes -1 and so means the end
    // of the text.
    SendMessage(EM_SETSEL, (WPARAM)(int)(short)LOWORD(selection),
                (LPARAM)(int)(short)HIWORD(selection));
}
DWORD CEdit::GetSel() const {
    return (DWORD)SendMessage(EM_GETSEL);
}
void CEdit::GetSel(int& start, int& end) const {
    // Asks through pointers, since the packed return value is capped at 16 bits per offset.
    DWORD a = 0, b = 0;
    SendMessage(EM_GETSEL, (WPARAM)&a, (LPARAM)&b);
    start = (int)a;
    end = (int)b;
}
void CEdit::ReplaceSel(LPCTSTR text, BOOL canUndo) {
    SendMessage(EM_REPLACESEL, canUndo, (LPARAM)text);
}
BOOL CEdit::SetReadOnly(BOOL readOnly) {
    return (BOOL)SendMessage(EM_SETREADONLY, readOnly);
}
void CEdit::LimitText(int max) {
    SendMessage(EM_LIMITTEXT, (WPARAM)max);
}
void CEdit::SetLimitText(UINT max) {
    SendMessage(EM_LIMITTEXT, max);
}
UINT CEdit::GetLimitText() const {
    return (UINT)SendMessage(EM_GETLIMITTEXT);
}
BOOL CEdit::GetModify() const {
    return (BOOL)SendMessage(EM_GETMODIFY);
}
void CEdit::SetModify(BOOL modified) {
    SendMessage(EM_SETMODIFY, modified);
}
int CEdit::GetLineCount() const {
    return (int)SendMessage(EM_GETLINECOUNT);
}
void CEdit::Clear() {
    SendMessage(WM_CLEAR);
}
