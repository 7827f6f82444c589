#include "evaluate_job.h"

#include "job_drawing.h"

#include "../module/frame/host_evaluation.h"
#include "acad/database.h"
#include "core/cp1252.h"
#include "core/document_settings.h"
#include "core/drawing_file.h"
#include "core/drawing_macro_data.h"
#include "core/native_path.h"
#include "core/qnd_settings.h"
#include "core/section_tables.h"
#include "win/scripted_user.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

const char* const kEvaluateArguments =
    "--drawing FILE --macro NAME --standard NAME [--key KEY] [--library DIR] [--timers] "
    "[--dry-run]";

namespace {

struct EvaluateOptions {
    std::string drawing; // as given, and native
    std::string nativeDrawing;
    std::string macro; // names in the drawing's code page (Windows-1252)
    std::string standard;
    std::string key; // empty: the macro's own name
    std::string library;
    bool timers = false;
    bool dryRun = false;
};

// Texts of the module and the drawing are Windows-1252; the terminal reads UTF-8.
std::string utf8(const Qnd_String& text) {
    return qnd::cp1252ToUtf8(text.str());
}

int usage(const std::string& why) {
    std::fprintf(stderr, "qndhost: %s\nusage: qndhost evaluate %s\n", why.c_str(),
                 kEvaluateArguments);
    return 2;
}

int unreadable(const std::string& why) {
    std::fprintf(stderr, "qndhost: %s\n", why.c_str());
    return 2;
}

// An empty text when the arguments fit, else why not.
std::string parseOptions(const std::vector<std::string>& args, EvaluateOptions& options) {
    struct Valued {
        const char* name;
        std::string EvaluateOptions::*field;
        bool required;
    } const valued[] = {
        {"--drawing", &EvaluateOptions::drawing, true},
        {"--macro", &EvaluateOptions::macro, true},
        {"--standard", &EvaluateOptions::standard, true},
        {"--key", &EvaluateOptions::key, false},
        {"--library", &EvaluateOptions::library, false},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--timers" || arg == "--dry-run") {
            (arg == "--timers" ? options.timers : options.dryRun) = true;
            continue;
        }
        const Valued* option = nullptr;
        for (const Valued& v : valued)
            option = arg == v.name ? &v : option;
        if (!option)
            return "evaluate does not know " + arg;
        if (i + 1 >= args.size() || args[i + 1].empty())
            return arg + " needs a value";
        options.*option->field = args[++i];
    }
    for (const Valued& v : valued) {
        if (v.required && (options.*v.field).empty())
            return std::string("evaluate needs ") + v.name;
    }
    // Names are matched against the drawing's and the library's texts, which are
    // Windows-1252 in memory, as the drawing file's texts are once read.
    for (const char* name : {"--macro", "--standard", "--key"}) {
        std::string* value = nullptr;
        for (const Valued& v : valued)
            value = std::string(name) == v.name ? &(options.*v.field) : value;
        std::string bytes;
        if (!value->empty() && !qnd::utf8ToCp1252(*value, bytes))
            return std::string(name) + " is no text of the Windows-1252 code page";
        *value = bytes;
    }
    return std::string();
}

// The folder or file the way the module's paths are mapped (backslashes separate, a
// drive stands for the root, a name not found as written is found ignoring case).
bool mapPath(const std::string& given, std::string& native) {
    return qnd::nativePath(Qnd_String(given), native);
}

// One drawing loaded from the file, its transaction and the macro with its macro data.
class LoadedDrawing {
public:
    ~LoadedDrawing() {
        if (mTransaction)
            mDatabase.transactionManager()->abortTransaction();
    }

    // An empty text when the drawing is read and holds the macro, else why not.
    std::string load(const std::string& path, const std::string& macroName) {
        Qnd_String error;
        if (!readDrawingFile(path.c_str(), mDatabase, error))
            return "cannot read the drawing " + path + ": " + utf8(error);
        mTransaction = mDatabase.transactionManager()->startTransaction();
        for (const AcDbObjectId& id : mDatabase.objectIds()) {
            AcDbObject* object = nullptr;
            if (mTransaction->getObject(object, id, AcDb::kForWrite) != Acad::eOk)
                continue;
            auto* dbMacro = dynamic_cast<Qnd_DbMacro*>(object);
            if (dbMacro && dbMacro->macro()->name.equal(macroName.c_str(), false)) {
                macro.dbMacro = dbMacro;
                macro.transaction = mTransaction;
                macro.macroData = &mMacroData;
                if (getMacroData(dbMacro, mMacroData, mTransaction) != Acad::eOk)
                    return "cannot read the macro " + utf8(macroName) + " of " + path;
                return std::string();
            }
        }
        return "the drawing " + path + " has no macro " + utf8(macroName);
    }

    // The macro data put into the drawing and the transaction committed.
    bool commit() {
        const bool put = setMacroData(macro.dbMacro, mMacroData, mTransaction) == Acad::eOk;
        if (put)
            mDatabase.transactionManager()->endTransaction();
        else
            mDatabase.transactionManager()->abortTransaction();
        mTransaction = nullptr;
        return put;
    }

    AcDbDatabase& database() { return mDatabase; }

    TsHostMacro macro;

private:
    AcDbDatabase mDatabase;
    AcTransaction* mTransaction = nullptr;
    MacroData mMacroData;
};

void printResults(const TsHostEvaluation& evaluation, const EvaluateOptions& options) {
    std::printf("Evaluated %s for macro %s (key %s):\n", utf8(options.standard).c_str(),
                utf8(evaluation.macro.dbMacro->macro()->name).c_str(),
                utf8(evaluation.key).c_str());
    int width = 0;
    for (const Qnd_String& name : evaluation.outputs)
        width = std::max(width, name.length());
    for (int i = 0; i < evaluation.outputs.length(); ++i) {
        const Qnd_String& before = evaluation.oldValues[i];
        // Padded by characters: one byte each before the conversion.
        const std::string name = utf8(evaluation.outputs[i]);
        const int padding = width - evaluation.outputs[i].length();
        std::printf("  %s%*s  %s -> %s%s\n", name.c_str(), padding, "",
                    before.isEmpty() ? "-" : utf8(before).c_str(),
                    utf8(evaluation.newValues[i]).c_str(),
                    before.isEmpty() ? "  (not in the macro)" : "");
    }
}

void printMessages(const win::ScriptedUser& user) {
    for (const win::MessageBoxCall& box : user.messageBoxes())
        std::printf("message: %s\n", utf8(box.text.c_str()).c_str());
}

void printTimers(const TsHostEvaluation& evaluation) {
    std::printf("Step timers:\n");
    for (const Qnd_String& line : evaluation.timers)
        std::printf("  %s\n", utf8(line).c_str());
}

// Exit 1 after the outputs that were computed are in place: the person must know that
// the macro did not get every value the standard gives.
int failedEquations(const TsHostEvaluation& evaluation, const EvaluateOptions& options) {
    std::fprintf(
        stderr, "qndhost: %d equation%s of %s failed:\n", evaluation.failedEquations.length(),
        evaluation.failedEquations.length() == 1 ? "" : "s", utf8(options.standard).c_str());
    for (const Qnd_String& equation : evaluation.failedEquations)
        std::fprintf(stderr, "  %s\n", utf8(equation).c_str());
    return 1;
}

} // namespace

int evaluateJob(ModuleHost& host, const std::vector<std::string>& args) {
    EvaluateOptions options;
    const std::string why = parseOptions(args, options);
    if (!why.empty())
        return usage(why);
    if (!options.library.empty()) {
        std::string library;
        std::error_code ec;
        if (!mapPath(options.library, library) || !std::filesystem::is_directory(library, ec))
            return unreadable("the library folder " + options.library + " does not exist");
        gSettings.setLibDir(library);
    }
    const std::string notOpenable = openableFile(options.drawing, options.nativeDrawing);
    if (!notOpenable.empty())
        return unreadable("cannot read the drawing " + options.drawing + ": " + notOpenable);

    LoadedDrawing drawing;
    LoadedDrawing before;
    std::string fault = drawing.load(options.nativeDrawing, options.macro);
    if (fault.empty())
        fault = before.load(options.nativeDrawing, options.macro);
    if (!fault.empty())
        return unreadable(fault);

    if (!host.load(ModuleHost::defaultModulePath())) {
        std::fprintf(stderr, "qndhost: the module was not loaded: %s\n", host.error().c_str());
        return 1;
    }
    auto evaluate = reinterpret_cast<TsHostEvaluate>(host.loader().symbol(kHostEvaluateSymbol));
    if (!evaluate) {
        std::fprintf(stderr, "qndhost: the module has no %s\n", kHostEvaluateSymbol);
        return 1;
    }
    // A person reads what the evaluation has to say.
    Qnd_DocSettings::current().setStandardsMessages(true);

    TsHostEvaluation evaluation;
    evaluation.standard = options.standard.c_str();
    // Without a key, the mapping of the macro's own name.
    evaluation.key =
        options.key.empty() ? drawing.macro.dbMacro->macro()->name : options.key.c_str();
    evaluation.macro = drawing.macro;
    evaluation.before = before.macro;
    bool succeeded = false;
    {
        win::ScriptedUser user; // records the message boxes the evaluation shows
        succeeded = evaluate(evaluation);
        printMessages(user);
    }
    if (succeeded)
        printResults(evaluation, options);
    if (options.timers)
        printTimers(evaluation);
    if (!succeeded) {
        std::fprintf(stderr, "qndhost: the evaluation of %s failed: %s\n",
                     utf8(options.standard).c_str(), utf8(evaluation.reason).c_str());
        return 1;
    }
    const bool clean = evaluation.failedEquations.isEmpty();

    if (!drawing.commit()) {
        std::fprintf(stderr, "qndhost: the results could not be put into the drawing\n");
        return 1;
    }
    if (options.dryRun) {
        std::printf("Dry run: %s was not written.\n", options.drawing.c_str());
        return clean ? 0 : failedEquations(evaluation, options);
    }
    const std::string writeFault = writeDrawingBack(drawing.database(), options.nativeDrawing);
    if (!writeFault.empty()) {
        std::fprintf(stderr, "qndhost: cannot write the drawing %s: %s\n", options.drawing.c_str(),
                     writeFault.c_str());
        return 1;
    }
    std::printf("Wrote %s.\n", options.drawing.c_str());
    return clean ? 0 : failedEquations(evaluation, options);
}
