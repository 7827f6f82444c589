#pragma once
// The design surface's tracker: every live template control in the order added and
// the selection in the order selected, clicks that select, move and size them, and
// the rubber band on empty space. The records belong to the template, not to the
// tracker.
#include "acad/ac_array.h"
#include "frame/export.h"
#include "win/rect_tracker.h"

class CControlRect;
class CDC;
class CWnd;

class QND_EXPORT CControlTracker : public CRectTracker {
public:
    CControlTracker();
    ~CControlTracker() override = default;

    void setHost(CWnd* host) { mHost = host; }
    CWnd* host() const { return mHost; }
    // Appends the control and raises its window above the other controls.
    void add(CControlRect* control);
    bool isSelected(const CControlRect* control) const;
    int indexOfId(int id) const;
    // Clears the selection, then forgets the control with this id.
    void remove(int id);
    // Forgets the record whatever became of its window (one that went with its host
    // has no id left to find it by).
    void forget(const CControlRect* control);
    // The id of the only selected control, -1 unless exactly one is selected.
    int selectedId() const;
    void selectById(int id, bool clearFirst);
    void selectedIds(AcArray<int>& ids) const;
    bool select(CControlRect* control);
    bool toggle(CControlRect* control);
    bool deselect(CControlRect* control);
    int clearSelection();
    // True when a control was hit.
    bool handleClick(CPoint point, UINT flags, bool rubberBandAllowed);
    // The rectangle around every selected control (the selection must not be empty).
    CRect boundingRect() const;
    void paint(CDC* dc) const;
    bool setCursor(UINT hitTest) const;

    const AcArray<CControlRect*>& controls() const { return mAll; }
    const AcArray<CControlRect*>& selection() const { return mSelected; }

private:
    void repaint() const;
    CWnd* mHost = nullptr;
    AcArray<CControlRect*> mAll;
    AcArray<CControlRect*> mSelected;
};
