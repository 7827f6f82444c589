/*
 * Narrows a set of macro drawings by switching their modules and properties on and off. initialize
 * reads the drawings and builds two views of them: what each drawing contains, and one merged list
 * of modules and properties that carries the switches. getMergedProperties shows the merged list,
 * the two set functions change its switches, and getFilteredMacros tests each drawing against it.
 * Names are matched ignoring case throughout, so the spelling met first is the one shown.
 */
#include "core/macro_props_filter.h"

#include "acad/command_line.h"
#include "core/macro_langs.h"
#include "macro_drawing_contents.h"

#include <algorithm>

namespace {

bool sameName(const Qnd_String& a, const Qnd_String& b) {
    return a.equal(b, false);
}

} // namespace

Qnd_MacroPropsFilter::Qnd_MacroPropsFilter() = default;
Qnd_MacroPropsFilter::Qnd_MacroPropsFilter(const Qnd_MacroPropsFilter& other) = default;
Qnd_MacroPropsFilter& Qnd_MacroPropsFilter::operator=(const Qnd_MacroPropsFilter& other) = default;
Qnd_MacroPropsFilter::~Qnd_MacroPropsFilter() = default;

// Starts afresh on each call, which also turns all switches on again. A drawing that cannot be
// read is reported on the command line and left out; the result is false only when no drawing
// remains.
bool Qnd_MacroPropsFilter::initialize(const Qnd_StringArray& dwgFiles, const AcArray<bool>& flags,
                                      int width, int height) {
    pictureWidth = width;
    pictureHeight = height;
    mDrawings.clear();
    mModules.clear();
    for (int i = 0; i < dwgFiles.length(); ++i) {
        // Only an explicit false leaves a file out: with three files and a single flag, the second
        // and third are read.
        if (i < flags.length() && !flags.valueAt(i))
            continue;
        qnd::MacroDrawingContents contents;
        Qnd_String error;
        if (!qnd::readMacroDrawingContents(dwgFiles[i], contents, error)) {
            acutPrintf("Macro drawing %s left out: %s\n", dwgFiles[i].c_str(), error.c_str());
            continue;
        }
        Drawing drawing;
        drawing.path = dwgFiles[i];
        for (const qnd::MacroDrawingModule& read : contents.modules) {
            // A module that occurs twice in one drawing gets a single entry there, with the
            // properties of both.
            auto own = std::find_if(drawing.modules.begin(), drawing.modules.end(),
                                    [&](const auto& m) { return sameName(m.first, read.name); });
            if (own == drawing.modules.end()) {
                drawing.modules.push_back({read.name, {}});
                // push_back may move the vector's storage, so the iterator is taken again from the
                // end.
                own = drawing.modules.end() - 1;
            }
            // This pointer is used only until the next module is read. mModules grows nowhere else
            // in the loop, so the pointer stays valid while the properties are added.
            Module* merged = findModule(read.name);
            if (!merged) {
                mModules.push_back(Module{read.name, true, {}});
                merged = &mModules.back();
            }
            for (const Qnd_String& property : read.properties) {
                // Each property is entered twice, once under the drawing's own module and once
                // under the merged one, where the switch lives. Both places refuse duplicates on
                // their own, because a property new to this drawing may be known from an earlier
                // one.
                if (std::none_of(own->second.begin(), own->second.end(),
                                 [&](const Qnd_String& p) { return sameName(p, property); }))
                    own->second.push_back(property);
                if (std::none_of(merged->properties.begin(), merged->properties.end(),
                                 [&](const Property& p) { return sameName(p.name, property); }))
                    merged->properties.push_back(Property{property, true});
            }
        }
        mDrawings.push_back(drawing);
    }
    return !mDrawings.empty();
}

void Qnd_MacroPropsFilter::getAllDwgFiles(Qnd_StringArray& files) const {
    files.setLogicalLength(0);
    for (const Drawing& drawing : mDrawings)
        files.append(drawing.path);
}

// The order of initialize is kept, and an empty list means that the switches rule out each
// drawing.
void Qnd_MacroPropsFilter::getFilteredMacros(Qnd_StringArray& files) const {
    files.setLogicalLength(0);
    for (const Drawing& drawing : mDrawings)
        if (passes(drawing))
            files.append(drawing.path);
}

// Gives one row per module in three parallel tables. Column 0 is the module itself and column k
// its property k - 1, so a module with two properties has rows of three entries. The names are the
// keys to hand back to the set functions; the labels are only their translations.
bool Qnd_MacroPropsFilter::getMergedProperties(Qnd_Array<Qnd_StringArray>& rowNames,
                                               Qnd_Array<Qnd_StringArray>& rowLabels,
                                               AcArray<AcArray<bool>>& rowStates) const {
    rowNames.setLogicalLength(0);
    rowLabels.setLogicalLength(0);
    rowStates.setLogicalLength(0);
    for (const Module& module : mModules) {
        Qnd_StringArray names;
        Qnd_StringArray labels;
        AcArray<bool> states;
        names.append(module.name);
        labels.append(gMacroLangs.GetString(Qnd_String(), module.name));
        states.append(module.on);
        for (const Property& property : module.properties) {
            names.append(property.name);
            labels.append(gMacroLangs.GetString(Qnd_String(), property.name));
            states.append(property.on);
        }
        rowNames.append(names);
        rowLabels.append(labels);
        rowStates.append(states);
    }
    return !mModules.empty();
}

// Leaves the property switches of the module as they are, so turning it back on restores the
// earlier choice.
bool Qnd_MacroPropsFilter::setModuleStatus(const Qnd_String& module, bool on) {
    Module* found = findModule(module);
    if (!found)
        return false;
    found->on = on;
    return true;
}

// False means that the module or the property is unknown, and nothing has changed. A property of
// the same name in another module keeps its own switch.
bool Qnd_MacroPropsFilter::setModulePropStatus(const Qnd_String& module, const Qnd_String& property,
                                               bool on) {
    Module* found = findModule(module);
    if (!found)
        return false;
    for (Property& p : found->properties) {
        if (sameName(p.name, property)) {
            p.on = on;
            return true;
        }
    }
    return false;
}

Qnd_MacroPropsFilter::Module* Qnd_MacroPropsFilter::findModule(const Qnd_String& name) {
    for (Module& module : mModules)
        if (sameName(module.name, name))
            return &module;
    return nullptr;
}

const Qnd_MacroPropsFilter::Module* Qnd_MacroPropsFilter::findModule(const Qnd_String& name) const {
    return const_cast<Qnd_MacroPropsFilter*>(this)->findModule(name);
}

// One switched-off part is enough to drop a drawing. If drawing A has module Bolt with property
// Dia, and B has Bolt and Plate, turning Plate off drops B, turning Dia off drops A, and turning
// Bolt off drops both. A drawing without modules passes.
bool Qnd_MacroPropsFilter::passes(const Drawing& drawing) const {
    for (const auto& [name, properties] : drawing.modules) {
        const Module* module = findModule(name);
        if (!module || !module->on)
            return false;
        // The drawing's own properties lead the search, so a switched-off property that only other
        // drawings have does not count against this one.
        for (const Qnd_String& property : properties)
            for (const Property& p : module->properties)
                if (sameName(p.name, property) && !p.on)
                    return false;
    }
    return true;
}
