#pragma once
// Helpers of the tab-page engine's tests: a small host dialog that serves the engine
// as the macro dialog host does (its data, focus memory, refresh, close, slot), one
// page below it with a values grid, two fixed controls and a drop-down combo of the
// host's ids, and a library folder of its own in which templates are written.
#include "../designer/designer_support.h"
#include "core/macro_data.h"
#include "designer/dlg_designer_data.h"
#include "grid/qnd_spread.h"
#include "macro/macro_dlg_owner.h"
#include "macro/macro_tab_focus.h"
#include "win/afxwin.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace macrotest {

constexpr UINT kHostId = 9881;
constexpr UINT kPageId = 9882;
constexpr int kGridPlaceholder = 1000;
constexpr int kComboId = 1001; // a combo box window whose id is that of a combo's edit
constexpr int kFixedFirst = 1091;
constexpr int kFixedLast = 1092;
constexpr int kHostButton = 1093;

class TestPage : public CDialog {
public:
    TestPage();
    Qnd_DlgDesignerData templ;
    Qnd_Spread grid;
    bool boltFlag = false;
    AcArray<int> fixedIds;

protected:
    BOOL OnInitDialog() override;
};

class TestHost : public CDialog, public MacroDlgOwner {
public:
    TestHost();
    MacroData data;
    MacroTabFocusList focus;
    TestPage page;
    int refreshes = 0;
    int closes = 0;
    int slotNumber = -1;

    MacroTabData* getTabData(int index) override { return data.getTab(index); }
    MacroData* getMacroData() override { return &data; }
    MacroTabFocusList* getFocusList() override { return &focus; }
    void refresh(bool saveFocus) override;
    void close() override { ++closes; }
    int slot() const override { return slotNumber; }

protected:
    BOOL OnInitDialog() override;
};

// A template control of a kind, naming an item, at fractions of the picture.
Qnd_DesignerControl templateControl(int kind, const char* contents, double left, double top,
                                    double right, double bottom);

class MacroPageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a template of these controls with a picture of 400 by 200 pixels below
    // the template root; the full path of its file.
    std::string writeTemplate(const std::string& name,
                              const std::vector<Qnd_DesignerControl>& controls);
    // Opens the host with these tabs and fills the page from tab 0.
    void open(const Qnd_Array<MacroTabData>& tabs);
    void fill(int tabIndex = 0);
    MacroTabData& tab(int index = 0) { return host->data.tabs[index]; }
    TestPage& page() { return host->page; }
    // The id of the template control that shows the tab's item with this reference.
    std::string controlText(int id) const;

    HINSTANCE instance = nullptr;
    std::unique_ptr<designer_test::TempLibrary> library;
    std::unique_ptr<win::ScriptedUser> user;
    std::unique_ptr<TestHost> host;
};

} // namespace macrotest
