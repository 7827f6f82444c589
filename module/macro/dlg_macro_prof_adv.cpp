/*
 * Edits one placement record in a loop that runs through apply: readControls gathers the controls
 * into mRecord, the callback receives it by reference and may alter it, and fillControls shows the
 * result. Without a callback the dialog only sets its texts and fixed lists, and apply stops after
 * reading. Work in the drawing is enclosed by beginPick and endPick, which hide the dialog and
 * tell the callback. Because every apply rewrites the controls, choices that the record cannot
 * express, such as a picked coordinate system or the kind of base plane, live in members or in the
 * radios themselves.
 */
#include "macro/dlg_macro_prof_adv.h"

#include "core/coord_sys.h"
#include "core/dial_string.h"
#include "core/dlg_size.h"
#include "core/drawing_picks.h"
#include "core/macro_mixed_marker.h"
#include "core/offset_type_strings.h"
#include "core/path_names.h"
#include "core/section_tables.h"
#include "core/tri_state.h"
#include "frame/dialog_functions.h"
#include "frame/section_choice.h"
#include "macro/tab_page_layout.h"
#include "res/dlg_macro_prof_adv_res.h"
#include "seclib/section_types.h"

#include <cmath>
#include <cstdlib>

namespace {

// OnInitDialog and OnDestroy must use the same key, or the size written at the end is not the one
// looked up at the next opening.
constexpr const char* kSizeKey = "DLG_MACRO_PROFADVANCED";
constexpr const char* kMorphed = "Morphed";

// Insertion-point radios 1 to 9, row by row from the top left.
constexpr int kInsertionRadios[9] = {1232, 1236, 1237, 1049, 1050, 1051, 1052, 1053, 1054};
// The offset entry of each radio.
constexpr int kRadioOffsets[9] = {9, 5, 10, 7, 3, 8, 11, 6, 12};

// Radios and texts are paired by index, so 1238 stands for "90". kAxisTexts is paired in the same
// way with the entries of the axis combo.
constexpr int kRotationRadios[4] = {1233, 1238, 1239, 1240};
constexpr const char* kRotationTexts[4] = {"0", "90", "180", "270"};
constexpr const char* kAxisTexts[3] = {"xp", "yp", "zp"};

// Rule A: the control keeps its distance to the dialog's bottom edge.
constexpr int kFollowBottomIds[] = {1227, 1228, 1229, 1230, 1231, 1234, 1235, 1159, 1232, 1236,
                                    1237, 1049, 1050, 1051, 1052, 1053, 1054, 1216, 1233, 1238,
                                    1239, 1240, 1247, 1241, 1242, 1217, 1243, 1244, 1245, 1350,
                                    1351, 1253, 1246, 1252, 1354, 1224, 1225, 1226, 1320, IDOK};
// Rule B: below the section row, they keep their place.
constexpr int kMorphRowIds[] = {1255, 1189, 1254, 1190, 1248, 1191, 1249};

// An undetermined box does not count as checked.
bool checked(const CWnd* dlg, int id) {
    return dlg->IsDlgButtonChecked(id) == BST_CHECKED;
}

// The key of a section's preview picture: the type number of its table, or the file
// name of the template drawing that the table's type names; empty for an unknown one.
Qnd_String sectionPictureKey(const Qnd_String& sectionName) {
    int table = 0;
    int row = 0;
    if (!gSectionTables.findSection(sectionName, table, row))
        return Qnd_String();
    const Qnd_String& type = gSectionTables.table(table).type;
    // A type that converts to a nonzero number is the key itself, so "12" gives "12"; one that
    // converts to 0 is taken as a path and reduced to its file name.
    const int number = type.toInt();
    if (number != 0)
        return Qnd_String(number);
    Qnd_String name;
    getFileName(type, name);
    return name;
}

// A value behind a combo's selection, or false when the selection is outside them.
bool selectedValue(const CComboBox& combo, const Qnd_StringArray& values, Qnd_String& value) {
    // The selection is -1 when nothing is chosen. On false the value stays untouched, so callers
    // keep what they had.
    const int at = combo.GetCurSel();
    if (at < 0 || at >= values.length())
        return false;
    value = values[at];
    return true;
}

} // namespace

// Looks the entry up in kRadioOffsets: entry 5 sits at index 1 and gives radio 2, while entry 0 is
// not in the table and gives 0.
int insertionRadioOfOffset(int offsetEntry) {
    for (int i = 0; i < 9; ++i) {
        if (kRadioOffsets[i] == offsetEntry)
            return i + 1;
    }
    return 0;
}

int offsetOfInsertionRadio(int radio) {
    return radio >= 1 && radio <= 9 ? kRadioOffsets[radio - 1] : -1;
}

// The insertion-point ids have gaps, hence three ranges for one handler. Typing an offset, an
// angle or a morph value has no entry here; such text is read at the next apply, for instance on
// Enter or OK.
BEGIN_MESSAGE_MAP(DlgMacroProfAdv, CAcUiDialog)
ON_CBN_SELCHANGE(1228, OnOffsetChange)
ON_BN_CLICKED(1229, OnSectionPoint)
ON_CONTROL_RANGE(BN_CLICKED, 1049, 1054, OnInsertionPoint)
ON_CONTROL_RANGE(BN_CLICKED, 1232, 1232, OnInsertionPoint)
ON_CONTROL_RANGE(BN_CLICKED, 1236, 1237, OnInsertionPoint)
ON_BN_CLICKED(1233, OnRotationRadio)
ON_BN_CLICKED(1238, OnRotationRadio)
ON_BN_CLICKED(1239, OnRotationRadio)
ON_BN_CLICKED(1240, OnRotationRadio)
ON_BN_CLICKED(1241, OnOtherRotation)
ON_BN_CLICKED(1243, OnWcs)
ON_BN_CLICKED(1245, OnPickedPlaneRadio)
ON_BN_CLICKED(1246, OnPick)
ON_BN_CLICKED(1244, OnBasePlaneRadio)
ON_BN_CLICKED(1351, OnBasePlaneRadio)
ON_BN_CLICKED(1350, OnNewCoordSys)
ON_BN_CLICKED(1224, OnSegment)
ON_CBN_SELCHANGE(1250, OnApplyChange)
ON_CBN_SELCHANGE(1252, OnApplyChange)
ON_CBN_SELCHANGE(1254, OnApplyChange)
ON_CBN_SELCHANGE(1256, OnApplyChange)
ON_CBN_SELCHANGE(1253, OnCoordSysChange)
ON_BN_CLICKED(1251, OnChooseSection)
ON_BN_CLICKED(1255, OnChooseEndSection)
ON_BN_CLICKED(1320, OnZoom)
ON_BN_CLICKED(1354, OnOption)
ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgMacroProfAdv::DlgMacroProfAdv(CWnd* parent) : CAcUiDialog(IDD_DLG_MACRO_PROF_ADV, parent) {}

void DlgMacroProfAdv::DoDataExchange(CDataExchange* dx) {
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, 1256, mMorphOption);
    DDX_Control(dx, 1254, mEndSection);
    DDX_Control(dx, 1252, mAxis);
    DDX_Control(dx, 1253, mCoordSysCombo);
    DDX_Control(dx, 1250, mSection);
    DDX_Control(dx, 1228, mOffset);
}

BOOL DlgMacroProfAdv::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    ChangeDlgSize(this, kSizeKey, true);
    setupFlatIconButton(this, &mZoom, 1320, 234, dialString(868));
    setTexts();
    if (fixedGroup)
        GetDlgItem(1223)->EnableWindow(FALSE);
    // The group row and check box 1257 exclude each other: option mode shows the box and hides the
    // row.
    GetDlgItem(1187)->ShowWindow(optionMode ? SW_HIDE : SW_SHOW);
    GetDlgItem(1223)->ShowWindow(optionMode ? SW_HIDE : SW_SHOW);
    GetDlgItem(1257)->ShowWindow(optionMode ? SW_SHOW : SW_HIDE);
    fillLists();
    // Radio 1350, which creates a coordinate system, is usable only when there is macro data and
    // it is marked temporary.
    GetDlgItem(1350)->EnableWindow(callBackData.macroData && callBackData.macroData->temporary);
    if (!callBack)
        return TRUE; // texts and lists only
    // The callback gets mRecord by reference and can load it here, so this must come before
    // morphState, the section name and the other values are used.
    call(kMACallBackOpened);
    setupResizer();
    // The resizer has to know its controls by now. A nonzero morphState makes the window 65 higher
    // for the morph controls; otherwise the controls registered under kMorphed are hidden.
    if (mRecord.morphState != 0)
        mResizer.stretchWindow(0, 65);
    else
        mResizer.hideCtrlsWithName(kMorphed);
    setSectionPicture(true);
    fillControls();
    return TRUE;
}

void DlgMacroProfAdv::setTexts() {
    SetWindowText(dialString(1011));
    struct {
        int id;
        int text;
    } const texts[] = {
        {1187, 705},  {1188, 1012}, {1251, 969},  {1255, 969},  {1227, 1013}, {1229, 1014},
        {1230, 1015}, {1234, 1016}, {1216, 1005}, {1247, 695},  {1241, 1017}, {1217, 460},
        {1244, 695},  {1245, 1018}, {1350, 462},  {1351, 1019}, {1354, 1343}, {1224, 1020},
        {1225, 1021}, {1189, 1409}, {1190, 1410}, {1191, 1411}, {1257, 1497}, {IDOK, 285},
    };
    for (const auto& t : texts)
        SetDlgItemText(t.id, dialString(t.text));
    SetDlgItemText(1233, "0\xB0");
    SetDlgItemText(1238, "90\xB0");
    SetDlgItemText(1239, "180\xB0");
    SetDlgItemText(1240, "270\xB0");
    SetDlgItemText(1243, "WCS");
    GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);
}

void DlgMacroProfAdv::fillLists() {
    for (const Qnd_String& s : getOffsetTypeStrings(false))
        mOffset.AddString(s.c_str());
    // Names and ids run in parallel: the position chosen in the combo later indexes mCoordSysIds.
    getAllCoordSys(mCoordSysIds, mCoordSysNames);
    for (const Qnd_String& s : mCoordSysNames)
        mCoordSysCombo.AddString(s.c_str());
    // The order must match kAxisTexts, since readControls turns the position into its text. The
    // preselected position 2 therefore means "zp".
    for (int text : {1022, 1023, 1024})
        mAxis.AddString(dialString(text));
    mAxis.SetCurSel(2);
    // readControls takes the last of these entries as the marker for differing options, so it has
    // to stay last.
    for (const Qnd_String& s : getProfAdvChoices())
        mMorphOption.AddString(s.c_str());
}

void DlgMacroProfAdv::setupResizer() {
    mResizer.init(this);
    for (int id : kFollowBottomIds)
        mResizer.add(id, TsResizer::kFollowBottom);
    // Shares the name kMorphed with the row below, so that one call hides them together although
    // they follow different edges.
    mResizer.add(1256, TsResizer::kFollowBottom, kMorphed);
    for (int id : kMorphRowIds)
        mResizer.add(id, TsResizer::kFollowTop, kMorphed);
}

void DlgMacroProfAdv::setSectionPicture(bool subclass) {
    mPictureName =
        getSectionBitmapName(sectionPictureKey(mRecord.sectionName), mRecord.sectionName, false);
    // The subclass argument is true only on opening; the button object is already attached when a
    // later call changes the picture.
    setupBitmapButton(this, &mPicture, 1159, mPictureName, true, true, subclass);
    // The radios lie over the picture: shown again, they are drawn above it.
    for (int id : kInsertionRadios) {
        CWnd* radio = GetDlgItem(id);
        radio->ShowWindow(SW_HIDE);
        radio->ShowWindow(SW_SHOW);
    }
}

// Runs on opening and after every apply, so whatever the callback changed in the record replaces
// what the user sees.
void DlgMacroProfAdv::fillControls() {
    CheckDlgButton(1257, optionState ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(1223, mRecord.groupName.c_str());
    fillSectionCombo(&mSection, mSectionValues, mRecord.sectionName);
    fillSectionCombo(&mEndSection, mEndSectionValues, mRecord.endSectionName);
    SetDlgItemText(1248, mRecord.morphValue1.c_str());
    SetDlgItemText(1249, mRecord.morphValue2.c_str());

    mOffset.SetCurSel(getDlgOffsetType(mRecord.offsetType, mRecord.offsetUnset));
    showInsertionPoint();
    // The shown text is kept together with the edit's content, because readControls compares the
    // two. An x of 1.23456 is displayed with three decimals, and as long as that text is untouched
    // the record keeps 1.23456.
    mShownX = Qnd_String(mRecord.xOffset, 3, true).c_str();
    mShownY = Qnd_String(mRecord.yOffset, 3, true).c_str();
    SetDlgItemText(1231, mShownX);
    SetDlgItemText(1235, mShownY);
    enableOffsets();

    mMorphOption.SetCurSel(mRecord.morphOption);

    // The radios are all cleared first, since the branches below only ever set one.
    for (int id : {1233, 1238, 1239, 1240, 1247, 1241})
        CheckDlgButton(id, BST_UNCHECKED);
    if (isMacroMixedMarker(mRecord.rotation)) {
        CheckDlgButton(1247, BST_CHECKED);
    } else {
        // The comparison is by number, so "90.0" selects the same radio as "90", and an empty
        // rotation reads as 0 and selects the first. A value such as "45" matches none and goes to
        // the free field.
        const double v = std::atof(mRecord.rotation.c_str());
        int radio = -1;
        for (int i = 0; i < 4; ++i) {
            if (v == std::atof(kRotationTexts[i]))
                radio = i;
        }
        if (radio >= 0) {
            CheckDlgButton(kRotationRadios[radio], BST_CHECKED);
        } else {
            SetDlgItemText(1242, mRecord.rotation.c_str());
            CheckDlgButton(1241, BST_CHECKED);
        }
    }
    enableOtherRotation();

    // A filled base plane text does not tell which of 1245, 1350 and 1351 it came from, so a radio
    // already checked among them is kept and 1245 is only the fallback.
    if (isMacroMixedMarker(mRecord.basePlane))
        checkBasePlaneRadio(1244);
    else if (mRecord.basePlane.isEmpty())
        checkBasePlaneRadio(1243);
    else if (!checked(this, 1245) && !checked(this, 1351) && !checked(this, 1350))
        checkBasePlaneRadio(1245);
    updateBasePlaneControls();

    CheckDlgButton(1354, static_cast<UINT>(mRecord.optionState));
    CheckDlgButton(1224, mRecord.segmentPlacement ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(1226, Qnd_String(mRecord.segmentNumber).c_str());
    GetDlgItem(1225)->EnableWindow(checked(this, 1224));
    GetDlgItem(1226)->EnableWindow(checked(this, 1224));
}

// The base plane radios' ids are not one range: each is set on its own.
void DlgMacroProfAdv::checkBasePlaneRadio(int id) {
    for (int radio : {1243, 1244, 1245, 1350, 1351})
        CheckDlgButton(radio, radio == id ? BST_CHECKED : BST_UNCHECKED);
}

// An entry without a radio, such as 0, leaves all nine unchecked.
void DlgMacroProfAdv::showInsertionPoint() {
    const int radio = insertionRadioOfOffset(mOffset.GetCurSel());
    for (int i = 0; i < 9; ++i)
        CheckDlgButton(kInsertionRadios[i], i + 1 == radio ? BST_CHECKED : BST_UNCHECKED);
}

// The x and y fields are editable only with entry 0; with other entries they still show the
// record's values.
void DlgMacroProfAdv::enableOffsets() {
    const BOOL free = mOffset.GetCurSel() == 0;
    GetDlgItem(1231)->EnableWindow(free);
    GetDlgItem(1235)->EnableWindow(free);
}

void DlgMacroProfAdv::enableOtherRotation() {
    GetDlgItem(1242)->EnableWindow(checked(this, 1241));
}

// The pick button serves two radios: with 1245 it picks a plane, with 1351 an existing coordinate
// system, and its text changes to suit. The axis combo matters only for a new or an existing
// coordinate system.
void DlgMacroProfAdv::updateBasePlaneControls() {
    const bool existing = checked(this, 1351);
    GetDlgItem(1246)->EnableWindow(checked(this, 1245) || existing);
    GetDlgItem(1253)->EnableWindow(existing);
    GetDlgItem(1252)->EnableWindow(existing || checked(this, 1350));
    const CString text = CString(dialString(existing ? 1368 : 1230)) + "...";
    SetDlgItemText(1246, text);
}

// Fixed angles come first, then the mixed marker; in the remaining case the free field's text is
// returned as typed, without conversion to a number.
Qnd_String DlgMacroProfAdv::rotationFromRadios() const {
    for (int i = 0; i < 4; ++i) {
        if (checked(this, kRotationRadios[i]))
            return kRotationTexts[i];
    }
    if (checked(this, 1247))
        return macroMixedMarker();
    CString text;
    GetDlgItemText(1242, text);
    return Qnd_String(text.GetString());
}

void DlgMacroProfAdv::readControls(bool sectionChosen) {
    CString text;
    if (!fixedGroup) {
        GetDlgItemText(1223, text);
        mRecord.groupName = text.GetString();
    }
    Qnd_String value;
    // A section name ending in .dwg is not replaced by the combo's selection. Neither is a name
    // just chosen with the button, because the combo still shows the previous section at this
    // point.
    if (!sectionChosen && !mRecord.sectionName.endsWith(".dwg", false) &&
        selectedValue(mSection, mSectionValues, value))
        mRecord.sectionName = value;
    // With morphState 0 the end section and both morph values in the record stay as they are.
    if (mRecord.morphState != 0) {
        if (!sectionChosen && !mRecord.endSectionName.endsWith(".dwg", false) &&
            selectedValue(mEndSection, mEndSectionValues, value))
            mRecord.endSectionName = value;
        GetDlgItemText(1248, text);
        mRecord.morphValue1 = text.GetString();
        GetDlgItemText(1249, text);
        mRecord.morphValue2 = text.GetString();
    }
    // The marker entry stands for options that differ: each profile keeps its own.
    const int morph = mMorphOption.GetCurSel();
    if (morph != mMorphOption.GetCount() - 1)
        mRecord.morphOption = morph;
    const int offset = mOffset.GetCurSel();
    // Written only when the selection differs from the entry that the record itself maps to, so an
    // untouched combo leaves type and unset mark alone. An entry without a type sets the mark and
    // keeps the old type.
    if (offset != getDlgOffsetType(mRecord.offsetType, mRecord.offsetUnset)) {
        const int type = getProfOffsetType(offset);
        if (type >= 0) {
            mRecord.offsetType = static_cast<Qnd_ProfOffsetType>(type);
            mRecord.offsetUnset = false;
        } else {
            mRecord.offsetUnset = true;
        }
    }
    GetDlgItemText(1231, text);
    if (text != mShownX)
        mRecord.xOffset = std::atof(text.GetString());
    GetDlgItemText(1235, text);
    if (text != mShownY)
        mRecord.yOffset = std::atof(text.GetString());
    mRecord.rotation = rotationFromRadios();

    const int axis = mAxis.GetCurSel();
    const Qnd_String axisText = axis >= 0 && axis < 3 ? Qnd_String(kAxisTexts[axis]) : Qnd_String();
    // Radio 1245 has no branch: UserSelectPlane has already written object and text into the
    // record, and they must survive this reading.
    if (checked(this, 1244)) {
        mRecord.basePlane = macroMixedMarker();
    } else if (checked(this, 1243)) {
        mRecord.basePlane = Qnd_String();
    } else if (checked(this, 1350)) {
        mRecord.basePlane = axisText;
        mRecord.basePlaneObject = newCoordSys;
    } else if (checked(this, 1351)) {
        mRecord.basePlane = axisText;
        const int at = mCoordSysCombo.GetCurSel();
        // A coordinate system picked in the drawing goes before the list's selection until
        // OnCoordSysChange clears it.
        if (!mPickedCoordSys.isNull())
            mRecord.basePlaneObject = mPickedCoordSys;
        else if (at >= 0 && at < mCoordSysIds.length())
            mRecord.basePlaneObject = mCoordSysIds[at];
    }
    // The raw check state is stored, undetermined included, and fillControls passes the same
    // number back to the box.
    mRecord.optionState = static_cast<int>(IsDlgButtonChecked(1354));
    mRecord.segmentPlacement = checked(this, 1224) ? 1 : 0;
    GetDlgItemText(1226, text);
    // Text without a leading number gives 0.
    mRecord.segmentNumber = std::atoi(text.GetString());
}

bool DlgMacroProfAdv::call(TsMACallBackType kind) {
    return callBack && callBack(kind, callBackData, mRecord);
}

// Returns false when there is no callback; the record has then been read from the controls, but
// they are not refilled.
bool DlgMacroProfAdv::apply(bool sectionChosen) {
    readControls(sectionChosen);
    if (!callBack)
        return false;
    call(kMACallBackChanged);
    fillControls();
    return true;
}

// Each call needs its endPick, which undoes the steps in reverse order; without it the dialog
// would stay hidden.
void DlgMacroProfAdv::beginPick() {
    BeginEditorCommand();
    ShowWindow(SW_HIDE);
    call(kMACallBackBeforePick);
}

void DlgMacroProfAdv::endPick() {
    call(kMACallBackAfterPick);
    ShowWindow(SW_SHOW);
    CompleteEditorCommand(TRUE);
}

BOOL DlgMacroProfAdv::PreTranslateMessage(MSG* msg) {
    // Caught before the dialog's own key handling, which would otherwise press the default button.
    // This is also how typed text gets applied without leaving the dialog.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        apply();
        return TRUE; // Enter applies; only OK ends the dialog
    }
    return CAcUiDialog::PreTranslateMessage(msg);
}

void DlgMacroProfAdv::OnOK() {
    // Outside option mode the caller's optionState is left as it was given.
    if (optionMode)
        optionState = checked(this, 1257);
    // Takes in text typed since the last apply, which no handler has read yet.
    apply();
    EndDialog(IDOK);
}

void DlgMacroProfAdv::OnOffsetChange() {
    showInsertionPoint();
    enableOffsets();
    apply();
}

void DlgMacroProfAdv::OnSectionPoint() {
    // Taken from the controls, so an angle typed but not yet applied already counts. Degrees
    // become radians: 90 gives about 1.5708.
    const double angle = std::atof(rotationFromRadios().c_str()) * M_PI / 180.0;
    AcGeVector2d point;
    beginPick();
    const bool picked = UserChooseSectionPoint(mRecord.sectionName, angle, point);
    endPick();
    if (!picked)
        return;
    // Set only after a completed pick. readControls does not touch these two fields, so they reach
    // the callback unchanged.
    mRecord.sectionPointSet = true;
    mRecord.sectionPoint = point;
    apply();
}

void DlgMacroProfAdv::OnInsertionPoint(UINT id) {
    for (int i = 0; i < 9; ++i) {
        if (kInsertionRadios[i] == static_cast<int>(id))
            mOffset.SetCurSel(kRadioOffsets[i]);
    }
    // SetCurSel sends no selection message, so OnOffsetChange does not run and its remaining steps
    // are done here.
    enableOffsets();
    apply();
}

void DlgMacroProfAdv::OnRotationRadio() {
    enableOtherRotation();
    apply();
}

// Only opens the field and waits for an angle. Applying at once would send the field's old text,
// and an empty one would read as 0 and move the check to the first radio.
void DlgMacroProfAdv::OnOtherRotation() {
    enableOtherRotation();
}

void DlgMacroProfAdv::OnWcs() {
    updateBasePlaneControls();
    apply();
}

void DlgMacroProfAdv::OnPickedPlaneRadio() {
    updateBasePlaneControls();
    pickBasePlane();
}

void DlgMacroProfAdv::OnPick() {
    pickBasePlane();
}

void DlgMacroProfAdv::pickBasePlane() {
    beginPick();
    // The plane goes straight into the record, the coordinate system into mPickedCoordSys, from
    // where readControls fetches it. If the base plane text is still empty after applying,
    // fillControls goes back to radio 1243.
    if (checked(this, 1245))
        UserSelectPlane(mRecord.basePlaneObject, mRecord.basePlane);
    else
        selectCoordSys(mPickedCoordSys);
    endPick();
    apply(); // a cancelled pick applies the record as it stands
}

// Does not apply yet: for an existing coordinate system the user still has to pick one or choose
// it from the list.
void DlgMacroProfAdv::OnBasePlaneRadio() {
    updateBasePlaneControls();
}

void DlgMacroProfAdv::OnNewCoordSys() {
    // Created at most once per dialog object; further clicks use the same one again.
    if (newCoordSys.isNull())
        createCoordSys(newCoordSys);
    apply();
}

void DlgMacroProfAdv::OnSegment() {
    GetDlgItem(1225)->EnableWindow(checked(this, 1224));
    GetDlgItem(1226)->EnableWindow(checked(this, 1224));
    apply();
}

void DlgMacroProfAdv::OnApplyChange() {
    apply();
}

void DlgMacroProfAdv::OnCoordSysChange() {
    // Drops an earlier pick, which would otherwise override the entry just chosen.
    mPickedCoordSys = AcDbObjectId();
    apply();
}

void DlgMacroProfAdv::OnChooseSection() {
    if (!selectProfile(mRecord.sectionName, false))
        return;
    // The new name is already in the record, and true keeps the combo's old selection from
    // overwriting it. The picture follows afterwards, so it shows the name as the callback left
    // it.
    apply(true);
    setSectionPicture(false);
}

void DlgMacroProfAdv::OnChooseEndSection() {
    if (!selectProfile(mRecord.endSectionName, false))
        return;
    // No picture is set here, because it shows the start section only.
    apply(true);
}

void DlgMacroProfAdv::OnZoom() {
    // Ignores a click that arrives while a zoom is still running, so that the pick brackets are
    // not nested.
    if (mZoomRunning)
        return;
    mZoomRunning = true;
    beginPick();
    ZoomCommand();
    endPick();
    mZoomRunning = false;
}

void DlgMacroProfAdv::OnOption() {
    // Comes before apply, which reads the state of this box.
    disableTriState(this, 1354);
    apply();
}

void DlgMacroProfAdv::OnDestroy() {
    CAcUiDialog::OnDestroy();
    // During WM_DESTROY the window still exists, so its size can still be read.
    WriteDlgSize(this, kSizeKey);
}
