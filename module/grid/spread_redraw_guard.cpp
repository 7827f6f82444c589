/*
 * Turns the grid's redraw option off on construction and on again on destruction.
 */
#include "grid/spread_redraw_guard.h"

#include "grid/tspread.h"

SpreadRedrawGuard::SpreadRedrawGuard(TSpread* grid) : mGrid(grid) {
    if (mGrid)
        mGrid->SetBool(SSB_REDRAW, FALSE);
}

SpreadRedrawGuard::~SpreadRedrawGuard() {
    if (mGrid)
        mGrid->SetBool(SSB_REDRAW, TRUE);
}
