/*
 * Edits a copy of a tab's bolt settings and hands it to the tab page whenever a handler, Enter or
 * OK applies it. setData has to come before the dialog opens, because OnInitDialog fills the
 * controls from what it stored. Applying runs through applyFromDialog: readDialog moves the
 * controls into bolt, validateBoltData checks the slotted holes, the page takes the data and
 * fillDialog shows bolt again. The slotted holes share one set of fields, and currentEntry tells
 * which entry those fields belong to, so they must be read back before showSlot puts another entry
 * in them.
 */
#include "macro/dlg_macro_bolt_adv.h"

#include "core/bolt_table.h"
#include "core/check_controls.h"
#include "core/dial_string.h"
#include "core/dlg_size.h"
#include "core/int_arr.h"
#include "core/macro_mixed_marker.h"
#include "core/string_arr.h"
#include "frame/dialog_functions.h"
#include "macro/dlg_macro_tab.h"
#include "res/dlg_macro_bolt_adv_res.h"
#include "win/data_exchange.h"
#include "win/message_box.h"
#include "win/messages.h"

#include <cstdlib>
#include <vector>

namespace {

// ChangeDlgSize and WriteDlgSize must use the same key, or the stored size is not found again.
constexpr const char* kSizeKey = "DLG_MACRO_BOLTADVANCED";

// Three-state check boxes of this dialog: unchecked 0, checked 1, undetermined 2.
UINT checkOf(int state) {
    // The test for 2 comes first because any other non-zero value counts as checked. Even -1
    // would, so fillDialog keeps the -1 of an unavailable nut or washer away from here.
    if (state == 2)
        return BST_INDETERMINATE;
    return state ? BST_CHECKED : BST_UNCHECKED;
}

// The inverse of checkOf for 0, 1 and 2, so an undetermined box that nobody touches goes back into
// the data as 2.
int stateOf(UINT check) {
    if (check == BST_INDETERMINATE)
        return 2;
    return check == BST_CHECKED ? 1 : 0;
}

// Pairs a check box with the field it edits, so that fillDialog and readDialog walk the same table
// and cannot get out of step.
struct NutBox {
    UINT id;
    int MacroBoltData::*field;
};
const NutBox kNutBoxes[] = {{IDC_BOLT_WASHER1, &MacroBoltData::washer1},
                            {IDC_BOLT_WASHER2, &MacroBoltData::washer2},
                            {IDC_BOLT_WASHERS, &MacroBoltData::washers},
                            {IDC_BOLT_NUT1, &MacroBoltData::nut1},
                            {IDC_BOLT_NUT2, &MacroBoltData::nut2}};

// The controls that are enabled only while the shown slotted hole is active. The active box itself
// is not among them, since it has to stay usable to switch the entry on again.
constexpr UINT kSlotFields[] = {IDC_BOLT_RADIUS_LABEL, IDC_BOLT_RADIUS,      IDC_BOLT_LENGTH_LABEL,
                                IDC_BOLT_LENGTH,       IDC_BOLT_ANGLE_LABEL, IDC_BOLT_ANGLE,
                                IDC_BOLT_EXTRA_LABEL,  IDC_BOLT_EXTRA,       IDC_BOLT_KIND_LABEL,
                                IDC_BOLT_KIND};

// The order here decides which element of labels each control is attached to, and so what an index
// to getNutLabel means. DoDataExchange counts to 5, so the length must match too.
constexpr UINT kLabelIds[] = {IDC_BOLT_WASHER1_LABEL, IDC_BOLT_WASHER2_LABEL,
                              IDC_BOLT_WASHERS_LABEL, IDC_BOLT_NUT1_LABEL, IDC_BOLT_NUT2_LABEL};

// The nut and washer labels stand beside their small check boxes; a colour of their own
// ties them to the boxes apart from the other texts of the dialog.
constexpr COLORREF kLabelColor = RGB(0, 0, 160);

// The list index counts from 0 but the text from 1: index 0 ends in "nr: 1", the same number
// validateBoltData gives in its message.
Qnd_String slotItemText(int index) {
    return Qnd_String(dialString(999)) + " nr: " + Qnd_String(index + 1);
}

} // namespace

// The ranges go by numeric control id: every button with an id between the two ends reaches
// OnTriState, so renumbering the resource can add or drop boxes. A range of a single id is used
// because its handler receives the id. The edit fields have no entry; their text waits for the
// next apply.
BEGIN_MESSAGE_MAP(DlgMacroBoltAdv, CDialog)
ON_CONTROL_RANGE(BN_CLICKED, IDC_BOLT_SHOP, IDC_BOLT_SHOP, OnTriState)
ON_CONTROL_RANGE(BN_CLICKED, IDC_BOLT_TAPPED, IDC_BOLT_TAPPED, OnTriState)
ON_CONTROL_RANGE(BN_CLICKED, IDC_BOLT_COUNTERSUNK, IDC_BOLT_FLIP, OnTriState)
ON_CONTROL_RANGE(BN_CLICKED, IDC_BOLT_WASHER1, IDC_BOLT_NUT2, OnTriState)
ON_BN_CLICKED(IDC_BOLT_SLOT_ACTIVE, OnSlotActive)
ON_CBN_SELCHANGE(IDC_BOLT_SLOT_LIST, OnSlotSelChange)
ON_CBN_SELCHANGE(IDC_BOLT_ASSEMBLY, OnApply)
ON_CBN_SELCHANGE(IDC_BOLT_DIAMETER, OnApply)
ON_CBN_SELCHANGE(IDC_BOLT_KIND, OnApply)
ON_BN_CLICKED(IDC_BOLT_OPTION, OnApply)
ON_STN_CLICKED(IDC_BOLT_NUT1_LABEL, OnNut1Label)
ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgMacroBoltAdv::DlgMacroBoltAdv() : CDialog(IDD_DLG_MACRO_BOLT_ADV) {}

DlgMacroBoltAdv::~DlgMacroBoltAdv() = default;

// Only stores the values and touches no control. The page is a plain pointer that is not owned, so
// it must outlive the dialog's use of it.
void DlgMacroBoltAdv::setData(DlgMacroTab* tabPage, const MacroBoltData& data,
                              const Qnd_StringArray& offered) {
    page = tabPage;
    bolt = data;
    diameters = offered;
}

void DlgMacroBoltAdv::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_BOLT_DIAMETER, diameterCombo);
    DDX_Control(dx, IDC_BOLT_ASSEMBLY, assemblyCombo);
    DDX_Control(dx, IDC_BOLT_KIND, kindCombo);
    DDX_Control(dx, IDC_BOLT_SLOT_LIST, slotList);
    DDX_Control(dx, IDC_BOLT_NUT2, nut2Box);
    DDX_Control(dx, IDC_BOLT_NUT1, nut1Box);
    DDX_Control(dx, IDC_BOLT_WASHERS, washersBox);
    DDX_Control(dx, IDC_BOLT_WASHER2, washer2Box);
    DDX_Control(dx, IDC_BOLT_WASHER1, washer1Box);
    for (int i = 0; i < 5; ++i)
        DDX_Control(dx, static_cast<int>(kLabelIds[i]), labels[i]);
}

BOOL DlgMacroBoltAdv::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches the member controls; everything below that
    // uses them has to come after it.
    CDialog::OnInitDialog();
    ChangeDlgSize(this, kSizeKey, true);
    setupBitmapButton(this, &picture, IDC_BOLT_PICTURE, "DrawBolt2.bmp", true, false, true);
    for (CColorStatic& label : labels)
        label.SetTextColor(kLabelColor);
    SetWindowText(dialString(983));
    const struct {
        UINT id;
        int text;
    } texts[] = {{IDC_BOLT_ASSEMBLY_LABEL, 275},
                 {IDC_BOLT_DIAMETER_LABEL, 328},
                 {IDC_BOLT_PENETRATION_LABEL, 277},
                 {IDC_BOLT_ADDED_LABEL, 278},
                 {IDC_BOLT_TOLERANCE_LABEL, 242},
                 {IDC_BOLT_TAPPED, 674},
                 {IDC_BOLT_FLIP, 985},
                 {IDC_BOLT_COUNTERSUNK, 234},
                 {IDC_BOLT_SHOP, 276},
                 {IDC_BOLT_OPTION, 984},
                 {IDC_BOLT_HOLE_GROUP, 1477},
                 {IDC_BOLT_SLOT_GROUP, 986},
                 {IDC_BOLT_SLOT_ACTIVE, 761},
                 {IDC_BOLT_RADIUS_LABEL, 328},
                 {IDC_BOLT_LENGTH_LABEL, 987},
                 {IDC_BOLT_ANGLE_LABEL, 988},
                 {IDC_BOLT_EXTRA_LABEL, 989},
                 {IDC_BOLT_KIND_LABEL, 990},
                 {IDC_BOLT_WASHER1_LABEL, 992},
                 {IDC_BOLT_WASHER2_LABEL, 992},
                 {IDC_BOLT_WASHERS_LABEL, 993},
                 {IDOK, 285}};
    for (const auto& t : texts)
        SetDlgItemText(t.id, dialString(t.text));
    // Both nut labels share one text and differ only by the digit added here.
    SetDlgItemText(IDC_BOLT_NUT1_LABEL, (Qnd_String(dialString(991)) + Qnd_String(1)).c_str());
    SetDlgItemText(IDC_BOLT_NUT2_LABEL, (Qnd_String(dialString(991)) + Qnd_String(2)).c_str());
    kindCombo.ResetContent();
    // The position in this list is the stored kind, except that the last item stands for -1. With
    // three items, 0 and 1 are stored as they are and 2 becomes -1, so a new kind has to go before
    // the last one.
    for (int text : {994, 995, 996})
        kindCombo.AddString(dialString(text));

    grid.createOverCtrl(this, IDC_BOLT_HOLE_GRID, false);
    // Fit mode 5 with its two lists in the order this grid has always had them.
    grid.setFitModeWidths(5, intArr(25, 22, 160, kIntArrUnused, kIntArrUnused),
                          intArr(0, 1, 2, kIntArrUnused, kIntArrUnused));
    grid.setDefaultLook(1);
    // Column 1 holds the check boxes and column 2 the values; fillDialog and readDialog address
    // them by these numbers.
    grid.SetMaxCols(2);
    grid.setColumnHeaders(stringArr("", dialString(242), "", "", ""));
    grid.fitColumns();

    // The slot list has to be filled before its first entry can be selected. SetCurSel sends no
    // selection message, so showSlot is called by hand. Without slotted holes it returns at once
    // and currentEntry stays -1.
    fillDialog();
    slotList.SetCurSel(0);
    showSlot(0);
    return TRUE;
}

// Writes bolt into the controls, at the start and again after each successful apply. The lists are
// therefore emptied before they are filled, or their items would double. The fields of the single
// slotted hole are left to showSlot.
void DlgMacroBoltAdv::fillDialog() {
    Qnd_StringArray assemblies;
    GetAssemblies(assemblies);
    assemblyCombo.ResetContent();
    for (int i = 0; i < assemblies.length(); ++i)
        assemblyCombo.AddString(assemblies[i].c_str());
    diameterCombo.ResetContent();
    for (int i = 0; i < diameters.length(); ++i)
        diameterCombo.AddString(diameters[i].c_str());
    selectOrAddComboText(assemblyCombo, bolt.assembly);
    selectOrAddComboText(diameterCombo, bolt.diameter);
    SetDlgItemText(IDC_BOLT_PENETRATION, bolt.penetrationLength.c_str());
    SetDlgItemText(IDC_BOLT_ADDED_LENGTH, bolt.addedLength.c_str());
    SetDlgItemText(IDC_BOLT_TOLERANCE, bolt.holeTolerance.c_str());
    SetDlgItemText(IDC_BOLT_OPTION_LABEL, dialString(bolt.optionCount > 0 ? 997 : 998));
    EnDisCtrl(this, IDC_BOLT_OPTION, bolt.optionCount > 0);
    // This box shows no third state: an option of 2 appears checked, and readDialog tells it apart
    // by looking at the old value.
    CheckDlgButton(IDC_BOLT_OPTION, bolt.option > 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_BOLT_TAPPED, checkOf(bolt.tapped));
    CheckDlgButton(IDC_BOLT_FLIP, checkOf(bolt.flipOrientation));
    CheckDlgButton(IDC_BOLT_COUNTERSUNK, checkOf(bolt.countersunk));
    CheckDlgButton(IDC_BOLT_SHOP, checkOf(bolt.shopBolted));

    AcArray<bool> flags;
    Qnd_StringArray values;
    bolt.getHoleColumns(flags, values);
    // The grid gets one row per hole value, and the rows must exist before the texts and checks
    // are set.
    grid.SetMaxRows(values.length());
    grid.setColumnTexts(2, values, false);
    grid.setCheckBoxColumn(1, true, true);
    std::vector<bool> states;
    for (bool on : flags)
        states.push_back(on);
    grid.setColumnBools(1, states);
    grid.linkCheckColumn(1, 2);
    // Grid rows count from 1, so the loop includes the last length. It runs after the states are
    // in place because the lock follows from them.
    for (int row = 1; row <= values.length(); ++row)
        grid.applyCheckLock(1, 2, row);

    // ResetContent drops the selection, so it is kept and put back. On the first fill it is -1,
    // which selects nothing until OnInitDialog picks entry 0.
    const int selected = slotList.GetCurSel();
    slotList.ResetContent();
    for (int i = 0; i < bolt.slottedHoles.length(); ++i) {
        slotList.AddString(slotItemText(i).c_str());
        // The list has only on and off, so an undetermined entry, 2, shows checked here; the
        // separate active box shows the difference.
        slotList.SetCheck(i, bolt.slottedHoles[i].active != 0);
    }
    slotList.SetCurSel(selected);

    for (const NutBox& box : kNutBoxes) {
        const int value = bolt.*box.field;
        // A box is disabled only for "not available"; any other value enables it again,
        // so that a box disabled before does not read back as -1 and overwrite the value.
        EnDisCtrl(this, box.id, value != -1);
        if (value != -1)
            CheckDlgButton(box.id, checkOf(value));
    }
}

// Makes an entry the current one and fills the shared fields from it. An index outside the list,
// such as -1 for no selection, leaves both the fields and currentEntry unchanged.
void DlgMacroBoltAdv::showSlot(int index) {
    if (index < 0 || index >= bolt.slottedHoles.length())
        return;
    currentEntry = index;
    const MacroSlottedHole& slot = bolt.slottedHoles[index];
    CheckDlgButton(IDC_BOLT_SLOT_ACTIVE, checkOf(slot.active));
    SetDlgItemText(IDC_BOLT_RADIUS, slot.radius.c_str());
    SetDlgItemText(IDC_BOLT_LENGTH, slot.length.c_str());
    SetDlgItemText(IDC_BOLT_ANGLE, slot.angle.c_str());
    SetDlgItemText(IDC_BOLT_EXTRA, slot.extraValue.c_str());
    // A negative kind selects the last item: with three items, -1 gives index 2. readDialog turns
    // that back into -1.
    kindCombo.SetCurSel(slot.kind < 0 ? kindCombo.GetCount() - 1 : slot.kind);
    enableSlotFields();
}

void DlgMacroBoltAdv::enableSlotFields() {
    // Undetermined counts as on, so the sizes stay editable when the macros differ in whether the
    // entry is active.
    const bool on = IsDlgButtonChecked(IDC_BOLT_SLOT_ACTIVE) != BST_UNCHECKED;
    for (UINT id : kSlotFields)
        EnDisCtrl(this, id, on);
}

// Copies the controls into bolt without checking them. With entryOnly just the slotted hole at
// entryIndex is read, as needed when the selection moves; an index outside the list skips that
// part.
void DlgMacroBoltAdv::readDialog(bool entryOnly, int entryIndex) {
    if (!entryOnly) {
        bolt.assembly = ctrlText(this, IDC_BOLT_ASSEMBLY);
        bolt.diameter = ctrlText(this, IDC_BOLT_DIAMETER);
        bolt.penetrationLength = ctrlText(this, IDC_BOLT_PENETRATION);
        bolt.addedLength = ctrlText(this, IDC_BOLT_ADDED_LENGTH);
        bolt.holeTolerance = ctrlText(this, IDC_BOLT_TOLERANCE);
        // An option the macros differ in shows checked; it stays undetermined until the
        // box is unchecked, so that an unrelated change does not switch it on for all.
        const bool checked = IsDlgButtonChecked(IDC_BOLT_OPTION) == BST_CHECKED;
        // Traced from 2: still checked leaves 2, unchecking gives 0, and checking again gives 1,
        // which then holds for all. Without options the stored value is not touched.
        if (bolt.optionCount > 0 && !(bolt.option == 2 && checked))
            bolt.option = checked ? 1 : 0;
        bolt.tapped = stateOf(IsDlgButtonChecked(IDC_BOLT_TAPPED));
        bolt.flipOrientation = stateOf(IsDlgButtonChecked(IDC_BOLT_FLIP));
        bolt.countersunk = stateOf(IsDlgButtonChecked(IDC_BOLT_COUNTERSUNK));
        bolt.shopBolted = stateOf(IsDlgButtonChecked(IDC_BOLT_SHOP));
        std::vector<bool> states;
        Qnd_StringArray values;
        grid.getColumnBools(1, states);
        grid.getColumnValues(2, values);
        AcArray<bool> flags;
        for (bool on : states)
            flags.append(on);
        bolt.setHoleColumns(flags, values);
        for (const NutBox& box : kNutBoxes) {
            CWnd* control = GetDlgItem(box.id);
            // A disabled or absent box reads as -1, the value for which fillDialog disables it, so
            // "not available" survives the round trip.
            bolt.*box.field =
                control && control->IsWindowEnabled() ? stateOf(IsDlgButtonChecked(box.id)) : -1;
        }
    }
    if (entryIndex < 0 || entryIndex >= bolt.slottedHoles.length())
        return;
    MacroSlottedHole& slot = bolt.slottedHoles[entryIndex];
    slot.active = stateOf(IsDlgButtonChecked(IDC_BOLT_SLOT_ACTIVE));
    slot.radius = ctrlText(this, IDC_BOLT_RADIUS);
    slot.length = ctrlText(this, IDC_BOLT_LENGTH);
    slot.angle = ctrlText(this, IDC_BOLT_ANGLE);
    slot.extraValue = ctrlText(this, IDC_BOLT_EXTRA);
    const int chosen = kindCombo.GetCurSel();
    // No selection and the last item both mean -1.
    const int kind = (chosen < 0 || chosen == kindCombo.GetCount() - 1) ? -1 : chosen;
    // The mixed mark is dropped only when the kind really changes. Going from 0 to 1 clears it,
    // while reading the same kind back during an unrelated apply keeps it.
    if (kind != slot.kind)
        slot.kindMixed = false;
    slot.kind = kind;
}

// Checks all entries, not just the shown one, because others may have been edited before the
// selection moved. Entries with active 1 or 2 are checked; those with 0 may have empty sizes.
bool DlgMacroBoltAdv::validateBoltData() {
    for (int i = 0; i < bolt.slottedHoles.length(); ++i) {
        const MacroSlottedHole& slot = bolt.slottedHoles[i];
        if (slot.active == 0)
            continue;
        // A size that the macros differ in is each macro's own, and stays so: it is no
        // size that could be refused.
        auto sized = [](const Qnd_String& text) {
            // atof gives 0 for empty text or text that does not start with a number, so these are
            // refused just like 0 or a negative size, while "12.5" passes.
            return isMacroMixedMarker(text) || std::atof(text.c_str()) > 0;
        };
        if (sized(slot.radius) && sized(slot.length))
            continue;
        const Qnd_String text = Qnd_String(dialString(1000)) + " " + Qnd_String(i + 1) + " " +
                                dialString(1001) + "\n\n" + dialString(888) + ".";
        MessageBox(text.c_str(), "Ongeldige waarde", MB_ICONEXCLAMATION | MB_OK);
        return false;
    }
    return true;
}

// Returns false only when validation refuses the data. The controls then keep what was typed,
// since fillDialog is not reached, but bolt already holds the refused values. Without a page
// nothing is read and the result is true, so OK can still close the dialog.
bool DlgMacroBoltAdv::applyFromDialog() {
    if (!page)
        return true;
    readDialog(false, currentEntry);
    if (!validateBoltData())
        return false;
    page->applyBoltData(bolt);
    fillDialog();
    return true;
}

void DlgMacroBoltAdv::OnTriState(UINT id) {
    // Has to run before the apply, which reads the box as it stands after this call.
    disableTriState(this, static_cast<int>(id));
    applyFromDialog();
}

void DlgMacroBoltAdv::OnSlotActive() {
    disableTriState(this, IDC_BOLT_SLOT_ACTIVE);
    enableSlotFields();
    // The list's own check is set here because a refused apply skips fillDialog. Switching on an
    // entry with an empty radius is such a case: the message appears, yet list and box still
    // agree.
    if (currentEntry >= 0)
        slotList.SetCheck(currentEntry, IsDlgButtonChecked(IDC_BOLT_SLOT_ACTIVE) != BST_UNCHECKED);
    applyFromDialog();
}

void DlgMacroBoltAdv::OnSlotSelChange() {
    // The fields still show the previous entry, so they are saved to it before showSlot replaces
    // them. Nothing is checked or sent to the page here; the next apply covers this entry too.
    readDialog(true, currentEntry);
    showSlot(slotList.GetCurSel());
}

void DlgMacroBoltAdv::OnApply() {
    applyFromDialog();
}

void DlgMacroBoltAdv::OnNut1Label() {
    changeCheckStatus(this, IDC_BOLT_NUT1);
}

void DlgMacroBoltAdv::OnDestroy() {
    CDialog::OnDestroy();
    // The window still exists while WM_DESTROY is handled, so its size can still be read here.
    WriteDlgSize(this, kSizeKey);
}

BOOL DlgMacroBoltAdv::PreTranslateMessage(MSG* msg) {
    // Enter applies the typed values and keeps the dialog open. Returning TRUE stops the key from
    // reaching the default button, which would close it.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        applyFromDialog();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// A refused apply leaves the dialog open for correction. Cancel has no counterpart here: what was
// applied before stays with the page.
void DlgMacroBoltAdv::OnOK() {
    if (applyFromDialog())
        CDialog::OnOK();
}
