#pragma once
// Qnd_MacroPropsFilter: which of a set of macro drawings the macro selection offers,
// narrowed by the modules the drawings' macros are made of and by those modules'
// properties (their constraint variables).
//
// The rule:
//   - initialize reads every drawing file given with its flag true (our drawing file
//     format, core/drawing_file.h); a drawing given with its flag false is not offered
//     at all (the caller has found that it does not fit). A drawing that cannot be read
//     is left out with a line on the command line; the others still count.
//   - The modules of a drawing are those of all macros it holds; modules and
//     properties are told apart by name, ignoring case. Every module and every
//     property starts switched on.
//   - A drawing passes the filter when each of its modules is on and each property of
//     each of its modules is on. Switching a module or a property off hides every
//     drawing that holds it; switching it on again brings those drawings back unless
//     something else of theirs is off. A drawing without modules always passes.
//   - The merged properties give one row per module name, in the order the modules
//     first appear in the drawings (in the order given): the module's name followed by
//     the names of its properties (every property any drawing's module of that name
//     has, in order of first appearance), their labels (the names as the user's
//     language shows them, MacroLangs) and their states (the module's, then each
//     property's).
//
// The two integers are the caller's picture size: the width and height of the preview
// pictures and of the thumbnails.
#include "acad/ac_array.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

#include <vector>

class Qnd_MacroPropsFilter {
public:
    Qnd_MacroPropsFilter();
    Qnd_MacroPropsFilter(const Qnd_MacroPropsFilter& other);
    Qnd_MacroPropsFilter& operator=(const Qnd_MacroPropsFilter& other);
    virtual ~Qnd_MacroPropsFilter();

    // Replaces the drawings and their statuses (every status on). A missing flag counts
    // as true. False when no drawing could be read (the filter then offers nothing).
    bool initialize(const Qnd_StringArray& dwgFiles, const AcArray<bool>& flags, int width,
                    int height);

    // The drawings that were read, in the order given.
    void getAllDwgFiles(Qnd_StringArray& files) const;
    // The drawings that pass the filter, in the order given.
    void getFilteredMacros(Qnd_StringArray& files) const;
    // One entry per module row; false (the lists emptied) when no drawing has a module.
    bool getMergedProperties(Qnd_Array<Qnd_StringArray>& rowNames,
                             Qnd_Array<Qnd_StringArray>& rowLabels,
                             AcArray<AcArray<bool>>& rowStates) const;
    // False, nothing changed, for a module (or a property of it) no drawing has.
    bool setModuleStatus(const Qnd_String& module, bool on);
    bool setModulePropStatus(const Qnd_String& module, const Qnd_String& property, bool on);

    // The caller's two numbers: the picture width and height in pixels.
    int pictureWidth = 0;
    int pictureHeight = 0;
    // In: the dialog may end without a selection (its alternative end); out: it did.
    bool alternativeEnd = false;
    // The dialog shows its note.
    bool showNote = false;

private:
    struct Property {
        Qnd_String name;
        bool on = true;
    };
    struct Module {
        Qnd_String name;
        bool on = true;
        std::vector<Property> properties;
    };
    struct Drawing {
        Qnd_String path;
        // The module and property names it holds, each once.
        std::vector<std::pair<Qnd_String, std::vector<Qnd_String>>> modules;
    };

    Module* findModule(const Qnd_String& name);
    const Module* findModule(const Qnd_String& name) const;
    bool passes(const Drawing& drawing) const;

    std::vector<Drawing> mDrawings;
    std::vector<Module> mModules;
};
