/*
 * Loads a drawing file into a temporary database and extracts the names of its macros, with their
 * modules and the modules' properties. Objects of other kinds are passed over. The result is
 * gathered in a local value and handed over at the end, so a file that cannot be read leaves
 * contents unchanged.
 */
#include "macro_drawing_contents.h"

#include "acad/database.h"
#include "core/drawing_file.h"
#include "core/drawing_macro.h"
#include "core/macro_module.h"

namespace qnd {

bool readMacroDrawingContents(const Qnd_String& path, MacroDrawingContents& contents,
                              Qnd_String& error) {
    AcDbDatabase database;
    if (!readDrawingFile(path, database, error))
        return false;
    MacroDrawingContents read;
    for (AcDbObjectId id : database.objectIds()) {
        AcDbObject* object = nullptr;
        // An object that cannot be opened is skipped and does not fail the whole read.
        if (database.openObject(object, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (const auto* dbMacro = dynamic_cast<const Qnd_DbMacro*>(object)) {
            const Qnd_Macro* macro = dbMacro->macro();
            read.macroNames.push_back(macro->name);
            for (int i = 0; i < macro->moduleCount(); ++i) {
                const Qnd_Module* module = macro->moduleAt(i);
                MacroDrawingModule entry;
                entry.name = module->name();
                entry.type = module->type();
                for (int v = 0; v < module->variables.length(); ++v)
                    entry.properties.push_back(module->variables[v].name);
                // Modules of all macros go into one list, which does not record the macro they
                // came from.
                read.modules.push_back(entry);
            }
        }
        // Every opened object is closed, macro or not, after the needed names have been copied.
        object->close();
    }
    contents = read;
    return true;
}

} // namespace qnd
