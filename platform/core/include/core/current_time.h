#pragma once
// The current local time as the core library hands it out. A host or a test can pin
// it to a fixed moment, so that texts stamped with it (a bill's date) are the same on
// every run.
#include <ctime>

std::tm getCurrentTime();

namespace qnd {

void pinCurrentTime(const std::tm& time);
// The clock runs again.
void releaseCurrentTime();

} // namespace qnd
