/*
 * Carries page edits into the drawing and works out operand values from a total the user types.
 * applyTabDifferences compares two states of a tab, hands the changed kinds and cells to
 * UpdateModule and refreshes the host afterwards. editComputedValue reads the operand windows of a
 * template button, asks for a new total and writes the operands back into the windows; it changes
 * neither the tab nor the drawing itself.
 */
#include "macro/tab_page_apply.h"

#include "acad/command_line.h"
#include "core/clash_check.h"
#include "core/dial_string.h"
#include "core/macro_data.h"
#include "core/macro_mixed_marker.h"
#include "core/update_module.h"
#include "frame/dlg_text_input.h"
#include "frame/module_globals.h"
#include "macro/macro_dlg_owner.h"
#include "win/afxwin.h"

#include <cmath>
#include <cstdlib>

namespace {

// An operand name with its sign: a leading "-" negates it.
struct Operand {
    Qnd_String name;
    bool negated = false;
};

Operand operandOf(const Qnd_String& text) {
    Operand o;
    o.name = text;
    if (text.startsWith("-", true)) {
        o.negated = true;
        o.name.removeAt(0, 1);
    }
    return o;
}

// The page control that shows the named cell; null when the cell or its control is
// missing.
CWnd* cellWindow(CWnd* page, MacroTabData* tab, const Qnd_String& name, int* cellIndex = nullptr) {
    int index = 0;
    if (name.isEmpty() || !tab->findCellWithName(name, index))
        return nullptr;
    if (cellIndex)
        *cellIndex = index;
    const int ref = tab->cells[index].controlRef;
    // Just a positive reference is a control id; a cell shown in the grid holds its negated row
    // and so has no window here.
    return ref > 0 ? page->GetDlgItem(ref) : nullptr;
}

double windowNumber(CWnd* window) {
    CString text;
    window->GetWindowText(text);
    return std::atof(static_cast<LPCTSTR>(text));
}

void setWindowNumber(CWnd* window, double value) {
    window->SetWindowText(Qnd_String(value, 5, true).c_str());
}

} // namespace

bool applyTabDifferences(CWnd* page, const Qnd_String& tabName, const MacroTabData& before,
                         MacroTabData& after) {
    Qnd_StringArray names;
    AcArray<int> kinds;
    AcArray<int> cellIndexes;
    before.differences(after, names, kinds, cellIndexes);
    if (kinds.isEmpty() && cellIndexes.isEmpty())
        return false;
    MacroDlgOwner* owner = getMacroDlgOwner(page);
    MacroData* data = owner ? owner->getMacroData() : nullptr;
    if (!data)
        return false;
    const bool taken = UpdateModule(tabName, *data, kinds, cellIndexes);
    if (taken) {
        clashcheck(owner->slot(), data->macroIds);
    } else {
        // The drawing kept its values; the pages must show them, not the refused ones.
        // The copy was taken from the same filled page, so its references still hold.
        after = MacroTabData(before);
    }
    // Refreshing comes after the reset above, so that after a refusal the pages are not filled
    // from the refused values.
    owner->refresh(true);
    acedPostCommandPrompt();
    return taken;
}

bool editComputedValue(CWnd* page, MacroTabData* tab, Qnd_DlgDesignerData* templ, int controlId) {
    acedPostCommand("CANCELCMD");
    Qnd_DesignerControl* control = templ ? templ->getControlFromRes(controlId) : nullptr;
    if (!page || !tab || !control || !templ->isADynControl(controlId) ||
        (control->type != QndCtrlComputedButton25 && control->type != QndCtrlComputedButton26))
        return false;
    const bool sum25 = control->type == QndCtrlComputedButton25;
    const Operand a = operandOf(control->ext7);
    const Operand b = operandOf(control->ext8);
    CWnd* bWindow = cellWindow(page, tab, b.name);
    double factor = 1.0;
    double bValue = 0.0;
    if (sum25) {
        factor = std::atof(control->ext9.c_str());
        // A factor of 0 (or none) divides by zero without B, and with B would set both
        // operands to 0 whatever total is entered.
        if (factor == 0.0 || !std::isfinite(factor))
            return false;
    } else if (!bWindow) {
        // Kind 26 needs B, while kind 25 also works with A alone.
        return false;
    }
    if (bWindow)
        bValue = windowNumber(bWindow);
    int baseIndex = 0;
    // The marker for mixed values is no number, so there is no base to calculate from.
    if (!tab->findCellWithName(control->ext6, baseIndex) ||
        isMacroMixedMarker(tab->cells[baseIndex].value))
        return false;
    const double base = std::atof(tab->cells[baseIndex].value.c_str());
    int aIndex = 0;
    CWnd* aWindow = cellWindow(page, tab, a.name, &aIndex);
    if (!aWindow || tab->cells[aIndex].readOnly)
        return false;
    double aValue = windowNumber(aWindow);
    if (a.negated)
        aValue = -aValue;
    const double bSigned = b.negated ? -bValue : bValue;
    // Kind 25 without B, base 10, factor 2 and A 6 gives 6 / 2 + 10 = 13. Kind 26 with base 100, A
    // 20 and a negated B of 5 gives 100 + 20 - 5 = 115.
    double total = 0.0;
    if (sum25 && !bWindow)
        total = aValue / factor + base;
    else
        total = base + aValue + bSigned;

    DlgTextInput input(nullptr);
    input.title = dialString(971);
    input.prompt = (Qnd_String(dialString(1321)) + "\n" + dialString(1322)).c_str();
    input.value = Qnd_String(total, 5, true).c_str();
    input.okText = dialString(1);
    input.cancelText = dialString(2);
    gResourceOverride.SetDefaultResource();
    const INT_PTR result = input.DoModal();
    // Restored before the result is looked at, so that a cancel also leaves with the original
    // resources.
    gResourceOverride.RestoreOriginalResource();
    if (result != IDOK)
        return false;
    // The inverse of the total above. Kind 25 without B: entering 15 gives (15 - 10) * 2 = 10 for
    // A. Kind 26: entering 130 gives 30 - (-5) = 35 for A, and 100 + 35 - 5 is 130 again.
    double d = std::atof(static_cast<LPCTSTR>(input.value)) - base;
    if (sum25)
        d *= factor;
    else
        d -= bSigned;
    // The sign taken off when reading is put back, as the window holds the value without the
    // operand's minus.
    setWindowNumber(aWindow, a.negated ? -d : d);
    // With B, kind 25 gives both operands the same amount: base 10, factor 0.5 and a total of 20
    // set each to 5.
    if (sum25 && bWindow)
        setWindowNumber(bWindow, b.negated ? -d : d);
    return true;
}
