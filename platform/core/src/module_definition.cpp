/*
 * Looks things up in a module definition by linear scan. The find methods return the index of the
 * first match or -1, which a caller must test before indexing.
 */
#include "core/module_definition.h"

const char* const kRadioBreak = "%radioBreak%";

bool Qnd_DefConstraint::hasDetail(int kind) const {
    for (int i = 0; i < details.length(); ++i) {
        if (details[i] == kind)
            return true;
    }
    return false;
}

// Zeros in variableTypes do not count, so a definition whose array has entries can still be empty.
bool Qnd_ModuleDefinition::isEmpty() const {
    for (int i = 0; i < variableTypes.length(); ++i) {
        if (variableTypes[i] != 0)
            return false;
    }
    return constraints.empty() && geometry.empty() && dimensionNames.isEmpty() &&
           equations.isEmpty();
}

int Qnd_ModuleDefinition::findConstraint(long id) const {
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        if (constraints[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

int Qnd_ModuleDefinition::findGeometry(AcDbObjectId object) const {
    for (std::size_t i = 0; i < geometry.size(); ++i) {
        if (geometry[i].object == object)
            return static_cast<int>(i);
    }
    return -1;
}
