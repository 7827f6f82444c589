#pragma once
// DlgMacroCuts: one cut of a macro module: its type (by picture), name, variables in a
// grid (label, flag, value), the options of its type and the module it belongs to. The
// dialog edits its own copy of the record; StartDlgMacroCuts hands it back on OK and
// tells whether Escape ended the dialog.
#include "acad/ui_tab_main_dialog.h"
#include "core/bitmap_picker_combo.h"
#include "core/dlg_macro_cuts_data.h"
#include "frame/export.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

class DlgMacroCuts : public CAcUiTabMainDialog {
public:
    DlgMacroCuts(CWnd* parent, HINSTANCE instance);

    void loadControls();
    void storeControls();
    void updateForType();
    void fillVarGrid(const Qnd_StringArray& names, const Qnd_StringArray& values,
                     const AcArray<bool>& flags);

    DlgMacroCutsData& data() { return mData; }
    bool closedByEsc() const { return mClosedByEsc; }
    Qnd_Spread& grid() { return mGrid; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    afx_msg void OnDestroy();
    afx_msg void OnTypeChange();
    afx_msg void OnThisMacro();
    afx_msg void OnOtherMacro();
    afx_msg void OnPick();
    afx_msg void OnChoice();
    afx_msg void OnOptionA();
    afx_msg void OnOptionB();
    DECLARE_MESSAGE_MAP()

private:
    int selectedType() const;
    int choice() const;
    void updateSegmentsText();
    void refillMacroCombo();
    void pickMacro();

    CComboBox mPlateList;
    CBitmapPickerCombo mTypeCombo;
    CComboBox mMacroCombo;
    DlgMacroCutsData mData;
    bool mClosedByEsc = false;
    Qnd_Spread mGrid;
    Qnd_StringArray mFilledNames;
};

// The label a cut variable shows (its name when it has none of its own).
Qnd_String cutVarLabel(const Qnd_String& name);

// The dialog on a copy of the record: true on OK, the record then updated; closedByEsc
// always tells whether Escape ended it.
QND_EXPORT bool StartDlgMacroCuts(DlgMacroCutsData& data, bool& closedByEsc);
