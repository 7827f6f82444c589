#pragma once
// The jobs the host runs, one entry each: its name, the arguments it takes (for the
// usage text), what it does, and its run function returning the exit code (0 done,
// 1 the work failed, 2 bad usage or unreadable input).
#include "module_host.h"

#include <string>
#include <vector>

struct HostJob {
    const char* name;
    const char* arguments;
    const char* summary;
    int maxArgs; // more arguments are bad usage; -1: the job checks them itself
    int (*run)(ModuleHost& host, const std::vector<std::string>& args);
};

const std::vector<HostJob>& hostJobs();
const HostJob* findHostJob(const std::string& name);
