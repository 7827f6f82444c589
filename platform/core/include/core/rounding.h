#pragma once
// Numbers brought to a step, and numbers sorted, as the core library offers them to the
// spreadsheet functions and the dialogs.
#include "acad/ac_array.h"

// The multiple of step nearest to value, halves away from zero (13 with step 5 gives 15,
// 12 gives 10, -12.5 gives -15). The step's sign does not matter; a step of 0 leaves the
// value as it is.
double ObjectExportRoundTo(double value, double step);

// The smallest multiple of step at or above value (13 with step 5 gives 15, 15 stays 15).
// A value that lies on a multiple but for the noise of binary fractions (0.1 * 3 with
// step 0.1) counts as on it. The third argument is the caller's upward tolerance: the
// rounding itself never depends on it, the caller judges the result against it. The
// step's sign does not matter; a step of 0 leaves the value as it is.
double ObjectExportRoundUp(double value, double step, double upTolerance);

// Sorts the numbers ascending. When indexes has as many entries as values, each index
// moves with its number, so indexes[i] still tells where values[i] came from; equal
// numbers keep their order.
void ObjectExportSort(AcArray<double>& values, AcArray<int>& indexes);
void ObjectExportSort(AcArray<double>& values);
