#pragma once
// The CAD host's dynamic linker as an application sees it: an application unlocks
// itself (so it may be unloaded on request) and declares itself able to work with
// several open drawings. Both requests are recorded in order for tests.
#include "acad/system_registry.h"

#include <string>
#include <vector>

class AcRxDynamicLinker : public AcRxObject {
public:
    struct Call {
        std::string name; // "unlockApplication" or "registerAppMDIAware"
        void* appId;
        bool operator==(const Call&) const = default;
    };

    // Both false for a null application id.
    bool unlockApplication(void* appId);
    bool registerAppMDIAware(void* appId);

    bool isUnlocked(void* appId) const;
    bool isMDIAware(void* appId) const;
    // The loader forgets an application when it unloads it.
    void forgetApplication(void* appId);

    const std::vector<Call>& calls() const { return mCalls; }
    void clearCalls() { mCalls.clear(); }

private:
    bool record(const char* name, void* appId);
    bool has(const char* name, void* appId) const;

    std::vector<Call> mCalls;
    std::vector<Call> mState;
};

#define acrxDynamicLinker (static_cast<AcRxDynamicLinker*>(acrxSysRegistry()->at("DynamicLinker")))
