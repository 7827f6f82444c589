/*
 * Tells whether a cladding constraint type fits a purlin type, using one bit mask per purlin.
 */
#include "core/cladding_dlg_data.h"

bool isValidConstrainType(TsPurlinType purlin, TsCladConstrainType type, bool allowFree) {
    if (type < kTsCladFree || type > kTsCladWelded)
        return false;
    if (!allowFree && type == kTsCladFree)
        return false;
    // Bit n admits type n: 0x0A has bits 1 and 3 set, so it admits types 1 and 3.
    static const unsigned kAllowed[] = {0x1F, 0x07, 0x0A, 0x11};
    if (purlin < kTsPurlinZ || purlin > kTsPurlinHat)
        return false;
    return (kAllowed[purlin] >> type) & 1U;
}
