// qndhost macro on the bundled sample drawing: the sample script played in the macro
// dialog, modal and modeless, lands in the written drawing; bad scripts and steps that
// cannot be done have their exit codes and leave the drawing as it was.
#include "acad/database.h"
#include "core/drawing_file.h"
#include "core/drawing_macro.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kSamples = QND_SOURCE_DIR "/samples";

struct HostRun {
    int exitCode = -1;
    std::string output; // standard output and standard error
};

// The two folder options go in front of args, so args must begin with the job name, and the job's
// own options follow it.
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
    // -1 marks a command that did not exit normally, so it cannot pass for an expected 0, 1 or 2.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string fileBytes(const fs::path& path) {
    // Binary mode and a raw copy of the stream buffer keep the bytes as they are, so comparing two
    // results shows a change anywhere in the file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The sample drawing in a folder of the test's own, with scripts written beside it.
class Workspace {
public:
    Workspace() {
        std::string pattern = (fs::temp_directory_path() / "qndmacro-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            mFolder = pattern;
        // The macro job writes to the drawing it is given, so each Workspace works on a copy and
        // the bundled sample stays unchanged.
        fs::copy_file(kSamples + "/drawings/end_plate.json", drawing());
    }
    ~Workspace() {
        std::error_code ignored;
        fs::remove_all(mFolder, ignored);
    }
    fs::path drawing() const { return mFolder / "end_plate.json"; }
    fs::path script(const std::string& text) const {
        // The name is fixed, so a second call replaces the script written before it.
        const fs::path path = mFolder / "script.txt";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the host is started to read it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }
    // The text in more is joined directly to the script path, so it has to be empty or begin with
    // a space, as in " --dry-run".
    HostRun macro(const fs::path& script, const std::string& more = std::string()) const {
        return runHost("macro --drawing " + drawing().string() + " --macro EndPlate --script " +
                       script.string() + more);
    }

private:
    fs::path mFolder;
};

// Reads the drawing back from disk into a fresh database, so the value is what was really written
// and not what the host printed. The macro is expected under old id 10, with the variable in its
// module P1.
double plateVariable(const fs::path& drawing, const char* name) {
    AcDbDatabase db;
    Qnd_String error;
    EXPECT_TRUE(readDrawingFile(drawing.string().c_str(), db, error)) << error.c_str();
    AcDbObject* object = nullptr;
    EXPECT_EQ(db.openObject(object, AcDbObjectId().setFromOldId(10), AcDb::kForRead), Acad::eOk);
    const auto* dbMacro = dynamic_cast<Qnd_DbMacro*>(object);
    // -1 stands for an object that is no Qnd_DbMacro; it equals neither 220 nor 350, so the
    // caller's check fails too. The value is copied out before the object is closed.
    const double value =
        dbMacro ? dbMacro->macro()->findModule("P1")->findVariable(name)->value : -1;
    if (object)
        object->close();
    return value;
}

TEST(MacroJob, TheSampleScriptSetsTheWidthModalAndModeless) {
    for (const char* mode : {"", " --modeless"}) {
        SCOPED_TRACE(mode);
        Workspace w;
        HostRun r = w.macro(kSamples + "/scripts/end_plate_width.txt", mode);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("applied W: 200 -> 220\n"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("Wrote " + w.drawing().string() + "."), std::string::npos)
            << r.output;
        EXPECT_DOUBLE_EQ(plateVariable(w.drawing(), "W"), 220);
        EXPECT_DOUBLE_EQ(plateVariable(w.drawing(), "H"), 350) << "the others as they were";
        EXPECT_EQ(r.output.find("cannot be read"), std::string::npos)
            << "the sample has a bolt table";
        EXPECT_EQ(r.output.find("message:"), std::string::npos) << r.output;
    }
}

TEST(MacroJob, ADryRunShowsTheChangeAndWritesNothing) {
    Workspace w;
    const std::string before = fileBytes(w.drawing());
    HostRun r = w.macro(w.script("set H 400\n"), " --dry-run");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("applied H: 350 -> 400\n"), std::string::npos) << r.output;
    EXPECT_EQ(fileBytes(w.drawing()), before);
}

TEST(MacroJob, BadScriptsAndStepsThatCannotBeDoneWriteNothing) {
    struct Case {
        const char* script;
        const char* more;
        int exitCode;
        const char* says;
    } cases[] = {
        {"# ok\n\nset W\n", "", 2, "is malformed: line 3: set takes 2 words"},
        {"set W 210\npress OK\n", "", 2, "is malformed: line 2: unknown action press"},
        {"ok\nset W 210\n", "", 2, "line 2: nothing may follow ok or cancel"},
        {"set \"W 210\n", "", 2, "line 1: a quote is not closed"},
        {"set W 230\nset Nope 1\n", "", 1, "line 2: the dialog shows no item Nope"},
        {"tab Nowhere\n", " --modeless", 1, "line 1: the dialog has no tab Nowhere"},
        {"set W 210\n", " --verbose", 2, "macro does not know --verbose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Workspace w;
        const std::string before = fileBytes(w.drawing());
        HostRun r = w.macro(w.script(c.script), c.more);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("Wrote"), std::string::npos) << r.output;
        EXPECT_EQ(fileBytes(w.drawing()), before);
    }
    Workspace w;
    HostRun r = runHost("macro --drawing " + w.drawing().string() +
                        " --macro EndPlate --script /no/such/script.txt");
    EXPECT_EQ(r.exitCode, 2) << r.output;
    // macro() passes the workspace's own drawing, so a missing one needs runHost directly.
    r = runHost("macro --drawing /no/such.json --macro EndPlate --script " +
                w.script("ok\n").string());
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("cannot read the drawing /no/such.json"), std::string::npos);
}

} // namespace
