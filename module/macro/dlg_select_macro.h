#pragma once
// DlgSelectMacro: one macro drawing chosen out of a set, shown as thumbnails with
// captions under a collapsible filter panel. The panel's grid has a row per macro
// module: a check box for the module and one for each of its properties; switching one
// off narrows the thumbnails to the drawings that pass the filter
// (core/macro_props_filter.h). Drawings without a picture of their own get a preview
// made before the list is shown. The dialog can be resized; its size and whether the
// panel is open are remembered under "DLG_SELECT_MACRO".
#include "acad/ac_array.h"
#include "core/button_st.h"
#include "core/image_list_ctrl.h"
#include "core/macro_props_filter.h"
#include "core/qnd_array.h"
#include "core/resizer.h"
#include "frame/export.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

class DlgSelectMacro : public CDialog {
public:
    explicit DlgSelectMacro(CWnd* parent = nullptr);
    ~DlgSelectMacro() override;

    CImageListCtrl mThumbnails; // 9091
    CButtonST mPanelToggle;     // 1409
    Qnd_String title;           // text 1116 when empty
    Qnd_MacroPropsFilter filter;
    Qnd_String selectedName; // out: the chosen drawing's name with the extension "dwg"
    CResizer mResizer;
    Qnd_Spread mFilterGrid; // over 1196
    int mFilterGridReady = 0;
    int mMinWidth = 50;
    int mMinHeight = 50;
    int mPanelStep = 140;
    bool mPanelShown = false;
    // Per filter grid row: the module's name, then its property names.
    Qnd_Array<Qnd_StringArray> mRowNames;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnPanelToggle();
    afx_msg void OnShowClicked();
    afx_msg void OnAlternativeEnd();
    afx_msg void OnThumbnailDblClk(NMHDR* header, LRESULT* result);
    afx_msg void OnFilterButton();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void initResizer();
    void createPreviews();
    void showThumbnails();
    void fillFilterGrid();
    void setPanel(bool shown, bool atStart);
};

// Runs the selection modally. flags: one per drawing, false leaves the drawing out;
// width and height: the picture size of the previews and thumbnails. On OK the selected
// name takes the chosen drawing's name ("Plate1.dwg"; empty after the alternative end)
// and alternativeEnd whether the dialog ended through its alternative end; true.
// Otherwise both stay as they were; false.
QND_EXPORT bool StartDlgSelectMacro(const Qnd_String& title, const Qnd_StringArray& dwgFiles,
                                    const AcArray<bool>& flags, const int& width, const int& height,
                                    Qnd_String& selectedName, bool& alternativeEnd, bool showNote);
// The same with every drawing offered.
QND_EXPORT bool StartDlgSelectMacro(const Qnd_String& title, const Qnd_StringArray& dwgFiles,
                                    const int& width, const int& height, Qnd_String& selectedName,
                                    bool& alternativeEnd, bool showNote);
