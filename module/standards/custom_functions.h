#pragma once
// The twelve functions that a standards sheet's equations may call besides the grid
// library's own, registered on the sheet's grid before its "Calc" section is computed:
//   ROUNDTO(value, step)                        value brought to the nearest multiple of step
//   GETCELL(file, key, ...)                     second cell of the table file's row whose
//                                               first cell is the key; keys 2 to 6 are
//                                               joined with ";", a number key written with up
//                                               to 6 decimals ("20", "2.5")
//   GETPROFCELL(file, key, ...)                 as GETCELL, the first cells taken as section
//                                               names and compared by their system names
//   SECTIONSIZE(section, column)                a value of the section's table, column 1 first
//   GETSYSNAME(name)                            the system name of a section, else the name
//   STDSIZEWITHTOLERANCE(file, step, size, down, up)
//   STDTHICKNESSWITHTOLERANCE(file, step, thickness, down, up)
//   STDWIDTHWITHTOLERANCE(file, step, thickness, width, down, up)
//                                               a standard size of the file within the
//                                               tolerances, else the value brought to the step
//   GETARRAYITEM(list, index)                   item of a ";" list, index 1 first
//   TONUMBER(text)                              the text's leading number (0 for none)
//   ISNULL(x)                                   1 for an error value, an empty text or zero
//   ISPOSITIVE(x)                               1 for a number or numeric text above zero
// A function given arguments of the wrong kind, a file it cannot find or read, or a key
// it does not find gives the grid's error value. Data files are read on every call.
#include "spread/formula/custom_function.h"

#include <span>

struct TsCustomFunction {
    const char* name;
    int minArgs;
    int maxArgs;
    SS_CUSTFUNC callback;
};

// The twelve functions in the order they are registered.
std::span<const TsCustomFunction> customFunctionTable();

class TSpread;

// Adds the twelve functions to the grid (flags 0: a cell argument arrives as its value);
// false when the grid refused one.
bool registerFunctions(TSpread& grid);
