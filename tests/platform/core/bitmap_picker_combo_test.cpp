// The picture combo: an entry per name in the order given, also where a picture is
// missing, so that an entry's index keeps its meaning.
#include "core/bitmap_picker_combo.h"

#include "core/qnd_settings.h"
#include "win/afxwin.h"

#include <gtest/gtest.h>

namespace {

TEST(BitmapPickerCombo, AMissingPictureKeepsItsEntryAndTheOrder) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
    CBitmapPickerCombo combo;
    ASSERT_TRUE(
        combo.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 100, 100), &parent, 10));
    Qnd_StringArray files;
    Qnd_StringArray names;
    files.append(gSettings.qndDir() + "icons\\CutFillet.bmp");
    files.append(gSettings.qndDir() + "icons\\NoSuchPicture.bmp");
    files.append(gSettings.qndDir() + "icons\\CutChamfer.bmp");
    for (const char* name : {"z", "y", "a"})
        names.append(name);
    EXPECT_EQ(combo.AddAllImages(files, names), 3);
    ASSERT_EQ(combo.GetCount(), 3);
    CString text;
    combo.GetLBText(2, text);
    EXPECT_EQ(text.str(), "a");
    EXPECT_NE(combo.GetImage(0), nullptr);
    EXPECT_EQ(combo.GetImage(1), nullptr);
    EXPECT_NE(combo.GetImage(2), nullptr);
    EXPECT_EQ(combo.GetImage(3), nullptr);
    parent.DestroyWindow();
}

} // namespace
