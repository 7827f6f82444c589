// qndhost evaluate on the bundled sample library and drawing: what a person sees, what
// lands in the drawing, and the exit codes of success, a failed evaluation and bad usage.
#include "acad/database.h"
#include "core/drawing_file.h"
#include "core/drawing_macro.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kSamples = QND_SOURCE_DIR "/samples";
const std::string kDrawing = kSamples + "/drawings/end_plate.json";

struct HostRun {
    int exitCode = -1;
    std::string output; // standard output and standard error
};

HostRun runHost(const std::string& args) {
    const fs::path host = fs::read_symlink("/proc/self/exe").parent_path() / "qndhost";
    const std::string command = host.string() + " --library " + kSamples + "/library --install " +
                                kSamples + "/install " + args + " 2>&1";
    HostRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A copy of the sample drawing that the job may write.
class DrawingCopy {
public:
    DrawingCopy() {
        std::string pattern = (fs::temp_directory_path() / "qndeval-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            mFolder = pattern;
        fs::copy_file(kDrawing, path());
    }
    ~DrawingCopy() {
        std::error_code ignored;
        fs::remove_all(mFolder, ignored);
    }
    fs::path path() const { return mFolder / "end_plate.json"; }

private:
    fs::path mFolder;
};

double plateVariable(const fs::path& drawing, const char* name) {
    AcDbDatabase db;
    Qnd_String error;
    EXPECT_TRUE(readDrawingFile(drawing.string().c_str(), db, error)) << error.c_str();
    AcDbObject* object = nullptr;
    EXPECT_EQ(db.openObject(object, AcDbObjectId().setFromOldId(10), AcDb::kForRead), Acad::eOk);
    const auto* dbMacro = dynamic_cast<Qnd_DbMacro*>(object);
    const double value =
        dbMacro ? dbMacro->macro()->findModule("P1")->findVariable(name)->value : -1;
    if (object)
        object->close();
    return value;
}

TEST(EvaluateJob, ADryRunShowsOldAndNewValuesAndLeavesTheDrawing) {
    const std::string before = fileBytes(kDrawing);
    HostRun r = runHost("evaluate --drawing " + kDrawing +
                        " --macro EndPlate --standard EndPlate --dry-run --timers");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Evaluated EndPlate for macro EndPlate (key EndPlate):\n"
                            "  Width   200 -> 220\n"
                            "  Height  350 -> 400\n"
                            "  Thick   10 -> 12\n"
                            "  Rows    3 -> 5\n"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("message:"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Step timers:\n  gLoadFile: 2 x, "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("  gCalcChild: 1 x, "), std::string::npos) << r.output;
    // The child's equations run inside the parent's: both runs are counted.
    EXPECT_NE(r.output.find("  gCalcCells: 2 x, "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Dry run: " + kDrawing + " was not written."), std::string::npos);
    EXPECT_EQ(fileBytes(kDrawing), before);
}

TEST(EvaluateJob, TheResultsAreWrittenIntoTheDrawing) {
    DrawingCopy drawing;
    HostRun r = runHost("evaluate --drawing " + drawing.path().string() +
                        " --macro endplate --standard EndPlate --key EndPlate");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Wrote " + drawing.path().string() + "."), std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("Step timers:"), std::string::npos) << "only when asked";
    EXPECT_DOUBLE_EQ(plateVariable(drawing.path(), "W"), 220);
    EXPECT_DOUBLE_EQ(plateVariable(drawing.path(), "H"), 400);
    EXPECT_DOUBLE_EQ(plateVariable(drawing.path(), "T"), 12);
}

TEST(EvaluateJob, FailuresAndBadUsageHaveTheirExitCodes) {
    const std::string drawing = " --drawing " + kDrawing;
    struct Case {
        std::string args;
        int exitCode;
        const char* says;
    } cases[] = {
        {"evaluate" + drawing + " --macro EndPlate --standard NoSuchStandard", 1,
         "qndhost: the evaluation of NoSuchStandard failed: the standards file could not be "
         "loaded"},
        {"evaluate" + drawing + " --standard EndPlate", 2, "qndhost: evaluate needs --macro"},
        {"evaluate" + drawing + " --macro EndPlate --standard", 2,
         "qndhost: --standard needs a value"},
        {"evaluate" + drawing + " --macro EndPlate --standard EndPlate --verbose", 2,
         "qndhost: evaluate does not know --verbose"},
        {"evaluate --drawing /no/such/drawing.json --macro EndPlate --standard EndPlate", 2,
         "qndhost: cannot read the drawing /no/such/drawing.json"},
        {"evaluate --drawing " + kSamples +
             "/install/registry.txt --macro EndPlate --standard EndPlate",
         2, "qndhost: cannot read the drawing"},
        {"evaluate" + drawing + " --macro Nowhere --standard EndPlate", 2, "has no macro Nowhere"},
        {"evaluate" + drawing + " --macro EndPlate --standard EndPlate --library /no/such", 2,
         "qndhost: the library folder /no/such does not exist"},
    };
    const std::string before = fileBytes(kDrawing);
    for (const Case& c : cases) {
        HostRun r = runHost(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
        if (c.exitCode == 2 && std::string(c.says).find("needs") != std::string::npos) {
            EXPECT_NE(r.output.find("usage: qndhost evaluate --drawing FILE"), std::string::npos);
        }
    }
    EXPECT_EQ(fileBytes(kDrawing), before);
}

TEST(EvaluateJob, AFailedEvaluationSaysWhichStepFailed) {
    // Standards of a library of the test's own, for the sample drawing's macro.
    DrawingCopy drawing;
    const fs::path library = drawing.path().parent_path() / "library";
    fs::create_directories(library / "Connection Standards");
    struct Case {
        const char* cells; // cell lines of the standard's file
        const char* reason;
    } cases[] = {
        {"cell\t1\t1\t-1\t-1\t0\tInput\n", "the standard lacks an \"Input\" or \"Output\" section"},
        {"cell\t1\t1\t-1\t-1\t0\tInput\ncell\t1\t2\t-1\t-1\t0\tOutput\n",
         "the standard has no \"Calc\" section"},
    };
    const std::string before = fileBytes(drawing.path());
    for (const Case& c : cases) {
        std::ofstream(library / "Connection Standards" / "Broken.tss", std::ios::binary)
            << "QNDSHEET\t1\nsize\t1\t2\n"
            << c.cells << "end\n";
        HostRun r = runHost("evaluate --drawing " + drawing.path().string() +
                            " --macro EndPlate --standard Broken --library " + library.string());
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(
            r.output.find("qndhost: the evaluation of Broken failed: " + std::string(c.reason)),
            std::string::npos)
            << r.output;
    }
    EXPECT_EQ(fileBytes(drawing.path()), before);
}

// A file that is no standard fails the evaluation; a failed equation does not, but the
// person is shown which one failed.
TEST(EvaluateJob, ABrokenFileFailsAndAFailedEquationIsShown) {
    DrawingCopy drawing;
    const fs::path library = drawing.path().parent_path() / "library";
    fs::create_directories(library / "Connection Standards");
    struct Case {
        std::string file; // the standard's bytes
        int exitCode;
        const char* says;
    } cases[] = {
        {std::string("garbage\0\xff\nmore\n", 14), 1,
         "qndhost: the evaluation of Broken failed: the standards file could not be loaded"},
        {"", 1, "the standards file could not be loaded"},
        {"QNDSHEET\t1\nsize\t1\t4\ncell\t1\t1\t-1\t-1\t0\tInput\n"
         "cell\t1\t2\t-1\t-1\t0\tOutput\ncell\t1\t3\t-1\t-1\t0\tCalc\n"
         "cell\t1\t4\t-1\t-1\t0\tNope = 1 / 0\nend\n",
         0, "message: The following equation failed:\nNope = 1 / 0\n"},
    };
    for (const Case& c : cases) {
        std::ofstream(library / "Connection Standards" / "Broken.tss", std::ios::binary) << c.file;
        HostRun r =
            runHost("evaluate --drawing " + drawing.path().string() +
                    " --macro EndPlate --standard Broken --dry-run --library " + library.string());
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

} // namespace
