/*
 * Gathers up to five ints in order, leaving out those equal to kIntArrUnused.
 */
#include "core/int_arr.h"

AcArray<int> intArr(int a, int b, int c, int d, int e) {
    AcArray<int> values;
    for (int value : {a, b, c, d, e}) {
        if (value != kIntArrUnused)
            values.append(value);
    }
    return values;
}
