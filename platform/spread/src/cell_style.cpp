/*
 * Sets the sides flagged in newType to one line, leaving unflagged sides alone; zero clears the
 * border.
 */
#include "spread/cell_style.h"

namespace spread {

void Border::apply(uint32_t newType, uint32_t style, uint32_t color) {
    if (newType == 0) {
        *this = Border();
        return;
    }
    type |= newType;
    for (int s = 0; s < SideCount; ++s)
        if (newType & kSideFlags[s])
            sides[s] = Line{style, color};
}

} // namespace spread
