/*
 * Draws through device contexts and then reads single pixels back to check the result. Canvas
 * pairs a memory context with a bitmap whose pixels are read directly, so a check does not depend
 * on the drawing calls under test. The raster, conversion, shape and text tests draw on such
 * canvases. The last test sends paint messages with a canvas's context to a dialog, draws on a
 * window's own surface, and compares the number of contexts before and after.
 */
#include "win/dc.h"

#include <gtest/gtest.h>

#include "win/afxwin.h"
#include "win/dialog_manager.h"
#include "window_test_support.h"

namespace {

using wintest::item;
using wintest::registerDialog;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);

// A memory context with a bitmap of its own, filled with one colour.
struct Canvas {
    // With bits set to 1 the bitmap is monochrome, which the conversion test needs; the other
    // tests use 32.
    Canvas(int w, int h, COLORREF fill, int bits = 32) {
        bitmap = CreateBitmap(w, h, 1, (UINT)bits, nullptr);
        // The fill goes straight into the pixels, before any context exists, so a fault in the
        // fill calls can't spoil the starting picture.
        win::BitmapPixels* p = win::bitmapPixels(bitmap);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                p->at(x, y) = fill;
        dc.CreateCompatibleDC(nullptr);
        old = SelectObject(dc, bitmap);
    }
    // The old bitmap goes back first: a bitmap must not be deleted while it is selected into a
    // context.
    ~Canvas() {
        SelectObject(dc, old);
        dc.DeleteDC();
        DeleteObject(bitmap);
    }
    COLORREF at(int x, int y) const { return win::bitmapPixels(bitmap)->at(x, y); }
    CDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

TEST(DeviceContext, BlitsApplyEveryNamedRasterOperation) {
    // Destination, source and pattern have mixed bits, so that the operations give results that
    // can be told apart.
    const COLORREF d = 0xF0F00F, s = 0x3355AA, p = 0xC3A5C3;
    struct Case {
        const char* name;
        DWORD rop;
        COLORREF expected;
    };
    // COLORREF has 32 bits and a colour uses the low 24, so each inverted value is masked:
    // ~0x3355AA is 0xFFCCAA55 and becomes 0xCCAA55.
    const Case cases[] = {
        {"SRCCOPY", SRCCOPY, s},
        {"SRCPAINT", SRCPAINT, s | d},
        {"SRCAND", SRCAND, s & d},
        {"SRCINVERT", SRCINVERT, s ^ d},
        {"SRCERASE", SRCERASE, s & ~d & 0xFFFFFF},
        {"NOTSRCCOPY", NOTSRCCOPY, ~s & 0xFFFFFF},
        {"NOTSRCERASE", NOTSRCERASE, ~(s | d) & 0xFFFFFF},
        {"MERGECOPY", MERGECOPY, p & s},
        {"MERGEPAINT", MERGEPAINT, (~s | d) & 0xFFFFFF},
        {"PATCOPY", PATCOPY, p},
        {"PATPAINT", PATPAINT, (p | ~s | d) & 0xFFFFFF},
        {"PATINVERT", PATINVERT, p ^ d},
        {"DSTINVERT", DSTINVERT, ~d & 0xFFFFFF},
        {"BLACKNESS", BLACKNESS, 0},
        {"WHITENESS", WHITENESS, 0xFFFFFF},
    };
    // The source is one even colour, so the expected value does not depend on the offset read
    // from.
    Canvas source(3, 3, s);
    CBrush pattern(p);
    for (const Case& c : cases) {
        // Each case gets a new destination, as the operations combine with what is already there.
        Canvas dest(4, 4, d);
        CBrush* oldBrush = dest.dc.SelectObject(&pattern);
        // One pixel inside, at an offset in both bitmaps; the rest stays untouched.
        ASSERT_TRUE(dest.dc.BitBlt(1, 2, 2, 1, &source.dc, 1, 1, c.rop)) << c.name;
        // The 2 by 1 blit at (1, 2) covers these two pixels; the three checks after them look at
        // the neighbours on the left, the right and above.
        EXPECT_EQ(dest.at(1, 2), c.expected) << c.name;
        EXPECT_EQ(dest.at(2, 2), c.expected) << c.name;
        EXPECT_EQ(dest.at(0, 2), d) << c.name;
        EXPECT_EQ(dest.at(3, 2), d) << c.name;
        EXPECT_EQ(dest.at(1, 1), d) << c.name;
        dest.dc.SelectObject(oldBrush);
    }
    // A blit that needs a source fails without one; PatBlt refuses source operations.
    Canvas dest(2, 2, d);
    // The global function is called here so that a null source context can be passed.
    EXPECT_FALSE(BitBlt(dest.dc, 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
    EXPECT_FALSE(dest.dc.PatBlt(0, 0, 2, 2, SRCAND));
    EXPECT_TRUE(dest.dc.PatBlt(0, 0, 1, 1, DSTINVERT));
    EXPECT_EQ(dest.at(0, 0), ~d & 0xFFFFFF);
    EXPECT_EQ(dest.at(1, 1), d);
}

TEST(DeviceContext, ColourAndMonochromeConvertByTheBackgroundColours) {
    // Colour to mono: the source's background colour becomes white, the rest black.
    Canvas picture(3, 1, kWhite);
    win::bitmapPixels(picture.bitmap)->at(1, 0) = kRed;
    // One step of red away from white, to show that the match with the background colour is exact.
    win::bitmapPixels(picture.bitmap)->at(2, 0) = RGB(254, 255, 255);
    Canvas mask(3, 1, kBlack, 1);
    picture.dc.SetBkColor(kWhite);
    ASSERT_TRUE(mask.dc.BitBlt(0, 0, 3, 1, &picture.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(mask.at(0, 0), kWhite);
    EXPECT_EQ(mask.at(1, 0), kBlack);
    EXPECT_EQ(mask.at(2, 0), kBlack); // only the very background colour

    // The same picture gives another mask when only the background colour changes: now the red
    // pixel is the white one. The mask is left as black, white, black for the next step.
    picture.dc.SetBkColor(kRed);
    mask.dc.BitBlt(0, 0, 3, 1, &picture.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(mask.at(0, 0), kBlack);
    EXPECT_EQ(mask.at(1, 0), kWhite);

    // Mono to colour: black bits take the destination's text colour, white ones its
    // background colour.
    Canvas colour(3, 1, kGrey);
    colour.dc.SetTextColor(RGB(0, 0, 255));
    colour.dc.SetBkColor(RGB(0, 255, 0));
    // The destination's colours count here, not the mask's: the black bit becomes blue, the white
    // one green.
    colour.dc.BitBlt(0, 0, 3, 1, &mask.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(colour.at(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(colour.at(1, 0), RGB(0, 255, 0));

    // A colour drawn on a monochrome bitmap takes the nearer of black and white.
    mask.dc.FillSolidRect(0, 0, 1, 1, RGB(200, 200, 200));
    // The greys 200 and 90 lie on either side of the middle, so one turns white and the other
    // black.
    mask.dc.FillSolidRect(1, 0, 1, 1, RGB(90, 90, 90));
    EXPECT_EQ(mask.at(0, 0), kWhite);
    EXPECT_EQ(mask.at(1, 0), kBlack);
}

TEST(DeviceContext, FillsLinesAndRectanglesLeaveOutTheirEndEdges) {
    Canvas c(8, 8, kWhite);
    CBrush red(kRed);
    // The rectangle covers columns 1 and 2 and rows 1 to 3; right 3 and bottom 4 lie outside.
    CRect r(1, 1, 3, 4);
    c.dc.FillRect(&r, &red);
    EXPECT_EQ(c.at(1, 1), kRed);
    EXPECT_EQ(c.at(2, 3), kRed);
    EXPECT_EQ(c.at(3, 1), kWhite);
    EXPECT_EQ(c.at(1, 4), kWhite);

    c.dc.FillSolidRect(0, 0, 8, 8, kWhite);
    // No pen has been selected yet, so the line comes out in the default black.
    c.dc.MoveTo(0, 7);
    c.dc.LineTo(5, 7);
    EXPECT_EQ(c.at(0, 7), kBlack);
    EXPECT_EQ(c.at(4, 7), kBlack);
    EXPECT_EQ(c.at(5, 7), kWhite); // the last point is not drawn
    c.dc.LineTo(5, 2);             // on from where the last line ended
    EXPECT_EQ(c.at(5, 6), kBlack);
    EXPECT_EQ(c.at(5, 3), kBlack);
    EXPECT_EQ(c.at(5, 2), kWhite);

    c.dc.FillSolidRect(0, 0, 8, 8, kWhite);
    CPen redPen(PS_SOLID, 1, kRed);
    CBrush grey(kGrey);
    CPen* oldPen = c.dc.SelectObject(&redPen);
    CBrush* oldBrush = c.dc.SelectObject(&grey);
    // The border runs along 1 and 4, as 5 is left out, and the brush fills columns and rows 2 to
    // 3.
    c.dc.Rectangle(1, 1, 5, 5);
    EXPECT_EQ(c.at(1, 1), kRed);
    EXPECT_EQ(c.at(4, 4), kRed);
    EXPECT_EQ(c.at(2, 2), kGrey);
    EXPECT_EQ(c.at(3, 3), kGrey);
    EXPECT_EQ(c.at(5, 5), kWhite);
    c.dc.SelectStockObject(NULL_BRUSH);
    c.dc.Rectangle(0, 0, 8, 8); // hollow: the inside stays
    EXPECT_EQ(c.at(0, 0), kRed);
    EXPECT_EQ(c.at(2, 2), kGrey);
    // The pen and the brush are destroyed before the canvas, being declared after it, so the
    // context must let go of them here. The old brush also replaces the stock one selected above.
    c.dc.SelectObject(oldPen);
    c.dc.SelectObject(oldBrush);

    // Columns end at 7, so 8 is just outside; reading or setting a pixel there reports
    // CLR_INVALID.
    EXPECT_EQ(c.dc.GetPixel(8, 0), CLR_INVALID);
    EXPECT_EQ(c.dc.SetPixel(-1, 0, kRed), CLR_INVALID);
}

TEST(DeviceContext, TextUsesTheDefaultFontMetric) {
    Canvas c(40, 20, kWhite);
    // Each character takes one base unit of width, whatever its shape, so three take three.
    EXPECT_EQ(c.dc.GetTextExtent("Abc", 3),
              CSize(3 * win::kDialogBaseUnitX, win::kDialogBaseUnitY));

    c.dc.SetTextColor(kRed);
    c.dc.SetBkColor(kGrey);
    c.dc.TextOut(0, 0, "a b", 3);
    EXPECT_EQ(c.at(0, 0), kGrey);                         // opaque cell background
    EXPECT_EQ(c.at(2, 5), kRed);                          // a glyph
    EXPECT_EQ(c.at(win::kDialogBaseUnitX + 2, 5), kGrey); // the blank
    // The opaque background ends with the third cell; the next column keeps the canvas's white.
    EXPECT_EQ(c.at(3 * win::kDialogBaseUnitX, 0), kWhite);

    c.dc.FillSolidRect(0, 0, 40, 20, kWhite);
    c.dc.SetBkMode(TRANSPARENT);
    CRect box(0, 0, 40, 20);
    EXPECT_EQ(c.dc.DrawText("xx", &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE),
              win::kDialogBaseUnitY);
    // Halving what the two characters leave free gives the top left corner of the centred text,
    // from which the pixels below are counted.
    const int left = (40 - 2 * win::kDialogBaseUnitX) / 2, top = (20 - win::kDialogBaseUnitY) / 2;
    EXPECT_EQ(c.at(left, top), kWhite); // transparent background
    EXPECT_EQ(c.at(left + 1, top + 2), kRed);
    EXPECT_EQ(c.at(left, top + 2), kWhite);

    CRect measure(5, 5, 6, 6);
    // With DT_CALCRECT nothing is drawn: the corner (5, 5) stays, and right and bottom move to fit
    // the four characters.
    c.dc.DrawText("four", &measure, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(measure, CRect(5, 5, 5 + 4 * win::kDialogBaseUnitX, 5 + win::kDialogBaseUnitY));
}

constexpr UINT kPainted = 9801;
constexpr int kLabel = 50;

// Answers two paint messages in ways a test can see: erasing paints a small red corner, and the
// label's colour request changes the background mode and returns the hollow brush.
class PaintedDialog : public CDialog {
public:
    PaintedDialog() : CDialog(kPainted) {}
    BOOL OnEraseBkgnd(CDC* dc) {
        if (!dc)
            return FALSE;
        // Only 2 by 2 pixels are painted, so on a larger canvas (1, 1) turns red while (2, 2)
        // stays.
        dc->FillSolidRect(0, 0, 2, 2, kRed);
        return TRUE;
    }
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) {
        // All conditions must hold before the context is touched. Any other request gets a null
        // brush, as does one sent without a context, for which the test expects 0.
        if (dc && kind == CTLCOLOR_STATIC && wnd && wnd->GetDlgCtrlID() == kLabel) {
            dc->SetBkMode(TRANSPARENT);
            return (HBRUSH)GetStockObject(NULL_BRUSH);
        }
        return nullptr;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintedDialog, CDialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST(DeviceContext, PaintMessagesHandTheirContextToTheHandlers) {
    registerDialog(kPainted, {item("Static", kLabel, SS_LEFT, 5, 5, 40, 10, "label")});
    // Counted before the inner block, whose end destroys the dialog and the canvas, so the count
    // at the end must match again.
    const size_t contexts = win::dcCount();
    {
        PaintedDialog dlg;
        ASSERT_TRUE(dlg.Create(kPainted));
        Canvas c(4, 4, kWhite);
        // The canvas's context stands in for a window's, so what the handler draws lands in a
        // bitmap the test can read.
        EXPECT_EQ(dlg.SendMessage(WM_ERASEBKGND, (WPARAM)c.dc.m_hDC), TRUE);
        EXPECT_EQ(c.at(1, 1), kRed);
        EXPECT_EQ(c.at(2, 2), kWhite);

        HWND label = ::GetDlgItem(dlg, kLabel);
        EXPECT_EQ(dlg.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)c.dc.m_hDC, (LPARAM)label),
                  (LRESULT)GetStockObject(NULL_BRUSH));
        EXPECT_EQ(c.dc.GetBkMode(), TRANSPARENT);
        EXPECT_EQ(dlg.SendMessage(WM_CTLCOLORSTATIC, 0, (LPARAM)label), 0); // no context

        // A window's context draws on its surface, which a test can read.
        {
            // The inner block ends the client context before the surface is read, and so before
            // the final count.
            CClientDC client(&dlg);
            client.FillSolidRect(3, 4, 1, 1, kRed);
        }
        const win::BitmapPixels* surface = win::windowSurface(dlg);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->at(3, 4), kRed);
        dlg.DestroyWindow();
        // The surface goes with its window, so the pointer obtained above must not be used from
        // here on.
        EXPECT_EQ(win::windowSurface(dlg), nullptr);
    }
    EXPECT_EQ(win::dcCount(), contexts);
}

} // namespace
