// A colour request that a control's parent does not answer itself goes back to the
// control when the control's class answers reflected WM_CTLCOLOR; a parent handler that
// calls the base one passes it on the same way; a plain control leaves the default.
#include <gtest/gtest.h>

#include "win/afxwin.h"
#include "win/data_exchange.h"
#include "win/dc.h"
#include "win/static_control.h"
#include "window_test_support.h"

namespace {

using wintest::item;
using wintest::registerDialog;

constexpr UINT kDialog = 9941;
constexpr int kAnswering = 50;
constexpr int kPlain = 51;
constexpr COLORREF kGreen = RGB(0, 128, 0);

class AnsweringStatic : public CStatic {
public:
    UINT kind = 99;

protected:
    HBRUSH CtlColor(CDC* dc, UINT requestKind) {
        kind = requestKind;
        if (dc)
            dc->SetTextColor(kGreen);
        return (HBRUSH)GetStockObject(NULL_BRUSH);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AnsweringStatic, CStatic)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class ReflectingDialog : public CDialog {
public:
    ReflectingDialog() : CDialog(kDialog) {}
    AnsweringStatic label;
    int handled = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kAnswering, label); }
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) {
        ++handled;
        return CDialog::OnCtlColor(dc, wnd, kind);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingDialog, CDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST(CtlColorReflect, TheControlAnswersWhatItsParentLeavesToTheBase) {
    registerDialog(kDialog, {item("Static", kAnswering, SS_LEFT, 5, 5, 40, 10, "a"),
                             item("Static", kPlain, SS_LEFT, 5, 20, 40, 10, "b")});
    ReflectingDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialog));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    EXPECT_EQ(
        dlg.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)dc.m_hDC, (LPARAM)::GetDlgItem(dlg, kAnswering)),
        (LRESULT)GetStockObject(NULL_BRUSH));
    EXPECT_EQ(dc.GetTextColor(), kGreen);
    EXPECT_EQ(dlg.label.kind, (UINT)CTLCOLOR_STATIC);
    dc.SetTextColor(RGB(0, 0, 0));
    dlg.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)dc.m_hDC, (LPARAM)::GetDlgItem(dlg, kPlain));
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0)) << "a plain label gets the default";
    EXPECT_EQ(dlg.handled, 2);
    dc.DeleteDC();
    dlg.DestroyWindow();
}

} // namespace
