#pragma once
// The host's command line: qndhost [--library DIR] [--install DIR] JOB [ARGS...]
#include <string>
#include <vector>

struct HostOptions {
    std::string library; // native folders; empty: the environment or the default
    std::string install;
    std::string job;
    std::vector<std::string> jobArgs;
    bool help = false;
};

// False with a one-line reason for arguments that do not fit the form above.
bool parseHostOptions(int argc, char** argv, HostOptions& options, std::string& error);
