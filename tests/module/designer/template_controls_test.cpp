/*
 * Loads designer templates into a host dialog and compares the real windows, styles, values, tab
 * orders and pixels with what the template asked for. The shared path is writeTemplate, which puts
 * a text file and a white picture into a temporary library, then Shown, which creates the host,
 * binds the template and draws it. Control ids are 33000 plus the control's index, so the checks
 * switch freely between the two. The mode matters throughout: run mode gives usable controls over
 * the dialog's own background, while designer mode disables input controls and paints the
 * background itself.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/dial_string.h"
#include "designer/control_rect.h"
#include "designer/dlg_designer_data.h"
#include "designer_support.h"
#include "frame/module_entry.h"
#include "win/combo_box.h"
#include "win/dc.h"
#include "win/icon.h"
#include "win/module_state.h"
#include "win/scripted_user.h"

namespace {

using designer_test::HostDialog;
using designer_test::TempLibrary;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// Fills the target before the picture is drawn, so a pixel that drawing left alone can be told
// from white, red and blue.
constexpr COLORREF kGrey = RGB(100, 100, 100);

struct PlacedControl {
    int type;
    double x, y, right, bottom;
    const char* contents;
    const char* comboList;
};

// Writes the template "Page" of these controls on a 400 by 200 picture.
void writeTemplate(const TempLibrary& lib, const std::vector<PlacedControl>& controls) {
    // The count comes first and the keys carry indexes from 0, so a control's place in the vector
    // is also its index in the loaded template.
    std::string text = "nrOfControls=" + std::to_string(controls.size()) + "\r\n";
    // snprintf cuts a control's block at 1999 characters, so long contents or item paths would
    // lose their end and the line break after it.
    char line[2000];
    for (size_t i = 0; i < controls.size(); ++i) {
        const PlacedControl& s = controls[i];
        // Seventeen significant digits bring a double back unchanged from text, so no rounding in
        // the file can move an edge by a pixel.
        std::snprintf(
            line, sizeof line,
            "type%zu=%d\r\ntopLeftX%zu=%.17g\r\ntopLeftY%zu=%.17g\r\nbottomRightX%zu=%.17g\r\n"
            "bottomRightY%zu=%.17g\r\ncontents%zu=%s\r\ncomboList%zu=%s\r\n",
            i, s.type, i, s.x, i, s.y, i, s.right, i, s.bottom, i, s.contents, i, s.comboList);
        text += line;
    }
    lib.write("Page.txt", text);
    // The picture's size is the scale for the fractions, so every expected rectangle in the tests
    // that use this template depends on 400 and 200.
    lib.write("Page.bmp", designer_test::bmpBytes(win::BitmapPixels(400, 200, 32, kWhite)));
}

// The host shown with the template bound in the mode asked.
struct Shown {
    // Uses EXPECT because ASSERT returns from the function, which a constructor does not allow. A
    // failed step therefore does not stop the ones after it. The zeros stand where the type combo
    // test passes the ids of the designer's own controls.
    Shown(const TempLibrary& lib, bool designer) {
        EXPECT_TRUE(host.Create(designer_test::kHostDialog));
        host.ShowWindow(SW_SHOW);
        EXPECT_TRUE(host.data.initialize(&host, 33000, 33099, 0, 0, 0, 0, 0, designer));
        EXPECT_TRUE(host.data.readFromFile((lib.root() + "Page.txt").c_str(), true));
        host.data.redrawAllControls();
    }
    // Runs before the members are destroyed, so the window goes while host and its template data
    // still exist.
    ~Shown() { host.DestroyWindow(); }
    // Gives null when the control has no window, which the tests use to see that a control was
    // removed.
    HWND item(int index) const { return ::GetDlgItem(host, 33000 + index); }
    std::string value(int index) const {
        Qnd_String text;
        EXPECT_TRUE(host.data.getCtrlValue(33000 + index, text));
        return text.str();
    }
    HostDialog host;
};

// Takes the child's screen rectangle and converts its two corners one at a time. The casts read
// left and top, then right and bottom, as a POINT, which works because they lie next to each other
// in the rectangle.
CRect clientRect(HWND parent, HWND child) {
    CRect r;
    ::GetWindowRect(child, &r);
    ::ScreenToClient(parent, (LPPOINT)&r.left);
    ::ScreenToClient(parent, (LPPOINT)&r.right);
    return r;
}

TEST(TemplateControls, AHostShowsTheTemplateAndReadsValuesBack) {
    TempLibrary lib;
    lib.write("items.txt", "a\r\nb\r\nc\r\n");
    // Kept in a named string because the table below stores only its c_str() pointer, which must
    // stay valid until writeTemplate has run.
    const std::string items = lib.root() + "items.txt";
    writeTemplate(lib, {
                           {0, 0.05, 0.05, 0.3, 0.1, "Label", ""},
                           {2, 0.5, 0.1, 0.7, 0.15, "12.5", ""},
                           {3, 0.1, 0.3, 0.3, 0.4, "b", items.c_str()},
                           {13, 0.4, 0.3, 0.6, 0.4, "", ""},
                           {28, 0.1, 0.5, 0.3, 0.6, "2", ""},
                           {29, 0.4, 0.5, 0.6, 0.6, "Tick", "1"},
                           {30, 0.7, 0.5, 0.8, 0.6, "V", "G;x;marked;"},
                           {3, 0.1, 0.7, 0.3, 0.8, "x", items.c_str()},
                           {3, 0.4, 0.7, 0.6, 0.8, "B", items.c_str()},
                       });
    // Declared before the host so that it is there while the dialog is created and outlives it;
    // its list of unexpected events is checked at the end.
    win::ScriptedUser user;
    Shown s(lib, false);

    // Classes, styles and places as the types give them.
    struct Window {
        int index;
        const char* cls;
        DWORD style, exStyle;
        CRect rect;
    };
    // Places follow from the fractions: control 0 runs from 0.05 * 400 = 20 to 0.3 * 400 = 120
    // across and from 10 to 20 down. Both combos start at 0.3 * 200 = 60 and end at 260 instead of
    // 80. Control 4 is not listed; its value and item count are checked further down.
    const Window windows[] = {
        {0, "Static", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, CRect(20, 10, 120, 20)},
        {1, "Edit", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
         CRect(200, 20, 280, 30)},
        {2, "ComboBox", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0,
         CRect(40, 60, 120, 260)},
        {3, "ComboBox", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
         CRect(160, 60, 240, 260)}, // 20 pixels high, dropped to 200 in run mode
        {5, "Button", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, CRect(160, 100, 240, 120)},
        {6, "Button", WS_CHILD | WS_VISIBLE | BS_PUSHLIKE | BS_AUTOCHECKBOX | BS_ICON | BS_VCENTER,
         0, CRect(280, 100, 320, 120)},
    };
    for (const Window& w : windows) {
        HWND h = s.item(w.index);
        // Stops the test here, since the calls below mean nothing without a window. The index is
        // printed to tell which row failed.
        ASSERT_NE(h, nullptr) << w.index;
        char cls[32];
        ::GetClassName(h, cls, sizeof cls);
        EXPECT_STRCASEEQ(cls, w.cls) << w.index;
        // Compares the whole style word, so an extra bit such as WS_TABSTOP or WS_DISABLED fails
        // as surely as a missing one.
        EXPECT_EQ((DWORD)::GetWindowLong(h, GWL_STYLE), w.style) << w.index;
        EXPECT_EQ((DWORD)::GetWindowLong(h, GWL_EXSTYLE), w.exStyle) << w.index;
        EXPECT_EQ(clientRect(s.host, h), w.rect) << w.index;
        EXPECT_TRUE(::IsWindowEnabled(h)) << w.index;
    }

    EXPECT_EQ(s.value(0), "Label");
    EXPECT_EQ(s.value(1), "12.5");
    EXPECT_EQ(s.value(2), "b");
    // The list file holds a, b and c, so b is at position 1.
    EXPECT_EQ(::SendMessage(s.item(2), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(s.value(7), "x"); // no item of that text: the text, no selection
    EXPECT_EQ(::SendMessage(s.item(7), CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(::SendMessage(s.item(8), CB_GETCURSEL, 0, 0), 1); // B finds b
    EXPECT_EQ(s.value(4), "2");
    EXPECT_EQ(::SendMessage(s.item(4), CB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(s.value(5), "1");

    Qnd_DlgDesignerData& data = s.host.data;
    EXPECT_TRUE(data.setCtrlValue(33001, "7"));
    EXPECT_EQ(s.value(1), "7");
    // This control's value is a number while its window shows a text: 4 reads back as 4, but the
    // caption is dialog string 695.
    EXPECT_TRUE(data.setCtrlValue(33004, "4"));
    EXPECT_EQ(s.value(4), "4");
    char text[64];
    ::GetWindowText(s.item(4), text, sizeof text);
    EXPECT_STREQ(text, dialString(695));

    // The check box: ticked, indeterminate, empty, and a check box all along.
    struct Check {
        Qnd_String set;
        int state;
        DWORD type;
    };
    // The order matters: the indeterminate state switches the button to the three-state style, and
    // the 0 after it shows that the style is switched back.
    const Check checks[] = {{"1", BST_CHECKED, BS_AUTOCHECKBOX},
                            {dialString(695), BST_INDETERMINATE, BS_AUTO3STATE},
                            {"0", BST_UNCHECKED, BS_AUTOCHECKBOX}};
    for (const Check& c : checks) {
        EXPECT_TRUE(data.setCtrlValue(33005, c.set));
        EXPECT_EQ(::SendMessage(s.item(5), BM_GETCHECK, 0, 0), c.state) << c.set.str();
        EXPECT_EQ((DWORD)::GetWindowLong(s.item(5), GWL_STYLE), WS_CHILD | WS_VISIBLE | c.type)
            << c.set.str();
        // BST_UNCHECKED is 0 and BST_CHECKED is 1, so those states read back as their own digits;
        // the third reads back as the text that set it.
        EXPECT_EQ(s.value(5), c.state == BST_INDETERMINATE ? std::string(dialString(695))
                                                           : std::to_string(c.state));
    }

    // Flex buttons by group and variable; a state of 2 is taken as 0.
    AcArray<int> all, marked;
    // The group is stored as G and found as g, so the lookup ignores case. The one flex button is
    // index 6 and is already marked before anything sets it.
    EXPECT_TRUE(data.getFlexBtnsInGroup("g", all, marked));
    ASSERT_EQ(all.length(), 1);
    EXPECT_EQ(all[0], 6);
    EXPECT_EQ(marked.length(), 1);
    EXPECT_TRUE(data.setFlexBtnStatus("G", "v", 1));
    EXPECT_EQ(::SendMessage(s.item(6), BM_GETCHECK, 0, 0), BST_CHECKED);
    // Passed in and out through the same variable, so the caller sees the 0 that was really
    // applied in place of its 2.
    int state = 2;
    EXPECT_TRUE(data.getSetFlexBtnStatus(true, 6, state));
    EXPECT_EQ(state, 0);
    EXPECT_EQ(::SendMessage(s.item(6), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    Qnd_String group, variable;
    // Group and variable come back in the case of the file, whatever case the lookups above used.
    EXPECT_TRUE(data.getFlexBtnGroupName(33006, group, variable));
    EXPECT_EQ(group, Qnd_String("G"));
    EXPECT_EQ(variable, Qnd_String("V"));

    // Read-only for edits and value combos only; ids without a window are refused.
    EXPECT_TRUE(data.setCtrlReadOnly(33001, true));
    EXPECT_FALSE(::IsWindowEnabled(s.item(1)));
    EXPECT_FALSE(data.setCtrlReadOnly(33005, true));
    Qnd_String none;
    // 33050 lies inside the range given to initialize but beyond the nine controls, so being in
    // range is not enough.
    EXPECT_FALSE(data.getCtrlValue(33050, none));
    EXPECT_FALSE(data.setCtrlValue(33050, "1"));

    data.removeAllDrawnCtrls();
    EXPECT_EQ(s.item(1), nullptr);
    EXPECT_FALSE(data.isADynControl(33001));
    EXPECT_FALSE(data.getCtrlValue(33001, none));
    EXPECT_EQ(data.getNrControls(), 9); // the template keeps its controls
    EXPECT_TRUE(user.unexpected().empty());
}

// Every flex button shows the module's icon 239, loaded once for the template and
// destroyed with it.
TEST(TemplateControls, FlexButtonsShareTheModulesIcon) {
    HINSTANCE instance = win::createModuleHandle("qndss.so");
    // Attached before the dialog exists, and detached only after it is gone, so the module is
    // there for as long as the buttons use its icon.
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    const size_t icons = win::iconCount();
    {
        // The inner block ends the host and its data before the last icon count is taken; without
        // it the shared icon would still be counted.
        TempLibrary lib;
        writeTemplate(lib, {
                               {30, 0.1, 0.5, 0.2, 0.6, "V", "G;x;marked;"},
                               {30, 0.4, 0.5, 0.5, 0.6, "W", "G;y;marked;"},
                           });
        win::ScriptedUser user;
        Shown s(lib, false);
        auto first = reinterpret_cast<HICON>(::SendMessage(s.item(0), BM_GETIMAGE, IMAGE_ICON, 0));
        auto second = reinterpret_cast<HICON>(::SendMessage(s.item(1), BM_GETIMAGE, IMAGE_ICON, 0));
        // Two null handles would also compare equal, so this first proves that the button really
        // has an icon.
        ASSERT_NE(win::iconPixels(first), nullptr);
        EXPECT_EQ(first, s.host.data.flexIcon);
        EXPECT_EQ(second, first);
        EXPECT_EQ(win::iconCount(), icons + 1);
        HICON shown = first;
        // A second drawing must reuse the handle; loading again would raise the count to icons +
        // 2.
        s.host.data.redrawAllControls();
        EXPECT_EQ(s.host.data.flexIcon, shown) << "loaded once";
        EXPECT_EQ(win::iconCount(), icons + 1);
    }
    EXPECT_EQ(win::iconCount(), icons) << "the icon went with the template's data";
    DllMain(instance, DLL_PROCESS_DETACH, nullptr);
    win::freeModuleHandle(instance);
    // Points resource lookups back at the application, so later tests do not use the handle just
    // freed.
    AfxSetResourceHandle(win::applicationInstance());
}

TEST(TemplateControls, DesignerModeShowsDisabledWindowsAtTheirOwnHeight) {
    TempLibrary lib;
    writeTemplate(lib, {{0, 0.05, 0.05, 0.3, 0.1, "Label", ""},
                        {13, 0.4, 0.3, 0.6, 0.4, "", ""},
                        {2, 0.5, 0.1, 0.7, 0.15, "e", ""}});
    Shown s(lib, true);
    // Only the combo and the edit are disabled; the label stays enabled. The combo keeps 60 to 80,
    // its own 20 pixels, where run mode would stretch it to 260.
    EXPECT_TRUE(::IsWindowEnabled(s.item(0)));
    EXPECT_FALSE(::IsWindowEnabled(s.item(1)));
    EXPECT_FALSE(::IsWindowEnabled(s.item(2)));
    EXPECT_EQ(clientRect(s.host, s.item(1)), CRect(160, 60, 240, 80));
    ASSERT_NE(s.host.data.tracker, nullptr);
    EXPECT_EQ(s.host.data.drawnCtrls.length(), 3);
}

// The type combo's entries are read by position as the type: they stay in type order
// even in a combo that sorts what is added to it.
TEST(TemplateControls, TheDesignersTypeComboListsTheTypesInTypeOrder) {
    HostDialog host;
    ASSERT_TRUE(host.Create(designer_test::kHostDialog));
    CComboBox types;
    ASSERT_TRUE(
        types.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 100, 200), &host, 1005));
    // The combo must exist by now, because initialize finds it by its id, 1005, and fills it.
    ASSERT_TRUE(host.data.initialize(&host, 33000, 33099, 1005, 1016, 1304, 1017, 1305, true));
    ASSERT_EQ(types.GetCount(), kQndControlTypeCount);
    for (int type = 0; type < kQndControlTypeCount; ++type) {
        CString text;
        types.GetLBText(type, text);
        EXPECT_EQ(std::string(text.GetString()), controlTypeName(type).str()) << type;
    }
    host.DestroyWindow();
}

// Has no right edge: tabOrders makes each control 0.1 wide, since only the left edge and the
// vertical extent vary in these cases.
struct Placed {
    int type;
    bool readOnly;
    double x, y, bottom;
};

// Tab orders after the template is shown in run mode.
std::vector<int> tabOrders(const std::vector<Placed>& placed) {
    TempLibrary lib;
    // Starts from an empty template and appends controls in memory, because writeTemplate has no
    // field for readOnly.
    writeTemplate(lib, {});
    win::ScriptedUser user;
    Shown s(lib, false);
    for (const Placed& p : placed) {
        Qnd_DesignerControl c;
        c.type = static_cast<Qnd_ControlType>(p.type);
        c.readOnly = p.readOnly;
        c.topLeftX = p.x;
        c.bottomRightX = p.x + 0.1;
        c.topLeftY = p.y;
        c.bottomRightY = p.bottom;
        s.host.data.append(c);
    }
    // The drawing in Shown saw no controls, so the orders come from this one.
    s.host.data.redrawAllControls();
    std::vector<int> orders;
    for (int i = 0; i < s.host.data.getNrControls(); ++i)
        orders.push_back(s.host.data.getControl(i)->tabOrder);
    return orders;
}

TEST(TemplateControls, TabOrderRunsByRowsThenFromLeftToRight) {
    // Comparisons with NaN are false, so a plain less-than would give such a control no definite
    // place; the cases expect it last.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<Placed> placed;
        std::vector<int> expected;
    };
    // Expected orders are listed by control index, and 0 means no tab stop. In the first case
    // controls 0 and 1 overlap vertically (0.1 to 0.15 and 0.12 to 0.17), so they share a row and
    // the one at x 0.1 gets 1, the one at 0.5 gets 2. Controls 3 and 2 follow as 3 and 4, then
    // control 4 as 5. The read-only edit and types 0 and 1 get 0.
    const Case cases[] = {
        {"rows of a small layout",
         {{2, false, 0.5, 0.1, 0.15},
          {2, false, 0.1, 0.12, 0.17},
          {3, false, 0.3, 0.5, 0.55},
          {2, false, 0.1, 0.5, 0.55},
          {2, false, 0.7, 0.9, 0.95},
          {2, true, 0.0, 0.0, 0.05},
          {0, false, 0.0, 0.0, 0.05},
          {1, false, 0.0, 0.0, 0.05}},
         {2, 1, 4, 3, 5, 0, 0, 0}},
        {"an inverted rectangle is a row of its own",
         {{2, false, 0.1, 0.5, 0.2}, {2, false, 0.2, 0.1, 0.15}, {2, false, 0.05, 0.6, 0.7}},
         {2, 1, 3}},
        {"tops of 100 and more", {{2, false, 0.3, 150, 160}, {2, false, 0.2, 120, 130}}, {2, 1}},
        {"a top that is no number", {{2, false, 0.3, nan, 0.2}, {2, false, 0.1, 0.1, 0.2}}, {2, 1}},
        {"a left that is no number",
         {{2, false, nan, 0.1, 0.2}, {2, false, 0.1, 0.1, 0.2}},
         {2, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tabOrders(c.placed), c.expected) << c.name;
}

TEST(TemplateControls, TabMovesBetweenTemplateControlsAndReportsTheEnds) {
    TempLibrary lib;
    writeTemplate(lib, {{2, 0.1, 0.1, 0.2, 0.15, "first", ""},
                        {2, 0.3, 0.1, 0.4, 0.15, "second", ""},
                        {2, 0.5, 0.1, 0.6, 0.15, "locked", ""},
                        {0, 0.7, 0.1, 0.8, 0.15, "label", ""},
                        {3, 0.1, 0.5, 0.3, 0.55, "third", ""}});
    win::ScriptedUser user;
    Shown s(lib, false);
    Qnd_DlgDesignerData& data = s.host.data;
    // The flag alone moves nothing; drawing again lets the window and the tab order take it up.
    data.getControlWrite(2)->readOnly = true;
    data.redrawAllControls();
    ASSERT_TRUE(data.setFocusToCtrl(true));
    win::ModalDriver d(user, s.host, designer_test::kHostDialog);
    EXPECT_EQ(d.focusId(), 33000);
    // EM_GETSEL packs the start into the low word and the end into the high word; 5 is the length
    // of "first".
    DWORD selection = (DWORD)::SendMessage(s.item(0), EM_GETSEL, 0, 0);
    EXPECT_EQ(HIWORD(selection), 5u); // the whole text selected

    struct Step {
        bool shift;
        int focus;
        Qnd_TabMsgHandle result;
    };
    // Each step starts from the focus the last one left, so the order is fixed. At either end the
    // focus stays put and does not wrap round.
    const Step steps[] = {
        {false, 33001, QndTabMoved},    {false, 33004, QndTabMoved}, // past the locked one
        {false, 33004, QndTabPastLast}, {true, 33001, QndTabMoved},
        {true, 33000, QndTabMoved},     {true, 33000, QndTabBeforeFirst},
    };
    for (const Step& step : steps) {
        // Emptied before each key so that the size check proves one report per key press.
        s.host.tabResults.clear();
        d.key(VK_TAB, step.shift);
        EXPECT_EQ(d.focusId(), step.focus);
        ASSERT_EQ(s.host.tabResults.size(), 1u);
        EXPECT_EQ(s.host.tabResults[0], step.result);
    }
    ASSERT_TRUE(data.setFocusToCtrl(false));
    EXPECT_EQ(d.focusId(), 33004);
    // Starts with a different value, so the check below shows that the result is written even when
    // the key is refused.
    Qnd_TabMsgHandle result = QndTabMoved;
    EXPECT_FALSE(data.handleTabKey(VK_RETURN, result));
    EXPECT_EQ(result, QndTabNotHandled);
    EXPECT_TRUE(user.unexpected().empty());
}

TEST(TemplateControls, ThePictureShowsTheBackgroundWhereItIsWhite) {
    TempLibrary lib;
    win::BitmapPixels pixels(3, 2, 32, kWhite);
    pixels.at(1, 0) = kRed;
    pixels.at(2, 1) = kBlue;
    lib.write("Pic.txt", "nrOfControls=0\r\n");
    lib.write("Pic.bmp", designer_test::bmpBytes(pixels));
    for (bool designer : {false, true}) {
        HostDialog host;
        ASSERT_TRUE(host.Create(designer_test::kHostDialog));
        // Loads the file before initialize, the reverse of Shown, so both orders are exercised.
        ASSERT_TRUE(host.data.readFromFile((lib.root() + "Pic.txt").c_str(), true));
        host.data.initialize(&host, 33000, 33099, 0, 0, 0, 0, 0, designer);
        ASSERT_EQ(host.data.imageWidth, 3);
        ASSERT_EQ(host.data.imageHeight, 2);
        // Mask and image form a pair: ANDing the mask keeps the background under white and clears
        // it under colour, then ORing the image adds the colour, and its black leaves the rest
        // alone.
        const win::BitmapPixels& mask = *win::bitmapPixels(host.data.imageMask);
        EXPECT_EQ(mask.at(0, 0), kWhite);
        EXPECT_EQ(mask.at(1, 0), RGB(0, 0, 0));
        const win::BitmapPixels& image = *win::bitmapPixels(host.data.image);
        EXPECT_EQ(image.at(0, 0), RGB(0, 0, 0)); // transparent parts turned black
        EXPECT_EQ(image.at(1, 0), kRed);

        // Larger than the 3 by 2 picture, so the area beside it can be checked too.
        HBITMAP target = CreateBitmap(6, 4, 1, 32, nullptr);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, target);
        dc.FillSolidRect(0, 0, 6, 4, kGrey);
        EXPECT_EQ(host.SendMessage(WM_ERASEBKGND, (WPARAM)dc.m_hDC), 0);
        const win::BitmapPixels& out = *win::bitmapPixels(target);
        // Run mode leaves the grey as it was, while designer mode fills even the area beside the
        // picture with the button colour.
        const COLORREF background = designer ? GetSysColor(COLOR_BTNFACE) : kGrey;
        EXPECT_EQ(out.at(0, 0), background) << designer;
        EXPECT_EQ(out.at(1, 0), kRed) << designer;
        EXPECT_EQ(out.at(2, 1), kBlue) << designer;
        EXPECT_EQ(out.at(1, 1), background) << designer;
        EXPECT_EQ(out.at(5, 3), background) << designer; // beside the picture

        // A picture file that is not there changes nothing.
        host.data.attachBitmap((lib.root() + "Absent.bmp").c_str());
        EXPECT_EQ(host.data.imageWidth, 3);
        EXPECT_NE(host.data.image.GetSafeHandle(), nullptr);
        // A bitmap cannot be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(dc, old);
        dc.DeleteDC();
        DeleteObject(target);
        host.DestroyWindow();
    }
}

} // namespace
