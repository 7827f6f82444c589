#pragma once
// Text functions of the core library for reading small data files and splitting texts
// into pieces: comments out of lines, a text divided at a separator, lines into rows.
// Bytes are Windows-1252; nothing here looks at the locale.
#include "acad/ac_array.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

// Removes block comments from lines: everything from "/*" up to and including the next
// "*/", which may lie on a later line, so a comment may span lines; a comment that is
// never closed runs to the last line. A "/*" that stands behind a "//" on its line is
// part of that line comment and opens nothing (removeLineComment takes it away). The
// lines keep their number: a line wholly inside a comment becomes empty.
void removeComments(Qnd_StringArray& lines);

// Removes the text from the first "//" on, together with the blanks and tabs that stood
// before it, so "12 // note" gives "12".
void removeLineComment(Qnd_String& line);

// The text before and after the first occurrence of symbol; false (both emptied) when
// the symbol is empty or not in the text. With trimBlanks the blanks and tabs around
// each piece are removed ("W = 2 * H" gives "W" and "2 * H").
bool splitStringAtSymbol(const Qnd_String& text, const Qnd_String& symbol, Qnd_String& before,
                         Qnd_String& after, bool trimBlanks);
// The pieces between every occurrence of symbol, in order: n occurrences give n + 1
// pieces, empty ones included ("a,,b" gives "a", "", "b"). The empty text gives no
// piece; an empty symbol gives the whole text as one piece. trimBlanks as above.
void splitStringAtSymbol(const Qnd_String& text, const Qnd_String& symbol, Qnd_StringArray& parts,
                         bool trimBlanks);

// The items of a list written with one separator byte between them ("a;b;c"). The empty
// text is no item; a separator at the very end closes the last item and adds no empty
// one, so "a;b;" holds two items while "a;;b" holds three. Items are taken unchanged.
void strToArr(const Qnd_String& text, char separator, Qnd_StringArray& items);

// Every line divided into its cells with strToArr: one row per line, in line order.
// A line that ends in the separator keeps every cell before it, empty ones included:
// "a;;;" gives "a", "", "" and ";;;" three empty cells, so the lines of arrArrToArr read
// back to the rows they were made from; "a;b;c" without the last separator reads the same.
void arrToArrArr(const Qnd_StringArray& lines, char separator, AcArray<Qnd_StringArray>& rows);
void arrToArrArr(const Qnd_StringArray& lines, char separator, Qnd_Array<Qnd_StringArray>& rows);

// One line per row: every cell followed by the separator ("a", "", "" gives "a;;;"), so
// a row's trailing empty cells survive the way back; a row without cells is the empty
// line. A cell that holds the separator itself, or a line break, cannot be told apart
// from the cells around it on the way back: callers that must read their rows back
// check for it first (rowsHoldSeparator).
void arrArrToArr(const Qnd_Array<Qnd_StringArray>& rows, char separator, Qnd_StringArray& lines);
void arrArrToArr(const AcArray<Qnd_StringArray>& rows, char separator, Qnd_StringArray& lines);
// The first row (from 0) that holds a cell with the separator, a CR or an LF, or -1.
int rowsHoldSeparator(const Qnd_Array<Qnd_StringArray>& rows, char separator);
