/*
 * Records what applications tell the linker in two lists: mCalls keeps each accepted call, repeats
 * included, while mState holds a name and application pair once and answers the queries.
 */
#include "acad/dynamic_linker.h"

#include <algorithm>

bool AcRxDynamicLinker::record(const char* name, void* appId) {
    if (!appId)
        return false;
    mCalls.push_back({name, appId});
    if (!has(name, appId))
        mState.push_back({name, appId});
    return true;
}

bool AcRxDynamicLinker::has(const char* name, void* appId) const {
    return std::find(mState.begin(), mState.end(), Call{name, appId}) != mState.end();
}

bool AcRxDynamicLinker::unlockApplication(void* appId) {
    return record("unlockApplication", appId);
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) {
    return record("registerAppMDIAware", appId);
}

bool AcRxDynamicLinker::isUnlocked(void* appId) const {
    return has("unlockApplication", appId);
}

bool AcRxDynamicLinker::isMDIAware(void* appId) const {
    return has("registerAppMDIAware", appId);
}

// Clears only the state, so a module loaded again under the same id starts out locked, while the
// call history stays.
void AcRxDynamicLinker::forgetApplication(void* appId) {
    std::erase_if(mState, [appId](const Call& c) { return c.appId == appId; });
}
