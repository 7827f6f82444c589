#pragma once
// Modules of the process and the chain of resource modules. The application has an
// instance handle from the start; the loader creates one for each library it loads.
// Resources are looked up along the chain: the current resource module first, then
// the extension libraries that joined the chain (the latest first, system libraries
// after the others), then the application.
#include <string>
#include <vector>

#include "win/types.h"

namespace win {

// A new instance handle for a library that the loader loads.
HINSTANCE createModuleHandle(const char* name);
// The loader's last step when it unloads a library: the module's resources are
// dropped, its chain entries deleted, and the application becomes the current
// resource module if the library was. The handle is invalid afterwards.
void freeModuleHandle(HINSTANCE module);
bool isModuleHandle(HINSTANCE module);
// The name given at creation ("application" for the application); empty for a bad
// handle.
std::string moduleName(HINSTANCE module);
HINSTANCE applicationInstance();
// The modules in lookup order, each once.
std::vector<HINSTANCE> resourceChain();

} // namespace win

HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// A null or unknown handle is ignored: the current resource module stays.
void AfxSetResourceHandle(HINSTANCE module);

// The first module of the chain that holds the resource (name from MAKEINTRESOURCE,
// type RT_BITMAP, RT_ICON, RT_GROUP_ICON or RT_DIALOG); the current resource module
// when none does.
HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);

#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_DIALOG MAKEINTRESOURCE(5)

// The bookkeeping of one MFC extension library.
struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

// Once per library at attach: false for a null or unknown handle. A record that is
// already initialised stays as it is (true).
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// At detach: deletes the chain entries of this library (of every library with bAll),
// and the record is no longer initialised.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

// A library's entry in the chain of resource modules: joins it at the front when
// constructed and leaves it when destroyed. Created with new; AfxTermExtensionModule
// deletes it. A record that was not initialised joins nothing.
class CDynLinkLibrary {
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    virtual ~CDynLinkLibrary();
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
};
