/*
 * Reads the host's own options up to the first argument that is not one; that is the job, and the
 * rest is left for it unread.
 */
#include "host_options.h"

bool parseHostOptions(int argc, char** argv, HostOptions& options, std::string& error) {
    int i = 1;
    for (; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            options.help = true;
            return true;
        }
        if (arg == "--library" || arg == "--install") {
            if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
                error = arg + " needs a folder";
                return false;
            }
            (arg == "--library" ? options.library : options.install) = argv[++i];
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
            return false;
        }
        break;
    }
    if (i >= argc) {
        error = "no job given";
        return false;
    }
    options.job = argv[i];
    // With "--library A evaluate --library B", library is A and the job gets "--library", "B".
    options.jobArgs.assign(argv + i + 1, argv + argc);
    return true;
}
