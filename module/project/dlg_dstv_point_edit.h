#pragma once
// DlgDstvPointEdit: the points of one DSTV weld point group, one shown at a time. It
// works on its own copy of the points, which the caller writes back after OK.
#include "core/dstv_point_info.h"
#include "core/qnd_array.h"
#include "win/afxwin.h"

class DlgDstvPointEdit : public CDialog {
public:
    explicit DlgDstvPointEdit(CWnd* parent = nullptr);

    CComboBox mMarkPlateCombo; // 1340
    CComboBox mViewPlateCombo; // 1334
    CComboBox mStartDirCombo;  // 1332
    CComboBox mSide2Combo;     // 1338
    CComboBox mSide1Combo;     // 1330
    CComboBox mPointCombo;     // 1325
    Qnd_Array<Qnd_DstvPointInfo> points;
    int mShownIndex = -1;

    // Keeps the two extent sides in different pairs (0 and 1, 2 and 3): the second
    // side moves when the first was set into its pair.
    static int keepSidesApart(int first, int second);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelchangePoint();
    afx_msg void OnAddPoint();
    afx_msg void OnDeletePoint();
    afx_msg void OnModeRadio();
    afx_msg void OnSelchangeSide1();
    afx_msg void OnSelchangeSide2();
    afx_msg void OnFullHole();
    afx_msg void OnThicknessBased();
    DECLARE_MESSAGE_MAP()

private:
    void fillCombos(int index);
    void showPoint(int index);
    void storeShownPoint();
    void updateSelectionMode();
    void updateHoleControls();
    void updateHoleSizeLabel();
    // The numbers as written into 1001 and 1002: a number whose text is unchanged is
    // not read back, so the three decimals shown never round the stored value.
    CString mShownDistance;
    CString mShownHoleSize;
};
