/*
 * Keeps the registered commands in a list in the order they were added, and searches it from the
 * front for duplicates and lookups. Names are compared without regard to case throughout.
 */
#include "acad/command_stack.h"

#include <algorithm>
#include <strings.h>

namespace {

bool sameName(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

} // namespace

Acad::ErrorStatus AcEdCommandStack::addCommand(const char* groupName, const char* globalName,
                                               const char* localName, int flags,
                                               AcRxFunctionPtr function) {
    if (!groupName || !*groupName || !globalName || !*globalName || !function)
        return Acad::eInvalidInput;
    // Only the pair of group and global name must be unique. Two groups may both hold "LINE";
    // lookupCmd then returns the one added first.
    for (const Command& c : mCommands) {
        if (sameName(c.group, groupName) && sameName(c.globalName, globalName))
            return Acad::eDuplicateKey;
    }
    mCommands.push_back(
        {groupName, globalName, localName ? localName : globalName, flags, function});
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const char* groupName) {
    std::string group = groupName ? groupName : "";
    // Noted even when the group has no commands. A null name becomes "", which matches nothing
    // because addCommand refuses empty group names.
    mRemovedGroups.push_back(group);
    std::size_t removed = std::erase_if(
        mCommands, [&group](const Command& c) { return sameName(c.group, group.c_str()); });
    return removed > 0 ? Acad::eOk : Acad::eKeyNotFound;
}

AcRxFunctionPtr AcEdCommandStack::lookupCmd(const char* name) const {
    if (!name)
        return nullptr;
    for (const Command& c : mCommands) {
        if (sameName(c.globalName, name) || sameName(c.localName, name))
            return c.function;
    }
    return nullptr;
}
