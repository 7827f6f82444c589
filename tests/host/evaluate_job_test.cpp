// qndhost evaluate on the bundled sample library and drawing: what a person sees, what
// lands in the drawing, and the exit codes of success, a failed evaluation and bad usage.
#include "acad/database.h"
#include "core/drawing_file.h"
#include "core/drawing_macro.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// QND_SOURCE_DIR must be a string literal from the build, since it is joined to the next literal
// at compile time. kDrawing is built from kSamples, so the two have to stay in this order: globals
// of one file are initialised from top to bottom.
const std::string kSamples = QND_SOURCE_DIR "/samples";
const std::string kDrawing = kSamples + "/drawings/end_plate.json";

struct HostRun {
    // Stays -1, which no test expects, when the pipe cannot be opened or the command does not end
    // by a normal exit.
    int exitCode = -1;
    std::string output; // standard output and standard error
};

// The command goes through the shell, and args is pasted in without quotes, so a caller must quote
// paths or names that the shell would otherwise split or alter. The sample folders come before
// args: a test that passes its own --library relies on the later one taking effect.
HostRun runHost(const std::string& args) {
    // The host is looked up beside the running test program, so the tests do not depend on the
    // working directory. The link under /proc ties this to Linux.
    const fs::path host = fs::read_symlink("/proc/self/exe").parent_path() / "qndhost";
    const std::string command = host.string() + " --library " + kSamples + "/library --install " +
                                kSamples + "/install " + args + " 2>&1";
    HostRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t n;
    // Reads until the host closes its end of the pipe. The output has to be drained before pclose,
    // or a host with much to say could block on a full pipe. Appending by count keeps zero bytes
    // in the text.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512 and
    // WEXITSTATUS turns it back into 2.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Reads in binary mode, so that a comparison before and after a run notices any changed byte. A
// file that cannot be opened gives an empty string, not an error.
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
        // mkdtemp replaces the six X in place, so it needs a writable string of its own. The
        // unique folder keeps test runs that go on at the same time apart.
        std::string pattern = (fs::temp_directory_path() / "qndeval-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            mFolder = pattern;
        // Throws when the sample cannot be copied, which fails the test before the host is run.
        fs::copy_file(kDrawing, path());
    }
    ~DrawingCopy() {
        // The error code overload keeps a failed clean-up from throwing out of the destructor.
        // Libraries that the tests create beside the drawing go with the folder.
        std::error_code ignored;
        fs::remove_all(mFolder, ignored);
    }
    fs::path path() const { return mFolder / "end_plate.json"; }

private:
    fs::path mFolder;
};

// Reads the drawing file afresh into its own database, so the value comes from what was saved and
// not from what the host printed. It expects the macro under object id 10 and, in it, a module P1
// that has the named variable; neither lookup is tested for null. The checks are EXPECT and not
// ASSERT because ASSERT needs a function that returns void.
double plateVariable(const fs::path& drawing, const char* name) {
    AcDbDatabase db;
    Qnd_String error;
    EXPECT_TRUE(readDrawingFile(drawing.string().c_str(), db, error)) << error.c_str();
    AcDbObject* object = nullptr;
    EXPECT_EQ(db.openObject(object, AcDbObjectId().setFromOldId(10), AcDb::kForRead), Acad::eOk);
    const auto* dbMacro = dynamic_cast<Qnd_DbMacro*>(object);
    // The number is copied out before the object is closed below. If object 10 is not a
    // Qnd_DbMacro the result is -1, which differs from every size the tests compare with.
    const double value =
        dbMacro ? dbMacro->macro()->findModule("P1")->findVariable(name)->value : -1;
    if (object)
        object->close();
    return value;
}

TEST(EvaluateJob, ADryRunShowsOldAndNewValuesAndLeavesTheDrawing) {
    // This test runs on the bundled drawing itself, not on a copy, so the bytes are kept to prove
    // that the dry run left the shared sample alone.
    const std::string before = fileBytes(kDrawing);
    HostRun r = runHost("evaluate --drawing " + kDrawing +
                        " --macro EndPlate --standard EndPlate --dry-run --timers");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // One unbroken text is searched for, so the order of the lines, their spacing and both values
    // count, not just the presence of each name.
    EXPECT_NE(r.output.find("Evaluated EndPlate for macro EndPlate (key EndPlate):\n"
                            "  Width   200 -> 220\n"
                            "  Height  350 -> 400\n"
                            "  Thick   10 -> 12\n"
                            "  Rows    3 -> 5\n"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("message:"), std::string::npos) << r.output;
    // The match stops after the count and the comma, because the measured time that follows
    // differs from run to run.
    EXPECT_NE(r.output.find("Step timers:\n  gLoadFile: 2 x, "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("  gCalcChild: 1 x, "), std::string::npos) << r.output;
    // The child's equations run inside the parent's: both runs are counted.
    EXPECT_NE(r.output.find("  gCalcCells: 2 x, "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Dry run: " + kDrawing + " was not written."), std::string::npos);
    EXPECT_EQ(fileBytes(kDrawing), before);
}

TEST(EvaluateJob, TheResultsAreWrittenIntoTheDrawing) {
    DrawingCopy drawing;
    // The macro is asked for as "endplate" although the drawing has "EndPlate": macro names match
    // without regard to case. Keys of the mapping file do not, as a later test shows.
    HostRun r = runHost("evaluate --drawing " + drawing.path().string() +
                        " --macro endplate --standard EndPlate --key EndPlate");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Wrote " + drawing.path().string() + "."), std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("Step timers:"), std::string::npos) << "only when asked";
    // The values start at 200, 350 and 10, as the dry run shows, so 220, 400 and 12 can be found
    // here only if the results reached the file.
    EXPECT_DOUBLE_EQ(plateVariable(drawing.path(), "W"), 220);
    EXPECT_DOUBLE_EQ(plateVariable(drawing.path(), "H"), 400);
    EXPECT_DOUBLE_EQ(plateVariable(drawing.path(), "T"), 12);
}

TEST(EvaluateJob, FailuresAndBadUsageHaveTheirExitCodes) {
    const std::string drawing = " --drawing " + kDrawing;
    // Exit code 1 stands for an evaluation that was started and failed, 2 for arguments or input
    // files the host does not accept. In the third case --standard is the last argument and so has
    // no value after it; registry.txt is a file that exists but holds no drawing.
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
    // One snapshot serves the whole table, since every case that names a real drawing names the
    // bundled one and none may write it.
    const std::string before = fileBytes(kDrawing);
    for (const Case& c : cases) {
        HostRun r = runHost(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
        // The usage text is required just for the two messages that contain "needs": the missing
        // --macro and the missing value of --standard.
        if (c.exitCode == 2 && std::string(c.says).find("needs") != std::string::npos) {
            EXPECT_NE(r.output.find("usage: qndhost evaluate --drawing FILE"), std::string::npos);
        }
    }
    EXPECT_EQ(fileBytes(kDrawing), before);
}

TEST(EvaluateJob, AFailedEvaluationSaysWhichStepFailed) {
    // Standards of a library of the test's own, for the sample drawing's macro.
    DrawingCopy drawing;
    // Placed inside the drawing's temporary folder, so that the destructor of DrawingCopy removes
    // it too.
    const fs::path library = drawing.path().parent_path() / "library";
    fs::create_directories(library / "Connection Standards");
    struct Case {
        // The first case has an Input cell alone, the second has Input and Output but no Calc.
        // Each gets one step further than the one before, so the reasons show the order in which
        // the sections are checked.
        const char* cells; // cell lines of the standard's file
        const char* reason;
    } cases[] = {
        {"cell\t1\t1\t-1\t-1\t0\tInput\n", "the standard lacks an \"Input\" or \"Output\" section"},
        {"cell\t1\t1\t-1\t-1\t0\tInput\ncell\t1\t2\t-1\t-1\t0\tOutput\n",
         "the standard has no \"Calc\" section"},
    };
    const std::string before = fileBytes(drawing.path());
    for (const Case& c : cases) {
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the file is complete before the host starts. Opening it again truncates it, which leaves
        // nothing of the previous case.
        std::ofstream(library / "Connection Standards" / "Broken.tss", std::ios::binary)
            << "QNDSHEET\t1\nsize\t1\t2\n"
            << c.cells << "end\n";
        // This --library follows the one runHost puts in front and replaces it; the standard named
        // Broken is then looked up as Broken.tss in the test's folder.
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

// A file that is no standard fails the evaluation; a failed equation is shown and exits
// with 1.
TEST(EvaluateJob, ABrokenFileFailsAndAFailedEquationIsShown) {
    DrawingCopy drawing;
    const fs::path library = drawing.path().parent_path() / "library";
    fs::create_directories(library / "Connection Standards");
    // A valid mapping for the macro, so that the last case gets as far as its equation and does
    // not fail for want of a mapping file. The literal is split after \x95 because the D of
    // "Distance" is a hexadecimal digit and would be read as part of the escape.
    std::ofstream(library / "Connection Standards" / "Broken.map", std::ios::binary)
        << "Mapping version 1.0\r\nEndPlate=W\x83Plate\x95"
        << "Distance W\r\n";
    struct Case {
        // A std::string and not a C string, because the first case holds a zero byte that would
        // end it early. Its length of 14 is 7 for "garbage", 3 for the zero, \xff and newline, and
        // 4 for "more"; the last newline is left out.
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
         1, "message: The following equation failed:\nNope = 1 / 0\n"},
    };
    for (const Case& c : cases) {
        // Written anew for each case, while Broken.map stays the same. The third file has all
        // three sections, so it passes the section checks and fails at 1 / 0.
        std::ofstream(library / "Connection Standards" / "Broken.tss", std::ios::binary) << c.file;
        HostRun r =
            runHost("evaluate --drawing " + drawing.path().string() +
                    " --macro EndPlate --standard Broken --dry-run --library " + library.string());
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

} // namespace

namespace {

// The sample library and drawing copied into a folder of the test's own, so that either
// may be changed and written.
class Workspace {
public:
    Workspace() {
        std::string pattern = (fs::temp_directory_path() / "qndwork-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            mFolder = pattern;
        // The recursive copy creates the library folder, including "Connection Standards", which
        // the tests then edit without touching the samples.
        fs::copy(kSamples + "/library", library(), fs::copy_options::recursive);
        fs::copy_file(kDrawing, drawing());
    }
    ~Workspace() {
        std::error_code ignored;
        // One test takes the write permission from this folder. Without giving it back, its
        // entries could not be deleted and the folder would remain in the temporary directory.
        fs::permissions(mFolder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(mFolder, ignored);
    }
    const fs::path& folder() const { return mFolder; }
    fs::path library() const { return mFolder / "library"; }
    fs::path drawing() const { return mFolder / "end_plate.json"; }
    fs::path standards() const { return library() / "Connection Standards"; }

    // The drawing's text with one piece replaced.
    void changeDrawing(const std::string& from, const std::string& to) const {
        // Only the first occurrence is replaced, and the searched text must match the sample byte
        // for byte, spaces included.
        std::string text = fileBytes(drawing());
        const std::size_t at = text.find(from);
        // Stops a test from passing on an unchanged drawing when the sample's text has moved on. A
        // failed ASSERT leaves just this method: the calling test runs on, but is marked as
        // failed.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(drawing(), std::ios::binary | std::ios::trunc) << text;
    }
    // Replaces the whole mapping file with exactly these bytes; binary mode keeps the carriage
    // returns and the bytes outside ASCII as given.
    void writeMapping(const std::string& bytes) const {
        std::ofstream(standards() / "EndPlate.map", std::ios::binary | std::ios::trunc) << bytes;
    }

    // The job on the copied library; the arguments after the drawing's.
    HostRun evaluate(const std::string& args, const fs::path& drawingPath = fs::path()) const {
        // An empty path stands for the workspace's own drawing; tests pass another to go through a
        // link, a pipe or a renamed file.
        const fs::path path = drawingPath.empty() ? drawing() : drawingPath;
        // The paths are in single quotes for the shell, while args is left bare so that it can
        // carry several options. Names in args need quotes of their own.
        return runHost("evaluate --library '" + library().string() + "' --drawing '" +
                       path.string() + "' " + args);
    }

private:
    fs::path mFolder;
};

// A plain C string, so it has to be wrapped in std::string before more arguments can be added with
// +.
const char* const kSampleArgs = "--macro EndPlate --standard EndPlate";

// Input the job must refuse: each exits with its code and message, and the drawing keeps
// every byte.
TEST(EvaluateJob, BadInputIsRefusedAndTheDrawingKeptAsItWas) {
    // Faults in the drawing or the arguments exit with 2, those in the mapping file or its key
    // with 1. The value 1e309 lies past the largest double, about 1.8e308, yet is well-formed
    // JSON, so the range check has to catch it and not the syntax.
    struct Case {
        const char* what;
        // Applied to a fresh workspace before the host runs; the cases whose fault lies in the
        // arguments leave it empty.
        std::function<void(const Workspace&)> prepare;
        std::string args;
        int exitCode;
        std::string says;
        const char* drawingName = nullptr; // in the workspace, instead of the drawing
    } cases[] = {
        {"a number beyond a double",
         [](const Workspace& w) { w.changeDrawing("\"drawing\": 1,", "\"drawing\": 1e309,"); },
         kSampleArgs, 2, "cannot read the drawing"},
        {"a variable's value beyond a double",
         [](const Workspace& w) { w.changeDrawing("\"value\": 200", "\"value\": 1e309"); },
         kSampleArgs, 2, "outside the range of a double"},
        {"a flex/fix state of 2",
         [](const Workspace& w) { w.changeDrawing("\"flexFixState\": 0", "\"flexFixState\": 2"); },
         kSampleArgs, 2, "module 1, variable 1: \"flexFixState\" must be 0 or 1"},
        {"a bolt count above the int range",
         [](const Workspace& w) {
             // The largest unsigned 64-bit number. Cut down to an int it would become -1, so the
             // check has to come before any narrowing.
             w.changeDrawing("\"nrBolts1\": 3", "\"nrBolts1\": 18446744073709551615");
         },
         kSampleArgs, 2, "\"nrBolts1\" is outside the range of a whole number"},
        {"a key the mapping file lacks", [](const Workspace&) {},
         std::string(kSampleArgs) + " --key Other", 1,
         "has no key Other (its keys, matching case: EndPlate)"},
        {"a key that differs in case", [](const Workspace&) {},
         std::string(kSampleArgs) + " --key endplate", 1,
         "has no key endplate (its keys, matching case: EndPlate)"},
        {"no mapping file", [](const Workspace& w) { fs::remove(w.standards() / "EndPlate.map"); },
         kSampleArgs, 1, "there is no mapping file"},
        {"a mapping file without lines",
         [](const Workspace& w) { w.writeMapping("Mapping version 1.0\r\n"); }, kSampleArgs, 1,
         "has no key EndPlate (it has no keys)"},
        {"no binding that can be read",
         [](const Workspace& w) {
             // The line for Other has the form of a good binding; the one for EndPlate has a space
             // where Other has the byte \x95. The key is therefore found, but nothing under it can
             // be read, which is a different message from a missing key.
             w.writeMapping("Mapping version 1.0\r\nOther=W\x83Plate\x95"
                            "Distance W\r\n"
                            "EndPlate=Width\x83Plate Distance W\xBFjunk\r\n");
         },
         kSampleArgs, 1, "no binding of the key EndPlate"},
        {"a named pipe",
         [](const Workspace& w) { ASSERT_EQ(mkfifo((w.folder() / "pipe.json").c_str(), 0600), 0); },
         std::string(kSampleArgs), 2, "pipe.json: it is no regular file", "pipe.json"},
        {"a folder", [](const Workspace& w) { fs::create_directory(w.folder() / "dir.json"); },
         std::string(kSampleArgs), 2, "dir.json: it is a folder", "dir.json"},
        {"a macro name outside the code page", [](const Workspace&) {},
         "--macro 'End\xE4\xB8\xADPlate' --standard EndPlate", 2,
         "--macro is no text of the Windows-1252 code page"},
    };
    for (const Case& c : cases) {
        // A new workspace for each case, so that one case's damage cannot cause the next one's
        // message.
        Workspace w;
        c.prepare(w);
        // For the pipe and the folder the host gets that path, while the untouched drawing beside
        // it is still compared. Opening a pipe that has no writer blocks, so the host has to look
        // at the kind of file before it opens it, or this test would hang.
        const fs::path path = c.drawingName ? w.folder() / c.drawingName : w.drawing();
        const std::string before = fileBytes(w.drawing());
        HostRun r = w.evaluate(c.args, path);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.what << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.what << "\n" << r.output;
        // Checked along with the bytes, because a host that wrote identical content would pass the
        // comparison alone.
        EXPECT_EQ(r.output.find("Wrote"), std::string::npos) << c.what << "\n" << r.output;
        EXPECT_EQ(fileBytes(w.drawing()), before) << c.what;
    }
}

// The bundled standard picks the plate thickness from its own sizes file.
TEST(EvaluateJob, TheSampleSizesThePlateForEachBoltDiameter) {
    // Going from 20 to 22 changes the width from 220 to 230 and the thickness from 12 to 15, but
    // not the height. A result that ignored the diameter would fail the second row.
    struct Case {
        const char* diameter;
        double width, height, thick;
    } cases[] = {
        {"20", 220, 400, 12},
        {"22", 230, 400, 15},
    };
    for (const Case& c : cases) {
        Workspace w;
        // The diameter is text in the drawing, hence the quotes. For 20 the replacement changes
        // nothing, but still confirms that the sample has the expected entry.
        w.changeDrawing("\"diameter\": \"20\"",
                        std::string("\"diameter\": \"") + c.diameter + "\"");
        HostRun r = w.evaluate(kSampleArgs);
        EXPECT_EQ(r.exitCode, 0) << c.diameter << "\n" << r.output;
        EXPECT_EQ(r.output.find("message:"), std::string::npos) << r.output;
        EXPECT_DOUBLE_EQ(plateVariable(w.drawing(), "W"), c.width) << c.diameter;
        EXPECT_DOUBLE_EQ(plateVariable(w.drawing(), "H"), c.height) << c.diameter;
        EXPECT_DOUBLE_EQ(plateVariable(w.drawing(), "T"), c.thick) << c.diameter;
    }
}

// Failed equations exit with 1 and are listed; what did compute is written all the same.
TEST(EvaluateJob, FailedEquationsAreListedAndTheComputedOutputsWritten) {
    Workspace w;
    // No bolt spacing for 30: the edge, the pitch and what needs them fail.
    w.changeDrawing("\"diameter\": \"20\"", "\"diameter\": \"30\"");
    HostRun r = w.evaluate(kSampleArgs);
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("equations of EndPlate failed:\n"), std::string::npos) << r.output;
    // The equation is expected word for word; the match ends at the opening bracket, so the reason
    // given in it is left open.
    EXPECT_NE(r.output.find("  Edge = GETCELL(\"BoltSpacing.txt\", \"edge\", A4) ("),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("Wrote "), std::string::npos) << r.output;
    // The height starts at 350, so 400 proves that an output which does not need the failed
    // equations was stored despite the exit code of 1.
    EXPECT_DOUBLE_EQ(plateVariable(w.drawing(), "H"), 400);
    EXPECT_DOUBLE_EQ(plateVariable(w.drawing(), "T"), 20); // 18 rounded up to a size

    // A dry run says the same and writes nothing.
    Workspace dry;
    // A second workspace, because the run above has already written its results into the first
    // drawing.
    dry.changeDrawing("\"diameter\": \"20\"", "\"diameter\": \"30\"");
    const std::string before = fileBytes(dry.drawing());
    r = dry.evaluate(std::string(kSampleArgs) + " --dry-run");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("  Edge = GETCELL("), std::string::npos) << r.output;
    EXPECT_EQ(fileBytes(dry.drawing()), before);
}

// Names are matched in the drawing's code page and printed back as UTF-8; folders may be
// given the Windows way.
TEST(EvaluateJob, NamesOutsideAsciiAndWindowsPathsAreTakenAsTheyAreMeant) {
    Workspace w;
    // The drawing file and the command line both carry the name as UTF-8. The macro's name now
    // differs from the mapping's key, so the key is given separately below.
    w.changeDrawing("\"name\": \"EndPlate\"", "\"name\": \"EndPl\xC3\xA4te\"");
    std::string library = w.library().string();
    // Turns a path such as /tmp/x/library into \tmp\x\library, and the command puts C: in front.
    // The host has to lead this back to the same folder; the single quotes keep the shell from
    // taking the backslashes as escapes.
    std::replace(library.begin(), library.end(), '/', '\\');
    HostRun r = runHost("evaluate --drawing '" + w.drawing().string() +
                        "' --macro 'EndPl\xC3\xA4te' --standard EndPlate --key EndPlate "
                        "--library 'C:" +
                        library + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Evaluated EndPlate for macro EndPl\xC3\xA4te (key EndPlate):\n"),
              std::string::npos)
        << r.output;
    EXPECT_DOUBLE_EQ(plateVariable(w.drawing(), "W"), 220);
}

// Writing the drawing keeps what the user had: its mode, the link that leads to it, a
// long name; a read-only drawing is refused.
TEST(EvaluateJob, WritingKeepsTheDrawingFilesModeLinkAndName) {
    {
        Workspace w;
        // Owner-only access, mode 0600, is narrower than what a newly created file usually gets,
        // so a host that replaced the file without carrying the mode over would be noticed.
        fs::permissions(w.drawing(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(w.evaluate(kSampleArgs).exitCode, 0);
        EXPECT_EQ(fs::status(w.drawing()).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_DOUBLE_EQ(plateVariable(w.drawing(), "W"), 220);
    }
    {
        Workspace w;
        const fs::path link = w.folder() / "link.json";
        fs::create_symlink(w.drawing(), link);
        HostRun r = w.evaluate(kSampleArgs, link);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        // Renaming a new file over the given path would replace the link by a regular file and
        // leave its target as it was; this check and the next rule that out.
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_DOUBLE_EQ(plateVariable(w.drawing(), "W"), 220) << "the target is written";
    }
    {
        Workspace w;
        // 250 letters and the 5 of ".json" make 255, the longest file name common Linux file
        // systems allow. A temporary name made by adding to the drawing's name would be too long.
        const fs::path longName = w.folder() / (std::string(250, 'd') + ".json");
        fs::rename(w.drawing(), longName);
        HostRun r = w.evaluate(kSampleArgs, longName);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_DOUBLE_EQ(plateVariable(longName, "W"), 220);
        std::size_t files = 0;
        // Looks at the workspace folder itself, not below it. The library is a folder and adds 0,
        // so the drawing has to be the one regular file.
        for (const auto& entry : fs::directory_iterator(w.folder()))
            files += entry.is_regular_file();
        EXPECT_EQ(files, 1u) << "no temporary file is left";
    }
    {
        // Read-only by its mode: refused also for the administrator, who could write it.
        Workspace w;
        // Mode 0440: the file can still be read, so the evaluation itself succeeds and the refusal
        // comes at the writing, with exit code 1 and not 2.
        fs::permissions(w.drawing(), fs::perms::owner_read | fs::perms::group_read);
        const std::string before = fileBytes(w.drawing());
        HostRun r = w.evaluate(kSampleArgs);
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find("qndhost: cannot write the drawing " + w.drawing().string() +
                                ": the file is read-only"),
                  std::string::npos)
            << r.output;
        EXPECT_EQ(fileBytes(w.drawing()), before);
        EXPECT_EQ(fs::status(w.drawing()).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::group_read);
    }
    // Root is not held back by folder permissions, so the write would succeed and the case would
    // prove nothing.
    if (geteuid() != 0) {
        // A folder that takes no new file: the system's reason is given.
        Workspace w;
        // Reading and entering the folder remain possible, so the drawing and the library load as
        // usual. The drawing's own mode is not changed: the failure comes from creating a new file
        // next to it. The destructor restores the permission.
        fs::permissions(w.folder(), fs::perms::owner_read | fs::perms::owner_exec);
        HostRun r = w.evaluate(kSampleArgs);
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(": Permission denied"), std::string::npos) << r.output;
    }
}

} // namespace
