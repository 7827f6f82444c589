/*
 * Rounds numbers to multiples of a step and sorts numbers in ascending order, optionally carrying
 * a list of indexes along. The sign of a step has no effect, and a step that is zero or not finite
 * leaves the value unchanged.
 */
#include "core/rounding.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {
// Ten decimal digits of a step are more than any drawing measures.
constexpr double kStepNoise = 1e-9;
} // namespace

double ObjectExportRoundTo(double value, double step) {
    step = std::fabs(step);
    if (step == 0 || !std::isfinite(step))
        return value;
    // A half that binary fractions put just below its mark (0.35 / 0.1 is 3.4999...)
    // still goes away from zero.
    double steps = value / step;
    // copysign pushes away from zero on either side, so -0.35 at step 0.1 gives -0.4.
    return std::round(steps + std::copysign(kStepNoise, steps)) * step;
}

double ObjectExportRoundUp(double value, double step, double /*upTolerance*/) {
    step = std::fabs(step);
    if (step == 0 || !std::isfinite(step))
        return value;
    double steps = value / step;
    double nearest = std::round(steps);
    // A quotient such as 3.0000000001 counts as 3 and is not raised to 4.
    if (std::fabs(steps - nearest) < kStepNoise)
        return nearest * step;
    return std::ceil(steps) * step;
}

void ObjectExportSort(AcArray<double>& values, AcArray<int>& indexes) {
    std::vector<int> order(static_cast<std::size_t>(values.length()));
    std::iota(order.begin(), order.end(), 0);
    // Positions are sorted instead of values so that both lists can follow one order. Values 5, 2,
    // 2 with indexes 0, 1, 2 become 2, 2, 5 with 1, 2, 0; equal values keep their order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return values[a] < values[b]; });
    bool carry = indexes.length() == values.length();
    AcArray<double> sortedValues;
    AcArray<int> sortedIndexes;
    for (int from : order) {
        sortedValues.append(values[from]);
        if (carry)
            sortedIndexes.append(indexes[from]);
    }
    values = sortedValues;
    if (carry)
        indexes = sortedIndexes;
}

void ObjectExportSort(AcArray<double>& values) {
    AcArray<int> none;
    ObjectExportSort(values, none);
}
