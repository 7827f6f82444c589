#pragma once
// DlgMacroProfSegmented: the segmented profiles of a profile tab, profiles that follow
// a polyline in segments, each with a name, a clearance, a break at every point and a
// table of numbered points with a value each. The caller assigns the list, runs the
// dialog and, on IDOK, takes the list back.
#include "core/button_st.h"
#include "core/macro_items.h"
#include "core/qnd_array.h"
#include "frame/dialog_layout.h"
#include "frame/export.h"
#include "grid/qnd_spread.h"
#include "win/combo_box.h"
#include "win/dialog.h"

#include <vector>

class QND_EXPORT DlgMacroProfSegmented : public CDialog {
public:
    explicit DlgMacroProfSegmented(CWnd* parent = nullptr);

    Qnd_Array<MacroProfSegmentedData> list;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnChooserChange();
    afx_msg void OnAddPoint();
    afx_msg void OnRemovePoint();
    afx_msg void OnPoints();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void readBack();
    void show(int index);

    CComboBox mChooser;
    CButtonST mAdd;
    CButtonST mRemove;
    Qnd_Spread mGrid;
    DialogLayout mLayout;
    int mShown = -1;
    int mMinWidth = 50;
    int mMinHeight = 50;
    // The numbers as the controls were given them: a text still shown so keeps the
    // exact value behind it instead of its rounded display.
    CString mShownClearance;
    std::vector<std::pair<Qnd_String, double>> mShownValues;
};
