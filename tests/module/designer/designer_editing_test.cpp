// The template's editing operations on a host that has no property row: the macro
// pages' form of binding, with property ids of 0.
#include <gtest/gtest.h>

#include <string>

#include "designer/control_rect.h"
#include "designer/control_tracker.h"
#include "designer/dlg_designer_data.h"
#include "designer_support.h"
#include "win/scripted_user.h"

namespace {

using designer_test::HostDialog;
using designer_test::TempLibrary;

TEST(DesignerEditing, WithoutPropertyControlsTheRowIsNoWindowOfTheTemplate) {
    win::ScriptedUser user;
    TempLibrary lib;
    // Three controls in a range of two ids: the last one has the id 0, as a property
    // control of id 0 would have.
    std::string text = "nrOfControls=3\r\n";
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        text += "type" + n + "=2\r\ntopLeftX" + n + "=0." + std::to_string(i + 1) + "\r\ntopLeftY" +
                n + "=0.1\r\nbottomRightX" + n + "=0." + std::to_string(i + 1) +
                "5\r\nbottomRightY" + n + "=0.2\r\ncontents" + n + "=C" + n + "\r\n";
    }
    lib.write("Row.txt", text);
    lib.write("Row.bmp",
              designer_test::bmpBytes(win::BitmapPixels(400, 200, 32, RGB(255, 255, 255))));
    HostDialog host;
    ASSERT_TRUE(host.Create(designer_test::kHostDialog));
    ASSERT_TRUE(host.data.initialize(&host, 33000, 33001, 0, 0, 0, 0, 0, true));
    ASSERT_TRUE(host.data.readFromFile((lib.root() + "Row.txt").c_str(), true));
    host.data.redrawAllControls();
    ASSERT_EQ(host.data.controls[2].id, 0);
    host.data.tracker->selectById(33000, true);
    host.data.updatePropsOfCurSel();
    EXPECT_FALSE(host.data.propsOfCurSelUpdated());
    char shown[32] = {};
    ::GetWindowText(host.data.drawnCtrls[2]->m_hWnd, shown, sizeof shown);
    EXPECT_STREQ(shown, "C2");
    EXPECT_TRUE(::IsWindowEnabled(host.data.drawnCtrls[2]->m_hWnd) == FALSE);
    EXPECT_EQ(host.data.controls[0].contents.str(), "C0");
    EXPECT_EQ(host.data.controls[0].type, QndCtrlValueEdit);
    host.DestroyWindow();
}

} // namespace
