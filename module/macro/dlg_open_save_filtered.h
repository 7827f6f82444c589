#pragma once
// DlgOpenSaveFiltered: the chooser of a macro's property lists. It browses no folder:
// the caller gives the folder prefix, the extension and two lists of names (the check
// box 1382 switches between them) and reads back the chosen name without prefix and
// extension. A selected file can be deleted after a question; that is not undone by
// Cancel.
#include "core/button_st.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "core/resizer.h"
#include "win/afxwin.h"

class DlgOpenSaveFiltered : public CDialog {
public:
    explicit DlgOpenSaveFiltered(CWnd* parent = nullptr);

    // 0 loads (a name only from the list), any other value saves.
    int mode = 0;
    Qnd_StringArray firstList;  // shown while 1382 is not checked
    Qnd_StringArray secondList; // shown while it is
    Qnd_String prefix;          // full path = prefix + name + suffix
    Qnd_String suffix;
    Qnd_String chosenName; // out

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // An empty name keeps the dialog open; saving over an existing file asks first.
    void OnOK() override;
    afx_msg void OnSelChange();
    afx_msg void OnDblClk();
    afx_msg void OnSwitchList();
    afx_msg void OnDelete();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    const Qnd_StringArray& shownList() const;
    void FillList();
    // The list's selected name; false outside the shown list.
    bool selectedName(Qnd_String& name) const;
    Qnd_String fullPath(const Qnd_String& name) const;

    CListBox mList;
    CButtonST mDelete;
    CResizer mResizer;
    int mMinWidth = 50;
    int mMinHeight = 50;
};
