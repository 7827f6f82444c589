/*
 * Records where a dialog's children stand and recomputes their places whenever the dialog is
 * resized. attach must come first, as it takes the reference rectangles and the anchors can only
 * be set on recorded children. onSize then compares the dialog's present size with the recorded
 * one and runs placeAxis twice per child, once across and once down. The recorded rectangles are
 * not updated by a resize.
 */
#include "frame/dialog_layout.h"

#include "win/char_case.h"
#include "win/toolbar.h"

namespace {

// One axis of a child: its recorded edges, the dialog's old and new extent.
void placeAxis(LONG nearEdge, LONG farEdge, unsigned flags, int oldExtent, int newExtent,
               LONG& newNear, LONG& newFar) {
    // A dialog recorded with no extent gives no ratio to scale by; its children keep
    // their scaled edges where they are.
    const double ratio = oldExtent > 0 ? static_cast<double>(newExtent) / oldExtent : 1.0;
    // Example: edges 10 and 60 in a dialog growing from 200 to 300, so the ratio is 1.5 and 100 is
    // gained. No flags give 15 to 90, keep size 15 to 65, keep size with follow far edge 110 to
    // 160, and keep near edge with follow far edge 10 to 160.
    const int gained = newExtent - oldExtent;
    if (flags & kLayoutKeepNearEdge)
        newNear = nearEdge;
    else if ((flags & kLayoutKeepSize) && (flags & kLayoutFollowFarEdge))
        newNear = nearEdge + gained;
    else
        newNear = static_cast<LONG>(nearEdge * ratio);
    // Following the far edge wins over keeping the size, so together with a kept near edge the
    // child stretches.
    if (flags & kLayoutFollowFarEdge)
        newFar = farEdge + gained;
    else if (flags & kLayoutKeepSize)
        newFar = newNear + (farEdge - nearEdge);
    else
        newFar = static_cast<LONG>(farEdge * ratio);
}

} // namespace

void DialogLayout::attach(HWND dialog) {
    mDialog = dialog;
    // Attaching again starts afresh: anchors set earlier are lost and must be set again.
    mChildren.clear();
    if (!IsWindow(dialog))
        return;
    // This is the outer rectangle, frame included; a frame of constant width cancels out in the
    // gained extent.
    GetWindowRect(dialog, &mDialogRect);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[260];
        GetClassName(child, className, sizeof className);
        if (win::compareNoCase(className, TOOLBARCLASSNAME) == 0)
            continue;
        LayoutChild record;
        GetWindowRect(child, &record.rect);
        POINT corners[2] = {{record.rect.left, record.rect.top},
                            {record.rect.right, record.rect.bottom}};
        // Client coordinates are what DeferWindowPos expects for a child, and they stay valid when
        // the dialog is moved on the screen.
        ScreenToClient(dialog, &corners[0]);
        ScreenToClient(dialog, &corners[1]);
        record.rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        record.window = child;
        mChildren.push_back(record);
    }
}

int DialogLayout::setAnchor(int controlId, unsigned horizontalFlags, unsigned verticalFlags) {
    HWND child = GetDlgItem(mDialog, controlId);
    return child ? setAnchorWnd(child, horizontalFlags, verticalFlags) : 0;
}

int DialogLayout::setAnchorWnd(HWND window, unsigned horizontalFlags, unsigned verticalFlags) {
    for (LayoutChild& child : mChildren) {
        if (child.window == window) {
            child.horizontalFlags = horizontalFlags;
            child.verticalFlags = verticalFlags;
            return 1;
        }
    }
    return 0;
}

void DialogLayout::onSize() {
    // Also covers a size message that arrives before attach, when the handle is still null.
    if (!IsWindow(mDialog))
        return;
    RECT now;
    GetWindowRect(mDialog, &now);
    const int oldWidth = mDialogRect.right - mDialogRect.left;
    const int oldHeight = mDialogRect.bottom - mDialogRect.top;
    const int newWidth = now.right - now.left;
    const int newHeight = now.bottom - now.top;
    HDWP batch = BeginDeferWindowPos(static_cast<int>(mChildren.size()));
    for (const LayoutChild& child : mChildren) {
        // A child destroyed since attach would fail the whole batch: leave it out.
        if (!batch || !IsWindow(child.window))
            continue;
        RECT r;
        placeAxis(child.rect.left, child.rect.right, child.horizontalFlags, oldWidth, newWidth,
                  r.left, r.right);
        placeAxis(child.rect.top, child.rect.bottom, child.verticalFlags, oldHeight, newHeight,
                  r.top, r.bottom);
        // The call may return a different handle, so the result must replace the old one; null
        // means the batch has failed and the remaining children are skipped.
        batch = DeferWindowPos(batch, child.window, nullptr, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (batch)
        EndDeferWindowPos(batch);
}
