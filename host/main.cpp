// qndhost: loads the module the way the CAD host does and runs one job with it.
#include "host_jobs.h"
#include "host_options.h"

#include <cstdio>

namespace {

// Goes to stdout when help was asked for and to stderr after a mistake, so the caller passes the
// stream. The space after a job's name is printed only when the job has arguments.
void printUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: qndhost [--library DIR] [--install DIR] JOB [ARGS...]\n"
                 "  --library DIR  the library folder (else QND_LIBRARY, else samples/library)\n"
                 "  --install DIR  the installation folder (else QND_INSTALL, else "
                 "samples/install)\n"
                 "jobs:\n");
    for (const HostJob& job : hostJobs())
        std::fprintf(out, "  %s%s%s\n      %s\n", job.name, *job.arguments ? " " : "",
                     job.arguments, job.summary);
}

} // namespace

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "qndhost: %s\n", error.c_str());
        printUsage(stderr);
        return 2;
    }
    // Help is answered before the job is looked up, so it needs no valid job name.
    if (options.help) {
        printUsage(stdout);
        return 0;
    }
    const HostJob* job = findHostJob(options.job);
    if (!job) {
        std::fprintf(stderr, "qndhost: unknown job %s\n", options.job.c_str());
        printUsage(stderr);
        return 2;
    }
    // A negative maxArgs means no upper limit. It has to be ruled out before the cast, which would
    // turn it into a huge unsigned number.
    if (job->maxArgs >= 0 && options.jobArgs.size() > static_cast<size_t>(job->maxArgs)) {
        if (job->maxArgs == 0)
            std::fprintf(stderr, "qndhost: %s takes no arguments\n", job->name);
        else
            std::fprintf(stderr, "qndhost: %s takes at most %d arguments\n", job->name,
                         job->maxArgs);
        printUsage(stderr);
        return 2;
    }
    // The host outlives the job's run, and its destructor then unloads the module and removes the
    // window. Preparing does not load the module; that is left to the job, as macroJob does.
    ModuleHost host;
    if (!host.prepare(options.library, options.install)) {
        std::fprintf(stderr, "qndhost: %s\n", host.error().c_str());
        return 2;
    }
    return job->run(host, options.jobArgs);
}
