#pragma once
// Column letters of a grid column as in a cell address: 1 is "A", 26 "Z", 27 "AA",
// 28 "AB", 703 "AAA". Columns below 1 have no letters (the empty text).
#include "core/qnd_string.h"

Qnd_String getAlfabet(int column);
