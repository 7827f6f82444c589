#pragma once
// TsResizer: grows a fixed-size dialog by a step (to make room for a row of controls
// that only some records need) and keeps its controls where their rules put them.
// Each registered control keeps its left edge's distance to the dialog's left edge and
// its right edge's distance to the right edge; vertically it either follows the bottom
// edge (kFollowBottom) or stays where it is (kFollowTop), its height kept. Controls may
// be registered under a name so that a group of them can be hidden together.
//
//   m_resizer.init(this);
//   m_resizer.add(1227, TsResizer::kFollowBottom);
//   m_resizer.add(1255, TsResizer::kFollowTop, "Morphed");
//   if (morphed) m_resizer.stretchWindow(0, 65); else m_resizer.hideCtrlsWithName("Morphed");
#include "core/qnd_string.h"
#include "win/crect.h"

#include <vector>

class CWnd;

class TsResizer {
public:
    enum Rule { kFollowBottom, kFollowTop };

    void init(CWnd* dialog);
    // False before init or for a control the dialog does not have.
    bool add(int controlId, Rule rule, const char* name = "");
    // The window becomes dx wider and dy taller and every registered control moves by
    // its rule. False before init or when the dialog is gone.
    bool stretchWindow(int dx, int dy);
    // Hides every control registered under the name (ignoring case); how many.
    int hideCtrlsWithName(const char* name);
    int count() const { return static_cast<int>(mControls.size()); }

private:
    struct Entry {
        int id;
        Rule rule;
        Qnd_String name;
    };
    CWnd* mDialog = nullptr;
    std::vector<Entry> mControls;
};
