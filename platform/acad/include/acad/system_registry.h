#pragma once
// The CAD host's system registry: the dictionary of the host's service objects by
// name. "DynamicLinker" (AcRxDynamicLinker) and "ACAD_REGISTERED_COMMANDS"
// (AcEdCommandStack) are always there; the registry does not own what others put.
#include <map>
#include <string>

class AcRxObject {
public:
    virtual ~AcRxObject() = default;
};

class AcRxDictionary : public AcRxObject {
public:
    // The entry of that name, null when there is none.
    AcRxObject* at(const char* key) const;
    // Puts object under key (null removes the entry) and returns the previous entry.
    AcRxObject* atPut(const char* key, AcRxObject* object);

private:
    std::map<std::string, AcRxObject*> mEntries;
};

AcRxDictionary* acrxSysRegistry();
