/*
 * Answers the custom functions of a sheet's equations and registers them on the grid. A callback
 * first stores the error value in its result and replaces it only when the answer is known, so an
 * early return leaves the error standing. Functions that differ little share a worker
 * (lookupTableCell, standardSize, testByKind) and pass it what sets them apart. The grid learns of
 * a callback solely through its row in kFunctions, which registerFunctions walks.
 */
#include "standards/custom_functions.h"

#include "core/rounding.h"
#include "core/section_tables.h"
#include "core/text_functions.h"
#include "grid/tspread.h"
#include "standards/data_files.h"
#include "standards/standard_sizes.h"
#include "standards/value_records.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The texts of the key arguments from first on: a number with up to 6 decimals, a text
// as written; the first argument that is neither ends them.
void argsAsTexts(const SS_VALUE* args, int first, int count, Qnd_StringArray& texts) {
    texts.setLogicalLength(0);
    for (int i = first; i < count; ++i) {
        double number = 0;
        Qnd_String text;
        // Numbers are tried first so that they get the fixed six-decimal form, on which matching
        // against the table's text depends.
        if (argNumber(args[i], number))
            texts.append(Qnd_String(number, 6, false));
        else if (argText(args[i], text))
            texts.append(text);
        else
            return;
    }
}

// A name that getSystemName refuses comes back as given, so it can still be matched by its own
// text.
Qnd_String sectionSystemName(const Qnd_String& name) {
    Qnd_String systemName;
    return getSystemName(name, systemName) == Acad::eOk ? systemName : name;
}

// The first cell of every row (empty for a row without cells).
void columnOfRows(const AcArray<Qnd_StringArray>& rows, Qnd_StringArray& column) {
    column.setLogicalLength(0);
    // The empty placeholder keeps the positions in column equal to those in rows; lookupTableCell
    // uses the index found in one to read the other.
    for (const Qnd_StringArray& row : rows)
        column.append(row.isEmpty() ? Qnd_String() : row[0]);
}

bool lookupTableCell(SS_VALUE* result, SS_VALUE* args, short count, bool sectionNames) {
    setErrorResult(*result);
    Qnd_String file;
    Qnd_String path;
    AcArray<Qnd_StringArray> rows;
    // The order matters: count guards args[0], and each later test uses what the one before it
    // filled in.
    if (count < 2 || !argText(args[0], file) || !findDataFile(file, path) ||
        !readTableFile(path, rows) || rows.isEmpty())
        return false;
    Qnd_StringArray keys;
    argsAsTexts(args, 1, count, keys);
    Qnd_String key;
    // The keys 20 and "A" give "20;A", which must equal the whole first cell of a row.
    for (int i = 0; i < keys.length(); ++i)
        key += (i ? ";" : "") + keys[i];
    Qnd_StringArray firstCells;
    columnOfRows(rows, firstCells);
    // Only the table's side is converted; the key is compared as the equation gave it.
    if (sectionNames) {
        for (int i = 0; i < firstCells.length(); ++i)
            firstCells[i] = sectionSystemName(firstCells[i]);
    }
    int row = 0;
    if (!firstCells.find(key, row, false) || rows[row].length() < 2)
        return false;
    return setTextResult(*result, rows[row][1]);
}

// A one-based position of a formula made a zero-based index; false when it lies outside
// what an int holds (such a position is outside every list).
bool zeroBasedIndex(double position, int& index) {
    // The fraction is cut before 1 is taken off: 3.7 gives 2, and 0.5 gives -1. Negative indexes
    // pass, so getArrayItem tests for them itself and sectionSize leaves them to getSectionValue.
    double truncated = std::trunc(position) - 1;
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too; casting a value that int cannot hold would be undefined.
    if (!(truncated >= std::numeric_limits<int>::min() &&
          truncated <= std::numeric_limits<int>::max()))
        return false;
    index = static_cast<int>(truncated);
    return true;
}

bool roundTo(SS_VALUE* result, SS_VALUE* args, short count) {
    setErrorResult(*result);
    double value = 0;
    double step = 0;
    if (count < 2 || !argNumber(args[0], value) || !argNumber(args[1], step))
        return false;
    setNumberResult(*result, ObjectExportRoundTo(value, step));
    return true;
}

bool getCell(SS_VALUE* result, SS_VALUE* args, short count) {
    return lookupTableCell(result, args, count, false);
}

bool getProfCell(SS_VALUE* result, SS_VALUE* args, short count) {
    return lookupTableCell(result, args, count, true);
}

bool sectionSize(SS_VALUE* result, SS_VALUE* args, short count) {
    setErrorResult(*result);
    Qnd_String section;
    double position = 0;
    int column = 0;
    Qnd_String text;
    if (count < 2 || !argText(args[0], section) || !argNumber(args[1], position) ||
        !zeroBasedIndex(position, column) || getSectionValue(section, column, text) != Acad::eOk)
        return false;
    // atof reads the leading number, so a cell "12.5 mm" gives 12.5 and a cell without a number
    // gives 0, not the error value.
    setNumberResult(*result, std::atof(text.c_str()));
    return true;
}

bool getSysName(SS_VALUE* result, SS_VALUE* args, short count) {
    setErrorResult(*result);
    Qnd_String name;
    if (count < 1 || !argText(args[0], name))
        return false;
    return setTextResult(*result, sectionSystemName(name));
}

// Decides three things in standardSize: how many numbers are read, which of them is the wanted
// value, and which list supplies the candidates.
enum class SizeKind { Size, Thickness, Width };

bool standardSize(SS_VALUE* result, SS_VALUE* args, short count, SizeKind kind) {
    setErrorResult(*result);
    const int numbers = kind == SizeKind::Width ? 5 : 4;
    Qnd_String file;
    if (count < numbers + 1 || !argText(args[0], file))
        return false;
    double n[5] = {};
    for (int i = 0; i < numbers; ++i) {
        if (!argNumber(args[i + 1], n[i]))
            return false;
    }
    // For Width the numbers are step, thickness, width, down, up, so the tolerances are n[3] and
    // n[4]; the other kinds have no separate thickness, so theirs are n[2] and n[3]. The variable
    // thickness matters only in the Width branch below.
    const double step = n[0];
    const double thickness = n[1];
    const double value = kind == SizeKind::Width ? n[2] : n[1];
    const double down = n[numbers - 2];
    const double up = n[numbers - 1];
    // Two zero tolerances bring up the message, and so does a NaN, because the test is negated.
    // The calculation goes on afterwards.
    if (!(down + up > 0))
        showToleranceError(down, up);

    Qnd_String path;
    AcArray<double> firsts;
    AcArray<double> seconds;
    // Neither result stops the function: lists that stay empty simply offer no candidates.
    if (findDataFile(file, path))
        readStandardSizes(path, firsts, seconds);
    AcArray<double> candidates;
    if (kind == SizeKind::Size)
        candidates = firsts;
    else if (kind == SizeKind::Thickness)
        candidates = seconds;
    else
        sizesForThickness(firsts, seconds, thickness, candidates);

    double size = 0;
    // The step is used only when no standard size fits. The tolerances go in as down, up here but
    // as up, down in the fallback; all are doubles, so the compiler would not notice a swap.
    if (!nearestStandardSize(candidates, down, up, value, size))
        size = stepSizeWithTolerance(value, step, up, down);
    setNumberResult(*result, size);
    return true;
}

bool stdWidth(SS_VALUE* result, SS_VALUE* args, short count) {
    return standardSize(result, args, count, SizeKind::Width);
}

bool stdThickness(SS_VALUE* result, SS_VALUE* args, short count) {
    return standardSize(result, args, count, SizeKind::Thickness);
}

bool stdSize(SS_VALUE* result, SS_VALUE* args, short count) {
    return standardSize(result, args, count, SizeKind::Size);
}

bool getArrayItem(SS_VALUE* result, SS_VALUE* args, short count) {
    setErrorResult(*result);
    Qnd_String list;
    double position = 0;
    if (count < 2 || !argText(args[0], list) || !argNumber(args[1], position))
        return false;
    Qnd_StringArray items;
    strToArr(list, ';', items);
    int index = -1;
    // index is read only after the conversion succeeded. For "a;b;c", position 2.9 becomes index 1
    // and gives "b"; position 0 becomes -1 and gives an empty text, not the error value.
    bool inside = zeroBasedIndex(position, index) && index >= 0 && index < items.length();
    return setTextResult(*result, inside ? items[index] : Qnd_String());
}

bool toNumber(SS_VALUE* result, SS_VALUE* args, short count) {
    setErrorResult(*result);
    Qnd_String text;
    if (count < 1 || !argText(args[0], text))
        return false;
    setNumberResult(*result, std::atof(text.c_str()));
    return true;
}

// ISNULL and ISPOSITIVE answer 1 or 0 by the kind of their one argument: an error
// value, a number or a text.
bool testByKind(SS_VALUE* result, SS_VALUE* args, short count, double onError,
                bool (*onNumber)(double), bool (*onText)(const Qnd_String&)) {
    setErrorResult(*result);
    if (count < 1)
        return false;
    double number = 0;
    Qnd_String text;
    // The error test comes first because an error value is a valid question here, answered with
    // onError: 1 for ISNULL, 0 for ISPOSITIVE.
    if (argIsError(args[0]))
        setNumberResult(*result, onError);
    else if (argNumber(args[0], number))
        setNumberResult(*result, onNumber(number) ? 1 : 0);
    else if (argText(args[0], text))
        setNumberResult(*result, onText(text) ? 1 : 0);
    else
        return false;
    return true;
}

// The lambdas capture nothing, which is what lets them convert to the plain function pointers that
// testByKind takes.
bool isNull(SS_VALUE* result, SS_VALUE* args, short count) {
    return testByKind(
        result, args, count, 1, [](double n) { return n == 0; },
        [](const Qnd_String& t) { return t.isEmpty(); });
}

bool isPositive(SS_VALUE* result, SS_VALUE* args, short count) {
    return testByKind(
        result, args, count, 0, [](double n) { return n > 0; },
        [](const Qnd_String& t) { return !t.isEmpty() && std::atof(t.c_str()) > 0; });
}

// Each row gives the name, the least and greatest argument count and the callback. The counts must
// agree with what the callbacks read: 6 for STDWIDTHWITHTOLERANCE is the file plus the five
// numbers of standardSize, and 7 for GETCELL is the file plus six keys.
const TsCustomFunction kFunctions[] = {
    {"ROUNDTO", 2, 2, roundTo},
    {"GETCELL", 2, 7, getCell},
    {"GETPROFCELL", 2, 7, getProfCell},
    {"SECTIONSIZE", 2, 2, sectionSize},
    {"GETSYSNAME", 1, 1, getSysName},
    {"STDWIDTHWITHTOLERANCE", 6, 6, stdWidth},
    {"STDTHICKNESSWITHTOLERANCE", 5, 5, stdThickness},
    {"STDSIZEWITHTOLERANCE", 5, 5, stdSize},
    {"GETARRAYITEM", 2, 2, getArrayItem},
    {"TONUMBER", 1, 1, toNumber},
    {"ISNULL", 1, 1, isNull},
    {"ISPOSITIVE", 1, 1, isPositive},
};

} // namespace

std::span<const TsCustomFunction> customFunctionTable() {
    // The span refers to the static table itself, so it stays valid as long as the program runs.
    return kFunctions;
}

bool registerFunctions(TSpread& grid) {
    bool all = true;
    for (const TsCustomFunction& f : customFunctionTable()) {
        // The call stands before "&& all" so that a refused function does not keep the later ones
        // from being registered; the other way round, the first false would skip them.
        all = grid.AddCustomFunctionExt(f.name, static_cast<short>(f.minArgs),
                                        static_cast<short>(f.maxArgs), f.callback, 0) &&
              all;
    }
    return all;
}
