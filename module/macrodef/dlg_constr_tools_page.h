#pragma once
// DlgConstrToolsPage: the tool palette of the definition editor, picture buttons that
// each run one macro command of the core library through the editor
// (DlgEditConstraints::runCommand with the button's index: control id - 1024).
#include "core/button_st.h"
#include "core/edit_constr_data.h"
#include "frame/dialog_layout.h"
#include "win/afxwin.h"

class DlgConstrToolsPage : public CDialog {
public:
    static constexpr int kTools = 13;

    explicit DlgConstrToolsPage(CWnd* parent = nullptr);

    const CButtonST& tool(int index) const { return mTools[index]; }

    // Set by the editor; the palette does not read it.
    EditConstrData* record = nullptr;

protected:
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnTool(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // Controls 1024 to 1033 and 1035 to 1037, in that order.
    CButtonST mTools[kTools];
    DialogLayout mLayout;
};
