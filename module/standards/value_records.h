#pragma once
// Reading the argument records and writing the result record of a custom spreadsheet
// function, as the grid library hands them over (24-byte SS_VALUE records). Texts come
// and go in global memory handles; a result's handle passes to the grid.
#include "core/qnd_string.h"
#include "spread/formula/custom_function.h"

// The argument is an error value (status 2).
bool argIsError(const SS_VALUE& arg);
// A valid integer (as a double) or double; false for anything else.
bool argNumber(const SS_VALUE& arg, double& number);
// A valid text, with one leading and one trailing double quote removed; false (text
// emptied) for anything else.
bool argText(const SS_VALUE& arg, Qnd_String& text);

// Removes a double quote at the start and one at the end, where there is one.
void stripQuotes(Qnd_String& text);

// The error value every function starts from: status 2, type 0.
void setErrorResult(SS_VALUE& result);
void setNumberResult(SS_VALUE& result, double number);
// The text in a new handle. The empty text is an error value instead, which still counts
// as a result (true); false, with an error result, when no memory could be had.
bool setTextResult(SS_VALUE& result, const Qnd_String& text);
