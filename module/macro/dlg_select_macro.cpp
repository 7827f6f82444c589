/*
 * Lets the user choose a macro drawing by its thumbnail, with a grid of check boxes that narrows
 * the choice. StartDlgSelectMacro fills the filter object, runs the dialog and copies the result
 * out on IDOK. The filter holds the state of the choice: a click on a box changes it, and the grid
 * and the thumbnails are then both rebuilt from it. Thumbnails are picture files named after their
 * drawings, so the chosen drawing is found by changing the extension back. Previews have to be
 * created before the thumbnails are first drawn.
 */
#include "macro/dlg_select_macro.h"

#include "core/ctrl_geometry.h"
#include "core/dial_string.h"
#include "core/dlg_size.h"
#include "core/list_helpers.h"
#include "core/path_names.h"
#include "core/preview_bmps.h"
#include "frame/dialog_functions.h"
#include "frame/file_functions.h"
#include "frame/resource_scope.h"
#include "grid/spread_notification.h"
#include "grid/spread_redraw_guard.h"
#include "macro/select_macro_captions.h"
#include "res/dlg_select_macro_res.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

const char* const kSizeKey = "DLG_SELECT_MACRO";
const char* const kPanelValue = "LARGE_DLG";
constexpr int kIconPanelShown = 241;
constexpr int kIconPanelHidden = 240;
constexpr int kNoteHeight = 60;
constexpr COLORREF kDefaultColour = 0x8000000B;
constexpr COLORREF kUnusedSlotColour = 0xDCDCDC;
constexpr long kHeaderStyle = 0x8C;
constexpr double kCheckColumnWidth = 3;

using R = CResizer;

const CResizer::CBorderInfo kResizeRules[] = {
    {IDC_SELECT_MACRO_PANEL,
     {R::eFixed, 0, R::eLeft},
     {R::eFixed, 0, R::eTop},
     {R::eFixed, 0, R::eRight},
     {R::eHeight, 0, R::eBottom}},
    {IDC_SELECT_MACRO_FILTER_GRID,
     {R::eFixed, 0, R::eLeft},
     {R::eFixed, 0, R::eTop},
     {R::eFixed, 0, R::eRight},
     {R::eHeight, 0, R::eBottom}},
    {IDC_SELECT_MACRO_PANEL_TOGGLE,
     {R::eFixed, 0, R::eLeft},
     {R::eFixed, 0, R::eTop},
     {R::eFixed, 0, R::eLeft},
     {R::eFixed, 0, R::eTop}},
    {IDC_SELECT_MACRO_LIST,
     {R::eFixed, 0, R::eLeft},
     {R::eFixed, 0, R::eTop},
     {R::eFixed, 0, R::eRight},
     {R::eFixed, 0, R::eBottom}},
    {IDC_SELECT_MACRO_NOTE,
     {R::eFixed, 0, R::eLeft},
     {R::eFixed, 0, R::eBottom},
     {R::eFixed, 0, R::eRight},
     {R::eHeight, 0, R::eBottom}},
    {IDC_SELECT_MACRO_SHOW,
     {R::eFixed, 0, R::eLeft},
     {R::eFixed, 0, R::eBottom},
     {R::eFixed, 0, R::eRight},
     {R::eHeight, 0, R::eBottom}},
    {IDOK,
     {R::eFixed, 0, R::eLeft},
     {R::eFixed, 0, R::eBottom},
     {R::eWidth, 0, R::eRight},
     {R::eHeight, 0, R::eBottom}},
    {IDCANCEL,
     {R::eFixed, 0, R::eLeft},
     {R::eFixed, 0, R::eBottom},
     {R::eWidth, 0, R::eRight},
     {R::eHeight, 0, R::eBottom}},
    {IDC_SELECT_MACRO_OTHER,
     {R::eFixed, 0, R::eRight},
     {R::eFixed, 0, R::eBottom},
     {R::eWidth, 0, R::eRight},
     {R::eHeight, 0, R::eBottom}},
};

} // namespace

BEGIN_MESSAGE_MAP(DlgSelectMacro, CDialog)
ON_BN_CLICKED(IDC_SELECT_MACRO_PANEL_TOGGLE, OnPanelToggle)
ON_BN_CLICKED(IDC_SELECT_MACRO_SHOW, OnShowClicked)
ON_BN_CLICKED(IDC_SELECT_MACRO_OTHER, OnAlternativeEnd)
ON_NOTIFY(NM_DBLCLK, IDC_SELECT_MACRO_LIST, OnThumbnailDblClk)
ON_CONTROL(SPREAD_CMD_BUTTONCLICKED, IDC_SELECT_MACRO_FILTER_GRID, OnFilterButton)
ON_CONTROL(SPREAD_CMD_BUTTONCLICKEDKEY, IDC_SELECT_MACRO_FILTER_GRID, OnFilterButton)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgSelectMacro::DlgSelectMacro(CWnd* parent) : CDialog(IDD_DLG_SELECT_MACRO, parent) {}

DlgSelectMacro::~DlgSelectMacro() = default;

void DlgSelectMacro::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SELECT_MACRO_LIST, mThumbnails);
}

// Runs at the start and again whenever setPanel has moved controls, since the rules work from the
// layout found at that moment.
void DlgSelectMacro::initResizer() {
    mResizer.Init(this, nullptr, kResizeRules, int(std::size(kResizeRules)), false);
}

BOOL DlgSelectMacro::OnInitDialog() {
    CDialog::OnInitDialog();
    mFilterGrid.createOverCtrl(this, IDC_SELECT_MACRO_FILTER_GRID, true);
    mFilterGrid.setDefaultLook(0);
    mFilterGrid.SetBool(SSB_HEADERCOLCOUNTED, FALSE);
    mFilterGrid.setFitMode(0);
    mFilterGrid.SetBool(kOptionF8, TRUE);
    mFilterGrid.SetLockColor(kDefaultColour, kDefaultColour);
    setupFlatIconButton(this, &mPanelToggle, IDC_SELECT_MACRO_PANEL_TOGGLE, kIconPanelShown,
                        CString("Show or hide filter options"));

    // The flag has two meanings. On the way in it says whether the alternative button is offered;
    // on the way out it says whether the user ended with it.
    if (!filter.alternativeEnd)
        enableCtrl(this, IDC_SELECT_MACRO_OTHER, FALSE);
    if (filter.showNote) {
        if (CWnd* note = GetDlgItem(IDC_SELECT_MACRO_NOTE))
            note->ShowWindow(SW_SHOW);
        // The list gives up 60 at its bottom to make room for the note. This has to happen before
        // initResizer, so that the shorter list is the layout the rules start from.
        resizeCtrl(this, IDC_SELECT_MACRO_LIST, kCtrlBottom, -kNoteHeight);
        Qnd_String text = dialString(1312);
        text += "\n";
        text += dialString(1313);
        SetDlgItemText(IDC_SELECT_MACRO_NOTE, text.c_str());
    }

    // The minimum is measured before ChangeDlgSize brings back the stored size, so the template's
    // size remains the lower limit.
    getDlgSize(this, mMinWidth, mMinHeight, true);
    initResizer();
    ChangeDlgSize(this, kSizeKey, false);
    ImageListData options;
    mThumbnails.Initialize(&options);

    SetWindowText(title.isEmpty() ? dialString(1116) : title.c_str());
    Qnd_String panel = "  ";
    panel += dialString(1644);
    SetDlgItemText(IDC_SELECT_MACRO_PANEL, panel.c_str());
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    SetDlgItemText(IDC_SELECT_MACRO_SHOW, dialString(1118));
    SetDlgItemText(IDC_SELECT_MACRO_OTHER, dialString(1309));
    CheckDlgButton(IDC_SELECT_MACRO_SHOW, BST_CHECKED);

    createPreviews();
    fillFilterGrid();
    showThumbnails();

    // Measured while the panel is still open. A panel 120 high gives a step of 112, so a strip of
    // 8 remains when it is closed.
    mPanelStep = getCtrlHeight(this, IDC_SELECT_MACRO_PANEL) - 8;
    mPanelShown = readDlgRegBool(kSizeKey, kPanelValue);
    setPanel(mPanelShown, true);
    return TRUE;
}

void DlgSelectMacro::createPreviews() {
    Qnd_StringArray all;
    // All drawings are taken, not just the filtered ones, so a later change of the filter needs no
    // new previews.
    filter.getAllDwgFiles(all);
    Qnd_StringArray missing;
    for (int i = 0; i < all.length(); ++i) {
        Qnd_String picture = all[i];
        changeExtension(picture, "bmp");
        // Only the bmp is looked for. A drawing that has just an abm picture therefore counts as
        // missing and is handed on each time the dialog opens.
        if (!fileExists(picture.c_str()))
            missing.append(all[i]);
    }
    if (missing.length() > 0)
        CreatePreviewBMPs(filter.pictureWidth, filter.pictureHeight, missing, "abm");
}

void DlgSelectMacro::showThumbnails() {
    Qnd_StringArray drawings;
    filter.getFilteredMacros(drawings);
    Qnd_StringArray pictures;
    for (int i = 0; i < drawings.length(); ++i) {
        Qnd_String picture = drawings[i];
        changeExtension(picture, "bmp");
        // A bmp takes precedence: "door.dwg" shows "door.bmp" if that exists and otherwise
        // "door.abm". The abm is not checked, so the entry stays in the list even without a
        // picture.
        if (!fileExists(picture.c_str()))
            changeExtension(picture, "abm");
        pictures.append(picture);
    }
    mThumbnails.m_files = pictures;
    mThumbnails.m_thumbWidth = filter.pictureWidth;
    mThumbnails.m_thumbHeight = filter.pictureHeight;
    // The captions are made from the same list as the pictures, so both have to be replaced
    // together.
    mThumbnails.m_captions = selectMacroCaptions(pictures);
    mThumbnails.DrawThumbnails();
}

// Builds one row per merged entry. Each slot k of a row takes two columns, the check box in 2k-1
// and its text in 2k.
void DlgSelectMacro::fillFilterGrid() {
    // Stays 0 until the grid is complete, so that button messages caused by the filling are not
    // taken for clicks. If there is nothing to show or no grid, it remains 0.
    mFilterGridReady = 0;
    Qnd_Array<Qnd_StringArray> names;
    Qnd_Array<Qnd_StringArray> labels;
    AcArray<AcArray<bool>> states;
    if (!filter.getMergedProperties(names, labels, states) || !mFilterGrid.isCreated())
        return;
    // Kept in a member because OnFilterButton needs it to turn a clicked cell back into names.
    mRowNames = names;
    // The longest row sets the width: rows with 2, 4 and 3 names give n = 4 and thus 8 columns.
    int n = 0;
    for (int r = 0; r < mRowNames.length(); ++r)
        n = std::max(n, mRowNames[r].length());
    const int rows = labels.length();

    // Holds back redrawing until the function returns, so the emptied and half-built grid does not
    // show.
    SpreadRedrawGuard guard(&mFilterGrid);
    // Start from an empty grid, so that nothing of an earlier filling stays.
    mFilterGrid.SetMaxRows(0);
    mFilterGrid.SetMaxCols(0);
    mFilterGrid.SetMaxCols(2 * n);
    mFilterGrid.SetMaxRows(rows);
    mFilterGrid.applyFonts(false);

    for (int k = 1; k <= n; ++k) {
        Qnd_String header = dialString(1119);
        // The first slot has its own heading; the others share a text with a number that starts at
        // 1, so slot 3 gets the number 2.
        if (k > 1) {
            header = dialString(1120);
            header += " ";
            header += Qnd_String(k - 1);
        }
        mFilterGrid.SetData(2 * k - 1, SS_HEADER, header.c_str());
        mFilterGrid.AddCellSpan(2 * k - 1, SS_HEADER, 2, 1);
        mFilterGrid.SetColWidth(2 * k - 1, kCheckColumnWidth);
        mFilterGrid.SetLockRange(2 * k, 1, 2 * k, rows, TRUE);
    }
    for (int r = 1; r <= rows; ++r) {
        // The rows are counted from the labels. A row without a list of names counts as having 0
        // slots, and all of its columns are locked.
        const int m = r - 1 < mRowNames.length() ? mRowNames[r - 1].length() : 0;
        for (int k = 1; k <= n; ++k) {
            if (k <= m) {
                mFilterGrid.setCheckBoxCell(2 * k - 1, r, true);
                mFilterGrid.SetLock(2 * k - 1, r, FALSE);
            } else {
                // Slots beyond the row's own names are locked and coloured. With n = 4, a row of 2
                // names has columns 5 to 8 treated this way.
                mFilterGrid.SetLockRange(2 * k - 1, r, 2 * k, r, TRUE);
                mFilterGrid.SetColorRange(2 * k - 1, r, 2 * k, r, kUnusedSlotColour,
                                          kDefaultColour);
            }
        }
        std::vector<bool> rowStates;
        if (r - 1 < states.length())
            for (int i = 0; i < states[r - 1].length(); ++i)
                rowStates.push_back(states[r - 1].valueAt(i));
        mFilterGrid.setCheckBoxRow(labels[r - 1], rowStates, r);
    }
    for (int c = 1; c <= n; ++c)
        mFilterGrid.setStaticTextCell(c, SS_HEADER, kHeaderStyle);
    // Done after the rows are filled, because the width is the larger of the heading's text and
    // the widest text in the column.
    for (int k = 1; k <= n; ++k)
        mFilterGrid.SetColWidth(2 * k, std::max(mFilterGrid.getTextWidth(2 * k - 1, SS_HEADER),
                                                mFilterGrid.getColumnTextWidth(2 * k)));
    mFilterGridReady = 1;
}

void DlgSelectMacro::OnFilterButton() {
    if (!mFilterGridReady)
        return;
    SS_COORD col = 0;
    SS_COORD row = 0;
    if (!mFilterGrid.GetCellSendingMsg(&col, &row))
        return;
    // Grid rows count from 1 and slots are pairs of columns: a click at column 5, row 2 gives list
    // 1 and slot 2. The heading row gives list -1 and is turned away below.
    const int list = int(row) - 1;
    const int slot = (int(col) - 1) / 2;
    if (list < 0 || list >= mRowNames.length() || slot < 0 || slot >= mRowNames[list].length())
        return;
    // Both codes only say that the user switched the box (with the mouse or the space
    // key); the box itself says whether it is now on or off.
    bool on = false;
    if (!mFilterGrid.getCheck(int(col), int(row), on))
        return;
    const Qnd_StringArray& names = mRowNames[list];
    // The first name of a row is the module itself, and the later ones are properties set under
    // that module.
    if (slot == 0)
        filter.setModuleStatus(names[0], on);
    else
        filter.setModulePropStatus(names[0], names[slot], on);
    // The whole grid is built again because the merged states may have changed in other rows too.
    // This replaces mRowNames, so the reference names must not be used after this call.
    fillFilterGrid();
    showThumbnails();
}

void DlgSelectMacro::setPanel(bool shown, bool atStart) {
    if (shown)
        mFilterGrid.show();
    else
        mFilterGrid.hide();
    // The dialog template has the panel open, so an open start needs no moving.
    if (shown && atStart)
        return;
    // Opening and closing move the same two edges by the same amount in opposite directions, so a
    // step of 112 cancels out over a full cycle. A second call with the same state would shift the
    // edges again, so callers have to alternate.
    const int d = shown ? mPanelStep : -mPanelStep;
    resizeCtrl(this, IDC_SELECT_MACRO_PANEL, kCtrlBottom, d);
    resizeCtrl(this, IDC_SELECT_MACRO_LIST, kCtrlTop, d);
    mPanelToggle.SetIcon(shown ? kIconPanelShown : kIconPanelHidden);
    // Without a new setup, the next Move would still work from the edges as they were before the
    // panel changed.
    initResizer();
}

void DlgSelectMacro::OnPanelToggle() {
    mPanelShown = !mPanelShown;
    setPanel(mPanelShown, false);
}

void DlgSelectMacro::OnShowClicked() {}

void DlgSelectMacro::OnOK() {
    Qnd_String name = mThumbnails.GetSelectionName();
    // With nothing selected the dialog stays open. This also covers a double-click that hits no
    // thumbnail.
    if (name.isEmpty())
        return;
    changeExtension(name, "dwg");
    selectedName = name;
    // Cleared because it may still be true from having offered the button; the caller would
    // otherwise take a chosen drawing for the alternative ending.
    filter.alternativeEnd = false;
    EndDialog(IDOK);
}

// Ends with IDOK but sets no selectedName, so callers have to look at alternativeEnd before they
// use the name.
void DlgSelectMacro::OnAlternativeEnd() {
    filter.alternativeEnd = true;
    EndDialog(IDOK);
}

void DlgSelectMacro::OnThumbnailDblClk(NMHDR*, LRESULT* result) {
    OnOK();
    *result = 0;
}

void DlgSelectMacro::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    mResizer.Move();
}

void DlgSelectMacro::OnGetMinMaxInfo(MINMAXINFO* info) {
    CDialog::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = mMinWidth;
    info->ptMinTrackSize.y = mMinHeight;
}

void DlgSelectMacro::OnDestroy() {
    CDialog::OnDestroy();
    WriteDlgSize(this, kSizeKey);
    // The panel's state is stored along with the size, whether the dialog was confirmed or
    // cancelled, and OnInitDialog reads it next time.
    writeDlgRegBool(kSizeKey, kPanelValue, mPanelShown);
}

bool StartDlgSelectMacro(const Qnd_String& title, const Qnd_StringArray& dwgFiles,
                         const AcArray<bool>& flags, const int& width, const int& height,
                         Qnd_String& selectedName, bool& alternativeEnd, bool showNote) {
    // Declared before the dialog, so the resource scope outlives it.
    ResourceScope scope;
    DlgSelectMacro dlg(nullptr);
    dlg.title = title;
    dlg.filter.initialize(dwgFiles, flags, width, height);
    dlg.filter.alternativeEnd = alternativeEnd;
    dlg.filter.showNote = showNote;
    // On cancel, selectedName and alternativeEnd keep the values the caller passed in.
    if (dlg.DoModal() != IDOK)
        return false;
    selectedName = dlg.selectedName;
    alternativeEnd = dlg.filter.alternativeEnd;
    return true;
}

bool StartDlgSelectMacro(const Qnd_String& title, const Qnd_StringArray& dwgFiles, const int& width,
                         const int& height, Qnd_String& selectedName, bool& alternativeEnd,
                         bool showNote) {
    AcArray<bool> flags;
    // This variant takes no flags and sets one to true for each drawing, so the array has the same
    // length as dwgFiles.
    fillArr(flags, dwgFiles.length(), true);
    return StartDlgSelectMacro(title, dwgFiles, flags, width, height, selectedName, alternativeEnd,
                               showNote);
}
