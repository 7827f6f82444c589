/*
 * Connects the controls of one macro tab page with the tab's data, which getPageTab fetches anew
 * from the owner dialog for each operation. Control notifications lead to applyPage, which copies
 * the tab, reads the controls into it and hands both states to applyTabDifferences; refreshPage
 * goes the other way, from tab to controls. The group and profile combos decide which record the
 * other band controls show and change. mReady keeps handlers quiet until the page is filled and
 * while it is being applied. The advanced placement dialog reaches the same records through
 * macroProfCallBack.
 */
#include "macro/dlg_macro_prof_tab.h"

#include "acad/command_line.h"
#include "core/base_plane_strings.h"
#include "core/coord_sys.h"
#include "core/dial_string.h"
#include "core/dlg_owner.h"
#include "core/drawing_picks.h"
#include "core/erase_object.h"
#include "core/macro_data.h"
#include "core/macro_mixed_marker.h"
#include "core/offset_type_strings.h"
#include "frame/module_globals.h"
#include "frame/section_choice.h"
#include "macro/dlg_macro_prof_segmented.h"
#include "macro/dlg_macro_tab.h"
#include "macro/focus_zones.h"
#include "macro/macro_dlg_owner.h"
#include "macro/macro_tab_focus.h"
#include "macro/tab_page_apply.h"
#include "macro/tab_page_array.h"
#include "macro/tab_page_geometry.h"
#include "macro/tab_page_layout.h"
#include "macro/tab_page_values.h"
#include "res/dlg_macro_prof_tab_res.h"
#include "spread/grid_window.h"
#include "win/window.h"

#include <cstdio>

namespace {

constexpr int kGridPlaceholder = 1196;
constexpr UINT kGridChangedMessage = 0x508;
// The zone of fixed controls for the focus helpers. 1210 is listed here but not in kBandIds,
// because fillPage shows it according to hasSegmentedProfs and not together with the band.
constexpr int kFixedIds[] = {1212, 1213, 1221, 1222, 1219, 1114, 1316, 1215, 1223, 1210};
// The band's controls, hidden when the template has a profile button for every group.
constexpr int kBandIds[] = {1211, 1220, 1218, 1216, 1214, 1212, 1213,
                            1221, 1219, 1316, 1215, 1222, 1114, 1223};

// Every fixed control keeps its distance to the page's bottom edge and its height.
constexpr CResizer::CBorder kTopKeepsHeight = {CResizer::eHeight, 0, CResizer::eBottom};
constexpr CResizer::CBorder kToBottom = {CResizer::eFixed, 0, CResizer::eBottom};
constexpr CResizer::CBorder kToLeft = {CResizer::eFixed, 0, CResizer::eLeft};
constexpr CResizer::CBorder kToRight = {CResizer::eFixed, 0, CResizer::eRight};
constexpr CResizer::CBorder kProportional = {CResizer::eProportional, 0, CResizer::eLeft};
constexpr CResizer::CBorder kKeepWidth = {CResizer::eWidth, 0, CResizer::eLeft};

// Each row gives the rules for the left, top, right and bottom edges. 1212 ends at a proportional
// position and 1213 starts at the right edge of 1212, so the two share the width. 1222, 1114 and
// 1223 tie both sides to the right edge, so they move without growing.
const CResizer::CBorderInfo kResizeRules[] = {
    {1211, kToLeft, kTopKeepsHeight, kToRight, kToBottom},
    {1212, kToLeft, kTopKeepsHeight, kProportional, kToBottom},
    {1213, {CResizer::eFixed, 1212, CResizer::eRight}, kTopKeepsHeight, kToRight, kToBottom},
    {1220, kToLeft, kTopKeepsHeight, kKeepWidth, kToBottom},
    {1218, kToLeft, kTopKeepsHeight, kKeepWidth, kToBottom},
    {1216, kToLeft, kTopKeepsHeight, kKeepWidth, kToBottom},
    {1214, kToLeft, kTopKeepsHeight, kKeepWidth, kToBottom},
    {1221, kToLeft, kTopKeepsHeight, kToRight, kToBottom},
    {1219, kToLeft, kTopKeepsHeight, kToRight, kToBottom},
    {1316, kToLeft, kTopKeepsHeight, kToRight, kToBottom},
    {1215, kToLeft, kTopKeepsHeight, kToRight, kToBottom},
    {1222, kToRight, kTopKeepsHeight, kToRight, kToBottom},
    {1114, kToRight, kTopKeepsHeight, kToRight, kToBottom},
    {1223, kToRight, kTopKeepsHeight, kToRight, kToBottom},
    {1210, kProportional, kTopKeepsHeight, kProportional, kToBottom},
};

// CB_ERR is -1, so a combo without a selection yields an empty string here instead of a failing
// GetLBText.
Qnd_String comboText(const CComboBox& combo, int index) {
    if (index < 0 || index >= combo.GetCount())
        return Qnd_String();
    CString text;
    combo.GetLBText(index, text);
    return Qnd_String(text.GetString());
}

// ResetContent also drops the selection, so a caller that wants to keep it must remember it first
// and set it again afterwards.
void fillCombo(CComboBox& combo, const Qnd_StringArray& entries) {
    combo.ResetContent();
    for (const Qnd_String& s : entries)
        combo.AddString(s.c_str());
}

// Climbs the parent chain, so the window itself and descendants at any depth count as inside; a
// null window does not. handleEnter needs this because a cell being edited can have the focus in a
// child window of the grid.
bool isInside(CWnd* window, CWnd* parent) {
    for (HWND w = window ? window->m_hWnd : nullptr; w; w = ::GetParent(w)) {
        if (w == parent->m_hWnd)
            return true;
    }
    return false;
}

} // namespace

BEGIN_MESSAGE_MAP(DlgMacroProfTab, CDialog)
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_BN_CLICKED(1222, OnChooseSection)
ON_BN_CLICKED(1114, openProfAdvanced)
ON_BN_CLICKED(1210, editSegmentedProfiles)
ON_BN_CLICKED(1223, pickBasePlane)
ON_CBN_SELCHANGE(1212, OnSelectionChange)
ON_CBN_SELCHANGE(1213, OnSelectionChange)
ON_CBN_SELCHANGE(1221, OnApplyChange)
ON_CBN_SELCHANGE(1219, OnApplyChange)
ON_CBN_SELCHANGE(1316, OnRotationChange)
ON_CBN_EDITCHANGE(1316, OnNothing)
ON_CBN_CLOSEUP(1316, OnNothing)
ON_CONTROL(CBN_SELENDOK, 1316, OnNothing)
ON_CBN_SELCHANGE(1215, OnBasePlaneChange)
ON_MESSAGE(kGridChangedMessage, OnGridChange)
END_MESSAGE_MAP()

DlgMacroProfTab::DlgMacroProfTab(CWnd* parent) : CDialog(IDD_DLG_MACRO_PROF_TAB, parent) {}

void DlgMacroProfTab::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 1215, mBasePlane);
    DDX_Control(dx, 1316, mRotation);
    DDX_Control(dx, 1219, mOffset);
    DDX_Control(dx, 1221, mSection);
    DDX_Control(dx, 1213, mProfile);
    DDX_Control(dx, 1212, mGroup);
}

MacroTabData* DlgMacroProfTab::getPageTab() {
    return getOwnerTab(this, tabIndex);
}

// mReady stays false until the controls are filled. Without a tab the method leaves early and
// mReady remains false, so the handlers that check it do nothing on such a page.
BOOL DlgMacroProfTab::OnInitDialog() {
    CDialog::OnInitDialog();
    mFixedIds.setLogicalLength(0);
    for (int id : kFixedIds)
        mFixedIds.append(id);
    setTexts();
    MacroTabData* tab = getPageTab();
    if (!tab)
        return TRUE;
    mGrid.createOverCtrl(this, kGridPlaceholder, true);
    setupValuesGrid(&mGrid, tab->cells.length());
    mResizer.Init(this, nullptr, kResizeRules,
                  static_cast<int>(sizeof kResizeRules / sizeof kResizeRules[0]), false);
    fillPage();
    mReady = true;
    // FALSE tells the dialog manager not to set the focus itself; focusFirstControl and
    // restoreFocus are there for that.
    return FALSE;
}

void DlgMacroProfTab::setTexts() {
    const struct {
        int id;
        int text;
    } texts[] = {{1211, 1002}, {1220, 1003}, {1222, 969},  {1218, 1004},
                 {1214, 1006}, {1114, 1007}, {1223, 1008}, {1210, 1009}};
    for (const auto& t : texts)
        SetDlgItemText(t.id, dialString(t.text));
    // Kept out of the table because a unit is appended; 0xB0 is the degree sign in the Windows
    // Latin code page.
    SetDlgItemText(1216, CString(dialString(1005)) + " (\xB0):");
}

// The group and profile combos must be filled before showProfileData, which finds its record
// through their selection. The section combo is missing here because showProfileData fills it, its
// entries depending on the current section name.
void DlgMacroProfTab::fillPage() {
    MacroTabData* tab = getPageTab();
    if (!tab)
        return;
    fillMacroTabPage(this, tab, &mTemplate, &mGrid, mPageHasBoltCtrls);
    writeFlexFixToPage(tab, &mTemplate);
    const int band = tab->advBtnForEveryGroup() ? SW_HIDE : SW_SHOW;
    for (int id : kBandIds)
        GetDlgItem(id)->ShowWindow(band);
    GetDlgItem(1210)->ShowWindow(tab->hasSegmentedProfs() ? SW_SHOW : SW_HIDE);
    fillGroupAndProfileCombos();
    fillCombo(mOffset, getOffsetTypeStrings(false));
    fillCombo(mRotation, getRotationChoices());
    fillCombo(mBasePlane, getBasePlaneStrings(false));
    showProfileData();
    placeValuesGrid(this, tab, &mTemplate, &mGrid, mPageHasBoltCtrls);
}

// Entry 0 stands for the whole group, so entry 3 belongs to mProfileIds[2]. A null id therefore
// means the whole group; it is also the result when nothing is selected.
AcDbObjectId DlgMacroProfTab::getSelectedProfileId() const {
    const int at = mProfile.GetCurSel();
    return at > 0 && at - 1 < mProfileIds.length() ? mProfileIds[at - 1] : AcDbObjectId();
}

Qnd_String DlgMacroProfTab::selectedGroup() const {
    return comboText(mGroup, mGroup.GetCurSel());
}

// Restores the selection by group name and object id, not by position, since the tab's lists may
// have changed. After a switch of group the combo already holds the new name while mProfileIds
// still has the old group's ids; an id that the new group lacks falls back to entry 0, the whole
// group.
void DlgMacroProfTab::fillGroupAndProfileCombos() {
    MacroTabData* tab = getPageTab();
    if (!tab)
        return;
    const Qnd_String rememberedGroup = selectedGroup();
    const AcDbObjectId rememberedId = getSelectedProfileId();
    Qnd_StringArray groups;
    tab->getProfGroups(groups);
    fillCombo(mGroup, groups);
    int at = 0;
    // A failed search may leave any value in the index, so it is set back to the first group.
    if (!groups.find(rememberedGroup, at, false))
        at = 0;
    mGroup.SetCurSel(groups.length() > 0 ? at : -1);
    mProfileIds.setLogicalLength(0);
    tab->getProfIdsOfGroup(selectedGroup(), mProfileIds);
    mProfile.ResetContent();
    mProfile.AddString(dialString(1010));
    int selected = 0;
    for (int i = 0; i < mProfileIds.length(); ++i) {
        char number[32];
        // The number is a label only, as selections are resolved through mProfileIds. A signed
        // 64-bit value needs at most 20 characters and the terminator, which fits in 32.
        std::snprintf(number, sizeof number, "%lld",
                      static_cast<long long>(mProfileIds[i].asOldId()));
        mProfile.AddString(number);
        // The entry for the whole group comes first, so the id at index 2 is selected as entry 3.
        if (!rememberedId.isNull() && mProfileIds[i] == rememberedId)
            selected = i + 1;
    }
    mProfile.SetCurSel(selected);
}

// Delivers a copy, either of the selected profile's record or of the group's merged record, whose
// fields can hold the mixed marker. It fails when no group is selected or the tab has no record
// for the id, and callers must then not use props.
bool DlgMacroProfTab::getCurrentProfData(MacroProfData& props) {
    MacroTabData* tab = getPageTab();
    if (!tab || mGroup.GetCurSel() < 0)
        return false;
    const AcDbObjectId id = getSelectedProfileId();
    if (id.isNull())
        return tab->getMergedPropsOfGroup(selectedGroup(), props);
    int index = 0;
    if (!tab->getProfDataIndx(id, index))
        return false;
    props = tab->profData[index];
    return true;
}

// Changes the tab's data and nothing else. To bring the change into the drawing, the caller copies
// the tab beforehand and calls applyTabDifferences afterwards.
bool DlgMacroProfTab::setCurrentProfData(const MacroProfData& props) {
    MacroTabData* tab = getPageTab();
    if (!tab || mGroup.GetCurSel() < 0)
        return false;
    const AcDbObjectId id = getSelectedProfileId();
    if (id.isNull())
        return tab->setMergedPropsOfGroup(selectedGroup(), props);
    int index = 0;
    if (!tab->getProfDataIndx(id, index))
        return false;
    tab->profData[index] = props;
    return true;
}

void DlgMacroProfTab::showProfileData() {
    MacroProfData props;
    if (!getCurrentProfData(props))
        return;
    fillSectionCombo(&mSection, mSectionValues, props.sectionName);
    mOffset.SetCurSel(getDlgOffsetType(props.offsetType, props.offsetUnset));
    // The rotation may be a value that is not in the list. SetCurSel(-1) clears the edit field, so
    // the free text has to be written after it; the other way round it would be lost.
    const int rotation = mRotation.FindStringExact(-1, props.rotation.c_str());
    mRotation.SetCurSel(rotation);
    if (rotation < 0)
        mRotation.SetWindowText(props.rotation.c_str());
    mCurrentGroup = mGroup.GetCurSel();
    // A record with a plane text or a plane object shows as picked, and that includes one set from
    // a coordinate system. The coordinate system entry itself is a way to start a pick and is not
    // selected here.
    if (props.basePlane.equal(macroMixedMarker(), false))
        mBasePlane.SetCurSel(kBasePlaneMixed);
    else if (props.basePlane.isEmpty() && props.basePlaneObject.isNull())
        mBasePlane.SetCurSel(kBasePlaneNone);
    else
        mBasePlane.SetCurSel(kBasePlanePicked);
}

// Takes over the cells, cuts and arrays first, then the band. The band's values go into a copy of
// the current record, which is stored only if something differs; with the whole group selected,
// storing writes to the group and not to one profile.
void DlgMacroProfTab::readProfileControls() {
    MacroTabData* tab = getPageTab();
    if (!tab)
        return;
    readCellsFromPage(tab, &mTemplate, &mGrid, tab->cells);
    readCutsFromPage(tab, &mTemplate, tab->cuts);
    readArraysFromPage(&mTemplate, &mGrid, tab->arrays);
    MacroProfData props;
    if (!getCurrentProfData(props))
        return;
    bool changed = false;
    const int section = mSection.GetCurSel();
    if (section >= 0 && section < mSectionValues.length()) {
        const Qnd_String& value = mSectionValues[section];
        // Empty and mixed values are not a choice by the user and must not replace the sections of
        // the profiles. The name comes from mSectionValues, not from the text shown in the combo.
        if (!value.isEmpty() && !isMacroMixedMarker(value) &&
            !value.equal(props.sectionName, false)) {
            props.sectionName = value;
            changed = true;
        }
    }
    const int offset = mOffset.GetCurSel();
    // The record is translated into a combo position for the comparison, and the chosen position
    // back into an offset type. A negative type means that the offset is left unset, in which case
    // the old offsetType stays in the record.
    if (offset != getDlgOffsetType(props.offsetType, props.offsetUnset)) {
        const int type = getProfOffsetType(offset);
        if (type >= 0) {
            props.offsetUnset = false;
            props.offsetType = static_cast<Qnd_ProfOffsetType>(type);
        } else {
            props.offsetUnset = true;
        }
        changed = true;
    }
    CString text;
    mRotation.GetWindowText(text);
    const Qnd_String rotation(text.GetString());
    // The window text is read, not the list selection, so typed angles count too. An emptied field
    // leaves the rotation as it was.
    if (!rotation.isEmpty() && !isMacroMixedMarker(rotation) &&
        !rotation.equal(props.rotation, false)) {
        props.rotation = rotation;
        changed = true;
    }
    // Of the base plane entries, only the one with text 697 changes the record here; planes and
    // coordinate systems are stored by pickBasePlane.
    if (comboText(mBasePlane, mBasePlane.GetCurSel()).equal(dialString(697), false) &&
        !props.basePlane.isEmpty()) {
        props.basePlane = Qnd_String();
        changed = true;
    }
    if (changed)
        setCurrentProfData(props);
}

// mReady is off for the duration, so notifications raised by the update cannot start a second
// apply. It is true at the end whatever it was before, so callers have to check it first.
void DlgMacroProfTab::applyPage() {
    mReady = false;
    MacroTabData* tab = getPageTab();
    if (tab) {
        // The copy must be made before the controls are read into the tab, or there would be no
        // difference left to apply.
        const MacroTabData before = *tab;
        readProfileControls();
        readProfControls(tab, &mTemplate);
        applyTabDifferences(this, tab->name, before, *tab);
    }
    mReady = true;
}

// Writes from the tab to the controls and applies nothing, so input not yet read into the tab is
// replaced. The combos come before showProfileData because they determine the record it shows.
void DlgMacroProfTab::refreshPage() {
    MacroTabData* tab = getPageTab();
    if (!tab)
        return;
    writeFlexFixToPage(tab, &mTemplate);
    fillGroupAndProfileCombos();
    writeCellsToPage(tab, &mTemplate, &mGrid);
    writeCutsToPage(tab, &mTemplate);
    writeProfControls(tab, &mTemplate);
    writeArraysToPage(tab, &mTemplate, &mGrid);
    showProfileData();
}

void DlgMacroProfTab::getPageSize(int& width, int& height) {
    getPageMinSize(getPageTab(), &mTemplate, &mGrid, width, height, mPageHasBoltCtrls);
}

void DlgMacroProfTab::OnChooseSection() {
    MacroTabData* tab = getPageTab();
    MacroProfData props;
    // selectProfile works on the section name in the local copy, and its failure ends the method
    // with the tab unchanged.
    if (!mReady || !tab || !getCurrentProfData(props) || !selectProfile(props.sectionName, true))
        return;
    const MacroTabData before = *tab;
    setCurrentProfData(props);
    applyTabDifferences(this, tab->name, before, *tab);
}

// Acts on the two entries that need a pick in the drawing and returns at once for the others,
// mixed and none included.
void DlgMacroProfTab::pickBasePlane() {
    const int entry = mBasePlane.GetCurSel();
    MacroProfData props;
    if (!mReady || (entry != kBasePlanePicked && entry != kBasePlaneCoordSys) ||
        !getCurrentProfData(props))
        return;
    // The host dialog is hidden so that the drawing can be reached. showHost follows before the
    // result is checked, so a cancelled pick brings the dialog back as well.
    hideHost();
    bool picked = false;
    if (entry == kBasePlaneCoordSys) {
        picked = selectCoordSys(props.basePlaneObject);
        if (picked)
            props.basePlane = "xp";
    } else {
        picked = UserSelectPlane(props.basePlaneObject, props.basePlane);
    }
    showHost();
    // The tab is fetched after the pick and the copy taken only now, so the comparison covers just
    // the base plane change.
    MacroTabData* tab = getPageTab();
    if (!picked || !tab)
        return;
    const MacroTabData before = *tab;
    setCurrentProfData(props);
    applyTabDifferences(this, tab->name, before, *tab);
}

void DlgMacroProfTab::openProfAdvanced() {
    if (!mReady)
        return;
    DlgMacroProfAdv dlg;
    // The flag that has eraseObject erased after the dialog also ties the dialog to its group.
    dlg.fixedGroup = eraseAfterAdvanced;
    MacroData* data = getOwnerMacroData(this);
    const bool atStart = data && data->openAdvancedAtStart;
    if (atStart)
        dlg.callBackData.groupName = data->startGroupName;
    // macroProfCallBack finds this page again through the window handle, so the handle must be set
    // before DoModal.
    dlg.callBackData.ownerWnd = m_hWnd;
    dlg.callBack = macroProfCallBack;
    dlg.DoModal();
    // The start group is used up by this run; clearing it keeps a later opening from jumping to
    // the same group.
    if (atStart)
        data->startGroupName = Qnd_String();
    // The callback has changed the tab while the dialog was open, and the controls here still show
    // the earlier values.
    refreshPage();
    if (eraseAfterAdvanced)
        EraseObject(eraseObject);
}

void DlgMacroProfTab::editSegmentedProfiles() {
    MacroTabData* tab = getPageTab();
    if (!mReady || !tab)
        return;
    DlgMacroProfSegmented dlg;
    // The dialog works on its own copy, so a cancel needs no undo.
    dlg.list = tab->segmentedProfs;
    const bool switched = gResourceOverride.SetDefaultResource();
    const INT_PTR result = dlg.DoModal();
    (void)switched; // the switch back is asked for whatever the switch reported
    // Restored ahead of the check for IDOK, so that a cancelled dialog does not leave the default
    // resources switched on.
    gResourceOverride.RestoreOriginalResource();
    if (result != IDOK)
        return;
    const MacroTabData before = *tab;
    tab->segmentedProfs = dlg.list;
    applyTabDifferences(this, tab->name, before, *tab);
}

bool DlgMacroProfTab::getProfDataForGroup(const Qnd_String& groupName, MacroProfData& props) {
    MacroTabData* tab = getPageTab();
    if (!groupName.isEmpty())
        return tab && tab->getMergedPropsOfGroup(groupName, props);
    return getCurrentProfData(props);
}

// Unlike setCurrentProfData this also updates the drawing. An empty name means the page's current
// selection, which can be a single profile instead of a group.
void DlgMacroProfTab::setProfDataForGroup(const Qnd_String& groupName, const MacroProfData& props) {
    MacroTabData* tab = getPageTab();
    if (!tab)
        return;
    const MacroTabData before = *tab;
    if (!groupName.isEmpty())
        tab->setMergedPropsOfGroup(groupName, props);
    else
        setCurrentProfData(props);
    applyTabDifferences(this, tab->name, before, *tab);
}

// Hides the dialog that owns the page, not the page alone. Each call needs a showHost after it, or
// the dialog stays out of sight.
void DlgMacroProfTab::hideHost() {
    if (CDialog* owner = getDlgOwner(this))
        owner->ShowWindow(SW_HIDE);
}

void DlgMacroProfTab::showHost() {
    if (CDialog* owner = getDlgOwner(this))
        owner->ShowWindow(SW_SHOW);
}

// Tries the template controls, then the grid if it is visible, and last the fixed band, the same
// order of zones as in handleTab.
void DlgMacroProfTab::focusFirstControl() {
    if (mTemplate.setFocusToCtrl(true))
        return;
    if (mGrid.isCreated() && mGrid.isVisible()) {
        mGrid.SetFocus();
        return;
    }
    focusEdgeFixedControl(this, mFixedIds, true);
}

void DlgMacroProfTab::saveFocus() {
    MacroTabFocusList* list = getOwnerFocusList(this);
    MacroTabData* tab = getPageTab();
    if (list && tab)
        list->save(this, tab->name, &mGrid, &mTemplate);
}

void DlgMacroProfTab::restoreFocus() {
    MacroTabFocusList* list = getOwnerFocusList(this);
    MacroTabData* tab = getPageTab();
    if (list && tab)
        list->restore(this, tab->name, &mGrid, &mTemplate);
}

// A new group or profile changes what is shown, not the data, so the page is refreshed and not
// applied.
void DlgMacroProfTab::OnSelectionChange() {
    if (mReady)
        refreshPage();
}

void DlgMacroProfTab::OnApplyChange() {
    if (mReady)
        applyPage();
}

void DlgMacroProfTab::OnRotationChange() {
    if (!mReady)
        return;
    // During CBN_SELCHANGE the edit field still holds the old text. The chosen entry is written
    // into it first, because readProfileControls reads the window text.
    mRotation.SetWindowText(comboText(mRotation, mRotation.GetCurSel()).c_str());
    applyPage();
}

void DlgMacroProfTab::OnBasePlaneChange() {
    if (!mReady)
        return;
    // Picks are stored by pickBasePlane; the applyPage after it handles the entry that removes the
    // base plane.
    pickBasePlane();
    applyPage();
}

// Takes the rotation combo's other notifications, so typing does not apply every keystroke. The
// typed text is read by the next applyPage, for example on Enter.
void DlgMacroProfTab::OnNothing() {}

LRESULT DlgMacroProfTab::OnGridChange(WPARAM, LPARAM) {
    if (mReady)
        applyPage();
    return 0;
}

void DlgMacroProfTab::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    placeValuesGrid(this, getPageTab(), &mTemplate, &mGrid, mPageHasBoltCtrls);
    mResizer.Move();
}

BOOL DlgMacroProfTab::OnEraseBkgnd(CDC* dc) {
    return mTemplate.OnEraseBkgnd(dc);
}

HBRUSH DlgMacroProfTab::OnCtlColor(CDC* dc, CWnd* window, UINT colorKind) {
    HBRUSH brush = CDialog::OnCtlColor(dc, window, colorKind);
    colorLabelControl(dc, window, colorKind, &mTemplate, brush);
    return brush;
}

// Clicks on grid buttons end here. Commands of template controls are handled and then still passed
// on to the base class, which also serves the message map for the fixed controls.
BOOL DlgMacroProfTab::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (mReady && id == kGridPlaceholder &&
        (code == SSN_BUTTONCLICKEDKEY || code == SSN_BUTTONCLICKED)) {
        onGridButton();
        return TRUE;
    }
    if (mReady && mTemplate.isADynControl(id))
        onTemplateCommand(id, code);
    return CDialog::OnCommand(wParam, lParam);
}

void DlgMacroProfTab::onGridButton() {
    MacroTabData* tab = getPageTab();
    SS_COORD col = 0;
    SS_COORD row = 0;
    // Arrays without a button of their own in the template are grid rows, referenced
    // by the negative row number.
    if (tab && mGrid.GetCellSendingMsg(&col, &row))
        openArrayDialogForButton(this, tab, -static_cast<int>(row));
}

bool DlgMacroProfTab::onTemplateCommand(int id, int code) {
    MacroTabData* tab = getPageTab();
    if (!tab)
        return false;
    // Edit fields are applied when they lose the focus, not while typing. For a combo the block is
    // swapped before the page is read and applied.
    if (code == CBN_SELCHANGE || code == EN_KILLFOCUS) {
        if (code == CBN_SELCHANGE)
            swapBlockFromCombo(getOwnerMacroData(this), tab, &mTemplate, id);
        applyPage();
        return true;
    }
    Qnd_ControlType type;
    if (code != BN_CLICKED || !mTemplate.getDynControlType(id, type))
        return false;
    int index = 0;
    // Switched as int because two of the cases are plain numbers.
    switch (static_cast<int>(type)) {
    case QndCtrlArrayButton:
        openArrayDialogForButton(this, tab, id);
        return true;
    case QndCtrlCheckBox:
        applyPage();
        return true;
    case QndCtrlFlexButton: {
        const MacroTabData before = *tab;
        // clickFlexFixButton works on the tab directly, which is why the copy is made before the
        // call.
        if (clickFlexFixButton(id, tab, &mTemplate))
            applyTabDifferences(this, tab->name, before, *tab);
        return true;
    }
    case 25:
    case 26:
        editComputedValue(this, tab, &mTemplate, id);
        applyPage();
        return true;
    case QndCtrlProfileButton: {
        // The flag separates the two buttons a profile record can have: true looks for the section
        // button, false for the one that opens the advanced placement.
        if (!tab->findProfDataWithButtonId(id, true, index))
            return false;
        const Qnd_String group = tab->profData[index].groupName;
        MacroProfData merged;
        if (!tab->getMergedPropsOfGroup(group, merged) || !selectProfile(merged.sectionName, true))
            return false;
        const MacroTabData before = *tab;
        // The section chosen goes to the whole group of the button's profile, whatever the band
        // has selected.
        tab->setMergedPropsOfGroup(group, merged);
        applyTabDifferences(this, tab->name, before, *tab);
        return true;
    }
    case QndCtrlProfileAdvanced:
        if (!tab->findProfDataWithButtonId(id, false, index))
            return false;
        openProfAdvFromTab(this, tab->profData[index].groupName);
        refreshPage();
        return true;
    default:
        return false;
    }
}

// Catches keys before the dialog manager sees them. Escape has to close the owner from here,
// because the page's own OnOK and OnCancel are empty.
BOOL DlgMacroProfTab::PreTranslateMessage(MSG* msg) {
    if (msg->message != WM_KEYDOWN)
        return CDialog::PreTranslateMessage(msg);
    switch (msg->wParam) {
    case VK_ESCAPE:
        closeOwner(this);
        return TRUE;
    case VK_TAB:
        return handleTab() ? TRUE : CDialog::PreTranslateMessage(msg);
    case VK_RETURN:
        return mReady ? handleEnter(msg) : CDialog::PreTranslateMessage(msg);
    case VK_F12:
        if (openTemplateInDesigner(getPageTab()))
            return TRUE;
        return CDialog::PreTranslateMessage(msg);
    default:
        return CDialog::PreTranslateMessage(msg);
    }
}

// Asks the zones in turn: template, grid, fixed controls. The last argument of moveFocusToZone
// tells which zone is being left, 1, 2 or 3 in that order. False means that the key goes on to
// default handling.
bool DlgMacroProfTab::handleTab() {
    Qnd_TabMsgHandle result = QndTabNotHandled;
    mTemplate.handleTabKey(VK_TAB, result);
    if (result == QndTabMoved)
        return true;
    if (result == QndTabPastLast || result == QndTabBeforeFirst) {
        moveFocusToZone(this, &mTemplate, &mGrid, mFixedIds, result, 1);
        return true;
    }
    int code = kSpreadTabNotHere;
    if (mGrid.isCreated() && mGrid.checkTabExit(VK_TAB, code) && code != kSpreadTabNotHere) {
        // The grid keeps the key for itself, so it must not be consumed here.
        if (code == kSpreadTabStay)
            return false;
        moveFocusToZone(this, &mTemplate, &mGrid, mFixedIds, code, 2);
        return true;
    }
    int exitCode = 1;
    if (tabInFixedControls(this, mFixedIds, exitCode) && exitCode == 0)
        return true;
    // Code 0 meant that the focus has moved within the band. Of the rest, 3 is passed on as it is
    // and everything else becomes 2, including the initial 1.
    moveFocusToZone(this, &mTemplate, &mGrid, mFixedIds, exitCode == 3 ? 3 : 2, 3);
    return true;
}

// The base class processes the key first. In a grid cell Enter then ends the edit mode and leaves
// applying to OnGridChange; anywhere else the page is applied directly.
bool DlgMacroProfTab::handleEnter(MSG* msg) {
    const BOOL result = CDialog::PreTranslateMessage(msg);
    int dynId = 0;
    CWnd* focus = CWnd::GetFocus();
    if (!mTemplate.getFocusedDynControl(dynId) && mGrid.isCreated() && isInside(focus, &mGrid))
        mGrid.SetEditMode(FALSE);
    else
        applyPage();
    return result;
}

// Runs the dialog for one given group. The page is not refreshed here, so the caller does that
// afterwards, as onTemplateCommand does.
void openProfAdvFromTab(CWnd* page, const Qnd_String& groupName) {
    acedPostCommand("CANCELCMD");
    if (!page)
        return;
    DlgMacroProfAdv dlg;
    dlg.callBackData.groupName = groupName;
    dlg.callBackData.flag = true;
    dlg.callBackData.ownerWnd = page->m_hWnd;
    dlg.callBack = macroProfCallBack;
    dlg.fixedGroup = true;
    dlg.DoModal();
}

bool macroProfCallBack(TsMACallBackType kind, const TsMACallBackData& data, MacroProfData& props) {
    // FromHandlePermanent creates no temporary wrapper, so a destroyed window or one without an
    // MFC object gives null, and the cast rejects windows of other classes.
    auto* page = dynamic_cast<DlgMacroProfTab*>(CWnd::FromHandlePermanent(data.ownerWnd));
    if (!data.ownerWnd || !::IsWindow(data.ownerWnd) || !page)
        return false;
    switch (kind) {
    case kMACallBackOpened:
        page->getProfDataForGroup(data.groupName, props);
        break;
    case kMACallBackChanged:
        page->setProfDataForGroup(data.groupName, props);
        // Read again after storing, so that the dialog continues with the record as the tab now
        // holds it, merged over the group where a group is named.
        page->getProfDataForGroup(data.groupName, props);
        break;
    case kMACallBackBeforePick:
        page->hideHost();
        break;
    case kMACallBackAfterPick:
        page->showHost();
        break;
    }
    return true;
}
