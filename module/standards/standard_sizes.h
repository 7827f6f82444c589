#pragma once
// Standard sizes chosen within tolerances, for the functions STDSIZEWITHTOLERANCE,
// STDTHICKNESSWITHTOLERANCE and STDWIDTHWITHTOLERANCE.
//
// A standard-sizes file holds one size per line: a single number, or two numbers joined
// by a lower-case "x" (a width and the thickness it belongs to, "200x10"). Comments are
// "/*" to "*/" (across lines too) and "//" to the end of the line; empty lines are
// skipped. A line "200X10" is the single number 200: only "x" joins two numbers.
#include "acad/ac_array.h"
#include "core/qnd_string.h"

// The first and second numbers of every size line in file order (0 as the second number
// of a single-number line). False, both lists emptied, when the file cannot be read.
bool readStandardSizes(const Qnd_String& path, AcArray<double>& firsts, AcArray<double>& seconds);

// The first numbers whose second number is 0 or exactly the thickness, ascending.
void sizesForThickness(const AcArray<double>& firsts, const AcArray<double>& seconds,
                       double thickness, AcArray<double>& sizes);

// The standard size for value: the nearest entry below (or equal) and the nearest above;
// the nearer side is tried first (on a tie the one below), and a side is taken only
// within its tolerance and inside value - down .. value + up. False when neither fits.
bool nearestStandardSize(const AcArray<double>& sizes, double down, double up, double value,
                         double& size);

// The value brought to a multiple of step within the tolerances: the nearer of the
// multiples just above and just below (ties below), each only within its tolerance;
// when neither fits, the value held inside value - down .. value + up.
double stepSizeWithTolerance(double value, double step, double up, double down);

// The multiple of step at or below x.
double roundDownTo(double x, double step);

// Tells the user, when the current document's settings ask for standards messages, that
// down + up is not positive. The computation goes on whatever the message.
void showToleranceError(double down, double up);
