/*
 * The window handle and the refresh count are shared state that outlives a test, so the handle
 * goes back to null and the count is reset before counting.
 */
#include "acad/main_window.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(MainWindow, NullUntilTheHostSetsItAndDisplayRefreshesAreCounted) {
    EXPECT_EQ(adsw_acadMainWnd(), nullptr);
    HWND window = reinterpret_cast<HWND>(std::uintptr_t{0x4242});
    acad::setMainWindow(window);
    EXPECT_EQ(adsw_acadMainWnd(), window);
    acad::setMainWindow(nullptr);

    acad::resetUpdateDisplayCount();
    acedUpdateDisplay();
    acedUpdateDisplay();
    EXPECT_EQ(acad::updateDisplayCount(), 2);
}

} // namespace
