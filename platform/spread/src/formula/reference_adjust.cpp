/*
 * Rewrites the references inside a formula's operations in place. For an edit, a reference becomes
 * absolute corners as seen from the old cell, is moved along the edited axis and is stored again
 * relative to the new cell. For a copy, only references that fall off the grid change. A lost
 * reference turns into a RefError operation, so the program keeps its length.
 */
#include "reference_adjust.h"

#include "spread/formula/reference.h"

namespace spread::formula {

namespace {

int limit(const AxisEdit& e) {
    return e.last;
}

// Both ends of a block along the edited axis; false when nothing of it is left.
bool moveSpan(const AxisEdit& e, int& v1, int& v2) {
    if (e.insert) {
        if (v1 >= e.at)
            v1 += e.count;
        if (v2 >= e.at)
            v2 += e.count;
        if (v1 > limit(e))
            return false;
        // An end pushed off is cut back to the last line; only a start pushed off loses the block.
        v2 = std::min(v2, limit(e));
        return true;
    }
    // Deleting 3 to 5: a start inside lands on 3, an end inside on 2. So 2:4 becomes 2:2, 4:8
    // becomes 3:5, and 3:5 becomes 3:2, which is empty.
    int last = e.at + e.count - 1;
    int n1 = v1 < e.at ? v1 : (v1 > last ? v1 - e.count : e.at);
    int n2 = v2 < e.at ? v2 : (v2 > last ? v2 - e.count : e.at - 1);
    v1 = n1;
    v2 = n2;
    return v1 <= v2;
}

void markLost(Op& op) {
    op.code = OpCode::RefError;
    op.flags = 0;
    op.ref = {0, 0, 0, 0};
}

bool isReference(const Op& op) {
    return op.code == OpCode::Ref || op.code == OpCode::Range;
}

} // namespace

bool movePoint(const AxisEdit& edit, int v, int& out) {
    int a = v, b = v;
    if (!moveSpan(edit, a, b) || a != b || (edit.insert && a > limit(edit)))
        return false;
    out = a;
    return true;
}

void adjustForEdit(Formula& f, int oldCol, int oldRow, int newCol, int newRow,
                   const AxisEdit& edit) {
    for (Op& op : f.code) {
        if (!isReference(op))
            continue;
        Corners k = absoluteCorners(op, oldCol, oldRow);
        bool kept;
        if (op.code == OpCode::Ref) {
            int& v = edit.rows ? k.r1 : k.c1;
            kept = movePoint(edit, v, v);
        } else {
            kept = edit.rows ? moveSpan(edit, k.r1, k.r2) : moveSpan(edit, k.c1, k.c2);
        }
        if (!kept || !inGrid(k.c1, k.r1) || !inGrid(k.c2, k.r2)) {
            markLost(op);
            continue;
        }
        auto store = [](int abs, bool absolute, int host) { return absolute ? abs : abs - host; };
        op.ref.c1 = store(k.c1, op.flags & kColAbs1, newCol);
        op.ref.r1 = store(k.r1, op.flags & kRowAbs1, newRow);
        if (op.code == OpCode::Range) {
            op.ref.c2 = store(k.c2, op.flags & kColAbs2, newCol);
            op.ref.r2 = store(k.r2, op.flags & kRowAbs2, newRow);
        }
    }
}

void adjustForCopy(Formula& f, int newCol, int newRow) {
    for (Op& op : f.code) {
        if (!isReference(op))
            continue;
        // The stored offsets already count from the new cell, so nothing needs shifting.
        Corners k = absoluteCorners(op, newCol, newRow);
        if (!inGrid(k.c1, k.r1) || !inGrid(k.c2, k.r2))
            markLost(op);
    }
}

} // namespace spread::formula
