/*
 * Holds the library and install folders in a global object. The constructor takes them from
 * environment variables, or from folders under the source tree, and the setters can replace them
 * later. Each is stored as an absolute, normalized path in module form.
 */
#include "core/qnd_settings.h"

#include "core/native_path.h"

#include <cstdlib>
#include <filesystem>

// Built during static initialization, so static objects in other source files cannot count on it
// being ready.
Qnd_Settings gSettings;

namespace {

bool toModuleFolder(const std::string& nativeFolder, Qnd_String& folder) {
    if (nativeFolder.empty())
        return false;
    std::error_code error;
    // A relative folder is resolved against the current directory now; on an error the old setting
    // stays.
    std::filesystem::path absolute = std::filesystem::absolute(nativeFolder, error);
    if (error)
        return false;
    folder = qnd::modulePath(absolute.lexically_normal().string(), true);
    return true;
}

std::string fromEnvironment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as unset.
    return value && *value ? value : Qnd_Settings::sourceTree() + "/" + fallback;
}

} // namespace

Qnd_Settings::Qnd_Settings() {
    initFromEnvironment();
}

bool Qnd_Settings::setLibDir(const std::string& nativeFolder) {
    return toModuleFolder(nativeFolder, mLibDir);
}

bool Qnd_Settings::setQndDir(const std::string& nativeFolder) {
    return toModuleFolder(nativeFolder, mQndDir);
}

void Qnd_Settings::initFromEnvironment() {
    setLibDir(fromEnvironment("QND_LIBRARY", "samples/library"));
    setQndDir(fromEnvironment("QND_INSTALL", "samples/install"));
}

std::string Qnd_Settings::sourceTree() {
#ifdef QND_SOURCE_TREE
    // Named by the build (platform/CMakeLists.txt).
    return QND_SOURCE_TREE;
#else
    return std::filesystem::current_path().string();
#endif
}
