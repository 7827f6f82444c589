#pragma once
// CResizer: keeps the controls of a resizable dialog in place by a table of rules, one
// row per control, set up in OnInitDialog and applied in the size handler:
//
//   static const CResizer::CBorderInfo rules[] = {
//       //  id    left       top        right      bottom
//       {1437, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {2, 0, 4}},
//       {1, {1, 0, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
//   };
//   m_resizer.Init(m_hWnd, nullptr, rules, 2, false);     // OnInitDialog
//   m_resizer.Move();                                     // OnSize
//
// Each side of a control is given as (kind, related control, side of it): the related
// control is 0 for the dialog (its client area) or a control id; the sides are 1 left,
// 2 top, 3 right, 4 bottom. Distances are those of the layout at Init. The kinds:
//   1 fixed: the side keeps its distance to the related side.
//   2 proportional: the distance to the related side grows and shrinks with the
//     related window's extent along that side's axis (the dialog's client width or
//     height, or the related control's). Measured from the dialog's left or top this
//     keeps the side at the same fraction of the dialog, so two controls that meet at
//     such a side share the space between them.
//   3 keep the width, 4 keep the height: the side follows the opposite side of the same
//     control at the control's first extent (a size kind on the other axis keeps the
//     extent of the side's own axis all the same).
//   Any other kind leaves the side where it was at Init; so do two size kinds on
//   opposite sides, for the near side.
// Rows are applied in table order: a control related to one of an earlier row follows
// that row's new place. All controls move at once.
#include "win/crect.h"
#include "win/types.h"

#include <vector>

class CWnd;

class CResizer {
public:
    enum ESize { eFixed = 1, eProportional = 2, eWidth = 3, eHeight = 4 };
    enum EBorder { eLeft = 1, eTop = 2, eRight = 3, eBottom = 4 };

    struct CBorder {
        int eSize;       // ESize
        UINT nRelatedID; // 0: the dialog
        int eBorder;     // EBorder of the related window
    };
    struct CBorderInfo {
        UINT nID;
        CBorder left, top, right, bottom;
    };

    // minimumClient, when given, is the smallest client area the layout follows: a
    // smaller dialog keeps the controls where that size puts them. moveNow applies the
    // rules at once. False for a window that is gone or a row naming a control that the
    // dialog does not have (the other rows are kept and work).
    bool Init(HWND dialog, LPCRECT minimumClient, const CBorderInfo* rules, int count,
              bool moveNow);
    bool Init(CWnd* dialog, LPCRECT minimumClient, const CBorderInfo* rules, int count,
              bool moveNow);
    // Lays the controls out for the dialog's present client area; false before Init or
    // when the dialog is gone.
    bool Move();

private:
    struct Row {
        CBorderInfo rule;
        CRect first;
    };
    HWND dialog_ = nullptr;
    CRect firstClient_;
    CSize minimum_;
    std::vector<Row> rows_;
    // The first rectangles of the related controls that have no row of their own.
    std::vector<std::pair<UINT, CRect>> related_;
};
