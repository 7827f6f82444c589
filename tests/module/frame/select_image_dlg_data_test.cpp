/*
 * Checks that the image dialog's data starts out empty and that copy construction and assignment
 * both carry over the title, the image list and the selection, with the same expectations run on
 * both copies.
 */
#include "frame/select_image_dlg_data.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectImageDlgData, StartsEmptyAndCopies) {
    TsSelectImageDlgData data;
    EXPECT_TRUE(data.title.isEmpty() && data.images.isEmpty() && data.selection.isEmpty());
    data.title = "Plates";
    data.images.append("\\icons\\a.bmp");
    data.images.append("\\icons\\b.bmp");
    data.selection = "b";
    TsSelectImageDlgData copy(data);
    TsSelectImageDlgData assigned;
    assigned = data;
    for (const TsSelectImageDlgData* c : {&copy, &assigned}) {
        EXPECT_EQ(c->title, Qnd_String("Plates"));
        EXPECT_EQ(c->images, data.images);
        EXPECT_EQ(c->selection, Qnd_String("b"));
    }
}

} // namespace
