/*
 * Hands out module handles and decides which module supplies a resource. CDynLinkLibrary objects
 * add themselves to a shared chain; AfxFindResourceHandle searches the current resource module,
 * then that chain, then the application. An extension needs its steps in order: a handle from
 * createModuleHandle, AfxInitExtensionModule on its record, then a CDynLinkLibrary built from the
 * record. Freeing the handle deletes the libraries that refer to it.
 */
#include "win/module_state.h"

#include <algorithm>
#include <map>

#include "win/resources.h"

namespace {

struct ModuleState {
    std::map<HINSTANCE, std::string> modules;
    // Moves on by 0x10000 for each module and does not go back, so a freed handle is not issued
    // again. The first goes to the application.
    std::uintptr_t nextHandle = 0x400000;
    HINSTANCE application = nullptr;
    HINSTANCE current = nullptr;
    // The chain of extension libraries, the latest joined first.
    std::vector<CDynLinkLibrary*> libraries;

    HINSTANCE add(const char* name) {
        auto h = reinterpret_cast<HINSTANCE>(nextHandle);
        nextHandle += 0x10000;
        modules.emplace(h, name ? name : "");
        return h;
    }
};

// Never destroyed: libraries leave the chain from their static destructors.
ModuleState& state() {
    static ModuleState* s = [] {
        auto* m = new ModuleState;
        m->application = m->add("application");
        m->current = m->application;
        return m;
    }();
    return *s;
}

void deleteLibraries(bool (*match)(const CDynLinkLibrary*, HMODULE), HMODULE module) {
    // Matches are collected first because each destructor removes its library from the chain,
    // which would upset a loop over it.
    std::vector<CDynLinkLibrary*> doomed;
    for (CDynLinkLibrary* lib : state().libraries)
        if (match(lib, module))
            doomed.push_back(lib);
    for (CDynLinkLibrary* lib : doomed)
        delete lib;
}

// Only these resource kinds can be found; any other type counts as not held.
bool holdsResource(HINSTANCE module, UINT id, LPCSTR type) {
    if (type == RT_BITMAP)
        return win::findBitmapResourceIn(module, id) != nullptr;
    // An icon resource is one picture here, so its group and its image are one entry.
    if (type == RT_ICON || type == RT_GROUP_ICON)
        return win::findIconResourceIn(module, id) != nullptr;
    if (type == RT_DIALOG)
        return win::findDialogTemplateIn(module, id) != nullptr;
    return false;
}

} // namespace

namespace win {

HINSTANCE createModuleHandle(const char* name) {
    return state().add(name);
}

void freeModuleHandle(HINSTANCE module) {
    ModuleState& s = state();
    // The application's module cannot be freed, which leaves a valid handle to fall back on below.
    if (module == s.application || !isModuleHandle(module))
        return;
    // Libraries go while the handle is still known, then the module's resources, and the handle
    // itself last.
    deleteLibraries([](const CDynLinkLibrary* lib,
                       HMODULE m) { return lib->m_hModule == m || lib->m_hResource == m; },
                    module);
    unregisterModule(module);
    if (s.current == module)
        s.current = s.application;
    s.modules.erase(module);
}

bool isModuleHandle(HINSTANCE module) {
    return state().modules.count(module) > 0;
}

std::string moduleName(HINSTANCE module) {
    auto it = state().modules.find(module);
    return it == state().modules.end() ? std::string() : it->second;
}

HINSTANCE applicationInstance() {
    return state().application;
}

std::vector<HINSTANCE> resourceChain() {
    ModuleState& s = state();
    std::vector<HINSTANCE> chain{s.current};
    auto add = [&chain](HINSTANCE h) {
        // A module already in the chain keeps its earlier place. If the application is current, it
        // stays first and the last add does nothing.
        if (h && isModuleHandle(h) && std::find(chain.begin(), chain.end(), h) == chain.end())
            chain.push_back(h);
    };
    // Ordinary libraries come before system ones, each group with the latest first. The two
    // negations make any non-zero m_bSystem count as TRUE.
    for (BOOL system : {FALSE, TRUE})
        for (const CDynLinkLibrary* lib : s.libraries)
            if (!lib->m_bSystem == !system)
                add(lib->m_hResource);
    add(s.application);
    return chain;
}

} // namespace win

HINSTANCE AfxGetInstanceHandle() {
    return state().application;
}

HINSTANCE AfxGetResourceHandle() {
    return state().current;
}

void AfxSetResourceHandle(HINSTANCE module) {
    // An unknown handle is ignored and the current module stays.
    if (win::isModuleHandle(module))
        state().current = module;
}

HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type) {
    if (IS_INTRESOURCE(name)) {
        auto id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
        for (HINSTANCE module : win::resourceChain())
            if (holdsResource(module, id, type))
                return module;
    }
    // Also reached for string names, which are not searched for, so the result does not prove that
    // the resource exists.
    return state().current;
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& record, HMODULE module) {
    // A repeated call succeeds without looking at the module, and the first handle stays in the
    // record.
    if (record.bInitialized)
        return TRUE;
    if (!win::isModuleHandle(module))
        return FALSE;
    record.hModule = module;
    record.hResource = module;
    record.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& record, BOOL bAll) {
    // With bAll the whole chain is deleted, including libraries of other extensions.
    if (bAll)
        deleteLibraries([](const CDynLinkLibrary*, HMODULE) { return true; }, nullptr);
    else if (record.hModule)
        deleteLibraries([](const CDynLinkLibrary* lib, HMODULE m) { return lib->m_hModule == m; },
                        record.hModule);
    record.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& record, BOOL bSystem)
    : m_hModule(record.bInitialized ? record.hModule : nullptr),
      m_hResource(record.bInitialized ? record.hResource : nullptr), m_bSystem(bSystem) {
    // A record that is not initialised gives a library with null handles that stays out of the
    // chain; its destructor then finds nothing to remove.
    if (m_hModule) {
        auto& libs = state().libraries;
        libs.insert(libs.begin(), this);
    }
}

CDynLinkLibrary::~CDynLinkLibrary() {
    auto& libs = state().libraries;
    libs.erase(std::remove(libs.begin(), libs.end(), this), libs.end());
}
