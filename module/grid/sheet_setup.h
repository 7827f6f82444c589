#pragma once
// Setting up, saving and naming the variables of a sheet that carries its own
// settings (SheetSettings in the corner cell's tag), as the bill output writes one.
#include "core/qnd_string_array.h"
#include "win/cstring.h"

class Qnd_Spread;
class SheetSettings;
class TSpread;

// Options 12, 25, 7 and 21 on. A new sheet gets 6 columns and 11 rows of edit cells,
// the settings of the named set (or, when it cannot be read, of the registry's default
// set) in its corner cell, and their font: normal on the cells, bold on the headers.
// Every sheet gets text tips at status 2 with delay 10 and no cell note indicator.
void setupSheet(TSpread* grid, const CString& settingsName, bool newSheet);

// Copies the header and footer pictures that the sheet's settings name beside the file
// and stores their new places in the settings first, so that the saved file names the
// pictures beside it; then saves the sheet and clears its changes-made option. False
// without a grid or when the sheet could not be saved, and the settings in the grid are
// then as they were.
bool saveSheet(TSpread* grid, const CString& file);

// The header (or footer) picture of the settings, and its namesake with the extension
// "bmp", copied into the sheet file's folder unless an equal or newer copy lies there;
// the settings then name the copy, relative to that folder. False when the settings
// name no picture that exists, or the copy failed.
bool copySheetPicture(SheetSettings& settings, const CString& sheetFile, bool header);

// setupSheet of a new sheet with the named set, then the set's default font (face and
// height) as the grid font, applied to every cell. Qnd_Spread::setupWithSettings and
// Qnd_Spread::storeVariables are these two as members.
bool setupWithSettings(Qnd_Spread& grid, const CString& settingsName);

// The sheet variables in the grid's settings replaced by these names and values.
bool storeVariables(TSpread& grid, const Qnd_StringArray& names, const Qnd_StringArray& values);
