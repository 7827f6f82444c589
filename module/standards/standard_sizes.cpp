/*
 * Reads lists of standard sizes and picks a size for a value within a lower and an upper
 * tolerance. The candidates are either entries of a list, which can first be narrowed to one
 * thickness, or multiples of a step. Both ways end in chooseSide, which weighs one candidate below
 * against one above, by their distances from the wanted value.
 */
#include "standards/standard_sizes.h"

#include "core/document_settings.h"
#include "core/object_export_file.h"
#include "core/rounding.h"
#include "core/string_tools.h"
#include "core/text_functions.h"
#include "win/message_box.h"

#include <cmath>
#include <cstdlib>
#include <limits>

bool readStandardSizes(const Qnd_String& path, AcArray<double>& firsts, AcArray<double>& seconds) {
    firsts.setLogicalLength(0);
    seconds.setLogicalLength(0);
    Qnd_StringArray lines;
    if (!ObjectExportReadFile(path, lines))
        return false;
    // Block comments can span lines, so they are removed from the whole list before the loop looks
    // at single lines.
    removeComments(lines);
    for (Qnd_String line : lines) {
        removeLineComment(line);
        stripSymbols(line, " \t", true, true);
        if (line.isEmpty())
            continue;
        Qnd_String first;
        Qnd_String second;
        if (splitStringAtSymbol(line, "x", first, second, true)) {
            firsts.append(std::atof(first.c_str()));
            seconds.append(std::atof(second.c_str()));
        } else {
            // atof gives 0 for text that does not start with a number, so such a line becomes the
            // size 0.
            firsts.append(std::atof(line.c_str()));
            seconds.append(0);
        }
    }
    return true;
}

void sizesForThickness(const AcArray<double>& firsts, const AcArray<double>& seconds,
                       double thickness, AcArray<double>& sizes) {
    sizes.setLogicalLength(0);
    for (int i = 0; i < firsts.length() && i < seconds.length(); ++i) {
        if (seconds[i] == 0 || seconds[i] == thickness)
            sizes.append(firsts[i]);
    }
    ObjectExportSort(sizes);
}

namespace {

// One candidate side of a choice: the entry and how far it lies from the value.
struct Side {
    bool found = false;
    double entry = 0;
    // The infinite distance keeps a missing side from counting as the nearer one.
    double distance = std::numeric_limits<double>::infinity();
};

// Which of two sides to take: the nearer one first, the one below on a tie, each only
// when it fits (within its tolerance and range, as the caller judges).
bool chooseSide(const Side& below, bool belowFits, const Side& above, bool aboveFits,
                double& chosen) {
    belowFits = belowFits && below.found;
    aboveFits = aboveFits && above.found;
    bool aboveFirst = above.distance < below.distance;
    if (aboveFirst ? aboveFits : belowFits) {
        chosen = aboveFirst ? above.entry : below.entry;
        return true;
    }
    if (aboveFirst ? belowFits : aboveFits) {
        chosen = aboveFirst ? below.entry : above.entry;
        return true;
    }
    // chosen is left as it was, which stepSizeWithTolerance relies on for its fallback.
    return false;
}

} // namespace

bool nearestStandardSize(const AcArray<double>& sizes, double down, double up, double value,
                         double& size) {
    Side below;
    Side above;
    for (int i = 0; i < sizes.length(); ++i) {
        double d = sizes[i] - value;
        Side& side = d <= 0 ? below : above;
        double distance = d <= 0 ? -d : d;
        if (!side.found || distance < side.distance)
            side = Side{true, sizes[i], distance};
    }
    // The range check adds to the distance check when a tolerance is negative: for value 100, down
    // 5 and up -2, the entry 99 is only 1 below but lies above the upper limit 98, so it is
    // refused.
    double lower = value - down;
    double upper = value + up;
    return chooseSide(below, below.distance <= down && below.entry <= upper, above,
                      above.distance <= up && above.entry >= lower, size);
}

double roundDownTo(double x, double step) {
    // The rounding takes the step as a distance; so must the step back down, or a
    // negative step would "round down" above x.
    double r = ObjectExportRoundTo(x, step);
    return r > x ? r - std::fabs(step) : r;
}

double stepSizeWithTolerance(double value, double step, double up, double down) {
    double lower = value - down;
    double upper = value + up;
    double x = value;
    // The clamp moves x only when a tolerance is negative. If the limits cross, the lower one wins
    // because it is applied last.
    if (x > upper)
        x = upper;
    if (x < lower)
        x = lower;
    double aboveEntry = ObjectExportRoundUp(x, step, up);
    double belowEntry = roundDownTo(x, step);
    Side above{true, aboveEntry, aboveEntry - value};
    Side below{true, belowEntry, value - belowEntry};
    // x remains the result when neither multiple fits. For value 112, step 25, down 5 and up 15,
    // the multiple 100 is nearer but 12 away, so 125 at distance 13 is taken.
    double chosen = x;
    chooseSide(below, below.distance <= down && below.entry >= lower, above,
               above.distance <= up && above.entry <= upper, chosen);
    return chosen;
}

// The tolerances are not checked here; the caller decides that they are invalid.
void showToleranceError(double down, double up) {
    if (!Qnd_DocSettings::current().standardsMessages())
        return;
    Qnd_String text = "Invalid tolerances provided.\n DownTolerance is :";
    text += Qnd_String(down, 2, false);
    text += "UpTolerance is :";
    text += Qnd_String(up, 2, false);
    text += "\nAdding both tolerances should result in a positive value.";
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
}
