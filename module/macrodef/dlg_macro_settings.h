#pragma once
// DlgMacroSettings: the settings of one macro on six tab pages (angle filters, size
// filters, module images, options, values, spreadsheet mapping). It edits its own copy
// of the record, which the caller writes back only when the dialog ends with OK. The
// filter, option and value pages write their parts when their windows are destroyed
// (also on Cancel, into the copy that is then dropped); the images page works on
// copies of its lists that only OK takes back; the mapping page stores at OK.
#include "core/macro_settings_data.h"
#include "macrodef/dlg_macro_settings_angle_page.h"
#include "macrodef/dlg_macro_settings_images_page.h"
#include "macrodef/dlg_macro_settings_options_page.h"
#include "macrodef/dlg_macro_settings_size_page.h"
#include "macrodef/dlg_macro_settings_values_page.h"
#include "standards/dlg_ss_mapping_page.h"
#include "win/afxwin.h"
#include "win/tab_control.h"

class DlgMacroSettings : public CDialog {
public:
    DlgMacroSettings();

    MacroSettingsData& settings() { return mSettings; }
    int selectedTab() const { return mTabs.GetSafeHwnd() ? mTabs.GetCurSel() : -1; }
    DlgMacroSettingsAnglePage& anglePage() { return mAnglePage; }
    DlgMacroSettingsSizePage& sizePage() { return mSizePage; }
    DlgMacroSettingsImagesPage& imagesPage() { return mImagesPage; }
    DlgMacroSettingsOptionsPage& optionsPage() { return mOptionsPage; }
    DlgMacroSettingsValuesPage& valuesPage() { return mValuesPage; }
    DlgTabMapping& mappingPage() { return mMappingPage; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnTabChange(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void placePages();
    void showSelectedPage();

    CTabCtrl mTabs;
    MacroSettingsData mSettings;
    DlgMacroSettingsAnglePage mAnglePage;
    DlgMacroSettingsSizePage mSizePage;
    DlgMacroSettingsImagesPage mImagesPage;
    DlgMacroSettingsOptionsPage mOptionsPage;
    DlgMacroSettingsValuesPage mValuesPage;
    DlgTabMapping mMappingPage;
};

// Escape on a page of the settings: its owner dialog ends as cancelled.
void cancelDlgOwner(CWnd* page);
