#pragma once
// What the CAD host does around an application module: its folders, its registry
// filled from the installation folder, its main window, and the module loaded from the
// file next to the host's executable.
#include "acad/app_loader.h"

#include <string>

class ModuleHost {
public:
    ModuleHost() = default;
    ~ModuleHost();
    ModuleHost(const ModuleHost&) = delete;
    ModuleHost& operator=(const ModuleHost&) = delete;

    // Sets the library and installation folders (native; empty keeps the environment's
    // or the default), loads the installation's registry file and makes the main
    // window. False with a reason in error() for a folder or registry file that cannot
    // be read.
    bool prepare(const std::string& library, const std::string& install);
    // Loads the module; false with the loader's reason in error().
    bool load(const std::string& modulePath);
    bool unload();

    acad::AppLoader& loader() { return mLoader; }
    const std::string& error() const { return mError; }

    // The module file beside the running executable.
    static std::string defaultModulePath();

private:
    bool fail(const std::string& text);

    acad::AppLoader mLoader;
    HWND mMainWindow = nullptr;
    std::string mError;
};
