/*
 * Builds the windows and the surroundings that the tab-page tests run in. SetUp() registers the
 * dialog templates, attaches the module and creates the library, the scripted user and the host.
 * open() then creates the host, whose initialization creates the page and its grid, and fill()
 * lays one tab's data out on that page. TearDown() takes this apart with windows first and the
 * module last.
 */
#include "macro_page_support.h"

#include "frame/module_entry.h"
#include "macro/tab_page_layout.h"
#include "win/module_state.h"
#include "win/resources.h"

namespace macrotest {

namespace {

// The host lacks WS_VISIBLE and stays hidden until open() shows it, while the page is a visible
// child that appears with it.
void registerTemplates() {
    win::DialogTemplate host;
    host.id = kHostId;
    host.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    host.cx = 400;
    host.cy = 300;
    host.caption = "Macro";
    win::DialogItemTemplate button;
    button.id = kHostButton;
    button.className = "Button";
    button.x = 5;
    button.y = 280;
    button.cx = 50;
    button.cy = 14;
    button.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    host.items.push_back(button);
    win::registerDialogTemplate(nullptr, host);

    win::DialogTemplate page;
    page.id = kPageId;
    page.style = WS_CHILD | WS_VISIBLE;
    page.cx = 380;
    page.cy = 260;
    auto item = [&](UINT id, const char* cls, short y, DWORD style) {
        win::DialogItemTemplate t;
        t.id = id;
        t.className = cls;
        t.x = 5;
        t.y = y;
        t.cx = 100;
        t.cy = 12;
        t.style = WS_CHILD | WS_VISIBLE | style;
        page.items.push_back(t);
    };
    item(kGridPlaceholder, "Static", 120, 0);
    item(kFixedFirst, "Edit", 200, WS_TABSTOP);
    item(kFixedLast, "Button", 215, WS_TABSTOP);
    item(kComboId, "ComboBox", 230, WS_TABSTOP | CBS_DROPDOWNLIST);
    // Moves the item appended last, the combo, so this must directly follow its call.
    page.items.back().x = 150;
    win::registerDialogTemplate(nullptr, page);
}

} // namespace

TestPage::TestPage() : CDialog(kPageId) {}

// The placeholder control must exist before the grid is created over it, hence the base call
// first. The order in fixedIds is the Tab order, and the combo is left out, so it belongs to no
// zone.
BOOL TestPage::OnInitDialog() {
    CDialog::OnInitDialog();
    grid.createOverCtrl(this, kGridPlaceholder, true);
    setupValuesGrid(&grid, 4);
    fixedIds.append(kFixedFirst);
    fixedIds.append(kFixedLast);
    return TRUE;
}

TestHost::TestHost() : CDialog(kHostId) {}

BOOL TestHost::OnInitDialog() {
    CDialog::OnInitDialog();
    page.Create(kPageId, this);
    return TRUE;
}

// Only counts the call; the page is not filled again.
void TestHost::refresh(bool) {
    ++refreshes;
}

// With the 400 by 200 picture of writeTemplate(), 0.1, 0.1, 0.3, 0.2 spans pixels 40, 20 to 120,
// 40.
Qnd_DesignerControl templateControl(int kind, const char* contents, double left, double top,
                                    double right, double bottom) {
    Qnd_DesignerControl c;
    c.type = static_cast<Qnd_ControlType>(kind);
    c.contents = contents;
    c.topLeftX = left;
    c.topLeftY = top;
    c.bottomRightX = right;
    c.bottomRightY = bottom;
    return c;
}

void MacroPageTest::SetUp() {
    registerTemplates();
    instance = win::createModuleHandle("qndss.so");
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    library = std::make_unique<designer_test::TempLibrary>();
    user = std::make_unique<win::ScriptedUser>();
    host = std::make_unique<TestHost>();
}

void MacroPageTest::TearDown() {
    if (host && host->m_hWnd)
        host->DestroyWindow();
    host.reset();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(user->unexpected().empty()) << user->unexpected().front();
    user.reset();
    library.reset();
    DllMain(instance, DLL_PROCESS_DETACH, nullptr);
    win::freeModuleHandle(instance);
    // Leaves the resource handle on the application instead of the module just freed.
    AfxSetResourceHandle(win::applicationInstance());
}

// The picture and the control list share one base name, which ties them together as one template.
std::string MacroPageTest::writeTemplate(const std::string& name,
                                         const std::vector<Qnd_DesignerControl>& controls) {
    library->write(name + ".bmp",
                   designer_test::bmpBytes(win::BitmapPixels(400, 200, 24, RGB(255, 255, 255))));
    Qnd_DlgDesignerData data;
    for (Qnd_DesignerControl c : controls)
        data.append(c);
    const std::string path = library->root() + name + ".txt";
    data.writeToFile(path);
    return path;
}

// The tabs are copied in before the windows exist. The page stays unfilled until fill() is called.
void MacroPageTest::open(const Qnd_Array<MacroTabData>& tabs) {
    host->data.tabs = tabs;
    ASSERT_TRUE(host->Create(kHostId));
    ASSERT_TRUE(host->page.m_hWnd);
    host->ShowWindow(SW_SHOW);
}

// Passes the host's own tab by address, so control ids stored while filling can be read through
// tab().
void MacroPageTest::fill(int tabIndex) {
    ASSERT_TRUE(
        fillMacroTabPage(&page(), &tab(tabIndex), &page().templ, &page().grid, page().boltFlag));
}

std::string MacroPageTest::controlText(int id) const {
    Qnd_String text;
    host->page.templ.getCtrlValue(id, text);
    return text.str();
}

} // namespace macrotest
