/*
 * Moves and sizes a dialog's controls when its client area changes. Init records the first
 * rectangles of the client area, of the ruled controls and of other windows the rules refer to.
 * Move derives new places from those records and the present sizes, then applies them in one
 * batch. Because it starts from the first rectangles each time, rounding errors do not add up over
 * repeated moves.
 */
#include "core/resizer.h"

#include "win/cwnd.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

bool controlRect(HWND dialog, UINT id, CRect& rect) {
    HWND control = GetDlgItem(dialog, static_cast<int>(id));
    if (!control)
        return false;
    // GetWindowRect answers in screen coordinates, while a child window is placed in its parent's
    // client coordinates, so both corners are mapped.
    GetWindowRect(control, &rect);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    MapWindowPoints(nullptr, dialog, corners, 2);
    rect.SetRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    return true;
}

bool horizontal(int border) {
    return border == CResizer::eLeft || border == CResizer::eRight;
}

LONG sideOf(const CRect& rect, int border) {
    switch (border) {
    case CResizer::eLeft:
        return rect.left;
    case CResizer::eTop:
        return rect.top;
    case CResizer::eRight:
        return rect.right;
    default:
        return rect.bottom;
    }
}

bool sizeKind(int kind) {
    return kind == CResizer::eWidth || kind == CResizer::eHeight;
}

} // namespace

bool CResizer::Init(CWnd* dialog, LPCRECT minimumClient, const CBorderInfo* rules, int count,
                    bool moveNow) {
    return Init(dialog ? dialog->GetSafeHwnd() : nullptr, minimumClient, rules, count, moveNow);
}

bool CResizer::Init(HWND dialog, LPCRECT minimumClient, const CBorderInfo* rules, int count,
                    bool moveNow) {
    // The old state goes before the window is checked, so Move returns false after an Init that
    // was given no valid window.
    dialog_ = nullptr;
    rows_.clear();
    related_.clear();
    if (!IsWindow(dialog))
        return false;
    dialog_ = dialog;
    GetClientRect(dialog, &firstClient_);
    minimum_ = minimumClient ? CSize(minimumClient->right - minimumClient->left,
                                     minimumClient->bottom - minimumClient->top)
                             : CSize(0, 0);
    bool complete = true;
    for (int i = 0; rules && i < count; ++i) {
        Row row{rules[i], CRect()};
        // A rule without a control is dropped and makes Init return false, but the remaining rules
        // still work.
        if (controlRect(dialog, row.rule.nID, row.first))
            rows_.push_back(row);
        else
            complete = false;
    }
    // This needs the finished row list: a related window that has a row of its own, even a later
    // one, is not recorded again. Id 0 needs no record, as it means the client area.
    for (const Row& row : rows_)
        for (const CBorder& side : {row.rule.left, row.rule.top, row.rule.right, row.rule.bottom}) {
            UINT id = side.nRelatedID;
            bool known = id == 0 ||
                         std::any_of(rows_.begin(), rows_.end(),
                                     [id](const Row& r) { return r.rule.nID == id; }) ||
                         std::any_of(related_.begin(), related_.end(),
                                     [id](const auto& r) { return r.first == id; });
            CRect rect;
            if (!known && controlRect(dialog, id, rect))
                related_.emplace_back(id, rect);
        }
    if (moveNow)
        Move();
    return complete;
}

bool CResizer::Move() {
    if (!IsWindow(dialog_))
        return false;
    CRect client;
    GetClientRect(dialog_, &client);
    // Below the minimum the layout is worked out as if the client still had that size. With a
    // minimum width of 300, a client 250 wide is laid out for 300 and the controls run past its
    // edge.
    client.right = client.left + std::max<LONG>(client.Width(), minimum_.cx);
    client.bottom = client.top + std::max<LONG>(client.Height(), minimum_.cy);

    std::map<UINT, CRect> placed; // new rectangles of the rows done so far
    // The related window's rectangle at Init and now; false when it is unknown.
    auto related = [&](UINT id, CRect& first, CRect& now) {
        if (id == 0) {
            first = firstClient_;
            now = client;
            return true;
        }
        auto row = std::find_if(rows_.begin(), rows_.end(),
                                [id](const Row& r) { return r.rule.nID == id; });
        if (row != rows_.end())
            first = row->first;
        else {
            auto other = std::find_if(related_.begin(), related_.end(),
                                      [id](const auto& r) { return r.first == id; });
            if (other == related_.end())
                return false;
            first = other->second;
        }
        // Nothing has moved on screen yet, so a row already done must be taken from placed. A row
        // further down still gives its old place, which is why a control that follows another
        // belongs after it in the rules.
        auto done = placed.find(id);
        if (done != placed.end())
            now = done->second;
        else if (!controlRect(dialog_, id, now))
            now = first;
        return true;
    };
    // The new place of one side, or its first place for kinds that leave it.
    auto follow = [&](const CBorder& rule, LONG first) -> LONG {
        CRect relFirst, relNow;
        if ((rule.eSize != eFixed && rule.eSize != eProportional) ||
            !related(rule.nRelatedID, relFirst, relNow))
            return first;
        LONG from = sideOf(relFirst, rule.eBorder);
        LONG to = sideOf(relNow, rule.eBorder);
        // Fixed keeps the distance to the related side: a right side at 180 in a client 200 wide
        // goes to 260 + (180 - 200) = 240 when the client grows to 260.
        if (rule.eSize == eFixed)
            return to + (first - from);
        bool across = horizontal(rule.eBorder);
        LONG extentFirst = across ? relFirst.Width() : relFirst.Height();
        LONG extentNow = across ? relNow.Width() : relNow.Height();
        // Without a first extent there is no ratio to scale by, so the distance is kept as it was.
        if (extentFirst == 0)
            return to + (first - from);
        // Proportional scales the distance with the related extent: 50 from the left of a client
        // that grows from 200 to 300 becomes 50 * 300 / 200 = 75.
        return to + std::lround(static_cast<double>(first - from) * extentNow / extentFirst);
    };
    // One axis: near side (left or top) and far side (right or bottom).
    auto axis = [&](const CBorder& nearRule, const CBorder& farRule, LONG nearFirst, LONG farFirst,
                    LONG& nearNow, LONG& farNow) {
        // A side with a size rule is set from the opposite side, keeping the first width or
        // height. If a control from 100 to 180 has a width rule on the left and its right side
        // moves to 240, the left becomes 240 - 80 = 160. With size rules on both sides it stays at
        // its first place.
        bool keepNear = sizeKind(nearRule.eSize), keepFar = sizeKind(farRule.eSize);
        nearNow = keepNear ? nearFirst : follow(nearRule, nearFirst);
        farNow = keepFar ? nearNow + (farFirst - nearFirst) : follow(farRule, farFirst);
        if (keepNear && !keepFar)
            nearNow = farNow - (farFirst - nearFirst);
    };

    HDWP batch = BeginDeferWindowPos(static_cast<int>(rows_.size()));
    for (const Row& row : rows_) {
        HWND control = GetDlgItem(dialog_, static_cast<int>(row.rule.nID));
        if (!control)
            continue;
        CRect now;
        axis(row.rule.left, row.rule.right, row.first.left, row.first.right, now.left, now.right);
        axis(row.rule.top, row.rule.bottom, row.first.top, row.first.bottom, now.top, now.bottom);
        placed[row.rule.nID] = now;
        // DeferWindowPos may return a different handle, so the result has to replace batch each
        // time.
        batch = DeferWindowPos(batch, control, nullptr, now.left, now.top, now.Width(),
                               now.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return EndDeferWindowPos(batch);
}
