#pragma once
// What the macro selection needs to know of a macro drawing: its macros' names and
// their modules with their properties, read from the drawing file.
#include "core/qnd_string.h"

#include <vector>

namespace qnd {

struct MacroDrawingModule {
    Qnd_String name;
    int type = 0; // the module's type code (core/macro_module.h)
    std::vector<Qnd_String> properties;
};

struct MacroDrawingContents {
    std::vector<Qnd_String> macroNames;
    std::vector<MacroDrawingModule> modules; // of every macro, in order
};

// False, with error, for a file that is missing or no drawing file.
bool readMacroDrawingContents(const Qnd_String& path, MacroDrawingContents& contents,
                              Qnd_String& error);

} // namespace qnd
