/*
 * Fills a combo box with names and keeps a bitmap handle for each inserted item, which the box
 * owns and deletes at its end.
 */
#include "core/bitmap_picker_combo.h"

#include "core/native_path.h"
#include "win/messages.h"

#include <string>

CBitmapPickerCombo::~CBitmapPickerCombo() {
    for (HBITMAP image : mImages)
        if (image)
            DeleteObject(image);
}

int CBitmapPickerCombo::AddAllImages(const Qnd_StringArray& files, const Qnd_StringArray& names) {
    int added = 0;
    for (int i = 0; i < names.length(); ++i) {
        HBITMAP image = nullptr;
        std::string native;
        // A missing file entry or a failed load leaves the image null; the name is still offered.
        if (i < files.length() && qnd::nativePath(files[i], native))
            image = static_cast<HBITMAP>(
                LoadImage(nullptr, native.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
        if (InsertString(GetCount(), names[i].c_str()) < 0) {
            if (image)
                DeleteObject(image);
            continue;
        }
        // Null images are stored too, so in a box that started empty the image positions match the
        // item positions.
        mImages.push_back(image);
        ++added;
    }
    return added;
}

HBITMAP CBitmapPickerCombo::GetImage(int index) const {
    if (index < 0 || index >= static_cast<int>(mImages.size()))
        return nullptr;
    return mImages[static_cast<std::size_t>(index)];
}
