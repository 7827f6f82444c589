#pragma once
// Grids for the tests of the SS* functions and the grid window: a top-level parent
// window that logs every grid notification it receives (with the cell that
// SSGetCellSendingMsg gives while it handles it), and a grid inside it.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "spread/ss.h"

namespace sstest {

// One notification as the parent saw it: "click 2,3", "leave 1,1>2,3", "data 2,3",
// "cmd 59", ... The cell is the one SSGetCellSendingMsg gave during the handler.
std::vector<std::string>& log();
// Run after each notification is logged (a test may act there); cleared by TestGrid.
std::function<void(UINT message)>& onNotification();

// A parent window (class "SsTestParent") with one grid of control id kGridId, sized
// 600 x 400 pixels; both destroyed with the object.
class TestGrid {
public:
    static constexpr int kGridId = 100;
    explicit TestGrid(int cols = 5, int rows = 5);
    ~TestGrid();
    TestGrid(const TestGrid&) = delete;
    TestGrid& operator=(const TestGrid&) = delete;

    HWND parent = nullptr;
    HWND grid = nullptr;

    std::string data(int col, int row) const;
    std::string value(int col, int row) const;
    std::string formula(int col, int row) const;
};

// A folder of its own for the test's files, removed afterwards.
struct TempDir {
    std::filesystem::path path;
    TempDir();
    ~TempDir();
    std::string file(const std::string& name) const { return (path / name).string(); }
};

} // namespace sstest
