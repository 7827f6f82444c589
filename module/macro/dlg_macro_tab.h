#pragma once
// The general tab page of the macro dialog, for tabs of kind 0, 1 and 3: the tab's
// designer template bound to the tab's items, a values grid for the items that the
// template does not show and, on a bolt tab whose template has no advanced-bolt button
// of its own, an assembly combo, a diameter combo and the advanced-bolt button. Every
// change the user makes is read back into the tab and applied to the drawing at once.
// The page never ends itself (OnOK and OnCancel do nothing); Escape closes the host.
#include "acad/ac_array.h"
#include "core/macro_tab_data.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "core/resizer.h"
#include "designer/dlg_designer_data.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"
#include "win/combo_box.h"

class MacroData;

class DlgMacroTab : public CDialog {
public:
    DlgMacroTab();
    ~DlgMacroTab() override;

    // The index of the page's tab in the host's macro data; set before the page is made.
    void setTabIndex(int index) { tabIndex = index; }
    int getTabIndex() const { return tabIndex; }
    // The page's tab, always fresh from the host; null without host or tab.
    MacroTabData* getTabData();

    void refreshPage();
    void readPage();
    void applyPage();
    void saveFocus();
    void restoreFocus();
    void focusFirstControl();
    void getMinSize(int& width, int& height);
    // Called by the bolt dialog on every change: the data is applied to the drawing and
    // then holds what the tab holds after the refresh.
    void applyBoltData(MacroBoltData& bolt);
    // Called by the pattern dialog on every change; an index outside the patterns does
    // nothing.
    virtual void applyPatternProps(int index, const MacroPatternProps& pattern);
    void openPatternDialogForButton(int ref);
    void openPatternDialog(int index);

    bool isReady() const { return ready; }
    bool hasBoltCtrlsInLayout() const { return pageHasBoltCtrls; }
    Qnd_DlgDesignerData& getTemplate() { return templ; }
    Qnd_Spread& getGrid() { return grid; }
    CComboBox& getAssemblyCombo() { return assemblyCombo; }
    CComboBox& getDiameterCombo() { return diameterCombo; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT colorKind);
    afx_msg void OnBoltAdvanced();
    afx_msg void OnAssemblyChanged();
    afx_msg LRESULT OnGridIgnored(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGridEditModeOff(WPARAM wParam, LPARAM lParam);
    void OnGridButton();
    DECLARE_MESSAGE_MAP()

private:
    void fillPage();
    void fillBoltCombos();
    void placeGrid();
    bool isBoltTabWithOwnCtrls();
    bool isTemplateCtrl(int id) const;
    bool isFixedCtrl(int id) const;
    // The page's handling of the Tab key; true when the key is eaten.
    bool handleTabKey(MSG* msg);

    CComboBox assemblyCombo;
    CComboBox diameterCombo;
    CResizer resizer;
    Qnd_DlgDesignerData templ;
    Qnd_Spread grid;
    int tabIndex = -1;
    bool ready = false;
    bool pageHasBoltCtrls = false;
    AcArray<int> fixedCtrls;
};

// A flex/fix button of the template was clicked: the tab's entry of its group and
// variable takes the button's state. True when the tab changed; false for a button
// whose state is neither 0 nor 1.
bool clickFlexFixButton(int id, MacroTabData* tab, Qnd_DlgDesignerData* templ);
// A block combo's choice swaps the tab's block for that drawing of its folder. True
// when the swap was requested; the mixed marker is no block and swaps nothing.
bool swapBlockFromCombo(MacroData* data, MacroTabData* tab, Qnd_DlgDesignerData* templ, int id);
// Opens the tab's template in the designer; true when the designer ran.
bool openTemplateInDesigner(MacroTabData* tab);
// Selects the text in the combo, appending it first when the combo lacks it; an empty
// text does nothing. The index selected, or -1.
int selectOrAddComboText(CComboBox& combo, const Qnd_String& text);
