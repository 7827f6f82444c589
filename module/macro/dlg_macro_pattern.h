#pragma once
// The properties of one bolt pattern of a tab, in one or two directions. Every change
// is handed to the calling tab page at once, which stores it in its tab and applies it
// to the drawing; Cancel therefore keeps what was handed on.
#include "core/macro_items.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"
#include "win/combo_box.h"

class DlgMacroPattern : public CDialog {
public:
    DlgMacroPattern();
    ~DlgMacroPattern() override;

    // The page (a DlgMacroTab) that gets every change, the pattern's index in its tab
    // and a copy of the pattern.
    void setData(HWND page, int index, const MacroPatternProps& pattern);
    const MacroPatternProps& getPattern() const { return pattern; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnFirstSwitch();
    afx_msg void OnSecondSwitch();
    afx_msg void OnOption2();
    afx_msg void OnChange();
    afx_msg LRESULT OnGridChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void fillControls();
    void showDirection(const MacroPatternDirection& direction, bool first);
    void readDirection(MacroPatternDirection& direction, bool first);
    void fillGrid(Qnd_Spread& grid, const MacroPatternDirection& direction);
    void handOn();

    CComboBox secondChoice;
    CComboBox firstChoice;
    bool ready = false;
    Qnd_Spread firstGrid;
    Qnd_Spread secondGrid;
    HWND pageWnd = nullptr;
    int patternIndex = -1;
    MacroPatternProps pattern;
};
