#pragma once
// The library folder of tests/fixtures/standards/library made the settings' library
// folder for a scope, and the previous one put back afterwards. It holds data files in
// each place a standard's functions look: "Connection Standards\Data\",
// "Connection Standards\" and the library folder itself.
#include "core/qnd_string.h"

#include <string>

namespace standards_test {

class FixtureLibrary {
public:
    FixtureLibrary();
    ~FixtureLibrary();
    FixtureLibrary(const FixtureLibrary&) = delete;
    FixtureLibrary& operator=(const FixtureLibrary&) = delete;

    // The module form of a path below tests/fixtures/standards ("elsewhere.txt").
    static Qnd_String fixturePath(const std::string& relative);

private:
    std::string mPrevious;
};

} // namespace standards_test
