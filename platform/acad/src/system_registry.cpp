/*
 * Implements the name lookup and builds the one registry on first use, with the host's linker and
 * command stack already entered. The dictionary stores bare pointers and treats a null key as the
 * empty name.
 */
#include "acad/system_registry.h"

#include "acad/command_stack.h"
#include "acad/dynamic_linker.h"

AcRxObject* AcRxDictionary::at(const char* key) const {
    auto it = mEntries.find(key ? key : "");
    return it == mEntries.end() ? nullptr : it->second;
}

AcRxObject* AcRxDictionary::atPut(const char* key, AcRxObject* object) {
    std::string name = key ? key : "";
    // Looked up before the change, since afterwards the old pointer is gone.
    AcRxObject* previous = at(name.c_str());
    if (object)
        mEntries[name] = object;
    else
        mEntries.erase(name);
    return previous;
}

AcRxDictionary* acrxSysRegistry() {
    // The host's own services live as long as the process.
    static AcRxDynamicLinker linker;
    static AcEdCommandStack commands;
    static AcRxDictionary* registry = [] {
        static AcRxDictionary dictionary;
        dictionary.atPut("DynamicLinker", &linker);
        dictionary.atPut("ACAD_REGISTERED_COMMANDS", &commands);
        return &dictionary;
    }();
    return registry;
}
