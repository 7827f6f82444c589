#pragma once
// CCheckComboBox: a combo box whose entries carry a check mark each, as lists of
// things that can be switched on and off show them (section groups and types). The
// mark of an entry is kept in its item data (1 ticked, 0 not), so it moves with the
// entry when others are inserted or deleted; a new entry starts unticked.
#include "win/combo_box.h"

class CCheckComboBox : public CComboBox {
public:
    // BST_CHECKED or BST_UNCHECKED; CB_ERR for an index outside the list.
    int GetCheck(int index) const;
    // CB_ERR for an index outside the list.
    int SetCheck(int index, BOOL checked = TRUE);
};
