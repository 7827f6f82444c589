/*
 * Shows one path filter with two values and one size filter with four, and moves them between the
 * controls and the record. The two groups work alike but independently, each with its own combo,
 * selected index and show and store methods. OnInitDialog shows the first filter of each group;
 * after that a filter is stored when another is chosen, when its active box is clicked and when
 * the page is destroyed. The record must be set before the window is created.
 */
#include "macrodef/dlg_macro_settings_size_page.h"

#include "core/dial_string.h"
#include "frame/dialog_functions.h"
#include "macrodef/dlg_macro_settings.h"
#include "macrodef/shown_value.h"
#include "res/dlg_macro_settings_res.h"

namespace {

constexpr WPARAM kEscape = 27;
// These controls are enabled only while the chosen path filter is active. The combo and the active
// box are not among them, so an inactive filter can still be activated or left for another.
const int kPathDetails[] = {IDC_SIZE_PATH_LABEL1, IDC_SIZE_PATH_LABEL2, IDC_SIZE_PATH_VALUE1,
                            IDC_SIZE_PATH_VALUE2};
const int kSizeDetails[] = {IDC_SIZE_SIZE_LABEL1, IDC_SIZE_SIZE_LABEL2, IDC_SIZE_SIZE_LABEL3,
                            IDC_SIZE_SIZE_LABEL4, IDC_SIZE_SIZE_VALUE1, IDC_SIZE_SIZE_VALUE2,
                            IDC_SIZE_SIZE_VALUE3, IDC_SIZE_SIZE_VALUE4};
// The order matters: showSizeFilter and storeSizeFilter pair entry k here with entry k of their
// own list of value arrays.
const int kSizeValues[] = {IDC_SIZE_SIZE_VALUE1, IDC_SIZE_SIZE_VALUE2, IDC_SIZE_SIZE_VALUE3,
                           IDC_SIZE_SIZE_VALUE4};

// Taking the array by reference lets the compiler deduce its length, so id lists of different
// sizes need no separate count.
template <std::size_t N> void enableAll(CWnd* page, const int (&ids)[N], bool enable) {
    for (int id : ids)
        enableCtrl(page, id, enable);
}

void fillFilterCombo(CCheckComboBox& combo, const Qnd_StringArray& names,
                     const AcArray<bool>& active) {
    // The items are added in array order, because the position chosen in the combo is used
    // directly as index into the record's arrays.
    for (int i = 0; i < names.length(); ++i)
        combo.InsertString(-1, names[i].c_str());
    for (int i = 0; i < active.length(); ++i)
        combo.SetCheck(i, active.valueAt(i));
}

} // namespace

BEGIN_MESSAGE_MAP(DlgMacroSettingsSizePage, CDialog)
ON_CBN_SELCHANGE(IDC_SIZE_PATH_COMBO, OnPathChange)
ON_CBN_SELCHANGE(IDC_SIZE_SIZE_COMBO, OnSizeChange)
ON_BN_CLICKED(IDC_SIZE_PATH_ACTIVE, OnPathActive)
ON_BN_CLICKED(IDC_SIZE_SIZE_ACTIVE, OnSizeActive)
ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgMacroSettingsSizePage::DlgMacroSettingsSizePage(CWnd* parent)
    : CDialog(IDD_DLG_MACRO_SETTINGS_SIZE, parent) {}

void DlgMacroSettingsSizePage::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SIZE_SIZE_COMBO, mSizeCombo);
    DDX_Control(dx, IDC_SIZE_PATH_COMBO, mPathCombo);
}

BOOL DlgMacroSettingsSizePage::PreTranslateMessage(MSG* msg) {
    if (msg->wParam == kEscape) {
        cancelDlgOwner(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

BOOL DlgMacroSettingsSizePage::OnInitDialog() {
    if (!record)
        return FALSE;
    CDialog::OnInitDialog();
    setupBitmapButton(this, &mPathPicture, IDC_SIZE_PATH_PICTURE, "MacroFilterPathDistance.bmp",
                      true, false, true);
    setupBitmapButton(this, &mSizePicture, IDC_SIZE_SIZE_PICTURE, "MacroFilterSectionSize.bmp",
                      true, false, true);
    const struct {
        int id;
        int text;
    } texts[] = {
        {IDC_SIZE_FILTERS_ON, 1351}, {IDC_SIZE_PATH_GROUP, 933},  {IDC_SIZE_PATH_ACTIVE, 934},
        {IDC_SIZE_PATH_LABEL1, 935}, {IDC_SIZE_PATH_LABEL2, 936}, {IDC_SIZE_SIZE_GROUP, 937},
        {IDC_SIZE_SIZE_ACTIVE, 934}, {IDC_SIZE_SIZE_LABEL1, 938}, {IDC_SIZE_SIZE_LABEL2, 939},
        {IDC_SIZE_SIZE_LABEL3, 940}, {IDC_SIZE_SIZE_LABEL4, 941}};
    for (const auto& t : texts)
        SetDlgItemText(t.id, dialString(t.text));
    CheckDlgButton(IDC_SIZE_FILTERS_ON, record->sizeFiltersOn ? BST_CHECKED : BST_UNCHECKED);
    // An empty path group is greyed as a whole without touching the size group, which is tested by
    // itself below.
    if (record->pathNames.length() == 0) {
        for (int id : {IDC_SIZE_PATH_COMBO, IDC_SIZE_PATH_ACTIVE, IDC_SIZE_PATH_GROUP})
            enableCtrl(this, id, false);
        enableAll(this, kPathDetails, false);
    } else {
        fillFilterCombo(mPathCombo, record->pathNames, record->pathActive);
    }
    if (record->sizeNames.length() == 0) {
        for (int id : {IDC_SIZE_SIZE_COMBO, IDC_SIZE_SIZE_ACTIVE, IDC_SIZE_SIZE_GROUP})
            enableCtrl(this, id, false);
        enableAll(this, kSizeDetails, false);
    } else {
        fillFilterCombo(mSizeCombo, record->sizeNames, record->sizeActive);
    }
    mPathCombo.SetCurSel(0);
    mSizeCombo.SetCurSel(0);
    // SetCurSel sends no selection message to the page, so the handlers are called directly to
    // show the first filters. The selected indexes are still -1, so their store step is skipped.
    OnPathChange();
    OnSizeChange();
    return TRUE;
}

// The names are not part of this test. A name beyond the value arrays can be chosen in the combo,
// but its index is then refused by both the show and the store method.
bool DlgMacroSettingsSizePage::isPathFilter(int i) const {
    if (!record)
        return false;
    const MacroSettingsFilterPart& r = *record;
    return i >= 0 && i < r.pathActive.length() && i < r.pathValue1.length() &&
           i < r.pathValue2.length();
}

bool DlgMacroSettingsSizePage::isSizeFilter(int i) const {
    if (!record)
        return false;
    const MacroSettingsFilterPart& r = *record;
    return i >= 0 && i < r.sizeActive.length() && i < r.sizeValue1.length() &&
           i < r.sizeValue2.length() && i < r.sizeValue3.length() && i < r.sizeValue4.length();
}

void DlgMacroSettingsSizePage::showPathFilter(int i) {
    if (!isPathFilter(i))
        return;
    const MacroSettingsFilterPart& r = *record;
    CheckDlgButton(IDC_SIZE_PATH_ACTIVE, r.pathActive.valueAt(i) ? BST_CHECKED : BST_UNCHECKED);
    showValue(this, IDC_SIZE_PATH_VALUE1, r.pathValue1[i]);
    showValue(this, IDC_SIZE_PATH_VALUE2, r.pathValue2[i]);
    enableAll(this, kPathDetails, r.pathActive.valueAt(i));
}

void DlgMacroSettingsSizePage::storePathFilter(int i) {
    if (!isPathFilter(i))
        return;
    MacroSettingsFilterPart& r = *record;
    const bool active = IsDlgButtonChecked(IDC_SIZE_PATH_ACTIVE) == BST_CHECKED;
    r.pathActive.setAt(i, active);
    // The tick in the drop-down list is set from the same flag as the record, so the list agrees
    // with the active box after each store.
    mPathCombo.SetCheck(i, active);
    r.pathValue1[i] = readValue(this, IDC_SIZE_PATH_VALUE1, r.pathValue1[i]);
    r.pathValue2[i] = readValue(this, IDC_SIZE_PATH_VALUE2, r.pathValue2[i]);
}

void DlgMacroSettingsSizePage::showSizeFilter(int i) {
    if (!isSizeFilter(i))
        return;
    MacroSettingsFilterPart& r = *record;
    CheckDlgButton(IDC_SIZE_SIZE_ACTIVE, r.sizeActive.valueAt(i) ? BST_CHECKED : BST_UNCHECKED);
    // The four values of one filter lie in four parallel arrays at the same index. For filter 1,
    // step k = 2 shows sizeValue3[1] in IDC_SIZE_SIZE_VALUE3.
    AcArray<double>* values[] = {&r.sizeValue1, &r.sizeValue2, &r.sizeValue3, &r.sizeValue4};
    for (int k = 0; k < 4; ++k)
        showValue(this, kSizeValues[k], (*values[k])[i]);
    enableAll(this, kSizeDetails, r.sizeActive.valueAt(i));
}

void DlgMacroSettingsSizePage::storeSizeFilter(int i) {
    if (!isSizeFilter(i))
        return;
    MacroSettingsFilterPart& r = *record;
    const bool active = IsDlgButtonChecked(IDC_SIZE_SIZE_ACTIVE) == BST_CHECKED;
    r.sizeActive.setAt(i, active);
    mSizeCombo.SetCheck(i, active);
    AcArray<double>* values[] = {&r.sizeValue1, &r.sizeValue2, &r.sizeValue3, &r.sizeValue4};
    for (int k = 0; k < 4; ++k)
        (*values[k])[i] = readValue(this, kSizeValues[k], (*values[k])[i]);
}

void DlgMacroSettingsSizePage::OnPathChange() {
    // mSelectedPath still names the filter whose values are in the controls, although the combo
    // has moved on. It must be stored before the index changes and before showPathFilter
    // overwrites the controls.
    storePathFilter(mSelectedPath);
    mSelectedPath = mPathCombo.GetCurSel();
    showPathFilter(mSelectedPath);
}

void DlgMacroSettingsSizePage::OnSizeChange() {
    storeSizeFilter(mSelectedSize);
    mSelectedSize = mSizeCombo.GetCurSel();
    showSizeFilter(mSelectedSize);
}

void DlgMacroSettingsSizePage::OnPathActive() {
    storePathFilter(mSelectedPath);
    enableAll(this, kPathDetails, IsDlgButtonChecked(IDC_SIZE_PATH_ACTIVE) == BST_CHECKED);
}

void DlgMacroSettingsSizePage::OnSizeActive() {
    // The click stores the four values along with the flag, so numbers typed before a filter is
    // switched off are kept in the record while their fields are greyed.
    storeSizeFilter(mSelectedSize);
    enableAll(this, kSizeDetails, IsDlgButtonChecked(IDC_SIZE_SIZE_ACTIVE) == BST_CHECKED);
}

void DlgMacroSettingsSizePage::OnDestroy() {
    if (record) {
        // The page-wide switch is read only here, and it does not grey the filter controls. The
        // stores run before the base call, while the child controls still exist.
        record->sizeFiltersOn = IsDlgButtonChecked(IDC_SIZE_FILTERS_ON) == BST_CHECKED;
        storePathFilter(mSelectedPath);
        storeSizeFilter(mSelectedSize);
    }
    CDialog::OnDestroy();
}
