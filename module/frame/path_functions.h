#pragma once
// Path and text search functions that the dialogs share. Paths are texts in the
// module's Windows form (backslashes); nothing here touches a file. "Last" means the
// occurrence nearest the end; the extension is that of the last path component only.
#include "win/cstring.h"

// The index of the last occurrence of ch; false when there is none.
bool findLastChar(const CString& text, char ch, int& index);
// Removes the last component's extension, its point included; false (unchanged) when
// the last component has none ("C:\my.dir\plan" keeps its folder).
bool stripExtension(CString& path);
// stripExtension, then "." and the extension; true.
bool changePathExtension(CString& path, const CString& extension);
// The text after the last backslash; false when there is none (name = the whole path).
bool getFileNamePart(const CString& path, CString& name);
// The text up to and including the last backslash; false (folder emptied) when there
// is none.
bool getFolderPart(const CString& path, CString& folder);
// The index of the first occurrence of part at or after start; without matchCase both
// are compared in lower case. -1 when absent.
int findText(const CString& text, const CString& part, const bool& matchCase, int start);
// Searches from the end: start counts from the end of text, and the result is the
// index just after the last occurrence that begins start or more bytes before the
// end ("a\b\c" and a backslash give 4). -1 when absent.
int findLastText(const CString& text, const CString& part, const bool& matchCase, int start);
// Every "/" becomes a backslash.
void toBackslashes(CString& path);
// For a folder that is not empty: toBackslashes, then a backslash unless it ends with one.
void addTrailingBackslash(CString& folder);
// Cuts the last component: C:\a\b becomes C:\a and C:\a\b\ becomes C:\a\; a path with
// no backslash, or one whose only backslash ends it, stays as it is.
void cutLastPathPart(CString& path);
