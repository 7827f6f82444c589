#pragma once
// The rich-edit control ("RichEdit20A") and CRichEditCtrl over it: an edit whose text
// may hold lines ended by CR, LF or CRLF alike, as texts pasted from other programs
// do. Everything but its lines behaves as the "Edit" class does (notifications,
// selection, typing; Enter in a multi-line one inserts CRLF).
//
// The class exists once the rich-edit library is loaded: AfxInitRichEdit2, which may be
// called any number of times; dialogs that hold one call it before they are built.
#include "win/edit.h"

#define RICHEDIT_CLASS "RichEdit20A"
#define EM_LINEINDEX 0x00BB
#define EM_LINELENGTH 0x00C1
#define EM_GETLINE 0x00C4

BOOL AfxInitRichEdit2();

class CRichEditCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // 1 for an empty text; one more than the line ends in the text.
    int GetLineCount() const;
    // The character index where the line starts; -1 for a line the text lacks.
    int LineIndex(int line = -1) const;
    // The length of the line that holds the character index, its end not counted.
    int LineLength(int charIndex = -1) const;
    // Copies the line (no end, no terminating zero) into the buffer of maxLength
    // characters; the number of characters copied, 0 for a line the text lacks.
    int GetLine(int line, LPTSTR buffer, int maxLength) const;
    CString GetLineText(int line) const;
    void SetSel(int start, int end);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
};
