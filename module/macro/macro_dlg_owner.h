#pragma once
// What the tab-page engine needs of the macro dialog host: its data, its focus memory,
// a refresh of every page, closing, and its slot in the modeless list (-1 when modal).
// A tab page is a child dialog below the host's tab control; the engine finds the
// host with the core library's getDlgOwner and asks it for this interface, so that the
// engine knows no more of the host than these six calls.
#include "acad/ac_array.h"
#include "acad/object_id.h"

class CWnd;
class MacroData;
class MacroTabData;
class MacroTabFocusList;

class MacroDlgOwner {
public:
    virtual ~MacroDlgOwner() = default;

    // The tab at that index, null outside the tabs.
    virtual MacroTabData* getTabData(int index) = 0;
    virtual MacroData* getMacroData() = 0;
    virtual MacroTabFocusList* getFocusList() = 0;
    // Rewrites every page from its tab; saveFocus: the current page saves its focus
    // first, and it is restored afterwards either way.
    virtual void refresh(bool saveFocus) = 0;
    virtual void close() = 0;
    virtual int slot() const = 0;
};

// The host of a page; null when the page has none (or its host is no macro dialog).
MacroDlgOwner* getMacroDlgOwner(CWnd* page);
MacroTabData* getOwnerTab(CWnd* page, int tabIndex);
MacroData* getOwnerMacroData(CWnd* page);
MacroTabFocusList* getOwnerFocusList(CWnd* page);
// The host's macro ids; false (ids emptied) without a host.
bool getOwnerMacroIds(CWnd* page, AcArray<AcDbObjectId>& ids);
bool closeOwner(CWnd* page);
