#pragma once
// TsSelectImageDlg: one picture chosen out of thumbnails, by OK or a double click. The
// dialog can be resized; its size is remembered under "DLG_SELECT_IMAGE".
#include "core/image_list_ctrl.h"
#include "core/resizer.h"
#include "frame/select_image_dlg_data.h"
#include "win/afxwin.h"

class TsSelectImageDlg : public CDialog {
public:
    explicit TsSelectImageDlg(CWnd* parent = nullptr);

    CImageListCtrl mPictures; // 9091
    TsSelectImageDlgData data;
    CResizer mResizer;
    bool mInitialized = false;
    int mMinTrackWidth = 50;
    int mMinTrackHeight = 50;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnDestroy();
    afx_msg void OnDblclkPictures(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void fillPictures();
};

bool StartDlgSelectImage(TsSelectImageDlgData& data);
