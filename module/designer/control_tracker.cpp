/*
 * Keeps the list of controls on the design surface and the selection among them, and turns mouse
 * clicks into changes of both. A click is tested against the controls in the order added; a hit
 * changes the selection, moves it or sizes one control, and a miss clears it or draws a rubber
 * band. A control's selected flag mirrors its place in mSelected, so selection changes go through
 * select, deselect and clearSelection. The lists hold plain pointers, so a control must be
 * forgotten before it is destroyed or at least before the lists are used again.
 */
#include "designer/control_tracker.h"

#include "designer/control_rect.h"
#include "win/cwnd.h"
#include "win/dc.h"

CControlTracker::CControlTracker() {
    m_nStyle = dottedLine;
}

void CControlTracker::add(CControlRect* control) {
    if (!control)
        return;
    mAll.append(control);
    // A null insert-after handle is HWND_TOP, and SWP_NOZORDER is left out on purpose: the z-order
    // is the one thing this call changes.
    if (control->m_hWnd)
        control->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool CControlTracker::isSelected(const CControlRect* control) const {
    for (int i = 0; i < mSelected.length(); ++i)
        if (mSelected[i] == control)
            return true;
    return false;
}

// Returns a position in mAll, or -1. A control without a window has no id and is passed over.
int CControlTracker::indexOfId(int id) const {
    for (int i = 0; i < mAll.length(); ++i)
        if (mAll[i]->m_hWnd && mAll[i]->GetDlgCtrlID() == id)
            return i;
    return -1;
}

void CControlTracker::remove(int id) {
    int index = indexOfId(id);
    if (index < 0)
        return;
    // The whole selection goes, not just this control, so mSelected cannot keep a pointer that
    // mAll has lost.
    clearSelection();
    mAll.removeAt(index);
}

// Compares pointers without following them, so the control's own fields, its selected flag
// included, are left untouched. Running backwards keeps the remaining indexes right as entries are
// removed.
void CControlTracker::forget(const CControlRect* control) {
    for (int i = mSelected.length() - 1; i >= 0; --i)
        if (mSelected[i] == control)
            mSelected.removeAt(i);
    for (int i = mAll.length() - 1; i >= 0; --i)
        if (mAll[i] == control)
            mAll.removeAt(i);
}

int CControlTracker::selectedId() const {
    if (mSelected.length() != 1 || !mSelected[0]->m_hWnd)
        return -1;
    return mSelected[0]->GetDlgCtrlID();
}

void CControlTracker::selectById(int id, bool clearFirst) {
    // The lookup comes before the clearing, so an unknown id leaves the selection as it was even
    // with clearFirst.
    int index = indexOfId(id);
    if (index < 0)
        return;
    if (clearFirst)
        clearSelection();
    select(mAll[index]);
}

void CControlTracker::selectedIds(AcArray<int>& ids) const {
    ids.setLogicalLength(0);
    for (int i = 0; i < mSelected.length(); ++i)
        if (mSelected[i]->m_hWnd)
            ids.append(mSelected[i]->GetDlgCtrlID());
}

// True only when the selection grew; null or an already selected control changes nothing, which
// keeps mSelected free of duplicates.
bool CControlTracker::select(CControlRect* control) {
    if (!control || isSelected(control))
        return false;
    mSelected.append(control);
    control->selected = 1;
    return true;
}

// The result tells whether the control was taken out of the selection: true when deselected, false
// otherwise.
bool CControlTracker::toggle(CControlRect* control) {
    if (deselect(control))
        return true;
    select(control);
    return false;
}

bool CControlTracker::deselect(CControlRect* control) {
    for (int i = 0; i < mSelected.length(); ++i)
        if (mSelected[i] == control) {
            mSelected.removeAt(i);
            control->selected = 0;
            return true;
        }
    return false;
}

int CControlTracker::clearSelection() {
    // Resets the flag of every known control, not just the selected ones. The result is how many
    // were selected before.
    for (int i = 0; i < mAll.length(); ++i)
        mAll[i]->selected = 0;
    const int count = mSelected.length();
    mSelected.setLogicalLength(0);
    return count;
}

CRect CControlTracker::boundingRect() const {
    CRect box = mSelected.isEmpty() ? CRect() : mSelected[0]->m_rect;
    box.NormalizeRect();
    for (int i = 1; i < mSelected.length(); ++i) {
        CRect r = mSelected[i]->m_rect;
        r.NormalizeRect();
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.right = std::max(box.right, r.right);
        box.bottom = std::max(box.bottom, r.bottom);
    }
    return box;
}

void CControlTracker::repaint() const {
    if (mHost && mHost->m_hWnd)
        mHost->Invalidate(TRUE);
}

bool CControlTracker::handleClick(CPoint point, UINT flags, bool rubberBandAllowed) {
    CControlRect* target = nullptr;
    int hit = hitNothing;
    for (int i = 0; i < mAll.length() && !target; ++i) {
        // The loop stops at the first hit, so hit still belongs to target afterwards.
        hit = mAll[i]->HitTest(point);
        if (hit != hitNothing)
            target = mAll[i];
    }
    const bool control = (flags & MK_CONTROL) != 0, shift = (flags & MK_SHIFT) != 0;
    if (target) {
        if (control) {
            toggle(target);
        } else if (shift) {
            select(target);
        } else {
            // Pressing on a control that is already selected keeps the whole selection, so that
            // several controls can be dragged together.
            if (!isSelected(target)) {
                clearSelection();
                select(target);
            }
            // A press inside moves the selection as one box. If its corner goes from (10, 20) to
            // (15, 18), the offset is (5, -2) and each control shifts by that; without a completed
            // drag the offset stays 0. A press on a handle sizes only the control hit.
            if (hit == hitMiddle) {
                const CRect before = boundingRect();
                m_rect = before;
                CSize offset(0, 0);
                if (mHost && Track(mHost, point, FALSE, nullptr))
                    offset = m_rect.TopLeft() - before.TopLeft();
                for (int i = 0; i < mSelected.length(); ++i) {
                    CRect r = mSelected[i]->m_rect;
                    mSelected[i]->setRect(r.left + offset.cx, r.top + offset.cy,
                                          r.right + offset.cx, r.bottom + offset.cy);
                }
            } else if (mHost) {
                target->track(mHost, point);
            }
        }
        repaint();
        return true;
    }
    // With Ctrl or Shift held, a miss keeps the selection that is being built up.
    if (control || shift)
        return false;
    clearSelection();
    if (rubberBandAllowed && mHost) {
        TrackRubberBand(mHost, point, TRUE);
        CRect band = m_rect;
        band.NormalizeRect();
        for (int i = 0; i < mAll.length(); ++i) {
            CRect r = mAll[i]->m_rect;
            r.NormalizeRect();
            CRect inside;
            inside.IntersectRect(&band, &r);
            // The intersection equals the control's rectangle only when the band encloses it
            // completely; a control merely touched is not selected.
            if (inside == r && !r.IsRectEmpty())
                select(mAll[i]);
        }
    }
    repaint();
    return false;
}

void CControlTracker::paint(CDC* dc) const {
    for (int i = 0; i < mSelected.length(); ++i)
        mSelected[i]->Draw(dc);
}

bool CControlTracker::setCursor(UINT hitTest) const {
    // Asks all controls, not just the selected ones, because an unselected control can be dragged
    // at once too.
    for (int i = 0; i < mAll.length(); ++i)
        if (mAll[i]->SetCursor(mHost, hitTest))
            return true;
    return false;
}
