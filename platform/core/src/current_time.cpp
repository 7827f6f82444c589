/*
 * Gives the current local time, or a pinned time that stays the same from pinCurrentTime until
 * releaseCurrentTime.
 */
#include "core/current_time.h"

#include <optional>

namespace {
std::optional<std::tm> gPinned;
}

std::tm getCurrentTime() {
    if (gPinned)
        return *gPinned;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

namespace qnd {

void pinCurrentTime(const std::tm& time) {
    gPinned = time;
}

void releaseCurrentTime() {
    gPinned.reset();
}

} // namespace qnd
