// A coloured label answers its parent's colour request itself, whether or not the
// parent handles WM_CTLCOLOR, and its bold text is a bold copy of its font.
#include "core/color_static.h"

#include "dialog_support.h"
#include "win/data_exchange.h"
#include "win/dc.h"
#include "win/gdi.h"
#include "win/messages.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kDialog = 9931;
constexpr UINT kLabel = 50;
constexpr UINT kPlain = 51;
constexpr COLORREF kBlue = RGB(0, 0, 160);
constexpr COLORREF kYellow = RGB(255, 255, 200);

// Holds one coloured label, attached through the data exchange when the dialog is created, and
// leaves the second static control plain for comparison.
class LabelDialog : public CDialog {
public:
    LabelDialog() : CDialog(kDialog) {}
    CColorStatic label;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        CDialog::DoDataExchange(dx);
        DDX_Control(dx, kLabel, label);
    }
};

// A parent with a colour handler of its own that leaves the labels to the base one.
class HandlingDialog : public LabelDialog {
public:
    int asked = 0;

protected:
    // Counts the requests and passes them on, so the label's colours must come through the base
    // class's handling.
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) {
        ++asked;
        return CDialog::OnCtlColor(dc, wnd, kind);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HandlingDialog, LabelDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

struct Context {
    // A memory device context is enough, because the tests read back its colours and modes and
    // draw nothing.
    Context() { dc.CreateCompatibleDC(nullptr); }
    ~Context() { dc.DeleteDC(); }
    // Sends the parent the request that a static control makes before it paints, and returns the
    // brush it answers with.
    LRESULT ask(CWnd& dialog, UINT id) {
        return dialog.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)dc.m_hDC,
                                  (LPARAM)::GetDlgItem(dialog, id));
    }
    CDC dc;
};

class ColorStaticTest : public ::testing::Test {
protected:
    void SetUp() override {
        coretest::registerDialog(
            kDialog, {{kLabel, "Static", 5, 5, 60, 10}, {kPlain, "Static", 5, 20, 60, 10}});
    }
};

TEST_F(ColorStaticTest, TheLabelAnswersWithItsColoursWhateverTheParentDoes) {
    LabelDialog plain;
    HandlingDialog handling;
    // The same steps run against a parent without a colour handler and one with its own, and must
    // give the same result.
    for (LabelDialog* dialog : {&plain, static_cast<LabelDialog*>(&handling)}) {
        ASSERT_TRUE(dialog->Create(kDialog));
        dialog->label.SetTextColor(kBlue);
        Context c;
        // An unlikely colour is set first, so that the label's blue can only come from the answer
        // to the request.
        c.dc.SetTextColor(RGB(1, 2, 3));
        // With a text colour alone the background shows through: an empty brush and transparent
        // mode.
        EXPECT_EQ(c.ask(*dialog, kLabel), (LRESULT)GetStockObject(NULL_BRUSH));
        EXPECT_EQ(c.dc.GetTextColor(), kBlue);
        EXPECT_EQ(c.dc.GetBkMode(), TRANSPARENT);

        dialog->label.SetBkColor(kYellow);
        const LRESULT brush = c.ask(*dialog, kLabel);
        ASSERT_NE(brush, 0);
        LOGBRUSH logBrush{};
        // The answer is a brush handle, so its colour has to be read from the GDI object.
        ASSERT_TRUE(GetObject((HGDIOBJ)brush, sizeof logBrush, &logBrush));
        EXPECT_EQ(logBrush.lbColor, kYellow);
        EXPECT_EQ(c.dc.GetBkColor(), kYellow);
        EXPECT_EQ(c.dc.GetBkMode(), OPAQUE);

        // A label of no colour of its own is left to the dialog.
        c.dc.SetTextColor(RGB(1, 2, 3));
        c.ask(*dialog, kPlain);
        EXPECT_EQ(c.dc.GetTextColor(), RGB(1, 2, 3));
        dialog->DestroyWindow();
    }
    // Two requests for the coloured label and one for the plain one.
    EXPECT_EQ(handling.asked, 3) << "its own handler saw every request";
}

TEST_F(ColorStaticTest, BoldTextIsABoldCopyOfTheFontAndPlainGoesBack) {
    LabelDialog dialog;
    CColorStatic unmade;
    // Bold text is a copy of the window's font, so there is nothing to copy before the window
    // exists.
    EXPECT_FALSE(unmade.SetBold()) << "no window yet";
    ASSERT_TRUE(dialog.Create(kDialog));
    dialog.label.SetWindowText("Nut1");
    // The original handle is kept because going back to plain must restore this very font, not an
    // equal copy.
    const HGDIOBJ before = (HGDIOBJ)dialog.label.SendMessage(WM_GETFONT);
    ASSERT_TRUE(dialog.label.SetBold());
    EXPECT_TRUE(dialog.label.IsBold());
    LOGFONT font{};
    const HGDIOBJ bold = (HGDIOBJ)dialog.label.SendMessage(WM_GETFONT);
    ASSERT_NE(bold, before);
    ASSERT_TRUE(GetObject(bold, sizeof font, &font));
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    CString text;
    // Changing the font must leave the label's text alone.
    dialog.label.GetWindowText(text);
    EXPECT_EQ(text, "Nut1");
    ASSERT_TRUE(dialog.label.SetBold(FALSE));
    EXPECT_EQ((HGDIOBJ)dialog.label.SendMessage(WM_GETFONT), before);
    dialog.DestroyWindow();
}

} // namespace
