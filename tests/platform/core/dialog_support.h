#pragma once
// Dialogs for the core library's dialog helpers: a template registered under the
// application from a short list of controls, and a resizable dialog that enforces a
// minimum tracking size as the product's dialogs do.
#include <ostream>
#include <vector>

#include "win/afxwin.h"
#include "win/resources.h"

namespace coretest {

struct Control {
    UINT id;
    const char* className;
    short x, y, cx, cy;
};

// A resizable popup dialog of cx by cy dialog units with these controls.
void registerDialog(UINT id, const std::vector<Control>& controls, short cx = 200, short cy = 120);

// A control's rectangle in its dialog's client coordinates.
CRect controlRect(CWnd& dialog, UINT id);

// A resizable dialog that remembers its size under a key, as the product's dialogs
// do: the template's size is its minimum tracking size, the remembered size comes back
// in OnInitDialog and is written when the window is destroyed.
class SizedDialog : public CDialog {
public:
    SizedDialog(UINT id, const char* sizeKey) : CDialog(id), sizeKey(sizeKey) {}
    BOOL OnInitDialog() override;

    const char* sizeKey;
    int minWidth = 50, minHeight = 50;
    bool restored = false; // what ChangeDlgSize answered

protected:
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

} // namespace coretest

// Rectangles read as (left, top, right, bottom) in failure messages.
void PrintTo(const CRect& rect, std::ostream* out);
