/*
 * Shows bitmap files as thumbnails in a list control and names the picture that is selected.
 * DrawThumbnails rebuilds the image list and inserts one item for each entry of m_files at the
 * same index. GetSelectionName relies on that match to get from the selected item back to its
 * file.
 */
#include "core/image_list_ctrl.h"

#include "core/native_path.h"
#include "core/path_names.h"

namespace {

Qnd_String pictureName(const Qnd_String& path) {
    Qnd_String name;
    getFileName(path, name);
    removeExtension(name);
    return name;
}

} // namespace

bool CImageListCtrl::Initialize(ImageListData* data) {
    mData = data ? *data : ImageListData();
    return GetSafeHwnd() != nullptr;
}

void CImageListCtrl::DrawThumbnails() {
    if (!GetSafeHwnd())
        return;
    DeleteAllItems();
    // The control lets go of the image list before it is destroyed, so it never draws from a dead
    // handle.
    SetImageList(nullptr, LVSIL_NORMAL);
    mImages.DeleteImageList();
    if (mImages.Create(m_thumbWidth, m_thumbHeight, ILC_COLOR24, m_files.length(), 1))
        SetImageList(&mImages, LVSIL_NORMAL);
    for (int i = 0; i < m_files.length(); ++i) {
        // A picture that cannot be loaded keeps -1, and its item is still inserted so that later
        // indexes stay in step with m_files.
        int image = -1;
        std::string native;
        if (mImages.GetSafeHandle() && qnd::nativePath(m_files[i], native)) {
            HBITMAP bitmap =
                static_cast<HBITMAP>(LoadImage(nullptr, native.c_str(), IMAGE_BITMAP, m_thumbWidth,
                                               m_thumbHeight, LR_LOADFROMFILE));
            if (bitmap) {
                image = ImageList_Add(mImages.GetSafeHandle(), bitmap, nullptr);
                // ImageList_Add copies the pixels, so the loaded bitmap is still owned here.
                DeleteObject(bitmap);
            }
        }
        const Qnd_String caption =
            i < m_captions.length() ? m_captions[i] : pictureName(m_files[i]);
        InsertItem(i, caption.c_str(), image);
    }
}

Qnd_String CImageListCtrl::GetSelectionName() const {
    if (!GetSafeHwnd())
        return Qnd_String();
    const int index = GetNextItem(-1, LVNI_SELECTED);
    if (index < 0 || index >= m_files.length())
        return Qnd_String();
    return pictureName(m_files[index]);
}
