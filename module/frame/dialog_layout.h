#pragma once
// DialogLayout keeps a resizable dialog's child windows anchored or scaled when the
// dialog changes size. A dialog owns one, attaches it in OnInitDialog (after creating
// its child controls: later children are not recorded and never moved), sets the
// anchors of some children and calls onSize from its size handler.
//
// Anchor flags, per axis; 0 scales both edges with the dialog's size:
//   kLayoutKeepSize       the child keeps its size
//   kLayoutKeepNearEdge   the left (top) edge stays where it was
//   kLayoutFollowFarEdge  the right (bottom) edge keeps its distance from the dialog's
//                         right (bottom) edge
// Positions are always computed from the rectangles recorded at attach, so shrinking
// and growing back puts every child exactly where it was.
#include "win/window.h"

#include <vector>

constexpr unsigned kLayoutKeepSize = 1;
constexpr unsigned kLayoutKeepNearEdge = 2;
constexpr unsigned kLayoutFollowFarEdge = 4;

struct LayoutChild {
    RECT rect; // in the dialog's client coordinates when attached
    HWND window = nullptr;
    unsigned horizontalFlags = 0;
    unsigned verticalFlags = 0;
};

class DialogLayout {
public:
    DialogLayout() = default;

    // Records the dialog's window rectangle and its direct children in window order,
    // toolbars ("ToolbarWindow32") left out: they place themselves.
    void attach(HWND dialog);
    // Sets the flags of the dialog's child with this id; 0 when it was not recorded.
    int setAnchor(int controlId, unsigned horizontalFlags, unsigned verticalFlags);
    // 1, or 0 when the window was not recorded.
    int setAnchorWnd(HWND window, unsigned horizontalFlags, unsigned verticalFlags);
    // Moves every recorded child that is still a window, all in one batch.
    void onSize();

private:
    std::vector<LayoutChild> mChildren;
    HWND mDialog = nullptr;
    RECT mDialogRect;
};
