/*
 * Calculates how a macro tab page divides its height between the template picture at the top, the
 * values grid below it and a band for fixed controls at the bottom. getTabExtraHeight gives that
 * band, and both the smallest page size and the grid's place are derived from it, so the two agree
 * on the room it takes.
 */
#include "macro/tab_page_geometry.h"

#include "grid/qnd_spread.h"
#include "win/afxwin.h"
#include "win/dc.h"

namespace {

constexpr UINT kStaticColorRequest = 6;
constexpr int kBoltBandHeight = 47;
constexpr int kProfileBandHeight = 162;
constexpr int kSegmentedBandHeight = 20;
constexpr int kMinPageWidth = 310;

} // namespace

int getTabExtraHeight(const MacroTabData* tab, bool pageHasBoltCtrls) {
    if (!tab)
        return 0;
    if (tab->kind == MacroTabData::kBolt)
        return pageHasBoltCtrls ? 0 : kBoltBandHeight;
    if (tab->kind == MacroTabData::kProfile) {
        if (!tab->advBtnForEveryGroup())
            return kProfileBandHeight;
        // With a button for every group, the large band is not needed; segmented profiles still
        // take a small one.
        return tab->hasSegmentedProfs() ? kSegmentedBandHeight : 0;
    }
    return 0;
}

void getPageMinSize(const MacroTabData* tab, const Qnd_DlgDesignerData* templ, Qnd_Spread* grid,
                    int& width, int& height, bool pageHasBoltCtrls) {
    width = 0;
    height = 0;
    if (templ)
        templ->getImageSize(width, height);
    width -= 20;
    if (grid && grid->isCreated() && grid->isVisible())
        height += 130;
    if (tab) {
        // A 400 by 200 picture with a visible grid and the full profile band gives a width of 380
        // and a height of 200 + 130 + 162 - 20 = 472.
        height += getTabExtraHeight(tab, pageHasBoltCtrls) - 20;
        if (width < kMinPageWidth)
            width = kMinPageWidth;
    }
}

void placeValuesGrid(CWnd* page, const MacroTabData* tab, const Qnd_DlgDesignerData* templ,
                     Qnd_Spread* grid, bool pageHasBoltCtrls) {
    if (!page || !tab || !grid || !grid->isCreated())
        return;
    CRect client;
    page->GetClientRect(&client);
    int pictureWidth = 0;
    int pictureHeight = 0;
    if (templ)
        templ->getImageSize(pictureWidth, pictureHeight);
    const int x = client.left + 3;
    const int y = client.top + pictureHeight + 2;
    const int width = client.right - 6;
    // In a client area 300 high with a picture of 100, y is 102; a bolt band of 47 leaves 300 -
    // 102 - 4 - 47 = 147.
    const int height = client.bottom - y - 4 - getTabExtraHeight(tab, pageHasBoltCtrls);
    grid->MoveWindow(x, y, width, height, TRUE);
}

bool colorLabelControl(CDC* dc, CWnd* window, UINT colorKind, Qnd_DlgDesignerData* templ,
                       HBRUSH& brush) {
    if (!dc || !window || !templ || colorKind != kStaticColorRequest)
        return false;
    const Qnd_DesignerControl* control = templ->getControlFromRes(window->GetDlgCtrlID());
    if (!control || (control->type != QndCtrlLabel && control->type != QndCtrlGroupBox))
        return false;
    dc->SetBkMode(TRANSPARENT);
    // A stock object belongs to the system, so the caller need not delete it.
    brush = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    return true;
}
