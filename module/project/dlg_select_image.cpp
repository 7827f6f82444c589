/*
 * Lets the user pick one image from a list of thumbnails. StartDlgSelectImage copies the caller's
 * data into the dialog, and OnInitDialog sets up the layout rules, fills the list and applies the
 * remembered size. OK and a double click both go through OnOK, which puts the selection into the
 * dialog's copy; that copy returns to the caller when DoModal gives IDOK. OnInitDialog and
 * OnDestroy share one size key.
 */
#include "project/dlg_select_image.h"

#include "core/dial_string.h"
#include "core/dlg_size.h"
#include "core/macro_langs.h"
#include "core/path_names.h"
#include "frame/dialog_functions.h"
#include "frame/export.h"
#include "frame/resource_scope.h"
#include "res/dlg_lookup_image_cis2_res.h"

namespace {

const char* const kSizeKey = "DLG_SELECT_IMAGE";

} // namespace

BEGIN_MESSAGE_MAP(TsSelectImageDlg, CDialog)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_DESTROY()
ON_NOTIFY(NM_DBLCLK, IDC_SELECT_IMAGE_LIST, OnDblclkPictures)
END_MESSAGE_MAP()

TsSelectImageDlg::TsSelectImageDlg(CWnd* parent) : CDialog(IDD_DLG_SELECT_IMAGE, parent) {}

void TsSelectImageDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SELECT_IMAGE_LIST, mPictures);
}

BOOL TsSelectImageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const CResizer::CBorderInfo rules[] = {
        {IDC_SELECT_IMAGE_LIST,
         {CResizer::eFixed, 0, CResizer::eLeft},
         {CResizer::eFixed, 0, CResizer::eTop},
         {CResizer::eFixed, 0, CResizer::eRight},
         {CResizer::eFixed, 0, CResizer::eBottom}},
        {IDOK,
         {CResizer::eFixed, 0, CResizer::eLeft},
         {CResizer::eHeight, 0, CResizer::eBottom},
         {CResizer::eWidth, 0, CResizer::eLeft},
         {CResizer::eFixed, 0, CResizer::eBottom}},
        {IDCANCEL,
         {CResizer::eFixed, 0, CResizer::eLeft},
         {CResizer::eHeight, 0, CResizer::eBottom},
         {CResizer::eWidth, 0, CResizer::eLeft},
         {CResizer::eFixed, 0, CResizer::eBottom}},
    };
    // The 3 matches the entries in rules, so a control added there needs a higher count here.
    mResizer.Init(m_hWnd, nullptr, rules, 3, false);
    SetWindowText(data.title.c_str());
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    ImageListData options;
    mPictures.Initialize(&options);
    fillPictures();
    ChangeDlgSize(this, kSizeKey, false);
    // Until this is set, OnGetMinMaxInfo leaves the system's limits as they are.
    mInitialized = true;
    return TRUE;
}

void TsSelectImageDlg::fillPictures() {
    mPictures.m_files = data.images;
    // An empty list stops here, because the thumbnail size for the whole list is taken from
    // images[0].
    if (data.images.isEmpty())
        return;
    int width = 0, height = 0;
    getBitmapFileSize(CString(data.images[0].str()), width, height);
    mPictures.m_thumbWidth = width;
    mPictures.m_thumbHeight = height;
    Qnd_StringArray captions;
    for (const Qnd_String& path : data.images) {
        Qnd_String name;
        // A path ending in beam.bmp gives the lookup key beam; captions keep the order of
        // data.images.
        getFileName(path, name);
        removeExtension(name);
        captions.append(gMacroLangs.GetString(Qnd_String(), name));
    }
    mPictures.m_captions = captions;
    mPictures.DrawThumbnails();
}

void TsSelectImageDlg::OnOK() {
    data.selection = mPictures.GetSelectionName();
    // With nothing selected the dialog stays open, also after a double click on an empty spot.
    if (data.selection.isEmpty())
        return;
    EndDialog(IDOK);
}

void TsSelectImageDlg::OnDblclkPictures(NMHDR*, LRESULT* result) {
    OnOK();
    *result = 0;
}

void TsSelectImageDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    mResizer.Move();
}

void TsSelectImageDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
    CDialog::OnGetMinMaxInfo(info);
    if (!mInitialized)
        return;
    info->ptMinTrackSize.x = mMinTrackWidth;
    info->ptMinTrackSize.y = mMinTrackHeight;
}

void TsSelectImageDlg::OnDestroy() {
    CDialog::OnDestroy();
    // The window handle still exists during WM_DESTROY, so the size can be read here, after OK and
    // Cancel alike.
    WriteDlgSize(this, kSizeKey);
}

QND_EXPORT bool StartDlgSelectImage(TsSelectImageDlgData& data) {
    ResourceScope scope;
    TsSelectImageDlg dlg(nullptr);
    dlg.data = data;
    // Cancel leaves the caller's data untouched, since the dialog worked on its own copy.
    if (dlg.DoModal() != IDOK)
        return false;
    data = dlg.data;
    return true;
}
