// List views and image lists: code changes the selection silently; the user's double
// click selects the item under the mouse (nothing on empty space) and is told with
// NM_DBLCLK. An image list keeps copies of its bitmaps and cannot be made empty-sided.
#include <gtest/gtest.h>

#include "win/list_view.h"
#include "window_test_support.h"

using namespace wintest;

namespace {

constexpr UINT kDialog = 9902;
constexpr int kList = 8098;

// A dialog whose handlers log the item named in the notification next to the item selected at that
// moment. That shows whether the selection was already updated when the parent was told.
class ListHost : public CDialog {
public:
    ListHost() : CDialog(kDialog) {}
    CListCtrl& list() { return mList; }

protected:
    void DoDataExchange(CDataExchange* dx) override {
        CDialog::DoDataExchange(dx);
        // Ties mList to the control during data exchange, so list() is of use only once the dialog
        // is open; the tests call it from inside the modal script.
        DDX_Control(dx, kList, mList);
    }
    void OnDblclk(NMHDR* n, LRESULT* result) {
        // The notification arrives as its common header, which is the first part of the larger
        // NMITEMACTIVATE, so the pointer can be cast back to read iItem.
        const auto* activate = reinterpret_cast<NMITEMACTIVATE*>(n);
        log().push_back("double click " + std::to_string(activate->iItem) + ", selected " +
                        std::to_string(list().GetNextItem(-1, LVNI_SELECTED)));
        *result = 0;
    }
    void OnClick(NMHDR* n, LRESULT* result) {
        const auto* activate = reinterpret_cast<NMITEMACTIVATE*>(n);
        log().push_back("click " + std::to_string(activate->iItem) + ", selected " +
                        std::to_string(list().GetNextItem(-1, LVNI_SELECTED)));
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    CListCtrl mList;
};

BEGIN_MESSAGE_MAP(ListHost, CDialog)
ON_NOTIFY(NM_DBLCLK, kList, OnDblclk)
ON_NOTIFY(NM_CLICK, kList, OnClick)
END_MESSAGE_MAP()

TEST(ListViewTest, ADoubleClickSelectsWhatIsUnderTheMouseAndTellsTheParent) {
    registerDialog(kDialog, {item(WC_LISTVIEW, kList, WS_TABSTOP, 5, 5, 150, 80)});
    win::ScriptedUser user;
    ListHost dlg;
    user.onModal(kDialog, [&](win::ModalDriver& d) {
        log().clear();
        CListCtrl& l = dlg.list();
        EXPECT_EQ(l.InsertItem(0, "beam", 0), 0);
        // The index returned is the one really used: 9 is cut down to 1 because the list holds a
        // single item. An image index of -1 stands for no image.
        EXPECT_EQ(l.InsertItem(9, "column", -1), 1) << "past the end appends";
        EXPECT_EQ(l.GetItemText(1, 0), "column");
        EXPECT_EQ(l.GetItemImage(1), -1);
        EXPECT_TRUE(l.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED));
        EXPECT_EQ(l.GetNextItem(-1, LVNI_SELECTED), 0);
        EXPECT_TRUE(log().empty()) << "code is silent";
        // Item 0 was selected by code, so this must move the selection to 1. The next double
        // click, on empty space, clears it.
        d.doubleClick(kList, 1);
        d.doubleClick(kList, -1);
        // Only two items exist, so the user's step is recorded as unexpected and no notification
        // is sent.
        d.doubleClick(kList, 5);
        EXPECT_EQ(user.unexpected().size(), 1u) << "no item 5";
        d.key(VK_ESCAPE);
    });
    dlg.DoModal();
    // Clicks are logged too, so these two entries also show that a scripted double click sends no
    // separate NM_CLICK.
    EXPECT_EQ(log(), (std::vector<std::string>{"double click 1, selected 1",
                                               "double click -1, selected -1"}));
}

TEST(ListViewTest, AClickSelectsTheItemUnderTheMouseOnly) {
    registerDialog(kDialog, {item(WC_LISTVIEW, kList, WS_TABSTOP, 5, 5, 150, 80)});
    win::ScriptedUser user;
    ListHost dlg;
    user.onModal(kDialog, [&](win::ModalDriver& d) {
        log().clear();
        CListCtrl& l = dlg.list();
        l.InsertItem(0, "beam", -1);
        l.InsertItem(1, "column", -1);
        l.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        d.select(kList, 1);
        // Searches after item 1 and finds nothing more. The handler's search from the start gave
        // 1, so item 0 had lost its selection; together they prove that item 1 alone is selected.
        EXPECT_EQ(l.GetNextItem(1, LVNI_SELECTED), -1) << "one item selected";
        d.select(kList, -1);
        EXPECT_EQ(log(),
                  (std::vector<std::string>{"click 1, selected 1", "click -1, selected -1"}));
        d.key(VK_ESCAPE);
    });
    dlg.DoModal();
    EXPECT_TRUE(user.unexpected().empty());
}

TEST(ListViewTest, ImageListsCopyTheirBitmapsAndRefuseAnEmptySide) {
    EXPECT_EQ(ImageList_Create(0, 0, ILC_COLOR24, 1, 1), nullptr);
    // One empty side is enough for a refusal, even when the other is valid.
    EXPECT_EQ(ImageList_Create(4, 0, ILC_COLOR24, 1, 1), nullptr);
    EXPECT_EQ(ImageList_Add(nullptr, nullptr, nullptr), -1);
    CImageList images;
    ASSERT_TRUE(images.Create(2, 3, ILC_COLOR24, 1, 1));
    // Six values are 2 by 3 pixels of 32 bits, the same size as the list's images.
    const COLORREF pixels[6] = {};
    HBITMAP bitmap = CreateBitmap(2, 3, 1, 32, pixels);
    ASSERT_NE(bitmap, nullptr);
    // The result is the index of the new image, 0 for the first one, and -1 on failure as with the
    // null list above.
    EXPECT_EQ(ImageList_Add(images.GetSafeHandle(), bitmap, nullptr), 0);
    DeleteObject(bitmap);
    EXPECT_EQ(images.GetImageCount(), 1) << "the copy outlives the bitmap";
    int cx = 0, cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(images.GetSafeHandle(), &cx, &cy));
    // Checks both sides in one number: 2 * 10 + 3 is 23, while swapped sides would give 32.
    EXPECT_EQ(cx * 10 + cy, 23);
    EXPECT_TRUE(images.DeleteImageList());
    // The first call left the wrapper without a list, so there is nothing more to delete.
    EXPECT_FALSE(images.DeleteImageList());
}

} // namespace
