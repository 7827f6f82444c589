// qndhost as a person runs it: the load job, and clear answers to bad usage and to
// folders or a module that are not there.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The built programs sit next to this test.
fs::path binFolder() {
    // The link names the running executable itself on Linux, so the folder is right whatever
    // directory the test is started from.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

struct HostRun {
    // Stays -1 when the pipe cannot be opened or the command does not exit normally, so it matches
    // none of the codes 0, 1 and 2 that the tests expect.
    int exitCode = -1;
    std::string output; // standard output and standard error
};

HostRun run(const fs::path& program, const std::string& args) {
    // A shell runs this line, so spaces in args separate the arguments; popen hands back standard
    // output only, hence the redirection of standard error.
    std::string command = program.string() + " " + args + " 2>&1";
    HostRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t n;
    // Read to the end before pclose, which waits for the command; the buffer is not
    // null-terminated, so each piece is appended by its length.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    int status = pclose(pipe);
    // pclose gives a wait status, not the exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS turns it back into 2.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "qndhost-test-XXXXXX").string();
        // mkdtemp writes the final name over the X's in pattern itself; if it fails the path stays
        // empty, which the tests assert against.
        path_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~TempFolder() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        if (!path_.empty())
            fs::remove_all(path_, error);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

TEST(HostTest, TheLoadJobLoadsTheModuleSaysWhatItIsAndUnloadsIt) {
    const std::string samples = QND_SOURCE_DIR "/samples";
    for (std::string args : {std::string("load"), "--library " + samples + "/library --install " +
                                                      samples + "/install load"}) {
        HostRun r = run(binFolder() / "qndhost", args);
        EXPECT_EQ(r.exitCode, 0) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("Loaded " + (binFolder() / "qndss.so").string() +
                                " (host API version 16)."),
                  std::string::npos)
            << r.output;
        EXPECT_NE(r.output.find("The module printed nothing on the command line."),
                  std::string::npos)
            << r.output;
        EXPECT_NE(r.output.find("Unloaded the module."), std::string::npos) << r.output;
    }
}

TEST(HostTest, BadUsageIsExplainedWithExitCodeTwo) {
    struct Case {
        const char* args;
        int exitCode;
        const char* says;
    } cases[] = {
        {"", 2, "qndhost: no job given"},
        {"frobnicate", 2, "qndhost: unknown job frobnicate"},
        {"--library", 2, "qndhost: --library needs a folder"},
        {"--bogus load", 2, "qndhost: unknown option --bogus"},
        {"load extra", 2, "qndhost: load takes no arguments"},
        {"--install /no/such/folder load", 2,
         "the installation folder /no/such/folder does not exist"},
        {"--help", 0, "usage: qndhost [--library DIR] [--install DIR] JOB"},
    };
    for (const Case& c : cases) {
        HostRun r = run(binFolder() / "qndhost", c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
        // The case with /no/such/folder is left out here because its arguments contain the word
        // folder, and --help is left out by its exit code 0.
        if (c.exitCode == 2 && std::string(c.args).find("folder") == std::string::npos) {
            EXPECT_NE(r.output.find("usage: qndhost"), std::string::npos) << c.args;
        }
    }
}

TEST(HostTest, AnInstallationWithoutRegistryFileIsUnreadableInput) {
    // The folder exists but is empty, so the run gets past the missing-folder answer and stops at
    // the registry file.
    TempFolder install;
    ASSERT_FALSE(install.path().empty());
    HostRun r = run(binFolder() / "qndhost", "--install " + install.path().string() + " load");
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("cannot read the registry file"), std::string::npos) << r.output;
}

TEST(HostTest, AMissingModuleFailsTheLoadWithExitCodeOne) {
    // A copy of the host in a folder with no module beside it.
    TempFolder lonely;
    ASSERT_FALSE(lonely.path().empty());
    fs::copy_file(binFolder() / "qndhost", lonely.path() / "qndhost");
    HostRun r = run(lonely.path() / "qndhost", "load");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("qndhost: the module was not loaded: cannot open module " +
                            (lonely.path() / "qndss.so").string()),
              std::string::npos)
        << r.output;
}

} // namespace
