#pragma once
// What the macro dialog host asks of one of its pages, whatever the page class: the
// general page serves tab kinds 0, 1 and 3, the profile page kind 2. The page classes
// plug in through the page factory, so the host knows no more of a page than this.
#include "win/afxwin.h"

#include <functional>
#include <memory>

class DlgMacro;

class MacroHostPage {
public:
    virtual ~MacroHostPage() = default;
    // The page's window, a child of the host's tab control.
    virtual CWnd* window() = 0;
    virtual bool isProfilePage() const { return false; }
    virtual void saveFocus() = 0;
    // False when the tab has no stored focus (the page window keeps it).
    virtual bool restoreFocus() = 0;
    virtual void focusFirstControl() = 0;
    // Rewrites the controls from the tab.
    virtual void refreshPage() = 0;
    // The smallest size the page's controls need.
    virtual CSize getMinSize() = 0;
    // Reads the controls into the tab (any grid editing ended first).
    virtual void readPage() = 0;
    virtual void openProfAdvanced() {}
};

// Makes the page of a tab: kind and index of the tab, the host, and the tab control
// that is the page window's parent. Null: the kind has no page (and no tab item).
using MacroHostPageFactory = std::function<std::unique_ptr<MacroHostPage>(
    int kind, int tabIndex, DlgMacro& host, CWnd* tabControl)>;

// The factory the host uses; an empty one restores the module's own.
void setMacroHostPageFactory(MacroHostPageFactory factory);
std::unique_ptr<MacroHostPage> createMacroHostPage(int kind, int tabIndex, DlgMacro& host,
                                                   CWnd* tabControl);
