/*
 * Points the global settings' library folder at the fixtures while an object lives, first saving
 * the previous folder as a native path to set again at the end.
 */
#include "fixture_library_support.h"

#include "core/native_path.h"
#include "core/qnd_settings.h"

namespace standards_test {

FixtureLibrary::FixtureLibrary() {
    qnd::nativePath(gSettings.libDir(), mPrevious);
    gSettings.setLibDir(QND_FIXTURES_DIR "/standards/library");
}

FixtureLibrary::~FixtureLibrary() {
    gSettings.setLibDir(mPrevious);
}

Qnd_String FixtureLibrary::fixturePath(const std::string& relative) {
    return qnd::modulePath(QND_FIXTURES_DIR "/standards/" + relative, false);
}

} // namespace standards_test
