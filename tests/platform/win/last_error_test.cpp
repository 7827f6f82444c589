// The last error belongs to the thread that set it.
#include "win/last_error.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(LastError, EachThreadKeepsItsOwn) {
    SetLastError(ERROR_INVALID_DATA);
    DWORD seen = 99;
    std::thread other([&seen] {
        seen = GetLastError();
        SetLastError(5);
    });
    other.join();
    EXPECT_EQ(seen, DWORD{ERROR_SUCCESS}) << "a new thread starts with none";
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_DATA});
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), DWORD{0});
}

} // namespace
