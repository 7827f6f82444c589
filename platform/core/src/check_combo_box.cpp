/*
 * Keeps the check mark of a combo box item in its item data, where any nonzero value reads as
 * checked.
 */
#include "core/check_combo_box.h"

#include "win/messages.h"

int CCheckComboBox::GetCheck(int index) const {
    if (index < 0 || index >= GetCount())
        return CB_ERR;
    return GetItemData(index) ? BST_CHECKED : BST_UNCHECKED;
}

int CCheckComboBox::SetCheck(int index, BOOL checked) {
    if (index < 0 || index >= GetCount())
        return CB_ERR;
    return SetItemData(index, checked ? 1 : 0);
}
