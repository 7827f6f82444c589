/*
 * Runs the dialog for one cut and moves its data between a private record, the controls and the
 * variable grid. The launcher checks the caller's record and copies it in; OnInitDialog then fills
 * the lists and loads the controls from that copy. While the dialog is open, the handlers adjust
 * what is shown and enabled, refill the grid with the defaults of a newly chosen type, or let the
 * user pick a macro. OK stores the controls before the checks that read the record, and the
 * caller's record changes only once OK is accepted.
 */
#include "macrodef/dlg_macro_cuts.h"

#include "core/dial_string.h"
#include "core/dlg_size.h"
#include "core/fill_combo.h"
#include "core/qnd_settings.h"
#include "core/string_arr.h"
#include "frame/dialog_functions.h"
#include "res/dlg_macro_cuts_res.h"
#include "win/message_box.h"

#include <vector>

namespace {

constexpr WPARAM kEscape = 27;
constexpr LPCTSTR kSizeKey = "DLG_MACRO_CUTS";
// Types are numbered from 1 to this count. The pictures below and the texts from 1084 on follow
// the same order, so a new type needs an entry in each.
constexpr int kTypeCount = 6;
const char* const kPictures[kTypeCount] = {"CutProfvsPlate.bmp", "CutProfvsProf.bmp",
                                           "CutProfinProf.bmp",  "CutProfvsProf3Segments.bmp",
                                           "CutChamfer.bmp",     "CutFillet.bmp"};

bool checked(const CWnd* dialog, int id) {
    return dialog->IsDlgButtonChecked(id) == BST_CHECKED;
}

} // namespace

// Different names can share a label: Offset and PolyOffset both show text 1099. A label therefore
// cannot be turned back into its name, which is why the grid's names are kept apart in
// mFilledNames.
Qnd_String cutVarLabel(const Qnd_String& name) {
    const struct {
        const char* name;
        int text;
    } labels[] = {{"Offset", 1099},       {"PolyOffset", 1099},   {"LengthOffset", 1100},
                  {"CenterOffset", 1101}, {"InsideOffset", 1102}, {"OutsideOffset", 1103},
                  {"Radius", 740}};
    for (const auto& label : labels)
        if (name.equal(label.name, false))
            return dialString(label.text);
    // Numbered offsets share one text and add their number, so Offset2 shows text 1104 followed by
    // 2.
    if (name.equal("Offset1", false))
        return Qnd_String(dialString(1104)) + Qnd_String(1);
    if (name.equal("Offset2", false))
        return Qnd_String(dialString(1104)) + Qnd_String(2);
    return name;
}

BEGIN_MESSAGE_MAP(DlgMacroCuts, CAcUiTabMainDialog)
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_CUTS_TYPE, OnTypeChange)
ON_BN_CLICKED(IDC_CUTS_THIS_MACRO, OnThisMacro)
ON_BN_CLICKED(IDC_CUTS_OTHER_MACRO, OnOtherMacro)
ON_BN_CLICKED(IDC_CUTS_PICK, OnPick)
ON_BN_CLICKED(IDC_CUTS_CHOICE1, OnChoice)
ON_BN_CLICKED(IDC_CUTS_CHOICE2, OnChoice)
ON_BN_CLICKED(IDC_CUTS_CHOICE3, OnChoice)
ON_BN_CLICKED(IDC_CUTS_OPTION_A, OnOptionA)
ON_BN_CLICKED(IDC_CUTS_OPTION_B, OnOptionB)
END_MESSAGE_MAP()

DlgMacroCuts::DlgMacroCuts(CWnd* parent, HINSTANCE instance)
    : CAcUiTabMainDialog(IDD_DLG_MACRO_CUTS, parent, instance) {}

void DlgMacroCuts::DoDataExchange(CDataExchange* dx) {
    CAcUiTabMainDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CUTS_PLATE_LIST, mPlateList);
    DDX_Control(dx, IDC_CUTS_TYPE, mTypeCombo);
    DDX_Control(dx, IDC_CUTS_MACRO, mMacroCombo);
}

BOOL DlgMacroCuts::PreTranslateMessage(MSG* msg) {
    if (msg->wParam == kEscape) {
        mClosedByEsc = true;
        CAcUiTabMainDialog::OnCancel();
        return TRUE;
    }
    return CAcUiTabMainDialog::PreTranslateMessage(msg);
}

BOOL DlgMacroCuts::OnInitDialog() {
    CAcUiTabMainDialog::OnInitDialog();
    ChangeDlgSize(this, kSizeKey, true);
    mGrid.createOverCtrl(this, IDC_CUTS_GRID, false);
    mGrid.setFitMode(4, 2, 20);
    mGrid.setDefaultLook(1);
    mGrid.SetBool(4, FALSE);
    // Column 1 holds the label, 2 the flag and 3 the value; fillVarGrid and storeControls rely on
    // these numbers.
    mGrid.setMaxCols(3, false);
    mGrid.setColumnHeaders(stringArr(dialString(87), dialString(881), dialString(1078)));
    mGrid.fitColumns();

    SetWindowText(dialString(mData.isExistingCut ? 1079 : 1080));
    const struct {
        int id;
        int text;
    } texts[] = {{IDC_CUTS_NAME_LABEL, 1081},
                 {IDC_CUTS_THIS_MACRO, 710},
                 {IDC_CUTS_OTHER_MACRO, 711},
                 {IDC_CUTS_PICK, 1082},
                 {IDC_CUTS_MACRO_LABEL, 1083},
                 {IDOK, 1},
                 {IDCANCEL, 2}};
    for (const auto& t : texts)
        SetDlgItemText(t.id, dialString(t.text));

    Qnd_StringArray files;
    Qnd_StringArray names;
    // Row i stands for type i + 1: the third row (i = 2) gets the third picture and text 1086, and
    // means type 3.
    for (int i = 0; i < kTypeCount; ++i) {
        files.append(gSettings.qndDir() + "icons\\" + kPictures[i]);
        names.append(dialString(1084 + i));
    }
    mTypeCombo.AddAllImages(files, names);
    FillCombo(&mPlateList,
              stringArr(dialString(1395), dialString(1396), dialString(1397), dialString(1398)));
    // Has to follow the filling of the type and plate lists, because it selects rows in them by
    // index.
    loadControls();
    // An existing cut keeps its type, name and macro, so their controls are locked or hidden here,
    // and storeControls leaves those fields of the record alone.
    if (mData.isExistingCut) {
        enableCtrl(this, IDC_CUTS_TYPE, false);
        enableCtrl(this, IDC_CUTS_NAME, false);
        for (int id : {IDC_CUTS_THIS_MACRO, IDC_CUTS_OTHER_MACRO, IDC_CUTS_PICK,
                       IDC_CUTS_MACRO_LABEL, IDC_CUTS_MACRO})
            if (CWnd* item = GetDlgItem(id))
                item->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

// Turns the zero-based combo row into the type number. With no row selected GetCurSel gives -1, so
// the result is 0, which is below the valid types.
int DlgMacroCuts::selectedType() const {
    return mTypeCombo.GetCurSel() + 1;
}

// Returns the number of the checked choice, or 0 when none is checked. storeControls tests for
// "not 1" and "not 3", so it treats 0 like the second choice.
int DlgMacroCuts::choice() const {
    if (checked(this, IDC_CUTS_CHOICE3))
        return 3;
    if (checked(this, IDC_CUTS_CHOICE2))
        return 2;
    if (checked(this, IDC_CUTS_CHOICE1))
        return 1;
    return 0;
}

// The order matters: the type is selected first because selectedType reads it back from the combo,
// and the choices and options are set before updateForType, which reads their check marks.
void DlgMacroCuts::loadControls() {
    const DlgMacroCutsData& d = mData;
    mTypeCombo.SetCurSel(d.cutType - 1);
    SetDlgItemText(IDC_CUTS_NAME, d.cutName.c_str());
    fillVarGrid(d.cutVarNames, d.cutVarValues, d.cutVarFlags);
    SetDlgItemText(IDC_CUTS_SEGMENTS, d.segmentsText.c_str());
    int radio = 1;
    if (d.cutType == kCutProfVsPlate) {
        radio = d.plateSecondOption ? 2 : 1;
        mPlateList.SetCurSel(d.plateListIndex);
        CheckDlgButton(IDC_CUTS_OPTION_B, d.plateOptionB ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_CUTS_OPTION_C, d.plateOptionC ? BST_CHECKED : BST_UNCHECKED);
    }
    // Three states come from two flags: not set gives choice 3, set with the second flag gives 2,
    // set without it gives 1. storeControls does the reverse.
    if (d.cutType == kCutProfVsProf3Segments)
        radio = !d.segmentsChoiceSet ? 3 : (d.segmentsSecondChoice ? 2 : 1);
    if (d.cutType == kCutProfVsPlate || d.cutType == kCutProfInProf)
        CheckDlgButton(IDC_CUTS_OPTION_A, d.optionA ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CUTS_CHOICE1, radio == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CUTS_CHOICE2, radio == 2 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CUTS_CHOICE3, radio == 3 ? BST_CHECKED : BST_UNCHECKED);
    updateForType();
    CheckDlgButton(IDC_CUTS_THIS_MACRO, d.macroChoice != 2 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CUTS_OTHER_MACRO, d.macroChoice == 2 ? BST_CHECKED : BST_UNCHECKED);
    // The text goes in before the refill, which reads it from the combo and puts it back after
    // filling the list.
    mMacroCombo.SetWindowText(d.macroText.c_str());
    refillMacroCombo();
    enableCtrl(this, IDC_CUTS_PICK, !checked(this, IDC_CUTS_THIS_MACRO));
    enableCtrl(this, IDC_CUTS_OPTION_C,
               checked(this, IDC_CUTS_OPTION_B) && !checked(this, IDC_CUTS_OPTION_A));
}

// Lists the controls the selected type uses, with their captions, then goes over all the optional
// controls and hides and blanks those not listed. It then corrects the choice and the enabling,
// since check marks survive a change of type.
void DlgMacroCuts::updateForType() {
    const int type = selectedType();
    struct Shown {
        int id;
        int text;
    };
    std::vector<Shown> shown;
    if (type == kCutProfVsPlate) {
        shown = {{IDC_CUTS_CHOICE1, 1105}, {IDC_CUTS_CHOICE2, 1106},  {IDC_CUTS_PLATE_LABEL, 1394},
                 {IDC_CUTS_PLATE_LIST, 0}, {IDC_CUTS_OPTION_A, 1108}, {IDC_CUTS_OPTION_C, 1399}};
        // Option B is offered only for a new cut; for an existing one it stays hidden, though its
        // check mark still affects what is enabled.
        if (!mData.isExistingCut)
            shown.push_back({IDC_CUTS_OPTION_B, 1109});
    } else if (type == kCutProfInProf) {
        shown = {{IDC_CUTS_OPTION_A, 1113}};
    } else if (type == kCutProfVsProf3Segments) {
        shown = {{IDC_CUTS_CHOICE1, 1110}, {IDC_CUTS_CHOICE2, 1111}, {IDC_CUTS_CHOICE3, 1112}};
    }
    const int controls[] = {IDC_CUTS_CHOICE1,     IDC_CUTS_CHOICE2,    IDC_CUTS_CHOICE3,
                            IDC_CUTS_PLATE_LABEL, IDC_CUTS_PLATE_LIST, IDC_CUTS_OPTION_A,
                            IDC_CUTS_OPTION_B,    IDC_CUTS_OPTION_C};
    for (int id : controls) {
        const Shown* entry = nullptr;
        for (const Shown& s : shown)
            entry = s.id == id ? &s : entry;
        CWnd* item = GetDlgItem(id);
        if (!item)
            continue;
        item->ShowWindow(entry ? SW_SHOW : SW_HIDE);
        // The plate list has no caption of its own, hence its 0 above, and is left out here.
        if (id != IDC_CUTS_PLATE_LIST)
            SetDlgItemText(id, entry && entry->text ? dialString(entry->text) : "");
    }
    // This type shows only two choices. A third choice left over from the three-segment type would
    // leave no visible button checked, so it becomes the second.
    if (type == kCutProfVsPlate && checked(this, IDC_CUTS_CHOICE3)) {
        CheckDlgButton(IDC_CUTS_CHOICE3, BST_UNCHECKED);
        CheckDlgButton(IDC_CUTS_CHOICE2, BST_CHECKED);
    }
    updateSegmentsText();
    // For this type options A and B exclude each other: a checked one disables the other. If both
    // come in checked, only B is disabled, so the user can still clear A and is not locked out of
    // both.
    const bool bEnabled = !(type == kCutProfVsPlate && checked(this, IDC_CUTS_OPTION_A));
    enableCtrl(this, IDC_CUTS_OPTION_B, bEnabled);
    if (bEnabled)
        enableCtrl(this, IDC_CUTS_OPTION_A,
                   !(type == kCutProfVsPlate && checked(this, IDC_CUTS_OPTION_B)));
}

// The segments field belongs to the three-segment type with choice 1 or 2, and each choice has its
// own label. Hiding blanks only the label; the text typed in the field stays and is still stored.
void DlgMacroCuts::updateSegmentsText() {
    const bool shown =
        selectedType() == kCutProfVsProf3Segments && !checked(this, IDC_CUTS_CHOICE3);
    for (int id : {IDC_CUTS_SEGMENTS_LABEL, IDC_CUTS_SEGMENTS})
        if (CWnd* item = GetDlgItem(id))
            item->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    if (!shown)
        SetDlgItemText(IDC_CUTS_SEGMENTS_LABEL, "");
    else if (checked(this, IDC_CUTS_CHOICE2))
        SetDlgItemText(IDC_CUTS_SEGMENTS_LABEL, dialString(1114));
    else if (checked(this, IDC_CUTS_CHOICE1))
        SetDlgItemText(IDC_CUTS_SEGMENTS_LABEL, dialString(1115));
}

// Shows one row per name and remembers the names for storeControls. The row count is set first, so
// that the columns written after it have their rows.
void DlgMacroCuts::fillVarGrid(const Qnd_StringArray& names, const Qnd_StringArray& values,
                               const AcArray<bool>& flags) {
    mGrid.setMaxRows(names.length(), false);
    mFilledNames = names;
    Qnd_StringArray labels;
    for (int i = 0; i < names.length(); ++i)
        labels.append(cutVarLabel(names[i]));
    mGrid.setColumnTexts(1, labels);
    mGrid.setCheckBoxColumn(2, false, false);
    std::vector<bool> bools;
    for (int i = 0; i < flags.length(); ++i)
        bools.push_back(flags.valueAt(i));
    mGrid.setColumnBools(2, bools);
    Qnd_StringArray shownValues = values;
    // Missing values show as 0: three names with the single value 5 give 5, 0, 0. The padding is
    // done on a copy, so the caller's array keeps its length.
    while (shownValues.length() < names.length())
        shownValues.append("0");
    mGrid.setColumnTexts(3, shownValues);
    mGrid.lockColumn(1);
}

// Rebuilds the list from the macro in the record but keeps the text in the edit part, which the
// user may have typed. When GetAllMods fails, the list stays as it was.
void DlgMacroCuts::refillMacroCombo() {
    CString text;
    mMacroCombo.GetWindowText(text);
    Qnd_StringArray names;
    if (mData.GetAllMods(mData.macroObjectId, names))
        FillCombo(&mMacroCombo, names);
    mMacroCombo.SetWindowText(text);
}

// Hands control to AutoCAD's editor for the pick, with the dialog hidden so that it does not cover
// the drawing. The dialog is shown again and the editor command completed whether or not something
// was picked; both pairs of calls must stay balanced.
void DlgMacroCuts::pickMacro() {
    BeginEditorCommand();
    ShowWindow(SW_HIDE);
    if (mData.UserSelectMacro())
        refillMacroCombo();
    ShowWindow(SW_SHOW);
    CompleteEditorCommand(TRUE);
}

void DlgMacroCuts::storeControls() {
    DlgMacroCutsData& d = mData;
    const int type = selectedType();
    if (!d.isExistingCut) {
        d.cutType = type;
        CString name;
        GetDlgItemText(IDC_CUTS_NAME, name);
        d.cutName = Qnd_String(name.str());
    }
    CString segments;
    GetDlgItemText(IDC_CUTS_SEGMENTS, segments);
    d.segmentsText = Qnd_String(segments.str());
    const int radio = choice();
    if (type == kCutProfVsPlate) {
        d.plateSecondOption = radio != 1;
        d.plateListIndex = mPlateList.GetCurSel();
        d.plateOptionB = checked(this, IDC_CUTS_OPTION_B);
        d.plateOptionC = checked(this, IDC_CUTS_OPTION_C);
    }
    if (type == kCutProfVsProf3Segments) {
        d.segmentsChoiceSet = radio != 3;
        // With choice 3 the second flag keeps its former value, as it has no meaning then.
        if (radio != 3)
            d.segmentsSecondChoice = radio != 1;
    }
    if (type == kCutProfVsPlate || type == kCutProfInProf)
        d.optionA = checked(this, IDC_CUTS_OPTION_A);
    // The names come from the last fill, because the grid shows only labels.
    d.cutVarNames = mFilledNames;
    std::vector<bool> bools;
    mGrid.getColumnBools(2, bools);
    // OK can be refused and pressed again, so the flags are emptied first; otherwise each attempt
    // would append another set.
    d.cutVarFlags.removeAll();
    for (bool b : bools)
        d.cutVarFlags.append(b);
    mGrid.getColumnValues(3, d.cutVarValues);
    if (!d.isExistingCut) {
        d.macroChoice = checked(this, IDC_CUTS_THIS_MACRO) ? 1 : 2;
        CString macro;
        mMacroCombo.GetWindowText(macro);
        d.macroText = Qnd_String(macro.str());
    }
}

// An empty macro text is refused before anything is stored. The other checks read the record and
// so must follow storeControls. A refusal returns without calling the base OnOK, which keeps the
// dialog open for correction.
void DlgMacroCuts::OnOK() {
    CString macro;
    mMacroCombo.GetWindowText(macro);
    if (macro.str().empty()) {
        MessageBox(dialString(1090), dialString(1091), 0);
        return;
    }
    storeControls();
    bool inUse = false;
    // The name is looked up only when the cut goes to another macro. OK is refused only if the
    // lookup returns true and also sets inUse.
    if (mData.macroChoice == 2 &&
        mData.CutNameInUse(mData.macroObjectId, mData.macroText, mData.cutName, inUse) && inUse) {
        Qnd_String text = Qnd_String(dialString(1092)) + "\n" + dialString(1093);
        MessageBox(text.c_str(), dialString(1094), 0);
        return;
    }
    if (!mData.AreVarNamesValid()) {
        Qnd_String text = Qnd_String(dialString(1095)) + "\n" + dialString(1096) + " " +
                          dialString(1097) + " \"gen_\".\n";
        MessageBox(text.c_str(), dialString(1098), 0);
        return;
    }
    CAcUiTabMainDialog::OnOK();
}

void DlgMacroCuts::OnCancel() {
    CAcUiTabMainDialog::OnCancel();
}

void DlgMacroCuts::OnDestroy() {
    CAcUiTabMainDialog::OnDestroy();
    // The window handle is still valid while WM_DESTROY is handled, so the size can be read here.
    // The key must match the one ChangeDlgSize uses in OnInitDialog.
    WriteDlgSize(this, kSizeKey);
}

// Replaces the whole grid with the defaults of the new type. Values typed for the former type are
// lost, even when the user switches back to it.
void DlgMacroCuts::OnTypeChange() {
    Qnd_StringArray names;
    Qnd_StringArray values;
    AcArray<bool> flags;
    mData.GetDefaultValues(selectedType(), names, values, flags);
    fillVarGrid(names, values, flags);
    updateForType();
}

// Reads the button's state instead of assuming which one was clicked, so OnOtherMacro can use it
// too.
void DlgMacroCuts::OnThisMacro() {
    enableCtrl(this, IDC_CUTS_PICK, !checked(this, IDC_CUTS_THIS_MACRO));
}

void DlgMacroCuts::OnOtherMacro() {
    OnThisMacro();
    pickMacro();
}

void DlgMacroCuts::OnPick() {
    pickMacro();
}

void DlgMacroCuts::OnChoice() {
    updateSegmentsText();
}

void DlgMacroCuts::OnOptionA() {
    enableCtrl(this, IDC_CUTS_OPTION_B,
               !(selectedType() == kCutProfVsPlate && checked(this, IDC_CUTS_OPTION_A)));
}

// Option C depends on both others: it is enabled only while B is checked and A is not.
void DlgMacroCuts::OnOptionB() {
    enableCtrl(this, IDC_CUTS_OPTION_A,
               !(selectedType() == kCutProfVsPlate && checked(this, IDC_CUTS_OPTION_B)));
    enableCtrl(this, IDC_CUTS_OPTION_C,
               checked(this, IDC_CUTS_OPTION_B) && !checked(this, IDC_CUTS_OPTION_A));
}

bool StartDlgMacroCuts(DlgMacroCutsData& data, bool& closedByEsc) {
    // The record's type and values decide what the dialog shows: a type it cannot show,
    // or values without names, open nothing.
    if (data.cutType < 1 || data.cutType > kTypeCount ||
        data.cutVarValues.length() > data.cutVarNames.length()) {
        closedByEsc = false;
        return false;
    }
    DlgMacroCuts dialog(nullptr, nullptr);
    // The copy must be in place before DoModal, since OnInitDialog loads the controls from it. Too
    // few values are accepted because the grid pads them.
    dialog.data() = data;
    const bool ok = dialog.DoModal() == IDOK;
    closedByEsc = dialog.closedByEsc();
    if (ok)
        data = dialog.data();
    return ok;
}
