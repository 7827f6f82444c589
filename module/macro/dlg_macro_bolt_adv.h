#pragma once
// Every setting of a bolt tab's bolts. Each change is checked and applied at once
// through the tab page, and the dialog then shows what the tab holds after the update.
// An active slotted-hole entry needs a radius and a length above 0; until it has them,
// nothing is applied and the dialog stays open.
#include "core/check_combo_box.h"
#include "core/macro_bolt_data.h"
#include "core/qnd_string_array.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"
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
    int currentEntry = -1;
    Qnd_StringArray diameters;
    MacroBoltData bolt;
    DlgMacroTab* page = nullptr;
    Qnd_Spread grid;
};
