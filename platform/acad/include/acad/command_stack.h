#pragma once
// The CAD host's command stack: commands registered by applications, in named groups.
// Group and command names match ignoring case, as the command line does. Every
// removeGroup request is recorded, found or not, so tests can see what an application
// asked for at unload.
#include "acad/error_status.h"
#include "acad/system_registry.h"

#include <string>
#include <vector>

typedef void (*AcRxFunctionPtr)();

#define ACRX_CMD_MODAL 0x00000000
#define ACRX_CMD_TRANSPARENT 0x00000001

class AcEdCommandStack : public AcRxObject {
public:
    // eInvalidInput for an empty name or no function; eDuplicateKey when the group
    // already holds a command of that global name.
    Acad::ErrorStatus addCommand(const char* groupName, const char* globalName,
                                 const char* localName, int flags, AcRxFunctionPtr function);
    // eOk when commands of the group were removed, eKeyNotFound when there were none.
    Acad::ErrorStatus removeGroup(const char* groupName);
    // The function of a command by its global or local name, null when there is none.
    AcRxFunctionPtr lookupCmd(const char* name) const;

    const std::vector<std::string>& removedGroups() const { return mRemovedGroups; }
    void clearRemovedGroups() { mRemovedGroups.clear(); }

private:
    struct Command {
        std::string group, globalName, localName;
        int flags;
        AcRxFunctionPtr function;
    };
    std::vector<Command> mCommands;
    std::vector<std::string> mRemovedGroups;
};

#define acedRegCmds                                                                                \
    (static_cast<AcEdCommandStack*>(acrxSysRegistry()->at("ACAD_REGISTERED_COMMANDS")))
