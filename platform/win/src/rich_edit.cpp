/*
 * Builds a rich edit window class on top of the plain edit procedure, together with the control
 * class that talks to it. The window procedure answers the line messages itself and passes all
 * others to editProc, which also supplies the selection. No line table is kept: each line message
 * copies the window text and splits it afresh, so the answers can't go stale after an edit. The
 * control's methods only send messages, so its window must exist before they are of use.
 */
#include "win/rich_edit.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "win/window.h"
#include "window_internal.h"

namespace {

// Offsets into the raw text; the length leaves out the characters that end the line.
struct Line {
    std::size_t start = 0;
    std::size_t length = 0;
};

// The lines of the text: a CR, a LF or a CR followed by LF ends a line; the text after
// the last end is one more line, empty when the text ends with an end.
std::vector<Line> splitLines(const std::string& text) {
    // "ab\r\nc" gives {0, 2} and {4, 1}: the CR closes the first line, the LF after it is stepped
    // over, and the next line starts at 4. The result holds at least one line, even for an empty
    // text, and the callers rely on that.
    std::vector<Line> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back({start, i - start});
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back({start, text.size() - start});
    return lines;
}

std::string windowText(HWND h) {
    int length = GetWindowTextLength(h);
    // GetWindowText also writes a terminating zero, so the buffer gets one byte more, which is cut
    // off again below.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowText(h, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The line that holds the caret's selection start, for the -1 arguments.
int caretLine(HWND h, const std::vector<Line>& lines) {
    DWORD start = 0;
    win::detail::editProc(h, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (start <= lines[i].start + lines[i].length)
            return static_cast<int>(i);
    }
    return static_cast<int>(lines.size()) - 1;
}

LRESULT richEditProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case EM_GETLINECOUNT:
        return static_cast<LRESULT>(splitLines(windowText(h)).size());
    case EM_LINEINDEX: {
        std::vector<Line> lines = splitLines(windowText(h));
        // WPARAM is unsigned; going through INT_PTR brings back the -1 that a caller passed as an
        // int.
        int line = static_cast<int>(static_cast<INT_PTR>(wParam));
        if (line == -1)
            line = caretLine(h, lines);
        if (line < 0 || line >= static_cast<int>(lines.size()))
            return -1;
        return static_cast<LRESULT>(lines[static_cast<std::size_t>(line)].start);
    }
    case EM_LINELENGTH: {
        std::vector<Line> lines = splitLines(windowText(h));
        int index = static_cast<int>(static_cast<INT_PTR>(wParam));
        // A negative index asks for the line of the caret instead of the line at a position.
        if (index < 0)
            return static_cast<LRESULT>(
                lines[static_cast<std::size_t>(caretLine(h, lines))].length);
        // The first line whose end is not before the index holds it, because the lines are in
        // ascending order. An index past the end of the text gives 0.
        for (const Line& line : lines) {
            if (static_cast<std::size_t>(index) <= line.start + line.length)
                return static_cast<LRESULT>(line.length);
        }
        return 0;
    }
    case EM_GETLINE: {
        // The buffer's first word gives its size in characters, as the caller set it.
        char* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer)
            return 0;
        // The size has to be read before the text is copied, as the text overwrites the same
        // bytes. memcpy does this without asking for an aligned buffer.
        WORD size = 0;
        std::memcpy(&size, buffer, sizeof size);
        std::string text = windowText(h);
        std::vector<Line> lines = splitLines(text);
        int line = static_cast<int>(static_cast<INT_PTR>(wParam));
        if (line < 0 || line >= static_cast<int>(lines.size()))
            return 0;
        const Line& l = lines[static_cast<std::size_t>(line)];
        // A longer line is cut to the buffer's size. No terminating zero is added, so the caller
        // must go by the returned count.
        std::size_t count = std::min<std::size_t>(l.length, size);
        std::memcpy(buffer, text.data() + l.start, count);
        return static_cast<LRESULT>(count);
    }
    default:
        return win::detail::editProc(h, msg, wParam, lParam);
    }
}

} // namespace

// May be called repeatedly: once the class is registered, later calls return TRUE without
// registering it again.
BOOL AfxInitRichEdit2() {
    WNDCLASS existing;
    if (GetClassInfo(nullptr, RICHEDIT_CLASS, &existing))
        return TRUE;
    WNDCLASS wc;
    wc.lpfnWndProc = richEditProc;
    wc.lpszClassName = RICHEDIT_CLASS;
    return RegisterClass(&wc) != 0;
}

// Registers the class first, so that callers need not have called AfxInitRichEdit2 themselves.
BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    AfxInitRichEdit2();
    return CWnd::Create(RICHEDIT_CLASS, nullptr, style, rect, parent, id);
}

int CRichEditCtrl::GetLineCount() const {
    return static_cast<int>(SendMessage(EM_GETLINECOUNT));
}

int CRichEditCtrl::LineIndex(int line) const {
    return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(line)));
}

int CRichEditCtrl::LineLength(int charIndex) const {
    return static_cast<int>(SendMessage(EM_LINELENGTH, static_cast<WPARAM>(charIndex)));
}

int CRichEditCtrl::GetLine(int line, LPTSTR buffer, int maxLength) const {
    // The size word is written into the buffer itself, so a buffer too small to hold it is
    // refused.
    if (!buffer || maxLength < static_cast<int>(sizeof(WORD)))
        return 0;
    // Capped at the largest WORD: a plain cast would turn 70000 into 4464.
    WORD size = static_cast<WORD>(std::min(maxLength, 0xFFFF));
    std::memcpy(buffer, &size, sizeof size);
    return static_cast<int>(
        SendMessage(EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer)));
}

CString CRichEditCtrl::GetLineText(int line) const {
    int length = LineLength(LineIndex(line));
    // An unknown line has index -1, for which LineLength answers with the caret's line; that
    // length is thrown away here.
    if (LineIndex(line) < 0)
        return CString();
    // At least two bytes are needed for the size word, even for a line of no or one character; the
    // extra byte stays zero.
    std::vector<char> buffer(static_cast<std::size_t>(std::max(length, 2)) + 1, '\0');
    int copied = GetLine(line, buffer.data(), static_cast<int>(buffer.size()) - 1);
    // Only the copied count is taken, because on an empty line the buffer still holds the size
    // word.
    return CString(std::string(buffer.data(), static_cast<std::size_t>(copied)).c_str());
}

void CRichEditCtrl::SetSel(int start, int end) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
}

void CRichEditCtrl::GetSel(int& start, int& end) const {
    // The message writes DWORDs through both pointers, so the ints of the caller are filled in
    // afterwards.
    DWORD a = 0, b = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    start = static_cast<int>(a);
    end = static_cast<int>(b);
}

void CRichEditCtrl::ReplaceSel(LPCTSTR text, BOOL canUndo) {
    SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
}
