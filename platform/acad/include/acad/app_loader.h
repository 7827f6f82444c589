#pragma once
// Loads an application module the way the CAD host does: open the file, check the host
// API version it was built for, call its operating-system entry for attach, then send
// the load message to acrxEntryPoint. Unloading sends the unload message, then detach,
// then closes the file. Every failure leaves nothing loaded, returns false and keeps a
// clear text in lastError() (also printed on the command line).
#include "acad/app_entry.h"

#include <functional>
#include <string>

namespace acad {

class AppLoader {
public:
    // Makes the instance handle the module is attached with, and releases it again.
    struct HandleSource {
        std::function<HINSTANCE(const std::string& path)> create;
        std::function<void(HINSTANCE)> release;
    };

    // Handles from the window layer (win::createModuleHandle, win::freeModuleHandle).
    AppLoader();
    explicit AppLoader(HandleSource handles);
    // Unloads a module that is still loaded.
    ~AppLoader();
    AppLoader(const AppLoader&) = delete;
    AppLoader& operator=(const AppLoader&) = delete;

    // path is a native file path.
    bool load(const std::string& path);
    bool unload();
    bool isLoaded() const { return mLibrary != nullptr; }

    // Sends another message (a drawing loaded, ...) to the loaded module; kRetError when
    // nothing is loaded.
    AcRx::AppRetCode sendMessage(AcRx::AppMsgCode message);
    // An exported symbol of the loaded module, null when absent or nothing is loaded.
    void* symbol(const char* name) const;

    HINSTANCE instance() const { return mInstance; }
    // The id the module's entry receives with every message.
    void* appId() const { return static_cast<void*>(mInstance); }
    const std::string& lastError() const { return mLastError; }

private:
    bool fail(const std::string& text);
    void close();

    HandleSource mHandles;
    void* mLibrary = nullptr;
    HINSTANCE mInstance = nullptr;
    AcRxDllMainFunc mDllMain = nullptr;
    AcRxEntryPointFunc mEntry = nullptr;
    std::string mPath;
    std::string mLastError;
};

} // namespace acad
