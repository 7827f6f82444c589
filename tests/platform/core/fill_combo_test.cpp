#include "core/fill_combo.h"

#include "win/afxwin.h"

#include <gtest/gtest.h>

namespace {

// Positions in the list are positions in the combo, even in a combo that sorts.
TEST(FillCombo, KeepsTheListOrderAndReplacesTheEntries) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
    CComboBox combo;
    ASSERT_TRUE(
        combo.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 100, 100), &parent, 10));
    combo.AddString("old");
    combo.SetCurSel(0);
    Qnd_StringArray texts;
    for (const char* t : {"b", "C", "a"})
        texts.append(t);
    FillCombo(&combo, texts);
    ASSERT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.GetCurSel(), -1);
    for (int i = 0; i < 3; ++i) {
        CString text;
        combo.GetLBText(i, text);
        EXPECT_EQ(Qnd_String(text.GetString()), texts[i]);
    }
    FillCombo(nullptr, texts); // nothing to fill
    parent.DestroyWindow();
}

} // namespace
