#include "designer/control_tracker.h"

#include <gtest/gtest.h>

#include "designer/control_rect.h"
#include "designer_support.h"
#include "win/dc.h"
#include "win/scripted_mouse.h"
#include "win/scripted_user.h"

namespace {

using designer_test::HostDialog;
using designer_test::TempLibrary;

// A designer surface on a 400 by 200 picture: A and B overlap (B newer, on top), C is
// a label, D is tiny.
struct Surface {
    Surface() {
        lib.write("Surface.txt", "nrOfControls=4\r\n"
                                 "type0=2\r\ntopLeftX0=0.1\r\ntopLeftY0=0.2\r\nbottomRightX0=0."
                                 "3\r\nbottomRightY0=0.3\r\n"
                                 "type1=2\r\ntopLeftX1=0.25\r\ntopLeftY1=0.25\r\nbottomRightX1=0."
                                 "45\r\nbottomRightY1=0.4\r\n"
                                 "type2=0\r\ntopLeftX2=0.5\r\ntopLeftY2=0.6\r\nbottomRightX2=0."
                                 "65\r\nbottomRightY2=0.7\r\n"
                                 "type3=2\r\ntopLeftX3=0.75\r\ntopLeftY3=0.1\r\nbottomRightX3=0."
                                 "7575\r\nbottomRightY3=0.11\r\n");
        lib.write("Surface.bmp",
                  designer_test::bmpBytes(win::BitmapPixels(400, 200, 32, RGB(255, 255, 255))));
        EXPECT_TRUE(host.Create(designer_test::kHostDialog));
        host.ShowWindow(SW_SHOW);
        host.data.initialize(&host, 33000, 33099, 0, 0, 0, 0, 0, true);
        EXPECT_TRUE(host.data.readFromFile((lib.root() + "Surface.txt").c_str(), true));
        host.data.redrawAllControls();
    }
    ~Surface() { host.DestroyWindow(); }
    CControlTracker& tracker() { return *host.data.tracker; }
    std::vector<int> selected() {
        AcArray<int> ids;
        tracker().selectedIds(ids);
        std::vector<int> out;
        for (int i = 0; i < ids.length(); ++i)
            out.push_back(ids[i] - 33000);
        return out;
    }
    CRect window(int index) {
        CRect r;
        ::GetWindowRect(::GetDlgItem(host, 33000 + index), &r);
        host.ScreenToClient(&r);
        return r;
    }
    TempLibrary lib;
    HostDialog host;
};

TEST(ControlTracker, ClicksSelectTheOldestControlAndKeysToggleOrAdd) {
    win::ScriptedUser user;
    Surface s;
    ASSERT_EQ(s.tracker().controls().length(), 4);
    struct Click {
        POINT at;
        UINT keys;
        std::vector<int> selection;
    };
    const Click clicks[] = {
        {{110, 55}, 0, {0}},           // A and B overlap: A, the oldest, although B is on top
        {{150, 70}, 0, {1}},           // B alone
        {{60, 45}, MK_SHIFT, {1, 0}},  // Shift adds, in the order selected
        {{150, 70}, MK_CONTROL, {0}},  // Ctrl takes a selected control out
        {{380, 190}, MK_CONTROL, {0}}, // Ctrl on empty space changes nothing
        {{220, 130}, 0, {2}},          // the label is selected through its window
        {{220, 130}, MK_CONTROL, {}},  {{380, 190}, 0, {}}, // a plain click on empty space clears
    };
    for (const Click& c : clicks) {
        win::mouseClick(s.host, c.at, c.keys);
        EXPECT_EQ(s.selected(), c.selection) << c.at.x << "," << c.at.y << " keys " << c.keys;
    }
    // The scripted user's click on a disabled control reaches the surface too.
    win::ModalDriver d(user, s.host, designer_test::kHostDialog);
    d.click(33001);
    EXPECT_EQ(s.selected(), (std::vector<int>{1}));
    d.click(33002);
    EXPECT_EQ(s.selected(), (std::vector<int>{2}));

    s.tracker().selectById(33001, true);
    EXPECT_EQ(s.tracker().selectedId(), 33001);
    s.tracker().selectById(33003, false);
    EXPECT_EQ(s.tracker().selectedId(), -1);
    EXPECT_EQ(s.tracker().clearSelection(), 2);
    EXPECT_TRUE(user.unexpected().empty());
}

TEST(ControlTracker, DragsMoveTheSelectionOrSizeOneControl) {
    win::ScriptedUser user;
    Surface s;
    win::mouseClick(s.host, {60, 45});
    win::mouseClick(s.host, {150, 75}, MK_SHIFT); // A and B
    ASSERT_EQ(s.selected(), (std::vector<int>{0, 1}));

    // A drag on the body of one moves both by the same offset, windows and all.
    win::mouseStroke(s.host, {150, 75}, {{155, 78}, {160, 80}});
    EXPECT_EQ(s.tracker().controls()[0]->m_rect, CRect(50, 45, 130, 65));
    EXPECT_EQ(s.window(0), CRect(50, 45, 130, 65));
    EXPECT_EQ(s.window(1), CRect(110, 55, 190, 85));
    EXPECT_EQ(s.selected(), (std::vector<int>{0, 1}));

    // Escape during a drag leaves everything where it was.
    win::mouseStroke(s.host, {150, 75}, {{200, 150}}, win::StrokeEnd::escape);
    EXPECT_EQ(s.window(0), CRect(50, 45, 130, 65));
    EXPECT_EQ(s.window(1), CRect(110, 55, 190, 85));

    // A handle sizes that control alone: the bottom-right handle of B lies outside it.
    win::mouseStroke(s.host, {192, 87}, {{202, 97}});
    EXPECT_EQ(s.window(1), CRect(110, 55, 200, 95));
    EXPECT_EQ(s.window(0), CRect(50, 45, 130, 65));
    EXPECT_EQ(s.selected(), (std::vector<int>{0, 1}));

    // The fractions follow the windows when the template is saved.
    s.host.data.getSizeFromAllControls();
    const Qnd_DesignerControl& b = *s.host.data.getControl(1);
    EXPECT_DOUBLE_EQ(b.topLeftX, 110 / 400.0);
    EXPECT_DOUBLE_EQ(b.bottomRightX, 200 / 400.0);
    EXPECT_DOUBLE_EQ(b.topLeftY, 55 / 200.0);
    EXPECT_DOUBLE_EQ(b.bottomRightY, 95 / 200.0);
    EXPECT_TRUE(user.unexpected().empty());
}

TEST(ControlTracker, ARubberBandSelectsWhatItCoversWholly) {
    struct Band {
        POINT from, to;
        std::vector<int> selection;
    };
    const Band bands[] = {
        {{190, 110}, {265, 145}, {2}}, // covers the label
        {{265, 145}, {190, 110}, {2}}, // drawn backwards
        {{190, 110}, {230, 145}, {}},  // cuts through it
        {{30, 30}, {190, 90}, {0, 1}}, // A and B, in list order
        {{5, 5}, {395, 195}, {0, 1, 2, 3}},
    };
    for (const Band& b : bands) {
        win::ScriptedUser user;
        Surface s;
        win::mouseClick(s.host, {60, 45}); // a selection to start from
        win::mouseStroke(s.host, b.from, {b.to});
        EXPECT_EQ(s.selected(), b.selection) << b.from.x << "," << b.from.y;
        EXPECT_TRUE(user.unexpected().empty());
    }
}

TEST(ControlTracker, ATinyControlShowsAllEightHandles) {
    win::ScriptedUser user;
    Surface s;
    CControlRect& tiny = *s.tracker().controls()[3];
    EXPECT_EQ(tiny.m_rect, CRect(300, 20, 303, 22));
    EXPECT_EQ(tiny.GetHandleMask(), 255u);
    s.tracker().selectById(33003, true);

    HBITMAP bitmap = CreateBitmap(400, 200, 1, 32, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    dc.FillSolidRect(0, 0, 400, 200, RGB(255, 255, 255));
    s.host.data.OnPaint(&dc);
    const win::BitmapPixels& p = *win::bitmapPixels(bitmap);
    // Handles of 5 pixels outside the rectangle: corners, and the middles of the sides.
    const POINT handles[] = {{297, 17}, {305, 17}, {305, 24}, {297, 24},
                             {301, 17}, {305, 21}, {301, 24}, {297, 21}};
    for (POINT h : handles)
        EXPECT_EQ(p.at(h.x, h.y), RGB(0, 0, 0)) << h.x << "," << h.y;
    EXPECT_EQ(p.at(100, 100), RGB(255, 255, 255));
    SelectObject(dc, old);
    dc.DeleteDC();
    DeleteObject(bitmap);

    // Removing its window takes it out of the tracker.
    s.tracker().remove(33003);
    EXPECT_EQ(s.tracker().controls().length(), 3);
    EXPECT_EQ(s.tracker().indexOfId(33003), -1);
}

} // namespace
