/*
 * Runs the macro dialog on one macro of a drawing from the command line and writes the drawing
 * back. The arguments, the script, the drawing and the macro are checked in that order before the
 * module is loaded, so bad input ends with code 2 and no module started. The dialog then plays the
 * script's steps on the database in memory and fills in the run record, which is printed even
 * after a failure. Only a finished run that is not a dry run reaches the file.
 */
#include "macro_job.h"

#include "job_drawing.h"
#include "macro_script.h"

#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/cp1252.h"
#include "core/drawing_file.h"
#include "core/drawing_macro_data.h"

#include <cstdio>
#include <fstream>
#include <sstream>

// The header's extern declaration gives this constant external linkage; without it a const at
// namespace scope would be private to its source file.
const char* const kMacroArguments =
    "--drawing FILE --macro NAME --script FILE [--modeless] [--dry-run]";

namespace {

struct MacroOptions {
    std::string drawing;
    std::string macro; // in the drawing's code page (Windows-1252)
    std::string script;
    bool modeless = false;
    bool dryRun = false;
};

std::string utf8(const Qnd_String& text) {
    return qnd::cp1252ToUtf8(text.str());
}

int usage(const std::string& why) {
    std::fprintf(stderr, "qndhost: %s\nusage: qndhost macro %s\n", why.c_str(), kMacroArguments);
    return 2;
}

int unreadable(const std::string& why) {
    std::fprintf(stderr, "qndhost: %s\n", why.c_str());
    return 2;
}

// Returns the first fault found, or an empty text. A repeated option keeps its last value, and the
// word after a value option is taken as it stands, so "--macro --dry-run" names a macro called
// --dry-run.
std::string parseOptions(const std::vector<std::string>& args, MacroOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--modeless" || arg == "--dry-run") {
            (arg == "--modeless" ? options.modeless : options.dryRun) = true;
            continue;
        }
        std::string* field = arg == "--drawing"  ? &options.drawing
                             : arg == "--macro"  ? &options.macro
                             : arg == "--script" ? &options.script
                                                 : nullptr;
        if (!field)
            return "macro does not know " + arg;
        if (i + 1 >= args.size() || args[i + 1].empty())
            return arg + " needs a value";
        *field = args[++i];
    }
    if (options.drawing.empty())
        return "macro needs --drawing";
    if (options.macro.empty())
        return "macro needs --macro";
    if (options.script.empty())
        return "macro needs --script";
    // The name arrives as UTF-8 but is compared with names held in Windows-1252, so it is
    // converted once here; findMacro has to turn it back with utf8 for its messages.
    std::string bytes;
    if (!qnd::utf8ToCp1252(options.macro, bytes))
        return "--macro is no text of the Windows-1252 code page";
    options.macro = bytes;
    return std::string();
}

// An empty text when the file is a readable regular file, its bytes in text.
std::string readFile(const std::string& given, std::string& native, std::string& text) {
    const std::string why = openableFile(given, native);
    if (!why.empty())
        return why;
    // A missing file passes openableFile, so this open is where it gets reported. Binary mode
    // keeps carriage returns, which readMacroScript strips.
    std::ifstream in(native, std::ios::binary);
    if (!in)
        return "it cannot be opened";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return std::string();
}

// The macro's id and data as the drawing holds them; an empty text when found.
std::string findMacro(AcDbDatabase& db, const std::string& name, AcDbObjectId& id,
                      MacroData& data) {
    AcDbTransactionManager* manager = db.transactionManager();
    AcTransaction* tr = manager->startTransaction();
    // Worded to follow "the drawing FILE" in macroJob's message; it stands unless a macro of that
    // name turns up.
    std::string fault = "has no macro " + utf8(name.c_str());
    for (const AcDbObjectId& objectId : db.objectIds()) {
        AcDbObject* object = nullptr;
        if (tr->getObject(object, objectId, AcDb::kForRead) != Acad::eOk)
            continue;
        auto* dbMacro = dynamic_cast<Qnd_DbMacro*>(object);
        if (!dbMacro || !dbMacro->macro()->name.equal(name.c_str(), false))
            continue;
        id = objectId;
        fault = getMacroData(dbMacro, data, tr) == Acad::eOk
                    ? std::string()
                    : "has a macro " + utf8(name.c_str()) + " that cannot be read";
        // The first match ends the search even when its data cannot be read. Leaving by break, not
        // return, lets the transaction be ended on this path too.
        break;
    }
    manager->endTransaction();
    return fault;
}

// Prints what the person saw; tabs separate the report's fields.
void printReport(const Qnd_StringArray& report) {
    for (const Qnd_String& entry : report) {
        const std::string line = utf8(entry);
        const std::size_t a = line.find('\t');
        const std::string kind = line.substr(0, a);
        if (kind == "message") {
            std::printf("message: %s\n", line.substr(a + 1).c_str());
            continue;
        }
        // With "K\twidth\t10\t12" the tabs are at a = 1, b = 7 and c = 10, which prints "applied
        // width: 10 -> 12". The last field runs to the end of the line, so further tabs stay part
        // of it.
        const std::size_t b = line.find('\t', a + 1);
        const std::size_t c = line.find('\t', b + 1);
        std::printf("applied %s: %s -> %s\n", line.substr(a + 1, b - a - 1).c_str(),
                    line.substr(b + 1, c - b - 1).c_str(), line.substr(c + 1).c_str());
    }
}

// The working database is the drawing while the dialog runs, and no longer after.
struct WorkingDatabase {
    explicit WorkingDatabase(AcDbDatabase& db) {
        acdbHostApplicationServices()->setWorkingDatabase(&db);
    }
    // Sets null rather than restoring an earlier database, so two of these must not be nested.
    ~WorkingDatabase() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
};

} // namespace

int macroJob(ModuleHost& host, const std::vector<std::string>& args) {
    MacroOptions options;
    std::string why = parseOptions(args, options);
    if (!why.empty())
        return usage(why);

    std::string scriptPath, scriptText;
    why = readFile(options.script, scriptPath, scriptText);
    if (!why.empty())
        return unreadable("cannot read the script " + options.script + ": " + why);
    TsHostMacroRun run;
    if (!readMacroScript(scriptText, run.steps, why))
        return unreadable("the script " + options.script + " is malformed: " + why);

    std::string drawingPath;
    why = openableFile(options.drawing, drawingPath);
    if (!why.empty())
        return unreadable("cannot read the drawing " + options.drawing + ": " + why);
    // Lives until macroJob returns. The host belongs to the caller, so the module is still loaded
    // when the database is destroyed.
    AcDbDatabase db;
    Qnd_String error;
    if (!readDrawingFile(drawingPath.c_str(), db, error))
        return unreadable("cannot read the drawing " + options.drawing + ": " + utf8(error));
    MacroData data;
    why = findMacro(db, options.macro, run.macroId, data);
    if (!why.empty())
        return unreadable("the drawing " + options.drawing + " " + why);

    if (!host.load(ModuleHost::defaultModulePath())) {
        std::fprintf(stderr, "qndhost: the module was not loaded: %s\n", host.error().c_str());
        return 1;
    }
    auto dialog = reinterpret_cast<TsHostMacroDialog>(host.loader().symbol(kHostMacroDialogSymbol));
    if (!dialog) {
        std::fprintf(stderr, "qndhost: the module has no %s\n", kHostMacroDialogSymbol);
        return 1;
    }
    // The run only points at data, which therefore has to outlive the dialog call.
    run.macroData = &data;
    run.modeless = options.modeless;
    bool done = false;
    {
        WorkingDatabase working(db);
        done = dialog(run);
    }
    printReport(run.report);
    if (!done) {
        // A failedLine of 0 or less means the reason belongs to no script line, so it is printed
        // without one.
        if (run.failedLine > 0)
            std::fprintf(stderr, "qndhost: %s, line %d: %s\n", options.script.c_str(),
                         run.failedLine, utf8(run.reason).c_str());
        else
            std::fprintf(stderr, "qndhost: %s\n", utf8(run.reason).c_str());
        std::printf("Nothing was written.\n");
        return 1;
    }
    // The dialog has already changed the database in memory; returning here drops those changes
    // with it.
    if (options.dryRun) {
        std::printf("Dry run: %s was not written.\n", options.drawing.c_str());
        return 0;
    }
    const std::string writeFault = writeDrawingBack(db, drawingPath);
    if (!writeFault.empty()) {
        std::fprintf(stderr, "qndhost: cannot write the drawing %s: %s\n", options.drawing.c_str(),
                     writeFault.c_str());
        return 1;
    }
    std::printf("Wrote %s.\n", options.drawing.c_str());
    return 0;
}
