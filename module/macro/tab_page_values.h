#pragma once
// Moving a tab's values between the tab and its page: write puts item values into the
// template controls and grid rows that their control references name, read takes them
// back. A reference above 0 is a template control, below 0 minus a grid row (value in
// column 3, count in column 4), 0 shown nowhere (neither written nor read).
#include "core/macro_tab_data.h"
#include "designer/dlg_designer_data.h"

class Qnd_Spread;

constexpr int kValuesGridValueColumn = 3;
constexpr int kValuesGridCountColumn = 4;

// Writes one value where ref points; a grid row only when gridAllowed.
bool writeItemValue(Qnd_DlgDesignerData* templ, Qnd_Spread* grid, int ref, const Qnd_String& value,
                    bool gridAllowed, int column = kValuesGridValueColumn);
// Reads one value; false (value unchanged) when ref points nowhere it may be read.
bool readItemValue(Qnd_DlgDesignerData* templ, Qnd_Spread* grid, int ref, Qnd_String& value,
                   bool gridAllowed, int column = kValuesGridValueColumn);

void writeCellsToPage(MacroTabData* tab, Qnd_DlgDesignerData* templ, Qnd_Spread* grid);
void writeCutsToPage(MacroTabData* tab, Qnd_DlgDesignerData* templ);
void writePatternsToPage(MacroTabData* tab, Qnd_DlgDesignerData* templ, Qnd_Spread* grid);
void writeArraysToPage(MacroTabData* tab, Qnd_DlgDesignerData* templ, Qnd_Spread* grid);
void writeProfControls(MacroTabData* tab, Qnd_DlgDesignerData* templ);
void writeFlexFixToPage(MacroTabData* tab, Qnd_DlgDesignerData* templ);

// The tab's cells with each value read back. A number cell in the grid that the user
// changed is read as a number with 2 decimals; one left as written keeps its value.
void readCellsFromPage(MacroTabData* tab, Qnd_DlgDesignerData* templ, Qnd_Spread* grid,
                       Qnd_Array<MacroCell>& cells);
void readCutsFromPage(MacroTabData* tab, Qnd_DlgDesignerData* templ, Qnd_Array<MacroCutData>& cuts);
// The tab's bolt data and patterns are the starting point of both lists.
void readPatternsFromPage(Qnd_DlgDesignerData* templ, Qnd_Spread* grid, MacroBoltData& bolt,
                          Qnd_Array<MacroPatternProps>& patterns);
void readArraysFromPage(Qnd_DlgDesignerData* templ, Qnd_Spread* grid,
                        Qnd_Array<DynArrayData>& arrays);
// True when a profile combo changed the tab's merged profile data.
bool readProfControls(MacroTabData* tab, Qnd_DlgDesignerData* templ);
