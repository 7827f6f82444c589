/*
 * Keeps the table that ties each job name to its usage text, argument limit and run function, and
 * looks jobs up in it. The load job is written here; the others come from their own files.
 */
#include "host_jobs.h"

#include "evaluate_job.h"
#include "macro_job.h"

#include "acad/command_line.h"

#include <cstdio>

namespace {

typedef int (*ApiVersionFunc)();

// Loads the module, sends the load message and unloads it again, saying what happened.
int loadJob(ModuleHost& host, const std::vector<std::string>&) {
    std::string path = ModuleHost::defaultModulePath();
    // Emptied first, so that the check after loading sees only what this load printed.
    acad::clearCommandLine();
    if (!host.load(path)) {
        std::fprintf(stderr, "qndhost: the module was not loaded: %s\n", host.error().c_str());
        return 1;
    }
    // Looked up and called while the module is still loaded; a module without the symbol is
    // reported as version 0.
    auto version = reinterpret_cast<ApiVersionFunc>(host.loader().symbol("acrxGetApiVersion"));
    std::printf("Loaded %s (host API version %d).\n", path.c_str(), version ? version() : 0);
    if (acad::commandLine().empty())
        std::printf("The module printed nothing on the command line.\n");
    // Flushed before unloading, so this output is not lost or shown late if the unload goes wrong.
    std::fflush(stdout);
    if (!host.unload()) {
        std::fprintf(stderr, "qndhost: the module was not unloaded: %s\n", host.error().c_str());
        return 1;
    }
    std::printf("Unloaded the module.\n");
    return 0;
}

} // namespace

const std::vector<HostJob>& hostJobs() {
    // Static, so the pointers findHostJob hands out stay valid between calls.
    static const std::vector<HostJob> jobs = {
        {"load", "", "load the module, send it the load message and unload it", 0, loadJob},
        {"evaluate", kEvaluateArguments,
         "evaluate a connection standard for a macro of a drawing file, print the outputs "
         "with their old and new values and write the drawing back",
         -1, evaluateJob},
        {"macro", kMacroArguments,
         "open the macro dialog on a macro of a drawing file, play a script of a person's "
         "actions, print what was applied and shown and write the drawing back",
         -1, macroJob},
    };
    return jobs;
}

// The match is exact, case included; an unknown name gives null.
const HostJob* findHostJob(const std::string& name) {
    for (const HostJob& job : hostJobs())
        if (name == job.name)
            return &job;
    return nullptr;
}
