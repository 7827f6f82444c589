#pragma once
// Keeping references on their cells when rows or columns are inserted or deleted,
// and shifting relative references when a formula is copied.
#include "spread/formula/formula.h"

namespace spread::formula {

// `count` rows (or columns) inserted before `at`, or deleted from `at` on.
struct AxisEdit {
    bool rows = true;
    bool insert = true;
    int at = 1;
    int count = 0;
    int last = 0; // the last line there is: an insertion pushes those after it off
};

// The new place of one row or column; false when it was deleted or pushed off
// the grid.
bool movePoint(const AxisEdit& edit, int v, int& out);

// A formula that moves from its old cell to a new one through `edit`: every
// reference follows its cells; one whose cells are gone becomes #REF!. A block
// keeps the rows or columns that are left, and grows when lines are inserted
// inside it.
void adjustForEdit(Formula& f, int oldCol, int oldRow, int newCol, int newRow,
                   const AxisEdit& edit);

// A formula copied to a cell: relative parts keep their offsets, absolute parts
// their cells; a reference that then points off the grid becomes #REF!.
void adjustForCopy(Formula& f, int newCol, int newRow);

} // namespace spread::formula
