#pragma once
// Building a list of ints in one call, as the dialogs give column numbers and widths:
// the arguments in order, each kIntArrUnused left out, so that a call can name fewer
// values than it has places.
#include "acad/ac_array.h"

constexpr int kIntArrUnused = -2147483647;

AcArray<int> intArr(int a, int b = kIntArrUnused, int c = kIntArrUnused, int d = kIntArrUnused,
                    int e = kIntArrUnused);
