/*
 * Runs one child call: the call text is split into a file and variables, the child is evaluated on
 * copies of those variables' cells, and its results are written to the caller's output cells.
 * Before the launch the file is checked against the chain of running evaluations, a single list
 * shared by the whole program. callChild only reads that chain; an evaluation shows up in it for
 * as long as a TsEvaluationLink for its file lives.
 */
#include "standards/call_child.h"

#include "core/document_settings.h"
#include "core/path_names.h"
#include "core/text_functions.h"
#include "frame/file_functions.h"
#include "frame/standards_launchers.h"
#include "standards/dlg_standards_data.h"
#include "standards/equations.h"
#include "standards/evaluation_timers.h"
#include "standards/mapping_file.h"
#include "standards/standards_ss.h"
#include "standards/value_records.h"
#include "win/message_box.h"

#include <vector>

namespace {

// Everything runs on the user-interface thread; a nested evaluation is a child call.
std::vector<Qnd_String>& chain() {
    static std::vector<Qnd_String> files;
    return files;
}

// Why a child is not evaluated, when the standards messages are on.
void showChildRefused(const Qnd_String& why, const Qnd_String& child) {
    // The setting silences only the message; the child is refused either way.
    if (!Qnd_DocSettings::current().standardsMessages())
        return;
    Qnd_String text = why + "\n" + TsEvaluationChain::describe() + " -> " + child;
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
}

// The child may be neither a standard being evaluated nor one level too deep.
bool mayEvaluateChild(const TsStandardsSS& sheet, const Qnd_String& child) {
    // The sheet's own file is tested besides the chain, so a standard calling itself is caught
    // even when no link stands for it.
    if (child.equal(sheet.file, false) || TsEvaluationChain::contains(child)) {
        showChildRefused("The child standard " + child +
                             " is already being evaluated: standards must not call each "
                             "other in a cycle.",
                         child);
        return false;
    }
    // With 16 files in the chain a further child would be the 17th and is refused; with 15 it may
    // still run.
    if (TsEvaluationChain::depth() >= kMaxChildDepth) {
        showChildRefused("Child standards are nested deeper than " + Qnd_String(kMaxChildDepth) +
                             " levels; the child standard " + child + " is not evaluated.",
                         child);
        return false;
    }
    return true;
}

} // namespace

bool TsEvaluationChain::contains(const Qnd_String& file) {
    for (const Qnd_String& f : chain()) {
        if (f.equal(file, false))
            return true;
    }
    return false;
}

int TsEvaluationChain::depth() {
    return static_cast<int>(chain().size());
}

Qnd_String TsEvaluationChain::describe() {
    Qnd_String text;
    for (const Qnd_String& f : chain())
        text += (text.isEmpty() ? "" : " -> ") + f;
    return text;
}

TsEvaluationLink::TsEvaluationLink(const Qnd_String& file) {
    chain().push_back(file);
}

// Takes off the last entry without looking at its file, so links must end in the reverse order of
// their creation, as local variables do.
TsEvaluationLink::~TsEvaluationLink() {
    chain().pop_back();
}

Acad::ErrorStatus callChild(TsStandardsSS& sheet, Qnd_String& expression,
                            Qnd_String& functionName) {
    const int at = expression.findFirstFrom(functionName, 0, false);
    const int open = at < 0 ? -1 : expression.findFirstFrom("(", at + functionName.length(), true);
    // A failed search hands its -1 on to the next, so testing close covers all three. The first
    // ")" ends the list, so an argument cannot contain one.
    const int close = open < 0 ? -1 : expression.findFirstFrom(")", open + 1, true);
    if (close < 0)
        return Acad::eInvalidInput;
    Qnd_String inside;
    // In "CallChild(a,b)" open is 9 and close 13, which takes 3 characters from 10: "a,b".
    expression.getSubStringAt(open + 1, close - open - 1, inside);
    Qnd_StringArray items;
    splitStringAtSymbol(inside, ",", items, true);
    if (items.length() < 2)
        return Acad::eInvalidInput;

    Qnd_String name = items[0];
    stripQuotes(name);
    const Qnd_String file = findChildFile(sheet, name);
    // findChildFile gives the name back unchanged when it finds nothing, so its answer still has
    // to be tested.
    if (!fileExists(file.c_str()))
        return Acad::eInvalidInput;

    TsDlgStandardsData child;
    TsVarCells& cells = sheet.varCells();
    for (int i = 1; i < items.length(); ++i) {
        int index = -1;
        if (cells.findVarCell(items[i], index) != Acad::eOk)
            return Acad::eInvalidInput;
        // The child gets a copy without the caller's cell position; the order of appending is the
        // order in which it receives its variables.
        TsVarCell argument = cells[index];
        argument.column = 0;
        argument.row = 0;
        child.varCells.append(argument);
    }
    // mayEvaluateChild stands last because it can show a message, which should appear only for a
    // call that is otherwise valid.
    if (functionIndex(functionName) != kFunctionCallChild || !mayEvaluateChild(sheet, file))
        return Acad::eInvalidInput;

    child.mode = 1;
    child.file = file;
    child.genVarNames = sheet.genVarNames;
    child.genVarValues = sheet.genVarValues;
    const bool evaluated = StartDlgStandardsSS(child);
    // The child's failure fails this equation, not the standard that called it.
    forgetFailedEvaluationStep();
    if (!evaluated)
        return Acad::eInvalidInput;

    // Results are matched by name, not by position. Only the caller's output variables are
    // assigned, so a changed input stays behind in the child's copy.
    for (int i = 0; i < child.varCells.length(); ++i) {
        const TsVarCell& returned = child.varCells[i];
        int index = -1;
        if (cells.findVarCell(returned.name, index) == Acad::eOk && cells[index].isOutput())
            cells[index].setValueFromOther(sheet, returned);
    }
    return Acad::eOk;
}

Qnd_String findChildFile(const TsStandardsSS& sheet, const Qnd_String& name) {
    Qnd_String relative = name;
    ensureNoStartBSlash(relative);
    Qnd_String folder;
    getPath(sheet.file, folder);
    const Qnd_String standards = getStandardsFolder();
    const Qnd_String candidates[] = {
        name,
        folder + relative,
        standards + name,
        standards + "Childs\\" + name,
        standards + "Data\\" + name,
        standards + "Parents\\" + name,
    };
    // The first hit wins when several folders hold the name. Folder and name are joined without a
    // separator, so the folder texts must end with a backslash.
    for (const Qnd_String& candidate : candidates) {
        if (fileExists(candidate.c_str()))
            return candidate;
    }
    return name;
}
