/*
 * Keeps dialog templates, bitmaps and icons in memory, sorted by module and then by numeric id.
 * Registration fills a module's tables; a lookup reads either one named module or the modules of
 * resourceChain() in turn. Both sides share the one map behind resources(), and lookups hand out
 * pointers into it rather than copies. Such a pointer holds until its module is unregistered, and
 * registering the same id again changes what it points to.
 */
#include "win/resources.h"

#include <map>

#include "win/module_state.h"

namespace win {
namespace {

struct ModuleResources {
    std::map<UINT, DialogTemplate> dialogs;
    std::map<UINT, std::vector<unsigned char>> bitmaps;
    std::map<UINT, std::vector<unsigned char>> icons;
};

std::map<HINSTANCE, ModuleResources>& resources() {
    // Allocated on first use and never freed, so code that runs before main or during exit still
    // finds the map alive.
    static auto* r = new std::map<HINSTANCE, ModuleResources>;
    return *r;
}

// A null module stands for the application instance. A handle that is no module gives null, and
// the register functions then drop the resource without a report. The module's entry is created
// here on its first registration.
ModuleResources* registrationTarget(HINSTANCE module) {
    if (!module)
        module = applicationInstance();
    return isModuleHandle(module) ? &resources()[module] : nullptr;
}

const ModuleResources* resourcesOf(HINSTANCE module) {
    auto it = resources().find(module);
    return it == resources().end() ? nullptr : &it->second;
}

// The member pointer picks the table, so one body serves dialogs, bitmaps and icons. Null means
// either an unknown module or an unknown id.
template <class T>
const T* findIn(const std::map<UINT, T> ModuleResources::*table, HINSTANCE module, UINT id) {
    const ModuleResources* r = resourcesOf(module);
    if (!r)
        return nullptr;
    auto it = (r->*table).find(id);
    return it == (r->*table).end() ? nullptr : &it->second;
}

template <class T>
const T* findInChain(const std::map<UINT, T> ModuleResources::*table, UINT id, HINSTANCE* foundIn) {
    // The order of the chain decides: when two modules hold the same id, the earlier one wins.
    for (HINSTANCE module : resourceChain()) {
        if (const T* found = findIn(table, module, id)) {
            if (foundIn)
                *foundIn = module;
            return found;
        }
    }
    // A miss clears the caller's handle too, so that it can't keep one from an earlier lookup.
    if (foundIn)
        *foundIn = nullptr;
    return nullptr;
}

} // namespace

void registerDialogTemplate(HINSTANCE module, const DialogTemplate& tmpl) {
    if (ModuleResources* r = registrationTarget(module))
        r->dialogs[tmpl.id] = tmpl;
}

void registerBitmapResource(HINSTANCE module, UINT id, const unsigned char* bmp, size_t size) {
    // The bytes are copied, so the caller may free its buffer afterwards. A size of 0 with a
    // non-null pointer stores an empty entry, which lookups still find.
    ModuleResources* r = registrationTarget(module);
    if (r && bmp)
        r->bitmaps[id].assign(bmp, bmp + size);
}

void registerIconResource(HINSTANCE module, UINT id, const unsigned char* bmp, size_t size) {
    ModuleResources* r = registrationTarget(module);
    if (r && bmp)
        r->icons[id].assign(bmp, bmp + size);
}

const DialogTemplate* findDialogTemplateIn(HINSTANCE module, UINT id) {
    return findIn(&ModuleResources::dialogs, module, id);
}

const std::vector<unsigned char>* findBitmapResourceIn(HINSTANCE module, UINT id) {
    return findIn(&ModuleResources::bitmaps, module, id);
}

const std::vector<unsigned char>* findIconResourceIn(HINSTANCE module, UINT id) {
    return findIn(&ModuleResources::icons, module, id);
}

const DialogTemplate* findDialogTemplate(UINT id, HINSTANCE* foundIn) {
    return findInChain(&ModuleResources::dialogs, id, foundIn);
}

const std::vector<unsigned char>* findBitmapResource(UINT id, HINSTANCE* foundIn) {
    return findInChain(&ModuleResources::bitmaps, id, foundIn);
}

const std::vector<unsigned char>* findIconResource(UINT id, HINSTANCE* foundIn) {
    return findInChain(&ModuleResources::icons, id, foundIn);
}

// Frees the module's three tables, which leaves pointers from earlier lookups in that module
// dangling.
void unregisterModule(HINSTANCE module) {
    resources().erase(module);
}

} // namespace win
