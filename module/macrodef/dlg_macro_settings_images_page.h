#pragma once
// DlgMacroSettingsImagesPage: per module-image entry a list of image names and a dialog
// template among those of the dialog designer. The page works on copies of the three
// parallel lists, which the settings dialog takes back only at OK; the entry shown goes
// back into the copies whenever another entry is chosen.
#include "core/button_st.h"
#include "core/qnd_array.h"
#include "core/qnd_string_array.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

class DlgMacroSettingsImagesPage : public CDialog {
public:
    explicit DlgMacroSettingsImagesPage(CWnd* parent = nullptr);

    // Both ignore an index outside the lists, or lists of different lengths.
    void showEntry(int i);
    void storeEntry(int i);
    int selectedEntry() const { return mSelectedEntry; }
    Qnd_Spread& grid() { return mGrid; }

    Qnd_StringArray entries;
    Qnd_Array<Qnd_StringArray> imageLists;
    Qnd_StringArray templates;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnEntryChange();
    afx_msg void OnAddRow();
    afx_msg void OnRemoveRow();
    DECLARE_MESSAGE_MAP()

private:
    bool isEntry(int i) const;

    CComboBox mTemplateCombo;
    CComboBox mEntryCombo;
    CButtonST mAddButton;
    CButtonST mRemoveButton;
    Qnd_Spread mGrid;
    int mSelectedEntry = -1;
};
