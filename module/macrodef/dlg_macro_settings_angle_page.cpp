/*
 * Shows one axis-angle filter and one section-angle filter at a time and moves their values
 * between the controls and the record. OnInitDialog fills the two check-combo boxes and runs both
 * change handlers once to show the first filters. From then on a change handler stores the filter
 * that mSelectedAxis or mSelectedSection names before it moves to another, and OnDestroy stores
 * the two still on display. The record must be set before the window is created; without it the
 * controls are not filled and nothing is written back.
 */
#include "macrodef/dlg_macro_settings_angle_page.h"

#include "core/dial_string.h"
#include "frame/dialog_functions.h"
#include "grid/column_widths.h"
#include "grid/grid_functions.h"
#include "macrodef/dlg_macro_settings.h"
#include "macrodef/shown_value.h"
#include "res/dlg_macro_settings_res.h"

namespace {

constexpr WPARAM kEscape = 27;
const int kAxisDetails[] = {IDC_ANGLE_AXIS_LABEL1, IDC_ANGLE_AXIS_LABEL2, IDC_ANGLE_AXIS_VALUE1,
                            IDC_ANGLE_AXIS_VALUE2, IDC_ANGLE_AXIS_MODE0,  IDC_ANGLE_AXIS_MODE1};
const int kSectionDetails[] = {IDC_ANGLE_SECTION_GRID, IDC_ANGLE_SECTION_ADD,
                               IDC_ANGLE_SECTION_REMOVE};

// InsertString with -1 appends without sorting, so position i in the combo is also index i in the
// record's arrays, which the show and store methods rely on. The ticks are set in a second pass,
// once the items exist.
void fillFilterCombo(CCheckComboBox& combo, const Qnd_StringArray& names,
                     const AcArray<bool>& active) {
    for (int i = 0; i < names.length(); ++i)
        combo.InsertString(-1, names[i].c_str());
    for (int i = 0; i < active.length(); ++i)
        combo.SetCheck(i, active.valueAt(i));
}

} // namespace

BEGIN_MESSAGE_MAP(DlgMacroSettingsAnglePage, CDialog)
ON_CBN_SELCHANGE(IDC_ANGLE_AXIS_COMBO, OnAxisChange)
ON_BN_CLICKED(IDC_ANGLE_AXIS_ACTIVE, OnAxisActive)
ON_CBN_SELCHANGE(IDC_ANGLE_SECTION_COMBO, OnSectionChange)
ON_BN_CLICKED(IDC_ANGLE_SECTION_ACTIVE, OnSectionActive)
ON_BN_CLICKED(IDC_ANGLE_SECTION_ADD, OnAddRow)
ON_BN_CLICKED(IDC_ANGLE_SECTION_REMOVE, OnRemoveRow)
ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgMacroSettingsAnglePage::DlgMacroSettingsAnglePage(CWnd* parent)
    : CDialog(IDD_DLG_MACRO_SETTINGS_ANGLE, parent) {}

void DlgMacroSettingsAnglePage::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ANGLE_SECTION_REMOVE, mRemoveButton);
    DDX_Control(dx, IDC_ANGLE_SECTION_ADD, mAddButton);
    DDX_Control(dx, IDC_ANGLE_SECTION_COMBO, mSectionCombo);
    DDX_Control(dx, IDC_ANGLE_AXIS_COMBO, mAxisCombo);
}

BOOL DlgMacroSettingsAnglePage::PreTranslateMessage(MSG* msg) {
    if (msg->wParam == kEscape) {
        cancelDlgOwner(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

BOOL DlgMacroSettingsAnglePage::OnInitDialog() {
    if (!record)
        return TRUE;
    // The base call runs DoDataExchange, which attaches the combo and button members to their
    // controls; the icon, fill and SetCurSel calls below need them attached.
    CDialog::OnInitDialog();
    mGrid.createOverCtrl(this, IDC_ANGLE_SECTION_GRID, true);
    mAddButton.SetTooltipText(dialString(920), TRUE);
    mAddButton.SetIcon(IDI_MACRO_SETTINGS_ADD, 0);
    mRemoveButton.SetTooltipText(dialString(921), TRUE);
    mRemoveButton.SetIcon(IDI_MACRO_SETTINGS_REMOVE, 0);
    setupBitmapButton(this, &mPicture90, IDC_ANGLE_AXIS_PICTURE0, "MacroFilterAngle90.bmp", true,
                      false, true);
    setupBitmapButton(this, &mPicture180, IDC_ANGLE_AXIS_PICTURE1, "MacroFilterAngle180.bmp", true,
                      false, true);
    setupBitmapButton(this, &mSectionPicture, IDC_ANGLE_SECTION_PICTURE,
                      "MacroFilterSectionAngle.bmp", true, false, true);
    SetDlgItemText(IDC_ANGLE_FILTERS_ON, dialString(922));
    SetDlgItemText(IDC_ANGLE_AXIS_GROUP, dialString(923));
    SetDlgItemText(IDC_ANGLE_SECTION_GROUP, dialString(924));
    SetDlgItemText(IDC_ANGLE_AXIS_ACTIVE, dialString(925));
    SetDlgItemText(IDC_ANGLE_AXIS_LABEL1, dialString(926));
    SetDlgItemText(IDC_ANGLE_AXIS_LABEL2, dialString(927));
    SetDlgItemText(IDC_ANGLE_AXIS_MODE0, dialString(928));
    SetDlgItemText(IDC_ANGLE_AXIS_MODE1, dialString(929));
    SetDlgItemText(IDC_ANGLE_SECTION_ACTIVE, dialString(930));
    CheckDlgButton(IDC_ANGLE_FILTERS_ON, record->axisFiltersOn ? BST_CHECKED : BST_UNCHECKED);

    // Without axis names the whole group is greyed and the combo stays empty. GetCurSel then gives
    // -1, which isAxisFilter refuses, so showing and storing do nothing.
    if (record->axisNames.length() == 0) {
        for (int id : {IDC_ANGLE_AXIS_COMBO, IDC_ANGLE_AXIS_ACTIVE, IDC_ANGLE_AXIS_GROUP})
            enableCtrl(this, id, false);
        enableAxisDetails(false);
    } else {
        fillFilterCombo(mAxisCombo, record->axisNames, record->axisActive);
    }
    if (record->sectionAngleNames.length() == 0) {
        for (int id : {IDC_ANGLE_SECTION_COMBO, IDC_ANGLE_SECTION_ACTIVE, IDC_ANGLE_SECTION_GROUP})
            enableCtrl(this, id, false);
        for (int id : kSectionDetails)
            enableCtrl(this, id, false);
    } else {
        fillFilterCombo(mSectionCombo, record->sectionAngleNames, record->sectionAngleActive);
    }
    mAxisCombo.SetCurSel(0);
    mSectionCombo.SetCurSel(0);
    // Both selections are still -1 here, so the handlers store nothing and only show: with names
    // present, mSelectedAxis goes from -1 to 0 and filter 0 appears.
    OnAxisChange();
    OnSectionChange();
    return TRUE;
}

bool DlgMacroSettingsAnglePage::isAxisFilter(int i) const {
    // Every array written for the filter must hold it, not only the one that bounds
    // the combo: a record with shorter arrays must not be written past their end.
    if (!record)
        return false;
    const MacroSettingsFilterPart& r = *record;
    return i >= 0 && i < r.axisActive.length() && i < r.axisMode.length() &&
           i < r.axisValue1.length() && i < r.axisValue2.length();
}

bool DlgMacroSettingsAnglePage::isSectionFilter(int i) const {
    return record && i >= 0 && i < record->sectionAngleActive.length() &&
           i < record->sectionAnglePairs.length();
}

void DlgMacroSettingsAnglePage::enableAxisDetails(bool enable) {
    for (int id : kAxisDetails)
        enableCtrl(this, id, enable);
}

void DlgMacroSettingsAnglePage::showAxisFilter(int i) {
    if (!isAxisFilter(i))
        return;
    const MacroSettingsFilterPart& r = *record;
    CheckDlgButton(IDC_ANGLE_AXIS_ACTIVE, r.axisActive.valueAt(i) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ANGLE_AXIS_MODE0, r.axisMode[i] == 0 ? BST_CHECKED : BST_UNCHECKED);
    // Any mode other than 0 shows as the second mode, and storeAxisFilter writes back just 0 or 1:
    // a mode of 3 in the record becomes 1 once the filter is stored.
    CheckDlgButton(IDC_ANGLE_AXIS_MODE1, r.axisMode[i] == 0 ? BST_UNCHECKED : BST_CHECKED);
    showValue(this, IDC_ANGLE_AXIS_VALUE1, r.axisValue1[i]);
    showValue(this, IDC_ANGLE_AXIS_VALUE2, r.axisValue2[i]);
    enableAxisDetails(r.axisActive.valueAt(i));
}

void DlgMacroSettingsAnglePage::storeAxisFilter(int i) {
    if (!isAxisFilter(i))
        return;
    MacroSettingsFilterPart& r = *record;
    const bool active = IsDlgButtonChecked(IDC_ANGLE_AXIS_ACTIVE) == BST_CHECKED;
    r.axisActive.setAt(i, active);
    mAxisCombo.SetCheck(i, active);
    r.axisMode[i] = IsDlgButtonChecked(IDC_ANGLE_AXIS_MODE0) == BST_CHECKED ? 0 : 1;
    r.axisValue1[i] = readValue(this, IDC_ANGLE_AXIS_VALUE1, r.axisValue1[i]);
    r.axisValue2[i] = readValue(this, IDC_ANGLE_AXIS_VALUE2, r.axisValue2[i]);
}

void DlgMacroSettingsAnglePage::showSectionFilter(int i) {
    if (!isSectionFilter(i))
        return;
    const bool active = record->sectionAngleActive.valueAt(i);
    CheckDlgButton(IDC_ANGLE_SECTION_ACTIVE, active ? BST_CHECKED : BST_UNCHECKED);
    setupSectionGrid(i);
    for (int id : kSectionDetails)
        enableCtrl(this, id, active);
}

void DlgMacroSettingsAnglePage::setupSectionGrid(int i) {
    if (!record || i < 0 || i >= record->sectionAnglePairs.length())
        return;
    const AcArray<double>& values = record->sectionAnglePairs[i];
    // The pairs lie flat in the array: {10, 20, 30, 40} gives 2 rows, with 10 and 20 in row 1 and
    // 30 and 40 in row 2. With an odd length the integer division leaves the last number out of
    // the grid, and so out of the record after the next store.
    const int rows = values.length() / 2;
    setupParameterGrid(&mGrid, 2, rows, false);
    mGrid.SetOperationMode(0);
    mGrid.SetBool(13, TRUE);
    fitColumnsToWidth(&mGrid, true, -1);
    mGrid.SetData(1, SS_HEADER, dialString(931));
    mGrid.SetData(2, SS_HEADER, dialString(932));
    setEditCellRange(&mGrid, 1, 1, 2, rows > 0 ? rows : 1);
    for (int k = 0; k < rows; ++k) {
        setExactCell(mGrid, 1, k + 1, values[2 * k]);
        setExactCell(mGrid, 2, k + 1, values[2 * k + 1]);
    }
}

void DlgMacroSettingsAnglePage::storeSectionFilter(int i) {
    if (!isSectionFilter(i))
        return;
    const bool active = IsDlgButtonChecked(IDC_ANGLE_SECTION_ACTIVE) == BST_CHECKED;
    record->sectionAngleActive.setAt(i, active);
    mSectionCombo.SetCheck(i, active);
    AcArray<double> pairs;
    const int rows = mGrid.GetMaxRows();
    for (int r = 1; r <= rows; ++r) {
        const double first = readExactCell(mGrid, 1, r);
        const double second = readExactCell(mGrid, 2, r);
        // A row in which both cells read zero is dropped: rows 0/0 and 30/45 are stored as {30,
        // 45}. A row with just one zero, such as 0/90, stays.
        if (first == 0.0 && second == 0.0)
            continue;
        pairs.append(first);
        pairs.append(second);
    }
    record->sectionAnglePairs[i] = pairs;
}

void DlgMacroSettingsAnglePage::OnAxisChange() {
    // The combo already reports the new choice while the controls still hold the old filter, so
    // the old index has to come from mSelectedAxis and the store has to come first. Going from
    // filter 0 to 2 stores 0, then shows 2; updating the index first would write the values of
    // filter 0 into filter 2.
    storeAxisFilter(mSelectedAxis);
    mSelectedAxis = mAxisCombo.GetCurSel();
    showAxisFilter(mSelectedAxis);
}

void DlgMacroSettingsAnglePage::OnAxisActive() {
    storeAxisFilter(mSelectedAxis);
    enableAxisDetails(IsDlgButtonChecked(IDC_ANGLE_AXIS_ACTIVE) == BST_CHECKED);
}

void DlgMacroSettingsAnglePage::OnSectionChange() {
    storeSectionFilter(mSelectedSection);
    mSelectedSection = mSectionCombo.GetCurSel();
    showSectionFilter(mSelectedSection);
}

void DlgMacroSettingsAnglePage::OnSectionActive() {
    storeSectionFilter(mSelectedSection);
    const bool active = IsDlgButtonChecked(IDC_ANGLE_SECTION_ACTIVE) == BST_CHECKED;
    for (int id : kSectionDetails)
        enableCtrl(this, id, active);
}

void DlgMacroSettingsAnglePage::OnAddRow() {
    // Only the grid changes here; the new pair reaches the record with the next
    // storeSectionFilter. The row gets its own edit range because setupSectionGrid set one for the
    // row count of that time.
    insertRowBelowActive(&mGrid);
    int column = 0;
    int row = 0;
    if (mGrid.getActiveCell(column, row))
        setEditCellRange(&mGrid, 1, row, 2, row);
}

void DlgMacroSettingsAnglePage::OnRemoveRow() {
    deleteActiveRow(&mGrid);
}

void DlgMacroSettingsAnglePage::OnDestroy() {
    if (record) {
        // WM_DESTROY reaches a window before its child windows are destroyed, so the controls can
        // still be read. The filters-on box has no click handler, so this is the one place where
        // its state enters the record.
        record->axisFiltersOn = IsDlgButtonChecked(IDC_ANGLE_FILTERS_ON) == BST_CHECKED;
        storeAxisFilter(mSelectedAxis);
        storeSectionFilter(mSelectedSection);
    }
    CDialog::OnDestroy();
}
