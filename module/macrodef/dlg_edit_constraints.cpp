/*
 * Hosts the four pages of the definition editor and keeps them in step with one shared record,
 * mRecord. Pages write their edits into it through storePages and are filled from it again by
 * loadCurrentModule or refreshFromData, so edits must be stored before the current module changes.
 * Commands that need the drawing go through runCommand, which hides the dialog, runs the core
 * function and then updates the tabs concerned. Closing by any button ends in OnDestroy, which
 * stores the pages once more.
 */
#include "macrodef/dlg_edit_constraints.h"

#include "acad/main_window.h"
#include "core/dial_string.h"
#include "core/dlg_size.h"
#include "core/edit_constr_functions.h"
#include "frame/dialog_functions.h"
#include "frame/dlg_text_input.h"
#include "macrodef/dlg_edit_constraints_launchers.h"
#include "macrodef/editor_handler_guard.h"
#include "res/dlg_edit_constraints_res.h"

namespace {

const char* const kSizeKey = "DLG_EDIT_MACRO";
// Equals the palette's control id minus 1024: the button with id 1035 gives 11.
constexpr int kAddModuleCommand = 11;
constexpr int kLastConstraintCommand = 10;

// The values are tab positions, so they must follow the order of the page array in createPages.
enum Tab { kConstraintsTab = 0, kGeometryTab = 1, kVariablesTab = 2, kToolsTab = 3 };

} // namespace

BEGIN_MESSAGE_MAP(DlgEditConstraints, CAcUiTabMainDialog)
ON_WM_DESTROY()
ON_NOTIFY(TCN_SELCHANGE, IDC_EDIT_CONSTR_TABS, OnTabChange)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_CLOSE()
ON_BN_CLICKED(IDC_EDIT_CONSTR_REMOVE_MODULE, OnRemoveModule)
ON_BN_CLICKED(IDC_EDIT_CONSTR_SELECT_MACRO, OnSelectMacro)
ON_CBN_SELCHANGE(IDC_EDIT_CONSTR_MODULES, OnModuleChange)
ON_BN_CLICKED(IDC_EDIT_CONSTR_SETTINGS, OnSettings)
ON_BN_CLICKED(IDC_EDIT_CONSTR_RENAME_MODULE, OnRenameModule)
ON_BN_CLICKED(IDC_EDIT_CONSTR_ADD_MODULE, OnAddModule)
ON_BN_CLICKED(IDC_EDIT_CONSTR_ZOOM, OnZoom)
END_MESSAGE_MAP()

DlgEditConstraints::DlgEditConstraints(CWnd* parent, HINSTANCE instance)
    : CAcUiTabMainDialog(IDD_DLG_EDIT_CONSTRAINTS, parent, instance) {}

LRESULT DlgEditConstraints::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    EditorHandlerGuard guard;
    LRESULT result = CAcUiTabMainDialog::WindowProc(message, wParam, lParam);
    return result;
}

BOOL DlgEditConstraints::PreTranslateMessage(MSG* msg) {
    EditorHandlerGuard guard;
    BOOL handled = CAcUiTabMainDialog::PreTranslateMessage(msg);
    return handled;
}

void DlgEditConstraints::DoDataExchange(CDataExchange* dx) {
    CAcUiTabMainDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_CONSTR_MODULES, mModuleCombo);
    DDX_Control(dx, IDC_EDIT_CONSTR_TABS, mTabs);
}

BOOL DlgEditConstraints::OnInitDialog() {
    CAcUiTabMainDialog::OnInitDialog();
    setupFlatIconButton(this, &mSelectMacroButton, IDC_EDIT_CONSTR_SELECT_MACRO,
                        IDI_EDIT_CONSTR_SELECT, dialString(865));
    setupFlatIconButton(this, &mAddModuleButton, IDC_EDIT_CONSTR_ADD_MODULE, IDI_EDIT_CONSTR_ADD,
                        dialString(866));
    setupFlatIconButton(this, &mRemoveModuleButton, IDC_EDIT_CONSTR_REMOVE_MODULE,
                        IDI_EDIT_CONSTR_REMOVE, dialString(867));
    setupFlatIconButton(this, &mZoomButton, IDC_EDIT_CONSTR_ZOOM, IDI_EDIT_CONSTR_ZOOM,
                        dialString(868));
    SetWindowText(dialString(869));
    SetDlgItemText(IDOK, dialString(285));
    SetDlgItemText(IDC_EDIT_CONSTR_SELECT_MACRO, dialString(870));
    SetDlgItemText(IDC_EDIT_CONSTR_RENAME_MODULE, dialString(871));
    SetDlgItemText(IDC_EDIT_CONSTR_SETTINGS, dialString(872));
    // Taken before ChangeDlgSize is called below; OnGetMinMaxInfo then uses these numbers as the
    // smallest size the user can drag to.
    getDlgSize(this, mMinWidth, mMinHeight, true);

    mLayout.attach(m_hWnd);
    mLayout.setAnchor(IDC_EDIT_CONSTR_SELECT_MACRO, 3, 3);
    mLayout.setAnchor(IDC_EDIT_CONSTR_MODULES, 6, 3);
    mLayout.setAnchor(IDC_EDIT_CONSTR_ADD_MODULE, 5, 3);
    mLayout.setAnchor(IDC_EDIT_CONSTR_RENAME_MODULE, 5, 3);
    mLayout.setAnchor(IDC_EDIT_CONSTR_REMOVE_MODULE, 5, 3);
    mLayout.setAnchor(IDC_EDIT_CONSTR_TABS, 6, 6);
    mLayout.setAnchor(IDC_EDIT_CONSTR_SETTINGS, 3, 5);
    mLayout.setAnchor(IDC_EDIT_CONSTR_ZOOM, 3, 5);
    mLayout.setAnchor(IDOK, 5, 5);

    fillModuleCombo();
    createPages();
    mTabs.SetCurSel(kConstraintsTab);
    showSelectedPage();
    mListPage.focusNameEdit();
    ChangeDlgSize(this, kSizeKey, false);
    // FALSE tells the dialog manager to leave the focus alone, since focusNameEdit has just been
    // asked to place it.
    return FALSE;
}

// EndDialog works only for a modal dialog, so a modeless editor is ended through its launcher
// instead. OnCancel and OnClose make the same distinction.
void DlgEditConstraints::OnOK() {
    if (mModeless) {
        endDlgEditConstraintsModeless();
        return;
    }
    EndDialog(IDOK);
}

void DlgEditConstraints::OnCancel() {
    if (mModeless) {
        endDlgEditConstraintsModeless();
        return;
    }
    EndDialog(IDCANCEL);
}

void DlgEditConstraints::OnClose() {
    if (mModeless) {
        endDlgEditConstraintsModeless();
        return;
    }
    OnCancel();
}

// The parent receives WM_DESTROY before its children are destroyed, so the pages' grids and edits
// can still be read here. This runs after Cancel as well as OK, which means that Cancel does not
// discard edits.
void DlgEditConstraints::OnDestroy() {
    mListPage.storePanel();
    unhighlightPage();
    storePages();
    CAcUiTabMainDialog::OnDestroy();
    WriteDlgSize(this, kSizeKey);
}

void DlgEditConstraints::OnTabChange(NMHDR*, LRESULT* result) {
    showSelectedPage();
    if (result)
        *result = 0;
}

void DlgEditConstraints::OnSize(UINT type, int cx, int cy) {
    CAcUiTabMainDialog::OnSize(type, cx, cy);
    // The layout must resize the tab control first, because placePages measures the pages from its
    // client area.
    mLayout.onSize();
    placePages();
}

void DlgEditConstraints::OnGetMinMaxInfo(MINMAXINFO* info) {
    CAcUiTabMainDialog::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = mMinWidth;
    info->ptMinTrackSize.y = mMinHeight;
}

void DlgEditConstraints::createPages() {
    // The records must be set before the Create calls below: Create runs each page's OnInitDialog,
    // and the variables page already fills its grids there and would stay empty without a record.
    mListPage.record = &mRecord;
    mGeomPage.record = &mRecord;
    mVarsPage.record = &mRecord;
    mToolsPage.record = &mRecord;
    struct Page {
        CDialog* dialog;
        UINT templateId;
        int title;
    };
    const Page pages[] = {{&mListPage, IDD_DLG_CONSTR_LIST_PAGE, 873},
                          {&mGeomPage, IDD_DLG_CONSTR_GEOM_PAGE, 874},
                          {&mVarsPage, IDD_DLG_CONSTR_VARS_PAGE, 875},
                          {&mToolsPage, IDD_DLG_CONSTR_TOOLS_PAGE, 876}};
    for (int i = 0; i < 4; ++i) {
        mTabs.InsertItem(i, dialString(pages[i].title));
        pages[i].dialog->Create(pages[i].templateId, &mTabs);
    }
    placePages();
}

// Fits all pages into the area below the tab headers. It returns early when a size message arrives
// before the tab control or its first tab exists.
void DlgEditConstraints::placePages() {
    if (!mTabs.GetSafeHwnd() || mTabs.GetItemCount() == 0)
        return;
    RECT item{};
    mTabs.GetItemRect(0, &item);
    const int x = item.left;
    const int y = item.bottom + 2;
    RECT client{};
    mTabs.GetClientRect(&client);
    // Example: with a first tab at left 2 and bottom 21 in a client area of 400 by 300, x is 2, y
    // is 23, the width 395 and the height 275.
    const int width = client.right - x - 3;
    const int height = client.bottom - y - 2;
    CDialog* const pages[] = {&mListPage, &mGeomPage, &mVarsPage, &mToolsPage};
    for (CDialog* page : pages) {
        if (page->GetSafeHwnd())
            page->MoveWindow(x, y, width, height, TRUE);
    }
}

void DlgEditConstraints::showSelectedPage() {
    CDialog* const pages[] = {&mListPage, &mGeomPage, &mVarsPage, &mToolsPage};
    for (CDialog* page : pages) {
        if (page->GetSafeHwnd())
            page->ShowWindow(SW_HIDE);
    }
    // Must come before mSelectedTab is updated, because unhighlightPage uses it to find the page
    // being left.
    unhighlightPage();
    mSelectedTab = mTabs.GetCurSel();
    switch (mSelectedTab) {
    case kConstraintsTab:
        // The list is refreshed on each visit, as is the variables page below; the geometry and
        // tools pages are shown as they are.
        mListPage.refresh();
        mListPage.ShowWindow(SW_SHOW);
        break;
    case kGeometryTab:
        mGeomPage.ShowWindow(SW_SHOW);
        break;
    case kVariablesTab:
        mVarsPage.refresh();
        mVarsPage.ShowWindow(SW_SHOW);
        break;
    case kToolsTab:
        mToolsPage.ShowWindow(SW_SHOW);
        break;
    default:
        break;
    }
}

// Removes the drawing highlights of the page named by mSelectedTab. The variables and tools tabs
// have nothing to clear.
void DlgEditConstraints::unhighlightPage() {
    if (mSelectedTab == kConstraintsTab) {
        UnHighlightConstraints();
        acedUpdateDisplay();
    } else if (mSelectedTab == kGeometryTab) {
        mGeomPage.unhighlight();
    }
}

// Collects the edits of every page that has any, including hidden ones, whose windows exist as
// long as the dialog does.
void DlgEditConstraints::storePages() {
    mListPage.storePanel();
    mGeomPage.storeNameTags();
    mVarsPage.storeVarsEqs();
}

void DlgEditConstraints::fillModuleCombo() {
    Qnd_StringArray names;
    MacroGetModules(mRecord, names);
    mModuleCombo.ResetContent();
    for (int i = 0; i < names.length(); ++i)
        mModuleCombo.InsertString(i, names[i].c_str());
    // If the current module is not in the list and index stays -1, SetCurSel clears the selection.
    int index = -1;
    names.find(mRecord.currentModule, index, false);
    mModuleCombo.SetCurSel(index);
}

// Shows the record as it stands in the combo and the pages. Nothing is stored first, so text that
// exists only in the controls is replaced.
void DlgEditConstraints::refreshFromData() {
    mModuleCombo.ResetContent();
    for (int i = 0; i < mRecord.modules.length(); ++i)
        mModuleCombo.InsertString(i, mRecord.modules[i].c_str());
    mModuleCombo.SelectString(-1, mRecord.currentModule.c_str());
    mListPage.fillGrid(false);
    mGeomPage.fillGrid(false);
    mVarsPage.fillGrids(false);
}

// Makes the module selected in the combo the current one and refills the pages without storing
// them. Callers that want to keep edits call storePages beforehand. With no selection it changes
// nothing.
void DlgEditConstraints::loadCurrentModule() {
    const int selected = mModuleCombo.GetCurSel();
    if (selected < 0 || selected >= mModuleCombo.GetCount())
        return;
    CString name;
    mModuleCombo.GetLBText(selected, name);
    mRecord.currentModule = name.str();
    SetCurrentModule(mRecord, mRecord.currentModule);
    mListPage.fillGrid(false);
    mGeomPage.fillGrid(false);
    mVarsPage.fillGrids(false);
}

// Hides the dialog and hands control to the AutoCAD editor so that the user can pick in the
// drawing. Each call must be matched by showAfterPick, which undoes the two steps in reverse
// order.
void DlgEditConstraints::hideForPick() {
    ShowWindow(SW_HIDE);
    BeginEditorCommand();
}

void DlgEditConstraints::showAfterPick() {
    CompleteEditorCommand(TRUE);
    ShowWindow(SW_SHOW);
}

void DlgEditConstraints::runCommand(int index) {
    hideForPick();
    const bool ok = StartMacroCommand(mRecord, index);
    // Comes before the test of ok, so that the dialog also returns after a cancelled or failed
    // command.
    showAfterPick();
    if (!ok)
        return;
    if (index >= 0 && index <= kLastConstraintCommand) {
        mTabs.SetCurSel(kConstraintsTab);
        // SetCurSel sends no TCN_SELCHANGE, so the page switch has to be made by hand.
        showSelectedPage();
        refreshFromData();
    } else if (index == kAddModuleCommand) {
        fillModuleCombo();
        // The new module is taken to be the last entry: with four modules, index 3. Selecting it
        // in code sends no CBN_SELCHANGE, hence the direct call to loadCurrentModule.
        mModuleCombo.SetCurSel(mModuleCombo.GetCount() - 1);
        loadCurrentModule();
    }
}

void DlgEditConstraints::OnSelectMacro() {
    hideForPick();
    const bool ok = SelectOtherMacro(mRecord);
    showAfterPick();
    if (!ok)
        return;
    fillModuleCombo();
    loadCurrentModule();
}

void DlgEditConstraints::OnRenameModule() {
    DlgTextInput input(nullptr);
    input.title = dialString(877);
    input.prompt = dialString(878);
    input.value = mRecord.currentModule.c_str();
    input.okText = dialString(1);
    input.cancelText = dialString(2);
    if (input.DoModal() != IDOK)
        return;
    // Remembered by position, because the name changes and the combo is refilled below.
    const int selected = mModuleCombo.GetCurSel();
    // Must come before the rename and the reload, since loadCurrentModule overwrites the pages.
    storePages();
    if (!RenameModule(mRecord, Qnd_String(input.value.str())))
        return;
    fillModuleCombo();
    mModuleCombo.SetCurSel(selected);
    loadCurrentModule();
}

void DlgEditConstraints::OnRemoveModule() {
    int selected = mModuleCombo.GetCurSel();
    CString name;
    if (selected >= 0)
        mModuleCombo.GetLBText(selected, name);
    RemoveModule(mRecord, Qnd_String(name.str()));
    fillModuleCombo();
    // Removing the last of three modules leaves selected at 2 with a count of 2, so it moves to 1.
    // Removing the only one gives -1, which clears the selection and makes loadCurrentModule
    // return early.
    if (selected >= mModuleCombo.GetCount())
        selected = selected - 1;
    mModuleCombo.SetCurSel(selected);
    loadCurrentModule();
}

// The combo already shows the new module, but mRecord.currentModule still names the old one. The
// pages must therefore be stored before loadCurrentModule changes it, or the edits would land in
// the wrong module.
void DlgEditConstraints::OnModuleChange() {
    unhighlightPage();
    storePages();
    loadCurrentModule();
}

// The macro settings dialog is not part of this editor yet; the button stays inert.
void DlgEditConstraints::OnSettings() {}

void DlgEditConstraints::OnAddModule() {
    runCommand(kAddModuleCommand);
}

void DlgEditConstraints::OnZoom() {
    // Ignores a click that arrives while an earlier zoom is still running, so that editor commands
    // do not nest. Unlike hideForPick, this leaves the dialog visible.
    if (mZoomRunning != 0)
        return;
    mZoomRunning = 1;
    BeginEditorCommand();
    ZoomCommand(mRecord);
    CompleteEditorCommand(TRUE);
    mZoomRunning = 0;
}
