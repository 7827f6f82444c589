/*
 * Compares the text now shown with the text the exact value would give: equal texts return the
 * exact value, others the number that was typed. For grid cells the exact value travels in the
 * cell's tag.
 */
#include "macrodef/shown_value.h"

#include "grid/grid_functions.h"

#include <cstdio>
#include <cstdlib>

namespace {

Qnd_String exactText(double value) {
    char text[40];
    // Seventeen significant digits are enough for a double to read back as the same value.
    std::snprintf(text, sizeof text, "%.17g", value);
    return Qnd_String(text);
}

} // namespace

Qnd_String shownValue(double value) {
    return Qnd_String(value, 2, false);
}

void showValue(CWnd* page, int controlId, double value) {
    page->SetDlgItemText(controlId, shownValue(value).c_str());
}

double readValue(CWnd* page, int controlId, double oldValue) {
    CString text;
    page->GetDlgItemText(controlId, text);
    // With an old value of 33.333, typing 33.33 again counts as unchanged and gives 33.333.
    if (Qnd_String(text.str()) == shownValue(oldValue))
        return oldValue;
    return std::atof(text.str().c_str());
}

void setExactCell(Qnd_Spread& grid, int column, int row, double value) {
    grid.setCellDouble(column, row, value);
    grid.SetCellTag(column, row, exactText(value).c_str());
}

double readExactCell(Qnd_Spread& grid, int column, int row) {
    double value = 0.0;
    if (!grid.getCellDouble(column, row, value))
        value = 0.0;
    Qnd_String shown, tag;
    grid.getCellText(column, row, shown, kSpreadText);
    getGridCellText(&grid, column, row, tag, kSpreadTag);
    if (!tag.isEmpty() && shown == Qnd_String(tag.toDouble(), 2, true))
        return tag.toDouble();
    return value;
}
