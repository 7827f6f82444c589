/*
 * Edits a list of DSTV points in place, showing one point at a time. Choosing, adding or deleting
 * a point goes through the list index of the shown point: the controls are stored into that point
 * first, except on deletion, and then filled from the point that takes over. Combo positions serve
 * directly as the stored side and plate values, so the order of the combo texts matters. The check
 * boxes and radio buttons decide which other controls can be used, and this is worked out again
 * after each load and each relevant click.
 */
#include "project/dlg_dstv_point_edit.h"

#include "core/dial_string.h"
#include "core/en_dis_ctrl.h"
#include "core/fill_combo.h"
#include "frame/dlg_text_input.h"
#include "res/dlg_dstv_points_res.h"

namespace {

// The four texts stand in the order of the side values, because showPoint selects by value and
// side() turns the position back into one.
Qnd_StringArray sideTexts() {
    Qnd_StringArray texts;
    for (int n = 10046; n <= 10049; ++n)
        texts.append(string(n));
    return texts;
}

// Position 0 holds a text of its own and positions 1 to 4 hold the digits, so the combo position
// equals the stored plate selection: selection 3 shows digit 3, the one with the extra text in
// brackets.
Qnd_StringArray plateTexts() {
    Qnd_StringArray texts;
    texts.append(dialString(854));
    for (int digit = 1; digit <= 4; ++digit) {
        Qnd_String text = Qnd_String(string(10157)) + Qnd_String(digit);
        if (digit == 3)
            text += Qnd_String(" (") + dialString(1496) + ")";
        texts.append(text);
    }
    return texts;
}

CString numberText(double value) {
    return CString(Qnd_String(value, 3, true).c_str());
}

// A combo without a selection returns -1, which becomes kDstvSide0 here instead of an invalid enum
// value.
TsDstvPointSideSelection side(int index) {
    return index >= 0 && index <= 3 ? TsDstvPointSideSelection(index) : kDstvSide0;
}

} // namespace

BEGIN_MESSAGE_MAP(DlgDstvPointEdit, CDialog)
ON_CBN_SELCHANGE(IDC_DSTV_POINTS, OnSelchangePoint)
ON_BN_CLICKED(IDC_DSTV_POINT_ADD, OnAddPoint)
ON_BN_CLICKED(IDC_DSTV_POINT_DELETE, OnDeletePoint)
ON_BN_CLICKED(IDC_DSTV_BY_EXTENT, OnModeRadio)
ON_BN_CLICKED(IDC_DSTV_BY_INTERSECTION, OnModeRadio)
ON_CBN_SELCHANGE(IDC_DSTV_SIDE1, OnSelchangeSide1)
ON_CBN_SELCHANGE(IDC_DSTV_SIDE2, OnSelchangeSide2)
ON_BN_CLICKED(IDC_DSTV_FULL_HOLE, OnFullHole)
ON_BN_CLICKED(IDC_DSTV_THICKNESS_BASED, OnThicknessBased)
END_MESSAGE_MAP()

DlgDstvPointEdit::DlgDstvPointEdit(CWnd* parent) : CDialog(IDD_DLG_DSTV_POINT_EDIT, parent) {}

// Sides 0 and 1 form one pair, 2 and 3 the other, told apart by integer division by two. The two
// choices must come from different pairs; if they do not, the second moves to the first side of
// the other pair. With first 1 and second 0, both halves are 0 and the result is 2; with first 2
// and second 3 it is 0; with first 1 and second 3 the second stays 3.
int DlgDstvPointEdit::keepSidesApart(int first, int second) {
    if (first / 2 != second / 2)
        return second;
    return second == 0 || second == 1 ? 2 : 0;
}

void DlgDstvPointEdit::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DSTV_MARK_PLATE, mMarkPlateCombo);
    DDX_Control(dx, IDC_DSTV_VIEW_PLATE, mViewPlateCombo);
    DDX_Control(dx, IDC_DSTV_START_DIR, mStartDirCombo);
    DDX_Control(dx, IDC_DSTV_SIDE2, mSide2Combo);
    DDX_Control(dx, IDC_DSTV_SIDE1, mSide1Combo);
    DDX_Control(dx, IDC_DSTV_POINTS, mPointCombo);
}

BOOL DlgDstvPointEdit::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches the combo members to their controls;
    // fillCombos can use them only after that.
    CDialog::OnInitDialog();
    SetWindowText(dialString(844));
    const struct {
        UINT id;
        int text;
    } texts[] = {{IDC_DSTV_POINTS_LABEL, 845},
                 {IDC_DSTV_POINT_GROUP, 846},
                 {IDC_DSTV_NAME_LABEL, 221},
                 {IDC_DSTV_BY_EXTENT, 847},
                 {IDC_DSTV_BY_INTERSECTION, 848},
                 {IDC_DSTV_MIDDLE, 849},
                 {IDC_DSTV_VIEW_LABEL, 1689},
                 {IDC_DSTV_MARK_LABEL, 1690},
                 {IDC_DSTV_DISTANCE_LABEL, 851},
                 {IDC_DSTV_FULL_HOLE, 852},
                 {IDC_DSTV_THICKNESS_BASED, 853},
                 {IDOK, 1},
                 {IDCANCEL, 2}};
    for (const auto& t : texts)
        SetDlgItemText(static_cast<int>(t.id), dialString(t.text));
    fillCombos(0);
    return TRUE;
}

// Rebuilds the combos and reloads the fields from the list, so edits not yet stored are lost;
// OnAddPoint stores them before it gets here.
void DlgDstvPointEdit::fillCombos(int index) {
    const Qnd_StringArray sides = sideTexts();
    FillCombo(&mSide1Combo, sides);
    FillCombo(&mSide2Combo, sides);
    FillCombo(&mStartDirCombo, sides);
    const Qnd_StringArray plates = plateTexts();
    FillCombo(&mViewPlateCombo, plates);
    FillCombo(&mMarkPlateCombo, plates);
    mPointCombo.ResetContent();
    for (int i = 0; i < points.length(); ++i)
        mPointCombo.AddString(points[i].name().c_str());
    mPointCombo.SetCurSel(index);
    showPoint(index);
}

// An index outside the list leaves the fields and mShownIndex untouched, as happens with an empty
// list.
void DlgDstvPointEdit::showPoint(int index) {
    if (index < 0 || index >= points.length())
        return;
    mShownIndex = index;
    const Qnd_DstvPointInfo& p = points[index];
    SetDlgItemText(IDC_DSTV_NAME, p.name().c_str());
    CheckDlgButton(IDC_DSTV_BY_EXTENT, p.selectGeomExtent() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_DSTV_BY_INTERSECTION, p.selectIntersGeom() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_DSTV_MIDDLE, p.selectIntersMid() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_DSTV_FULL_HOLE, p.drillFullHole() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_DSTV_THICKNESS_BASED,
                   p.radiusThicknessBased() ? BST_CHECKED : BST_UNCHECKED);
    mSide1Combo.SetCurSel(p.sideSelection1());
    mSide2Combo.SetCurSel(p.sideSelection2());
    mStartDirCombo.SetCurSel(p.intersStartDir());
    mViewPlateCombo.SetCurSel(p.viewPlateSelection());
    mMarkPlateCombo.SetCurSel(p.markPlateSelection());
    // The texts are remembered as displayed, so that storeShownPoint can tell whether the user
    // changed them.
    mShownDistance = numberText(p.minPlateSideDist());
    mShownHoleSize = numberText(p.drillRadius());
    SetDlgItemText(IDC_DSTV_DISTANCE, mShownDistance);
    SetDlgItemText(IDC_DSTV_HOLE_SIZE, mShownHoleSize);
    // Setting check boxes from code sends no click message, so the dependent controls are updated
    // here, after the states they read are in place.
    updateSelectionMode();
    updateHoleControls();
    updateHoleSizeLabel();
}

void DlgDstvPointEdit::storeShownPoint() {
    if (mShownIndex < 0 || mShownIndex >= points.length())
        return;
    Qnd_DstvPointInfo& p = points[mShownIndex];
    CString text;
    GetDlgItemText(IDC_DSTV_NAME, text);
    p.setName(Qnd_String(text.str()));
    p.setSelectGeomExtent(IsDlgButtonChecked(IDC_DSTV_BY_EXTENT) == BST_CHECKED,
                          side(mSide1Combo.GetCurSel()), side(mSide2Combo.GetCurSel()));
    p.setSelectIntersGeom(IsDlgButtonChecked(IDC_DSTV_BY_INTERSECTION) == BST_CHECKED,
                          IsDlgButtonChecked(IDC_DSTV_MIDDLE) == BST_CHECKED,
                          side(mStartDirCombo.GetCurSel()));
    GetDlgItemText(IDC_DSTV_DISTANCE, text);
    // Unchanged text keeps the stored number instead of parsing the formatted one, so just viewing
    // a point cannot alter its value through rounding. The hole size below works the same way.
    const double distance =
        text == mShownDistance ? p.minPlateSideDist() : Qnd_String(text.str()).toDouble();
    p.setPlateSelection(short(mViewPlateCombo.GetCurSel()), short(mMarkPlateCombo.GetCurSel()),
                        distance);
    GetDlgItemText(IDC_DSTV_HOLE_SIZE, text);
    const double size =
        text == mShownHoleSize ? p.drillRadius() : Qnd_String(text.str()).toDouble();
    p.setDrillFullHole(IsDlgButtonChecked(IDC_DSTV_FULL_HOLE) == BST_CHECKED,
                       IsDlgButtonChecked(IDC_DSTV_THICKNESS_BASED) == BST_CHECKED, size);
}

void DlgDstvPointEdit::OnSelchangePoint() {
    // The combo already has its new selection, but mShownIndex still names the old point, so
    // storing must come before showPoint moves the index.
    storeShownPoint();
    showPoint(mPointCombo.GetCurSel());
}

void DlgDstvPointEdit::OnAddPoint() {
    storeShownPoint();
    DlgTextInput input(nullptr);
    input.title = dialString(87);
    input.prompt = dialString(855);
    input.value = dialString(171);
    input.okText = dialString(1);
    input.cancelText = dialString(2);
    input.editable = true;
    if (input.DoModal() != IDOK || !input.accepted)
        return;
    Qnd_DstvPointInfo point; // the defaults of a new point
    point.setName(Qnd_String(input.value.str()));
    if (mShownIndex < 0)
        mShownIndex = 0;
    // Past the end after the last point was deleted: the new point goes last.
    if (mShownIndex > points.length())
        mShownIndex = points.length();
    // The new point takes the index of the shown one, which moves one place down; fillCombos then
    // shows the new point.
    points.insertAt(mShownIndex, point);
    fillCombos(mShownIndex);
}

// The index stays, so the following point moves into view: deleting index 1 of three shows the
// former index 2. The fields are not stored, as their point is going away.
void DlgDstvPointEdit::OnDeletePoint() {
    points.removeAt(mShownIndex);
    fillCombos(mShownIndex);
}

void DlgDstvPointEdit::OnModeRadio() {
    // The mode also affects the thickness check box, hence both updates.
    updateSelectionMode();
    updateHoleControls();
}

// The side just chosen wins and the other one gives way. SetCurSel sends no selection message, so
// the two side handlers do not trigger each other.
void DlgDstvPointEdit::OnSelchangeSide1() {
    mSide2Combo.SetCurSel(keepSidesApart(mSide1Combo.GetCurSel(), mSide2Combo.GetCurSel()));
}

void DlgDstvPointEdit::OnSelchangeSide2() {
    mSide1Combo.SetCurSel(keepSidesApart(mSide2Combo.GetCurSel(), mSide1Combo.GetCurSel()));
}

void DlgDstvPointEdit::OnFullHole() {
    updateHoleControls();
}

void DlgDstvPointEdit::OnThicknessBased() {
    updateHoleSizeLabel();
}

void DlgDstvPointEdit::updateSelectionMode() {
    const bool extent = IsDlgButtonChecked(IDC_DSTV_BY_EXTENT) == BST_CHECKED;
    EnDisCtrl(this, IDC_DSTV_SIDE1, extent);
    EnDisCtrl(this, IDC_DSTV_SIDE2, extent);
    EnDisCtrl(this, IDC_DSTV_START_DIR, !extent);
    EnDisCtrl(this, IDC_DSTV_MIDDLE, !extent);
}

void DlgDstvPointEdit::updateHoleControls() {
    const bool full = IsDlgButtonChecked(IDC_DSTV_FULL_HOLE) == BST_CHECKED;
    const bool intersection = IsDlgButtonChecked(IDC_DSTV_BY_INTERSECTION) == BST_CHECKED;
    EnDisCtrl(this, IDC_DSTV_HOLE_SIZE_LABEL, full);
    EnDisCtrl(this, IDC_DSTV_HOLE_SIZE, full);
    // The thickness option needs both a full hole and selection by intersection. Its check mark is
    // left as it is, and storeShownPoint reads it in either case.
    EnDisCtrl(this, IDC_DSTV_THICKNESS_BASED, full && intersection);
}

void DlgDstvPointEdit::updateHoleSizeLabel() {
    const bool thickness = IsDlgButtonChecked(IDC_DSTV_THICKNESS_BASED) == BST_CHECKED;
    SetDlgItemText(IDC_DSTV_HOLE_SIZE_LABEL, dialString(thickness ? 859 : 860));
}

void DlgDstvPointEdit::OnOK() {
    // Only the shown point can still have unstored edits, since changing the selection has already
    // stored the earlier ones.
    storeShownPoint();
    EndDialog(IDOK);
}
