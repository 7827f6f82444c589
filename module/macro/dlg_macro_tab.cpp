/*
 * Runs one page of a tabbed macro dialog: it fills controls and a grid from the host's tab data,
 * reads them back after a user's change and passes the old and new state on for application. The
 * tab is fetched from the host by index at the start of an operation, because applying may rebuild
 * the tabs and leave an earlier pointer dangling. Input arrives through OnCommand,
 * PreTranslateMessage and the grid's messages, and much of it ends in applyPage. The flag ready is
 * false while the page is being filled, applied or covered by the pattern dialog, and OnCommand
 * then leaves everything to the base class.
 */
#include "macro/dlg_macro_tab.h"

#include "frame/resource_scope.h"
#include "macro/dlg_macro_pattern.h"

#include "acad/command_line.h"
#include "core/block_swap.h"
#include "core/bolt_table.h"
#include "core/dial_string.h"
#include "core/macro_data.h"
#include "core/macro_mixed_marker.h"
#include "core/path_names.h"
#include "designer/dlg_designer.h"
#include "macro/focus_zones.h"
#include "macro/macro_dlg_owner.h"
#include "macro/macro_tab_focus.h"
#include "macro/tab_page_apply.h"
#include "macro/tab_page_array.h"
#include "macro/tab_page_geometry.h"
#include "macro/tab_page_layout.h"
#include "macro/tab_page_values.h"
#include "res/dlg_macro_tab_res.h"
#include "spread/grid_window.h"
#include "win/data_exchange.h"
#include "win/message_loop.h"
#include "win/messages.h"

namespace {

// The bolt controls stay in their band below the grid, at the page's left and bottom.
const CResizer::CBorderInfo kBoltCtrlRules[] = {
    {IDC_MACRO_TAB_ASSEMBLY_LABEL, {1, 0, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDC_MACRO_TAB_ASSEMBLY, {1, 0, 1}, {1, 0, 4}, {1, 0, 3}, {4, 0, 4}},
    {IDC_MACRO_TAB_DIAMETER_LABEL, {1, 0, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDC_MACRO_TAB_DIAMETER, {1, 0, 1}, {1, 0, 4}, {1, 0, 3}, {4, 0, 4}},
    {IDC_MACRO_TAB_BOLT_ADVANCED, {1, 0, 3}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
};

// The same five controls as in the rules above, so that fillBoltCombos can show or hide the group
// as a whole. A control added to one table belongs in the other too.
constexpr UINT kBoltCtrlIds[] = {IDC_MACRO_TAB_ASSEMBLY_LABEL, IDC_MACRO_TAB_ASSEMBLY,
                                 IDC_MACRO_TAB_DIAMETER_LABEL, IDC_MACRO_TAB_DIAMETER,
                                 IDC_MACRO_TAB_BOLT_ADVANCED};

// The grid's WM_COMMAND code for a click on one of its button cells.
constexpr UINT kGridButtonCode = 0x3c;

// A null window gives an empty string, so callers can pass the result of GetDlgItem without
// checking it.
Qnd_String windowText(CWnd* window) {
    if (!window)
        return Qnd_String();
    CString text;
    window->GetWindowText(text);
    return Qnd_String(text.GetString());
}

// Resetting the combo also drops its selection and edit text. A caller that wants to keep the
// choice has to read it first and select it again afterwards.
void fillCombo(CComboBox& combo, const Qnd_StringArray& items) {
    combo.ResetContent();
    for (int i = 0; i < items.length(); ++i)
        combo.AddString(items[i].c_str());
}

} // namespace

// The grid's button clicks are not routed here: OnCommand recognises them by their code and calls
// OnGridButton itself.
BEGIN_MESSAGE_MAP(DlgMacroTab, CDialog)
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_MACRO_TAB_BOLT_ADVANCED, OnBoltAdvanced)
ON_CBN_SELCHANGE(IDC_MACRO_TAB_ASSEMBLY, OnAssemblyChanged)
ON_MESSAGE(SSM_SETFOCUS, OnGridIgnored)
ON_MESSAGE(SSM_KILLFOCUS, OnGridIgnored)
ON_MESSAGE(SSM_LEAVECELL, OnGridIgnored)
ON_MESSAGE(SSM_EDITCHANGE, OnGridIgnored)
ON_MESSAGE(SSM_EDITMODEOFF, OnGridEditModeOff)
END_MESSAGE_MAP()

DlgMacroTab::DlgMacroTab() : CDialog(IDD_DLG_MACRO_TAB) {}

DlgMacroTab::~DlgMacroTab() = default;

MacroTabData* DlgMacroTab::getTabData() {
    return getOwnerTab(this, tabIndex);
}

void DlgMacroTab::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MACRO_TAB_ASSEMBLY, assemblyCombo);
    DDX_Control(dx, IDC_MACRO_TAB_DIAMETER, diameterCombo);
}

BOOL DlgMacroTab::OnInitDialog() {
    // The base class runs DoDataExchange, which attaches the two combo members to their windows.
    // fillBoltCombos relies on that, so this call has to come first.
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_MACRO_TAB_ASSEMBLY_LABEL, dialString(275));
    SetDlgItemText(IDC_MACRO_TAB_DIAMETER_LABEL, dialString(328));
    SetDlgItemText(IDC_MACRO_TAB_BOLT_ADVANCED, dialString(968));
    grid.createOverCtrl(this, IDC_MACRO_TAB_GRID, true);
    MacroTabData* tab = getTabData();
    // Without a tab the page stays not ready, and OnCommand keeps passing commands straight to the
    // base class.
    if (!tab)
        return TRUE;
    // Only the bolt controls that the user operates are listed, not their labels. The list serves
    // the Tab key handling and tells OnCommand, through isFixedCtrl, whose changes apply the page.
    fixedCtrls.setLogicalLength(0);
    fixedCtrls.append(IDC_MACRO_TAB_ASSEMBLY);
    fixedCtrls.append(IDC_MACRO_TAB_DIAMETER);
    fixedCtrls.append(IDC_MACRO_TAB_BOLT_ADVANCED);
    // The 5 is the number of rows in kBoltCtrlRules and has to change together with that table.
    if (tab->kind == MacroTabData::kBolt)
        resizer.Init(this, nullptr, kBoltCtrlRules, 5, false);
    // The count is cells plus patterns, so 6 cells and 2 patterns give 8, whether or not the
    // template shows some of them itself.
    setupValuesGrid(&grid, tab->cells.length() + tab->patterns.length());
    fillPage();
    // Set last, so that commands sent while the controls are being filled cannot apply a
    // half-filled page.
    ready = true;
    // FALSE keeps Windows from moving the focus to the dialog's first control.
    return FALSE;
}

// The template part comes first, because the bolt controls are shown or hidden by
// pageHasBoltCtrls, which is handed to fillMacroTabPage. The grid is placed last, when the other
// controls are settled.
void DlgMacroTab::fillPage() {
    fillMacroTabPage(this, getTabData(), &templ, &grid, pageHasBoltCtrls);
    fillBoltCombos();
    writeFlexFixToPage(getTabData(), &templ);
    placeGrid();
}

// Decides both whether the page's bolt combos are shown and whether readPage reads them. Using one
// test for both keeps hidden combos from overwriting the tab's bolt data.
bool DlgMacroTab::isBoltTabWithOwnCtrls() {
    MacroTabData* tab = getTabData();
    return tab && tab->kind == MacroTabData::kBolt && !pageHasBoltCtrls;
}

void DlgMacroTab::fillBoltCombos() {
    if (!isBoltTabWithOwnCtrls()) {
        for (UINT id : kBoltCtrlIds) {
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(SW_HIDE);
        }
        return;
    }
    MacroTabData* tab = getTabData();
    for (UINT id : kBoltCtrlIds) {
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_SHOW);
    }
    Qnd_StringArray items;
    GetAssemblies(items);
    fillCombo(assemblyCombo, items);
    // This diameter list is merged from the host's macro data for the tab's name, whereas
    // OnAssemblyChanged lists the diameters of one assembly.
    GetMergedDiameters(getOwnerMacroData(this), tab->name, items);
    fillCombo(diameterCombo, items);
    // The tab's value may be missing from the list. It is then appended, so that a later readPage
    // gets the same text back and reports no change the user did not make. With M12 and M16 in the
    // list and M20 in the tab, the combo ends up with three entries and M20 chosen.
    selectOrAddComboText(assemblyCombo, tab->boltData.assembly);
    selectOrAddComboText(diameterCombo, tab->boltData.diameter);
}

// Writes the tab's values into the page as it stands. Unlike fillPage it neither runs
// fillMacroTabPage nor places the grid again.
void DlgMacroTab::refreshPage() {
    MacroTabData* tab = getTabData();
    writeFlexFixToPage(tab, &templ);
    writeCellsToPage(tab, &templ, &grid);
    writeCutsToPage(tab, &templ);
    writePatternsToPage(tab, &templ, &grid);
    fillBoltCombos();
    writeArraysToPage(tab, &templ, &grid);
}

// Overwrites the tab in memory and applies nothing by itself. A caller that needs to know what
// changed has to copy the tab beforehand, as applyPage does.
void DlgMacroTab::readPage() {
    MacroTabData* tab = getTabData();
    if (!tab)
        return;
    readCellsFromPage(tab, &templ, &grid, tab->cells);
    readCutsFromPage(tab, &templ, tab->cuts);
    readPatternsFromPage(&templ, &grid, tab->boltData, tab->patterns);
    readArraysFromPage(&templ, &grid, tab->arrays);
    // readPatternsFromPage is given boltData as well. The combos are read after it, so their text
    // is what remains in assembly and diameter.
    if (isBoltTabWithOwnCtrls()) {
        tab->boltData.assembly = windowText(GetDlgItem(IDC_MACRO_TAB_ASSEMBLY));
        tab->boltData.diameter = windowText(GetDlgItem(IDC_MACRO_TAB_DIAMETER));
    }
}

void DlgMacroTab::applyPage() {
    MacroTabData* tab = getTabData();
    if (!tab)
        return;
    // Cleared so that commands raised during the application, such as a lost focus or a refilled
    // combo, do not start a second one inside the first.
    ready = false;
    // A full copy is needed because readPage changes the tab in place. If a cell goes from 100 to
    // 120, before still holds 100 while the tab looked up afterwards holds 120, and the comparison
    // gets both.
    const MacroTabData before = *tab;
    // The name is copied as well, since the tab it belongs to may be replaced while the
    // differences are applied.
    const Qnd_String name = tab->name;
    readPage();
    // The refresh that the application causes may rebuild the host's tabs; the tab is
    // looked up again rather than kept.
    if (MacroTabData* after = getTabData())
        applyTabDifferences(this, name, before, *after);
    ready = true;
}

void DlgMacroTab::applyBoltData(MacroBoltData& bolt) {
    MacroTabData* tab = getTabData();
    if (!tab)
        return;
    const MacroTabData before = *tab;
    tab->boltData = bolt;
    applyTabDifferences(this, tab->name, before, *tab);
    // The tab is looked up again, as the application may have rebuilt it. If it is gone, the
    // caller's data stays as it was passed in.
    if (MacroTabData* after = getTabData())
        bolt = after->boltData;
}

void DlgMacroTab::applyPatternProps(int index, const MacroPatternProps& pattern) {
    MacroTabData* tab = getTabData();
    if (!tab || index < 0 || index >= tab->patterns.length())
        return;
    // The pattern dialog calls this while the page has stepped aside for it; the page
    // stays as it was found.
    const bool wasReady = ready;
    ready = false;
    // The copy is taken before the one pattern is replaced, so the two states differ in that
    // pattern alone.
    const MacroTabData before = *tab;
    tab->patterns[index] = pattern;
    applyTabDifferences(this, tab->name, before, *tab);
    ready = wasReady;
}

// ref is either the control id of a template button or, from OnGridButton, a negated grid row. The
// sign keeps the two kinds apart. A ref that belongs to no pattern opens nothing.
void DlgMacroTab::openPatternDialogForButton(int ref) {
    MacroTabData* tab = getTabData();
    int index = 0;
    if (tab && tab->findPatternWithBtnId(ref, index))
        openPatternDialog(index);
}

void DlgMacroTab::openPatternDialog(int index) {
    // Asks AutoCAD to cancel the command in progress. This comes before the checks, so it is
    // posted for an index out of range too.
    acedPostCommand("CANCELCMD");
    MacroTabData* tab = getTabData();
    if (!tab || index < 0 || index >= tab->patterns.length())
        return;
    DlgMacroPattern dialog;
    // The dialog gets the page's window and the pattern's index, and its changes come back through
    // applyPatternProps while it is open. That is why the result of DoModal is not looked at.
    dialog.setData(m_hWnd, index, tab->patterns[index]);
    // The page stays not ready for as long as the dialog is open. applyPatternProps puts back the
    // value it found, so the flag becomes true again only after DoModal returns.
    ready = false;
    {
        // The inner block ends the resource scope as soon as the dialog has closed, before the
        // page carries on.
        ResourceScope resources;
        dialog.DoModal();
    }
    ready = true;
}

void DlgMacroTab::OnBoltAdvanced() {
    MacroTabData* tab = getTabData();
    if (!tab)
        return;
    readPage();
    // The advanced bolt dialog comes with its own page of the module.
    acutPrintf("\nThe advanced bolt settings have no dialog here.");
}

void DlgMacroTab::OnAssemblyChanged() {
    const Qnd_String assembly = windowText(GetDlgItem(IDC_MACRO_TAB_ASSEMBLY));
    // The marker names no single assembly, so there is no diameter list to fetch and the present
    // one stays.
    if (isMacroMixedMarker(assembly))
        return;
    // Read before fillCombo empties the diameter combo.
    const Qnd_String diameter = windowText(GetDlgItem(IDC_MACRO_TAB_DIAMETER));
    Qnd_StringArray diameters;
    GetDiameters(assembly, diameters);
    fillCombo(diameterCombo, diameters);
    // A diameter that the new assembly lacks stays chosen rather than leaving the combo
    // empty, which the next application would write as no diameter at all.
    selectOrAddComboText(diameterCombo, diameter);
}

void DlgMacroTab::OnGridButton() {
    MacroTabData* tab = getTabData();
    SS_COORD col = 0;
    SS_COORD row = 0;
    if (!tab || !grid.GetCellSendingMsg(&col, &row))
        return;
    // Grid buttons are known by their negated row: a click in row 4 looks for -4. Arrays are
    // searched first, and only when none has that id does the search go on to the patterns.
    const int ref = -row;
    int index = 0;
    if (tab->findArrayWithBtnId(ref, index)) {
        openArrayDialog(this, tab, index);
        return;
    }
    openPatternDialogForButton(ref);
}

// Returning 0 ends these grid messages here, without reading or applying the page.
LRESULT DlgMacroTab::OnGridIgnored(WPARAM, LPARAM) {
    return 0;
}

// The end of cell editing is the moment a value typed in the grid is applied, not each keystroke.
LRESULT DlgMacroTab::OnGridEditModeOff(WPARAM, LPARAM) {
    applyPage();
    return 0;
}

bool DlgMacroTab::isTemplateCtrl(int id) const {
    return templ.isADynControl(id);
}

bool DlgMacroTab::isFixedCtrl(int id) const {
    for (int i = 0; i < fixedCtrls.length(); ++i) {
        if (fixedCtrls[i] == id)
            return true;
    }
    return false;
}

BOOL DlgMacroTab::OnCommand(WPARAM wParam, LPARAM lParam) {
    // While the page is not ready the base class still dispatches through the message map, but
    // nothing below opens a dialog or applies the page.
    if (!ready)
        return CDialog::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    MacroTabData* tab = getTabData();
    if (id == IDC_MACRO_TAB_GRID && (code == kGridButtonCode || code == SSN_BUTTONCLICKED)) {
        OnGridButton();
        return TRUE;
    }
    if (code == BN_CLICKED && tab && isTemplateCtrl(id)) {
        Qnd_ControlType kind;
        if (!templ.getDynControlType(id, kind))
            return FALSE;
        switch (kind) {
        case QndCtrlArrayButton:
            openArrayDialogForButton(this, tab, id);
            break;
        case QndCtrlPatternProps:
            openPatternDialogForButton(id);
            break;
        case QndCtrlCheckBox:
            applyPage();
            break;
        // editComputedValue works on the template's control, and applyPage then reads the page
        // back into the tab.
        case QndCtrlComputedButton25:
        case QndCtrlComputedButton26:
            editComputedValue(this, tab, &templ, id);
            applyPage();
            break;
        // The click changes the tab directly, so the page is not read here. The copy gives the old
        // state, and nothing is applied when the tab did not change.
        case QndCtrlFlexButton: {
            const MacroTabData before = *tab;
            if (clickFlexFixButton(id, tab, &templ))
                applyTabDifferences(this, tab->name, before, *tab);
            break;
        }
        default:
            break;
        }
    }
    // A dialog or an application in the switch above may have rebuilt the host's tabs, so the
    // pointer from the start is not used any further.
    tab = getTabData();
    // This runs for a selection change in any combo; swapBlockFromCombo itself turns away those
    // that are not block combos of the template.
    if (code == CBN_SELCHANGE)
        swapBlockFromCombo(getOwnerMacroData(this), tab, &templ, id);
    // Typed text is applied when its field loses the focus, a combo as soon as its selection
    // changes. Button clicks carry code 0 and so are not applied a second time here. The base
    // class comes last, so OnAssemblyChanged refills the diameters after the page has been
    // applied.
    if ((code == CBN_SELCHANGE || code == EN_KILLFOCUS) && (isTemplateCtrl(id) || isFixedCtrl(id)))
        applyPage();
    return CDialog::OnCommand(wParam, lParam);
}

// Asks three zones in turn whether the key is theirs: the template, the grid and the fixed
// controls. The last argument of moveFocusToZone is the zone being left, numbered 1, 2 and 3 in
// that order.
bool DlgMacroTab::handleTabKey(MSG* msg) {
    Qnd_TabMsgHandle exit = QndTabNotHandled;
    templ.handleTabKey(static_cast<UINT>(msg->wParam), exit);
    if (exit == QndTabPastLast || exit == QndTabBeforeFirst) {
        moveFocusToZone(this, &templ, &grid, fixedCtrls, exit, 1);
        return true;
    }
    if (exit != QndTabNotHandled)
        return true;
    int gridExit = 1;
    grid.checkTabExit(static_cast<UINT>(msg->wParam), gridExit);
    // The grid wants the key for itself, so it is not eaten and goes on to the base class.
    if (gridExit == 0)
        return false;
    if (gridExit == 2 || gridExit == 3) {
        moveFocusToZone(this, &templ, &grid, fixedCtrls, gridExit, 2);
        return true;
    }
    int fixedExit = 1;
    tabInFixedControls(this, fixedCtrls, fixedExit);
    // 2 and 3 mean that the focus leaves the fixed controls at one of their ends. A value still at
    // 1 is treated like an exit with 2, the same call that focusFirstControl makes.
    if (fixedExit == 2 || fixedExit == 3)
        moveFocusToZone(this, &templ, &grid, fixedCtrls, fixedExit, 3);
    else if (fixedExit == 1)
        moveFocusToZone(this, &templ, &grid, fixedCtrls, 2, 3);
    return true;
}

BOOL DlgMacroTab::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYUP && msg->wParam == VK_SPACE) {
        if (!ready)
            return CDialog::PreTranslateMessage(msg);
        // The base class goes first so that the control has taken the space before the page is
        // read.
        const BOOL handled = CDialog::PreTranslateMessage(msg);
        Qnd_ControlType kind;
        int id = 0;
        if (templ.getFocusedDynControl(id) && templ.getDynControlType(id, kind) &&
            (kind == QndCtrlPatternValue || kind == QndCtrlPatternCount))
            applyPage();
        return handled;
    }
    if (msg->message == WM_KEYDOWN) {
        switch (msg->wParam) {
        // Escape has to be caught here, because OnCancel is empty and would leave the host open.
        case VK_ESCAPE:
            closeOwner(this);
            return TRUE;
        case VK_TAB:
            if (handleTabKey(msg))
                return TRUE;
            break;
        case VK_RETURN: {
            if (!ready)
                return CDialog::PreTranslateMessage(msg);
            const BOOL handled = CDialog::PreTranslateMessage(msg);
            int id = 0;
            // In the grid, Enter ends the cell's edit mode, and the page is applied by way of
            // OnGridEditModeOff. Calling applyPage as well would apply the same change twice.
            if (!templ.getFocusedDynControl(id) && grid.focusIsGrid())
                grid.SetEditMode(FALSE);
            else
                applyPage();
            return handled;
        }
        // When no designer was started, for example because the tab has no template name, the key
        // takes its normal way.
        case VK_F12:
            if (openTemplateInDesigner(getTabData()))
                return TRUE;
            break;
        default:
            break;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}

// The focus is stored under the tab's name, which is also what restoreFocus looks it up by.
// Without a tab or a host list nothing happens.
void DlgMacroTab::saveFocus() {
    MacroTabData* tab = getTabData();
    MacroTabFocusList* list = getOwnerFocusList(this);
    if (tab && list)
        list->save(this, tab->name, &grid, &templ);
}

void DlgMacroTab::restoreFocus() {
    MacroTabData* tab = getTabData();
    MacroTabFocusList* list = getOwnerFocusList(this);
    if (tab && list)
        list->restore(this, tab->name, &grid, &templ);
}

void DlgMacroTab::focusFirstControl() {
    moveFocusToZone(this, &templ, &grid, fixedCtrls, 2, 3);
}

void DlgMacroTab::getMinSize(int& width, int& height) {
    getPageMinSize(getTabData(), &templ, &grid, width, height, pageHasBoltCtrls);
}

void DlgMacroTab::placeGrid() {
    placeValuesGrid(this, getTabData(), &templ, &grid, pageHasBoltCtrls);
}

void DlgMacroTab::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // The grid has its own placement, while the resizer moves the bolt controls by their rules.
    placeGrid();
    resizer.Move();
}

BOOL DlgMacroTab::OnEraseBkgnd(CDC* dc) {
    return templ.OnEraseBkgnd(dc);
}

HBRUSH DlgMacroTab::OnCtlColor(CDC* dc, CWnd* window, UINT colorKind) {
    HBRUSH brush = CDialog::OnCtlColor(dc, window, colorKind);
    colorLabelControl(dc, window, colorKind, &templ, brush);
    return brush;
}

bool clickFlexFixButton(int id, MacroTabData* tab, Qnd_DlgDesignerData* templ) {
    if (!tab || !templ)
        return false;
    Qnd_String group;
    Qnd_String variable;
    int index = 0;
    int state = -1;
    // The button's id leads to a group and variable, these to an index, and the index to the
    // state. If any step fails the tab is left alone.
    if (!templ->getFlexBtnGroupName(id, group, variable) ||
        !templ->findFlexButton(group, variable, index) || !templ->getFlexBtnStatus(index, state))
        return false;
    if (state != 0 && state != 1)
        return false;
    // State 1 is passed as true and 0 as false.
    return tab->flexFixBtnClicked(group, variable, state == 1);
}

bool swapBlockFromCombo(MacroData* data, MacroTabData* tab, Qnd_DlgDesignerData* templ, int id) {
    if (!data || !tab || !templ || !templ->isADynControl(id))
        return false;
    Qnd_ControlType kind;
    Qnd_String value;
    const Qnd_DesignerControl* control = templ->getControlFromRes(id);
    if (!control || !templ->getDynControlType(id, kind) || kind != QndCtrlBlockCombo ||
        !templ->getCtrlValue(id, value))
        return false;
    // The mixed marker stands for the blocks the macros differ in; it is no drawing.
    if (value.isEmpty() || isMacroMixedMarker(value))
        return false;
    // With ext1 "C:\blocks" and the choice "plate" the path becomes "C:\blocks\plate.dwg". The
    // backslash is added only where the folder lacks one.
    Qnd_String path = control->ext1;
    ensureEndBSlash(path);
    path += value;
    path += ".dwg";
    return swapBlockRefs(data, tab->name, path);
}

bool openTemplateInDesigner(MacroTabData* tab) {
    if (!tab || tab->templateName.isEmpty())
        return false;
    return StartDlgDesigner(tab->templateName);
}

int selectOrAddComboText(CComboBox& combo, const Qnd_String& text) {
    if (text.isEmpty())
        return -1;
    // The search covers the whole list and compares complete strings without regard to case, so
    // "m16" selects an existing "M16" instead of adding a second entry.
    int index = combo.FindStringExact(-1, text.c_str());
    if (index < 0)
        index = combo.AddString(text.c_str());
    // AddString returns a negative value when it fails; the selection then stays as it is and the
    // caller gets that value.
    if (index >= 0)
        combo.SetCurSel(index);
    return index;
}
