#pragma once
// Every setting of a bolt tab's bolts. Each change is checked and applied at once
// through the tab page, and the dialog then shows what the tab holds after the update.
// An active slotted-hole entry needs a radius and a length above 0; until it has them,
// nothing is applied and the dialog stays open.
#include "core/button_st.h"
#include "core/check_combo_box.h"
#include "core/color_static.h"
#include "core/macro_bolt_data.h"
#include "core/qnd_string_array.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"
#include "win/button.h"
#include "win/combo_box.h"

class DlgMacroTab;

class DlgMacroBoltAdv : public CDialog {
public:
    DlgMacroBoltAdv();
    ~DlgMacroBoltAdv() override;

    // The page that applies (null: nothing is applied), the bolt data and the
    // diameters offered.
    void setData(DlgMacroTab* page, const MacroBoltData& bolt, const Qnd_StringArray& diameters);
    const MacroBoltData& getBoltData() const { return bolt; }
    CButtonST& getPicture() { return picture; }
    CColorStatic& getNutLabel(int index) { return labels[index]; }
    Qnd_Spread& getGrid() { return grid; }

    // False, with a message naming the first active entry without a valid size.
    bool validateBoltData();
    bool applyFromDialog();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnTriState(UINT id);
    afx_msg void OnSlotActive();
    afx_msg void OnSlotSelChange();
    afx_msg void OnApply();
    afx_msg void OnNut1Label();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void fillDialog();
    void showSlot(int index);
    void enableSlotFields();
    void readDialog(bool entryOnly, int entryIndex);

    CComboBox diameterCombo;
    CComboBox assemblyCombo;
    CComboBox kindCombo;
    CCheckComboBox slotList;
    CButton nut2Box;
    CButton nut1Box;
    CButton washersBox;
    CButton washer2Box;
    CButton washer1Box;
    // The labels of washer 1, washer 2, washers, nut 1 and nut 2 (8665, 8675, 8672, 8669,
    // 8667).
    CColorStatic labels[5];
    CButtonST picture;
    int currentEntry = -1;
    Qnd_StringArray diameters;
    MacroBoltData bolt;
    DlgMacroTab* page = nullptr;
    Qnd_Spread grid;
};
