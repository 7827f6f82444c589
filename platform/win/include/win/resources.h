#pragma once
// Resources of the modules loaded into the process: dialog templates, bitmaps and icons
// registered under a module's instance handle, found through the resource chain
// that starts at the current resource module.
#include <string>
#include <vector>

#include "win/types.h"

namespace win {

// One control of a dialog template. Position and size are in dialog units.
struct DialogItemTemplate {
    UINT id = 0;
    std::string className; // "Button", "Edit", "Static", "ComboBox", "fpSpread70", ...
    std::string text;      // placeholder text; the real texts are set at run time
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
};

// A dialog resource: size in dialog units, window style, caption and controls.
struct DialogTemplate {
    UINT id = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string caption;
    std::vector<DialogItemTemplate> items;
};

// Registration under a null module registers under the application; under a handle
// that is no module (see module_state.h) it does nothing.
// Registers a dialog template under a module (replacing one of the same id).
void registerDialogTemplate(HINSTANCE module, const DialogTemplate& tmpl);
// Registers a bitmap resource from the bytes of a BMP file (copied).
void registerBitmapResource(HINSTANCE module, UINT id, const unsigned char* bmp, size_t size);
// Registers an icon resource; its picture is a BMP file too (copied).
void registerIconResource(HINSTANCE module, UINT id, const unsigned char* bmp, size_t size);

// Lookups walk the resource chain: the current resource module first, then every
// other registered module in chain order. Null when no module has the resource.
const DialogTemplate* findDialogTemplate(UINT id, HINSTANCE* foundIn = nullptr);
const std::vector<unsigned char>* findBitmapResource(UINT id, HINSTANCE* foundIn = nullptr);
const std::vector<unsigned char>* findIconResource(UINT id, HINSTANCE* foundIn = nullptr);

// The chain is that of module_state.h: current resource module, the extension
// libraries in the chain, the application. The lookups below ask one module only.
const DialogTemplate* findDialogTemplateIn(HINSTANCE module, UINT id);
const std::vector<unsigned char>* findBitmapResourceIn(HINSTANCE module, UINT id);
const std::vector<unsigned char>* findIconResourceIn(HINSTANCE module, UINT id);

// Drops every resource of a module (the module is being unloaded). Pointers handed
// out for its resources are invalid afterwards.
void unregisterModule(HINSTANCE module);

} // namespace win
