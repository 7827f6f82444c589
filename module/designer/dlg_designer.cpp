/*
 * Runs the modal window in which a template is laid out, edited and saved. The handlers hand the
 * work to dlgData and keep in modified whether there are unsaved changes; opening a template and
 * saving one clear that flag. OK, closing and opening another template first pass through
 * askSaveChanges and go on only when it returns true. Clicks, removals and type changes are
 * followed by updatePropsOfCurSel, so that the property row matches the selection.
 * StartDlgDesigner is the entry point and reports whether the dialog ended with OK.
 */
#include "designer/dlg_designer.h"

#include <iterator>

#include "core/dial_string.h"
#include "core/dlg_open_save.h"
#include "core/dlg_size.h"
#include "core/file_system.h"
#include "core/path_names.h"
#include "designer/template_file.h"
#include "frame/dialog_functions.h"
#include "frame/module_globals.h"
#include "frame/resource_scope.h"
#include "res/dlg_designer_res.h"
#include "win/dc.h"
#include "win/gdi.h"
#include "win/icon.h"
#include "win/message_box.h"

namespace {

const char* const kSizeKey = "DLG_DLGDESIGNER";
// The range passed to dlgData for the windows of template controls, 100 ids in all; the dialog's
// own controls must stay outside it.
constexpr int kFirstControlId = 33000;
constexpr int kLastControlId = 33099;

// Side rules of the resizer: distance to a side, proportional, or keep the extent.
constexpr CResizer::CBorder dist(UINT related, int side) {
    return {CResizer::eFixed, related, side};
}
constexpr CResizer::CBorder kWidth = {CResizer::eWidth, 0, CResizer::eLeft};
constexpr CResizer::CBorder kHeight = {CResizer::eHeight, 0, CResizer::eTop};
constexpr CResizer::CBorder kToBottom = {CResizer::eFixed, 0, CResizer::eBottom};

// A button keeps its size and its distance to the left and bottom sides, so the row moves down
// with the lower edge.
CResizer::CBorderInfo buttonRow(UINT id) {
    return {id, dist(0, CResizer::eLeft), kToBottom, kWidth, kHeight};
}

// A rule that refers to another control stands after that control's own rule: the contents group,
// which fills the space between the other two groups, follows both. Keep that order when adding
// rules.
const CResizer::CBorderInfo kResizeRules[] = {
    {IDC_DESIGNER_TYPE_GROUP, dist(0, CResizer::eLeft), kToBottom, dist(0, CResizer::eLeft),
     kHeight},
    {IDC_DESIGNER_EXTENDED_GROUP,
     {CResizer::eProportional, 0, CResizer::eLeft},
     kToBottom,
     dist(0, CResizer::eRight),
     kHeight},
    {IDC_DESIGNER_CONTENTS_GROUP, dist(IDC_DESIGNER_TYPE_GROUP, CResizer::eRight), kToBottom,
     dist(IDC_DESIGNER_EXTENDED_GROUP, CResizer::eLeft), kHeight},
    {IDC_DESIGNER_TYPE, dist(IDC_DESIGNER_TYPE_GROUP, CResizer::eLeft), kToBottom,
     dist(IDC_DESIGNER_TYPE_GROUP, CResizer::eRight), kHeight},
    {IDC_DESIGNER_CONTENTS, dist(IDC_DESIGNER_CONTENTS_GROUP, CResizer::eLeft), kToBottom,
     dist(IDC_DESIGNER_CONTENTS_GROUP, CResizer::eRight), kHeight},
    {IDC_DESIGNER_EXTENDED, dist(IDC_DESIGNER_EXTENDED_GROUP, CResizer::eLeft), kToBottom,
     dist(IDC_DESIGNER_EXTENDED_GROUP, CResizer::eRight), kHeight},
    buttonRow(IDC_DESIGNER_OPEN),
    buttonRow(IDC_DESIGNER_SAVE),
    buttonRow(IDC_DESIGNER_ADD),
    buttonRow(IDC_DESIGNER_REMOVE),
    buttonRow(IDC_DESIGNER_WIDTH),
    buttonRow(IDC_DESIGNER_HEIGHT),
    buttonRow(IDC_DESIGNER_COPY),
    buttonRow(IDC_DESIGNER_ALIGN_BOTTOMS),
    buttonRow(IDC_DESIGNER_STICK_RIGHT),
    buttonRow(IDC_DESIGNER_PICTURE),
    {IDOK, dist(0, CResizer::eRight), kToBottom, kWidth, kHeight},
};

} // namespace

// EN_CHANGE also arrives when the program fills the two edit boxes, not just on typing;
// propsOfCurSelUpdated sorts that out through updatingProps.
BEGIN_MESSAGE_MAP(DlgDesigner, CDialog)
ON_WM_LBUTTONDOWN()
ON_WM_SETCURSOR()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_CTLCOLOR()
ON_WM_GETMINMAXINFO()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_BN_CLICKED(IDC_DESIGNER_OPEN, OnOpen)
ON_BN_CLICKED(IDC_DESIGNER_SAVE, OnSave)
ON_BN_CLICKED(IDC_DESIGNER_ADD, OnAdd)
ON_BN_CLICKED(IDC_DESIGNER_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_DESIGNER_PICTURE, OnPicture)
ON_CBN_SELCHANGE(IDC_DESIGNER_TYPE, OnTypeChanged)
ON_EN_CHANGE(IDC_DESIGNER_CONTENTS, OnPropertyEdited)
ON_EN_CHANGE(IDC_DESIGNER_EXTENDED, OnPropertyEdited)
ON_BN_CLICKED(IDC_DESIGNER_WIDTH, OnWidth)
ON_BN_CLICKED(IDC_DESIGNER_HEIGHT, OnHeight)
ON_BN_CLICKED(IDC_DESIGNER_COPY, OnCopy)
ON_BN_CLICKED(IDC_DESIGNER_ALIGN_BOTTOMS, OnAlignBottoms)
ON_BN_CLICKED(IDC_DESIGNER_STICK_RIGHT, OnStickRight)
END_MESSAGE_MAP()

DlgDesigner::DlgDesigner(CWnd* parent) : CDialog(IDD_DLG_DESIGNER, parent) {}

BOOL DlgDesigner::OnInitDialog() {
    CDialog::OnInitDialog();
    // The group boxes go in the places of the labels, so the texts that updateProps sets become
    // their captions.
    dlgData.initialize(this, kFirstControlId, kLastControlId, IDC_DESIGNER_TYPE,
                       IDC_DESIGNER_CONTENTS_GROUP, IDC_DESIGNER_CONTENTS,
                       IDC_DESIGNER_EXTENDED_GROUP, IDC_DESIGNER_EXTENDED, true);
    mIcon = LoadIcon(gModuleInstance, MAKEINTRESOURCE(IDI_DESIGNER));
    SetIcon(mIcon, TRUE);
    const struct {
        CButtonST* button;
        UINT id;
        UINT icon;
    } buttons[] = {
        {&openButton, IDC_DESIGNER_OPEN, IDI_DESIGNER_OPEN},
        {&saveButton, IDC_DESIGNER_SAVE, IDI_DESIGNER_SAVE},
        {&addButton, IDC_DESIGNER_ADD, IDI_DESIGNER_ADD},
        {&removeButton, IDC_DESIGNER_REMOVE, IDI_DESIGNER_REMOVE},
        {&widthButton, IDC_DESIGNER_WIDTH, IDI_DESIGNER_WIDTH},
        {&heightButton, IDC_DESIGNER_HEIGHT, IDI_DESIGNER_HEIGHT},
        {&copyButton, IDC_DESIGNER_COPY, IDI_DESIGNER_COPY},
        {&pictureButton, IDC_DESIGNER_PICTURE, IDI_DESIGNER_PICTURE},
    };
    for (const auto& b : buttons)
        setupFlatIconButton(this, b.button, int(b.id), int(b.icon), CString());
    updateTitle();
    SetDlgItemText(IDC_DESIGNER_TYPE_GROUP, dialString(836));
    SetDlgItemText(IDOK, dialString(285));
    // The minimum is measured, and the resizer given its layout, before ChangeDlgSize can alter
    // the size; both then start from the size in the dialog resource.
    getDlgSize(this, minWidth, minHeight, true);
    resizer.Init(this, nullptr, kResizeRules, int(std::size(kResizeRules)), false);
    ChangeDlgSize(this, kSizeKey, false);
    modified = false;
    if (!startPath.isEmpty() && qnd::fileExists(startPath))
        openTemplate(startPath);
    return TRUE;
}

void DlgDesigner::openTemplate(const Qnd_String& path) {
    // The windows of the old template go before its data is replaced; the row and the title follow
    // once the new template has been read.
    dlgData.removeAllDrawnCtrls();
    dlgData.readFromFile(path, true);
    dlgData.redrawAllControls();
    dlgData.updatePropsOfCurSel();
    Invalidate(TRUE);
    modified = false;
    updateTitle();
}

// True means the caller may go on: nothing was changed, No was answered, or the work was saved.
// Cancel here or in the file dialog of saveAs gives false.
bool DlgDesigner::askSaveChanges() {
    if (!modified)
        return true;
    const Qnd_String text = Qnd_String(dialString(838)) + "\n<" + dlgData.name + ">";
    const int answer = MessageBox(text.c_str(), dialString(837), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL)
        return false;
    if (answer != IDYES)
        return true; // No: nothing is saved and the changes stay marked
    // A template that was never named has no file to go to: it is saved as Save does.
    if (dlgData.name.isEmpty())
        return saveAs();
    // The name is a path relative to the root folder, without extension. It is joined directly, so
    // the folder text must end in a separator.
    dlgData.writeToFile(getDesignerRootFolder() + dlgData.name + ".txt");
    modified = false;
    return true;
}

// The path serves as start folder going in and as the choice coming out; an empty result means
// that no file was chosen.
Qnd_String DlgDesigner::selectFile(const Qnd_String& startFolder, bool open, bool picture) {
    const Qnd_String extension = picture ? "bmp" : "txt";
    const Qnd_String filter =
        Qnd_String(dialString(picture ? 839 : 840)) + (picture ? " (*.bmp)" : " (*.txt)");
    Qnd_String path = startFolder;
    if (!DlgOpenSave(open, extension, filter, dialString(open ? 841 : 842), path))
        return Qnd_String();
    return path;
}

Qnd_String DlgDesigner::getStartFolder() const {
    Qnd_String folder;
    getPath(getDesignerRootFolder() + dlgData.name, folder);
    return folder;
}

bool DlgDesigner::saveAs() {
    Qnd_String path = selectFile(getStartFolder(), false, false);
    if (path.isEmpty())
        return false;
    // A template is its text file; its picture lies beside it under the same name, so
    // whatever extension was typed, the text goes to ".txt" and never over a picture.
    changeExtension(path, "txt");
    Qnd_String name;
    // Fails for a path outside the root folder; the name it yields serves only for this test.
    if (!templateNameOfPath(path, name)) {
        // Nothing would be written: the work stays unsaved and the window open.
        const Qnd_String text = Qnd_String("The template was not saved: templates are kept in ") +
                                getDesignerRootFolder() + " and the folders below it.";
        MessageBox(text.c_str(), dialString(843), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    dlgData.writeToFile(path);
    modified = false;
    updateTitle();
    return true;
}

void DlgDesigner::updateTitle() {
    Qnd_String title = dialString(843);
    if (!dlgData.name.isEmpty())
        title += Qnd_String(" - <") + dlgData.name + ">";
    SetWindowText(title.c_str());
}

void DlgDesigner::OnOK() {
    if (askSaveChanges())
        EndDialog(IDOK);
}

BOOL DlgDesigner::PreTranslateMessage(MSG* msg) {
    // Escape would end the designer with the work in it; only the close box does that.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void DlgDesigner::OnLButtonDown(UINT flags, CPoint point) {
    // The press reaches dlgData first, so that the row filled next shows the selection it led to.
    dlgData.OnLButtonDown(flags, point);
    dlgData.updatePropsOfCurSel();
    modified = true;
    CDialog::OnLButtonDown(flags, point);
}

BOOL DlgDesigner::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (dlgData.OnSetCursor(hitTest, message))
        return TRUE;
    return CDialog::OnSetCursor(wnd, hitTest, message);
}

void DlgDesigner::OnPaint() {
    // Constructing the paint context validates the region; without it Windows would keep sending
    // WM_PAINT.
    CPaintDC dc(this);
    dlgData.OnPaint(&dc);
}

BOOL DlgDesigner::OnEraseBkgnd(CDC* dc) {
    return dlgData.OnEraseBkgnd(dc);
}

void DlgDesigner::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    resizer.Move();
    Invalidate(TRUE);
}

HBRUSH DlgDesigner::OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) {
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, kind);
    // Plain left-aligned statics let the picture show through behind their text.
    if (kind == CTLCOLOR_STATIC && wnd && (wnd->GetStyle() & 5) == 0) {
        if (dc)
            dc->SetBkMode(TRANSPARENT);
        // The hollow stock brush paints nothing and belongs to the system, so it must not be
        // tracked or deleted here.
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    }
    return brush;
}

void DlgDesigner::OnGetMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize.x = minWidth;
    info->ptMinTrackSize.y = minHeight;
}

void DlgDesigner::OnDestroy() {
    // The size must be written while the window still has one.
    WriteDlgSize(this, kSizeKey);
    // The window shows the icon but does not own it.
    SetIcon(nullptr, TRUE);
    if (mIcon)
        DestroyIcon(mIcon);
    mIcon = nullptr;
    CDialog::OnDestroy();
}

void DlgDesigner::OnClose() {
    // The base ends the dialog as cancelled, so StartDlgDesigner returns false after the close box
    // even when the work was saved.
    if (askSaveChanges())
        CDialog::OnClose();
}

void DlgDesigner::OnOpen() {
    if (!askSaveChanges())
        return;
    const Qnd_String path = selectFile(getStartFolder(), true, false);
    if (!path.isEmpty())
        openTemplate(path);
}

void DlgDesigner::OnSave() {
    saveAs();
}

void DlgDesigner::OnAdd() {
    dlgData.addNewControl(QndCtrlValueEdit);
    modified = true;
}

void DlgDesigner::OnRemove() {
    dlgData.removeCurControls();
    dlgData.updatePropsOfCurSel();
    Invalidate(TRUE);
    modified = true;
}

void DlgDesigner::OnPicture() {
    const Qnd_String chosen = selectFile(getDesignerRootFolder(), true, true);
    if (chosen.isEmpty())
        return;
    // A file that is no picture would leave the template without one.
    int width = 0, height = 0;
    getBitmapFileSize(CString(chosen.c_str()), width, height);
    if (width <= 0 || height <= 0)
        return;
    // The picture is filed under the template's name, so an unnamed template must be saved first;
    // giving that up drops the picture too.
    if (dlgData.name.isEmpty() && !saveAs())
        return;
    const Qnd_String target = getDesignerRootFolder() + dlgData.name + ".bmp";
    // A picture already in its place is not copied onto itself.
    if (!chosen.equal(target, false))
        qnd::copyFile(chosen, target, false);
    // The file beside the template is attached, not the one chosen, so the template does not
    // depend on where the picture came from.
    dlgData.attachBitmap(target);
    Invalidate(TRUE);
    modified = true;
}

void DlgDesigner::OnTypeChanged() {
    if (dlgData.propsOfCurSelUpdated())
        modified = true;
    // The captions and the state of the extended box depend on the type, so the row is filled
    // anew.
    dlgData.updatePropsOfCurSel();
}

// Unlike a type change this does not refill the row: setting the text of the box being typed in
// would reset its caret.
void DlgDesigner::OnPropertyEdited() {
    if (dlgData.propsOfCurSelUpdated())
        modified = true;
}

void DlgDesigner::OnWidth() {
    if (dlgData.changeCtrlSize(true))
        modified = true;
}

void DlgDesigner::OnHeight() {
    if (dlgData.changeCtrlSize(false))
        modified = true;
}

void DlgDesigner::OnCopy() {
    if (dlgData.copyCurCtrls())
        modified = true;
}

void DlgDesigner::OnAlignBottoms() {
    if (dlgData.outlineCurCtrls())
        modified = true;
}

void DlgDesigner::OnStickRight() {
    if (dlgData.stickRightCurCtrls())
        modified = true;
}

bool StartDlgDesigner(const Qnd_String& templateFile) {
    try {
        // Declared before the dialog, so it is destroyed after it and holds for the dialog's whole
        // life.
        ResourceScope scope;
        DlgDesigner dlg(nullptr);
        dlg.startPath = templateFile;
        return dlg.DoModal() == IDOK;
    } catch (...) {
        // A failure looks to the caller like a dialog closed without OK; no exception gets past
        // this function.
        return false;
    }
}
