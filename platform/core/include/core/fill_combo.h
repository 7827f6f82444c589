#pragma once
// Filling a combo box from a list of texts.
#include "core/qnd_string_array.h"
#include "win/combo_box.h"

// Empties the combo and adds the texts in list order, whatever its sort style, so that
// a position in the list is the same position in the combo. Nothing for a null combo.
void FillCombo(CComboBox* combo, const Qnd_StringArray& texts);
