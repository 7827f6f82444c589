/*
 * Loads one module at a time and takes it through its life: open the library, check its host API
 * version, find its entry points, attach it, then send it the load message. A failure on the way
 * undoes the steps already taken, so the loader can be used again for another load. Unloading
 * sends the unload message first, then detaches, then closes the library. Failures of load and
 * unload go through one helper that keeps the text and prints it on the command line.
 */
#include "acad/app_loader.h"

#include "acad/command_line.h"
#include "acad/dynamic_linker.h"
#include "win/module_state.h"

#include <dlfcn.h>

namespace acad {

namespace {

// The window layer's module handles: the module registers its resources under this
// handle, and freeing it drops them with the library.
AppLoader::HandleSource windowLayerHandles() {
    return {[](const std::string& path) {
                // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole
                // path is the name; "/opt/a/mod.so" gives "mod.so".
                std::string name = path.substr(path.find_last_of('/') + 1);
                return win::createModuleHandle(name.c_str());
            },
            [](HINSTANCE module) { win::freeModuleHandle(module); }};
}

} // namespace

AppLoader::AppLoader() : mHandles(windowLayerHandles()) {}

AppLoader::AppLoader(HandleSource handles) : mHandles(std::move(handles)) {}

AppLoader::~AppLoader() {
    if (isLoaded())
        unload();
}

bool AppLoader::fail(const std::string& text) {
    mLastError = text;
    acutPrintf("*Error* %s\n", text.c_str());
    return false;
}

// Also cleans up after a load that stopped halfway: mInstance is still null until the module is
// about to be attached, so earlier failures only close the library. The pointers are cleared
// because they point into code that dlclose may unmap.
void AppLoader::close() {
    if (mInstance) {
        acrxDynamicLinker->forgetApplication(appId());
        mHandles.release(mInstance);
    }
    if (mLibrary)
        dlclose(mLibrary);
    mLibrary = nullptr;
    mInstance = nullptr;
    mDllMain = nullptr;
    mEntry = nullptr;
}

bool AppLoader::load(const std::string& path) {
    if (isLoaded())
        return fail("a module is already loaded: " + mPath);
    mLastError.clear();
    mPath = path;
    // RTLD_NOW makes an unresolved symbol fail here instead of at a later call into the module;
    // RTLD_LOCAL keeps its symbols from resolving those of other libraries.
    mLibrary = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!mLibrary) {
        // Read at once, since a later dl call can replace the text, and tested because it may be
        // null.
        const char* why = dlerror();
        return fail("cannot open module " + path + ": " + (why ? why : "unknown reason"));
    }
    auto version = reinterpret_cast<AcRxGetApiVersionFunc>(dlsym(mLibrary, "acrxGetApiVersion"));
    if (!version) {
        close();
        return fail("module " + path + " does not say which host API version it was built for");
    }
    int built = version();
    if (built != ACAD_API_VERSION) {
        close();
        return fail("module " + path + " was built for host API version " + std::to_string(built) +
                    ", this host has version " + std::to_string(ACAD_API_VERSION));
    }
    mEntry = reinterpret_cast<AcRxEntryPointFunc>(dlsym(mLibrary, "acrxEntryPoint"));
    if (!mEntry) {
        close();
        return fail("module " + path + " has no acrxEntryPoint");
    }
    // A module without an operating-system entry of its own is attached as it stands,
    // as with the default entry a Windows library gets.
    mDllMain = reinterpret_cast<AcRxDllMainFunc>(dlsym(mLibrary, "DllMain"));
    mInstance = mHandles.create(path);
    if (mDllMain && !mDllMain(mInstance, DLL_PROCESS_ATTACH, nullptr)) {
        // Like the system, a failed attach is followed by detach before the library goes.
        mDllMain(mInstance, DLL_PROCESS_DETACH, nullptr);
        close();
        return fail("module " + path + " failed to initialise when attached");
    }
    // A module that refuses the load message is detached but gets no unload message.
    if (mEntry(AcRx::kInitAppMsg, appId()) != AcRx::kRetOK) {
        if (mDllMain)
            mDllMain(mInstance, DLL_PROCESS_DETACH, nullptr);
        close();
        return fail("module " + path + " refused the load message");
    }
    return true;
}

bool AppLoader::unload() {
    if (!isLoaded())
        return fail("no module is loaded");
    // Both calls run code inside the library, so they must come before close.
    mEntry(AcRx::kUnloadAppMsg, appId());
    if (mDllMain)
        mDllMain(mInstance, DLL_PROCESS_DETACH, nullptr);
    close();
    return true;
}

AcRx::AppRetCode AppLoader::sendMessage(AcRx::AppMsgCode message) {
    return isLoaded() ? mEntry(message, appId()) : AcRx::kRetError;
}

void* AppLoader::symbol(const char* name) const {
    return isLoaded() && name ? dlsym(mLibrary, name) : nullptr;
}

} // namespace acad
