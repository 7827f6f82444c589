/*
 * Refills a combo box in the array's order, since InsertString at -1 appends without sorting.
 */
#include "core/fill_combo.h"

void FillCombo(CComboBox* combo, const Qnd_StringArray& texts) {
    if (!combo)
        return;
    combo->ResetContent();
    for (const Qnd_String& text : texts)
        combo->InsertString(-1, text.c_str());
}
