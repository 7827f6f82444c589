#pragma once
// Switches a grid's screen updates (option 8) off for its lifetime and on again at the
// end, around bulk changes. A null grid is no grid: nothing is switched.
class TSpread;

class SpreadRedrawGuard {
public:
    explicit SpreadRedrawGuard(TSpread* grid);
    ~SpreadRedrawGuard();
    SpreadRedrawGuard(const SpreadRedrawGuard&) = delete;
    SpreadRedrawGuard& operator=(const SpreadRedrawGuard&) = delete;

private:
    TSpread* mGrid;
};
