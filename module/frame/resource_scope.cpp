/*
 * Switching happens in the constructor, restoring in the destructor, even during an exception.
 */
#include "frame/resource_scope.h"

#include "frame/module_globals.h"

ResourceScope::ResourceScope() : switched(gResourceOverride.SetDefaultResource()) {}

ResourceScope::~ResourceScope() {
    if (switched)
        gResourceOverride.RestoreOriginalResource();
}
