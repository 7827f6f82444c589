/*
 * Shows a private copy of a bolt pattern in two matching sets of controls and, on each handled
 * edit, reads the whole dialog back into that copy and passes it to the page. setData supplies the
 * copy and has to run before the dialog opens, because OnInitDialog fills the controls from it. A
 * choice, switch or option in which the macros differ is -1 in the copy and the fourth list entry
 * or an undetermined box on screen.
 */
#include "macro/dlg_macro_pattern.h"

#include "core/dial_string.h"
#include "core/macro_mixed_marker.h"
#include "frame/dialog_functions.h"
#include "macro/dlg_macro_tab.h"
#include "res/dlg_macro_pattern_res.h"
#include "spread/grid_window.h"
#include "win/data_exchange.h"
#include "win/messages.h"

namespace {

// The choice list's entry that stands for directions the macros differ in.
constexpr int kMixedChoice = 3;

// One direction's controls, so that the same code serves both. kFirst and kSecond are filled by
// position and depend on this member order.
struct DirectionIds {
    UINT choiceLabel, choice, switchBox, text1, label, grid, text2, flag;
};
constexpr DirectionIds kFirst = {IDC_PATTERN_CHOICE_LABEL_FIRST, IDC_PATTERN_CHOICE_FIRST,
                                 IDC_PATTERN_SWITCH_FIRST,       IDC_PATTERN_TEXT1_FIRST,
                                 IDC_PATTERN_LABEL_FIRST,        IDC_PATTERN_GRID_FIRST,
                                 IDC_PATTERN_TEXT2_FIRST,        IDC_PATTERN_FLAG_FIRST};
constexpr DirectionIds kSecond = {IDC_PATTERN_CHOICE_LABEL_SECOND, IDC_PATTERN_CHOICE_SECOND,
                                  IDC_PATTERN_SWITCH_SECOND,       IDC_PATTERN_TEXT1_SECOND,
                                  IDC_PATTERN_LABEL_SECOND,        IDC_PATTERN_GRID_SECOND,
                                  IDC_PATTERN_TEXT2_SECOND,        IDC_PATTERN_FLAG_SECOND};

// A three-state value as a check box shows it: off, checked, or undetermined (mixed).
UINT checkOf(int state) {
    // Every negative state counts as mixed, but stateOf gives back only -1, 0 or 1: a state of 2
    // is shown checked and read back as 1.
    if (state < 0)
        return BST_INDETERMINATE;
    return state > 0 ? BST_CHECKED : BST_UNCHECKED;
}

int stateOf(UINT check) {
    if (check == BST_INDETERMINATE)
        return -1;
    return check == BST_CHECKED ? 1 : 0;
}

void enable(CWnd* dialog, UINT id, bool on) {
    if (CWnd* control = dialog->GetDlgItem(id))
        control->EnableWindow(on ? TRUE : FALSE);
}

} // namespace

// The edits send EN_CHANGE also when the program sets their text, so filling the dialog already
// runs OnChange; handOn ignores those calls until ready is set.
BEGIN_MESSAGE_MAP(DlgMacroPattern, CDialog)
ON_BN_CLICKED(IDC_PATTERN_SWITCH_FIRST, OnFirstSwitch)
ON_BN_CLICKED(IDC_PATTERN_SWITCH_SECOND, OnSecondSwitch)
ON_BN_CLICKED(IDC_PATTERN_OPTION2, OnOption2)
ON_CBN_SELCHANGE(IDC_PATTERN_CHOICE_FIRST, OnChange)
ON_CBN_SELCHANGE(IDC_PATTERN_CHOICE_SECOND, OnChange)
ON_EN_CHANGE(IDC_PATTERN_TEXT1_FIRST, OnChange)
ON_EN_CHANGE(IDC_PATTERN_TEXT2_FIRST, OnChange)
ON_EN_CHANGE(IDC_PATTERN_TEXT1_SECOND, OnChange)
ON_EN_CHANGE(IDC_PATTERN_TEXT2_SECOND, OnChange)
ON_BN_CLICKED(IDC_PATTERN_OPTION1, OnChange)
ON_BN_CLICKED(IDC_PATTERN_OPTION3, OnChange)
ON_BN_CLICKED(IDC_PATTERN_OPTION4, OnChange)
ON_BN_CLICKED(IDC_PATTERN_FLAG_FIRST, OnChange)
ON_BN_CLICKED(IDC_PATTERN_FLAG_SECOND, OnChange)
ON_MESSAGE(SSM_DATACHANGE, OnGridChange)
ON_MESSAGE(SSM_EDITCHANGE, OnGridChange)
END_MESSAGE_MAP()

DlgMacroPattern::DlgMacroPattern() : CDialog(IDD_DLG_MACRO_PATTERN) {}

DlgMacroPattern::~DlgMacroPattern() = default;

void DlgMacroPattern::setData(HWND page, int index, const MacroPatternProps& props) {
    // A window handle is kept rather than a pointer, so that handOn can test whether the page
    // still exists.
    pageWnd = page;
    patternIndex = index;
    pattern = props;
}

void DlgMacroPattern::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PATTERN_CHOICE_SECOND, secondChoice);
    DDX_Control(dx, IDC_PATTERN_CHOICE_FIRST, firstChoice);
}

BOOL DlgMacroPattern::OnInitDialog() {
    CDialog::OnInitDialog();
    for (Qnd_Spread* grid : {&firstGrid, &secondGrid}) {
        grid->createOverCtrl(
            this, grid == &firstGrid ? IDC_PATTERN_GRID_FIRST : IDC_PATTERN_GRID_SECOND, true);
        grid->setDefaultLook(1);
        grid->SetBool(3, FALSE);
        grid->setFitMode(4, 0, 30);
    }
    SetWindowText(dialString(1034));
    SetDlgItemText(IDOK, dialString(285));
    SetDlgItemText(IDCANCEL, dialString(2));
    SetDlgItemText(IDC_PATTERN_OPTION1, dialString(1051));
    SetDlgItemText(IDC_PATTERN_OPTION2, dialString(1052));
    SetDlgItemText(IDC_PATTERN_OPTION3, dialString(1053));
    SetDlgItemText(IDC_PATTERN_OPTION4, dialString(1054));
    for (bool first : {true, false}) {
        const DirectionIds& ids = first ? kFirst : kSecond;
        SetDlgItemText(ids.choiceLabel, dialString(1042));
        SetDlgItemText(ids.switchBox, dialString(1043));
        SetDlgItemText(ids.flag, dialString(1402));
        SetDlgItemText(ids.label, dialString(1360));
        CComboBox& combo = first ? firstChoice : secondChoice;
        combo.ResetContent();
        // Entry positions are the stored values: these three get 0 to 2, and the marker added
        // after them gets 3, which is kMixedChoice. A new entry before the marker would shift it.
        for (int text : {994, 1055, 996})
            combo.AddString(dialString(text));
        combo.AddString(macroMixedMarker().c_str());
    }
    fillControls();
    // Set only after the filling, so that the first hand-over reads complete controls.
    ready = true;
    return TRUE;
}

void DlgMacroPattern::fillControls() {
    // The second direction's values are shown even where it cannot be edited: both
    // directions are read back on every change, and an empty control would overwrite
    // what the macros hold for it.
    showDirection(pattern.secondDirection, false);
    // This has to follow showDirection, which enables text1 by the switch state: the other way
    // round, a switched-on second direction would get its text1 field back.
    if (pattern.hasProperties == 1) {
        for (UINT id : {kSecond.flag, kSecond.choiceLabel, kSecond.choice, kSecond.switchBox,
                        kSecond.text1, kSecond.label, kSecond.text2, IDC_PATTERN_OPTION1,
                        IDC_PATTERN_OPTION2, IDC_PATTERN_OPTION3, IDC_PATTERN_OPTION4})
            enable(this, id, false);
        secondGrid.EnableWindow(FALSE);
    }
    showDirection(pattern.firstDirection, true);
    CheckDlgButton(IDC_PATTERN_OPTION1, checkOf(pattern.option1));
    CheckDlgButton(IDC_PATTERN_OPTION2, checkOf(pattern.option2));
    CheckDlgButton(IDC_PATTERN_OPTION3, checkOf(pattern.option3));
    CheckDlgButton(IDC_PATTERN_OPTION4, checkOf(pattern.option4));
    // Options 3 and 4 hang on option 2 here. A mixed option 2 (-1) is not 0 and so leaves them
    // enabled.
    if (pattern.hasProperties == 2) {
        const bool dependent = pattern.option2 != 0;
        enable(this, IDC_PATTERN_OPTION3, dependent);
        enable(this, IDC_PATTERN_OPTION4, dependent);
    }
    fillGrid(firstGrid, pattern.firstDirection);
    fillGrid(secondGrid, pattern.secondDirection);
}

void DlgMacroPattern::showDirection(const MacroPatternDirection& direction, bool first) {
    const DirectionIds& ids = first ? kFirst : kSecond;
    CComboBox& combo = first ? firstChoice : secondChoice;
    combo.SetCurSel(direction.choice < 0 ? kMixedChoice : direction.choice);
    CheckDlgButton(ids.switchBox, checkOf(direction.switchState));
    enable(this, ids.text1, direction.switchState != 0);
    SetDlgItemText(ids.text1, direction.text1.c_str());
    SetDlgItemText(ids.text2, direction.text2.c_str());
    CheckDlgButton(ids.flag, direction.flag ? BST_CHECKED : BST_UNCHECKED);
}

void DlgMacroPattern::fillGrid(Qnd_Spread& grid, const MacroPatternDirection& direction) {
    grid.SetMaxCols(1);
    // Grid rows count from 1 and the array from 0: row 1 shows rows[0].
    grid.SetMaxRows(direction.rows.length());
    Qnd_StringArray items;
    items.append(dialString(1359));
    items.append(macroMixedMarker());
    for (int row = 1; row <= direction.rows.length(); ++row) {
        grid.setComboCell(1, row, items, true);
        grid.SetData(1, row, direction.rows[row - 1].c_str());
    }
    grid.fitColumns();
}

void DlgMacroPattern::readDirection(MacroPatternDirection& direction, bool first) {
    const DirectionIds& ids = first ? kFirst : kSecond;
    CComboBox& combo = first ? firstChoice : secondChoice;
    // With nothing selected GetCurSel gives -1, which is stored as it is and so reads as mixed.
    const int choice = combo.GetCurSel();
    direction.choice = choice == kMixedChoice ? -1 : choice;
    direction.switchState = stateOf(IsDlgButtonChecked(ids.switchBox));
    direction.text1 = ctrlText(this, ids.text1);
    direction.text2 = ctrlText(this, ids.text2);
    const int flag = IsDlgButtonChecked(ids.flag) == BST_CHECKED ? 1 : 0;
    // The mixed mark ends only when the box differs from the stored flag. With flag 0 and the mark
    // set, reading an unchecked box keeps the mark; checking the box stores 1 and clears it, and
    // unchecking later does not bring it back.
    if (flag != direction.flag)
        direction.flagMixed = false;
    direction.flag = flag;
    Qnd_Spread& grid = first ? firstGrid : secondGrid;
    for (int row = 1; row <= direction.rows.length(); ++row)
        grid.getCellText(1, row, direction.rows[row - 1], kSpreadText);
}

// Reads both directions and all options, not just the changed control, so one handler can serve
// many controls and the page gets a complete pattern.
void DlgMacroPattern::handOn() {
    if (!ready)
        return;
    readDirection(pattern.firstDirection, true);
    readDirection(pattern.secondDirection, false);
    pattern.option1 = stateOf(IsDlgButtonChecked(IDC_PATTERN_OPTION1));
    pattern.option2 = stateOf(IsDlgButtonChecked(IDC_PATTERN_OPTION2));
    pattern.option3 = stateOf(IsDlgButtonChecked(IDC_PATTERN_OPTION3));
    pattern.option4 = stateOf(IsDlgButtonChecked(IDC_PATTERN_OPTION4));
    // The copy is up to date by now, so getPattern returns the edits even when there is no page to
    // take them.
    if (!pageWnd || !::IsWindow(pageWnd))
        return;
    // FromHandlePermanent gives null for a window without a lasting CWnd object, and the cast
    // gives null for another class; either way nothing is handed on.
    if (auto* page = dynamic_cast<DlgMacroTab*>(CWnd::FromHandlePermanent(pageWnd)))
        page->applyPatternProps(patternIndex, pattern);
}

void DlgMacroPattern::OnFirstSwitch() {
    // Nonzero covers checked and undetermined, the same test that showDirection makes on the
    // stored state.
    enable(this, IDC_PATTERN_TEXT1_FIRST, IsDlgButtonChecked(IDC_PATTERN_SWITCH_FIRST) != 0);
    handOn();
}

void DlgMacroPattern::OnSecondSwitch() {
    enable(this, IDC_PATTERN_TEXT1_SECOND, IsDlgButtonChecked(IDC_PATTERN_SWITCH_SECOND) != 0);
    handOn();
}

void DlgMacroPattern::OnOption2() {
    const bool on = IsDlgButtonChecked(IDC_PATTERN_OPTION2) != 0;
    enable(this, IDC_PATTERN_OPTION3, on);
    enable(this, IDC_PATTERN_OPTION4, on);
    handOn();
}

void DlgMacroPattern::OnChange() {
    handOn();
}

// The arguments are not needed, since handOn reads the cells of both grids again.
LRESULT DlgMacroPattern::OnGridChange(WPARAM, LPARAM) {
    handOn();
    return 0;
}

void DlgMacroPattern::OnOK() {
    handOn();
    EndDialog(IDOK);
}
