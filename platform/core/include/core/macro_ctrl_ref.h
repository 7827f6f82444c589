#pragma once
// The control reference of an item of a macro tab: one int that says where a tab page
// shows the item. A positive value is the control id of a template control on the page,
// a negative value is minus the row (from 1) of the page's values grid, and 0 means the
// item is shown nowhere yet. A page sets the references while it binds its template and
// builds its grid rows, and clears them all before it does so again.

namespace MacroCtrlRef {

constexpr int kNowhere = 0;

// The item is shown by a template control (for cells: any value below 1 is not).
constexpr bool isControl(int ref) {
    return ref > 0;
}
constexpr bool isGridRow(int ref) {
    return ref < 0;
}
constexpr bool isShown(int ref) {
    return ref != kNowhere;
}

// The reference of a template control; an id below 1 names no control.
constexpr int fromControl(int controlId) {
    return controlId > 0 ? controlId : kNowhere;
}
// The reference of a grid row; a row below 1 is no row.
constexpr int fromGridRow(int row) {
    return row > 0 ? -row : kNowhere;
}

// The control id of a reference, 0 when it is no control.
constexpr int controlId(int ref) {
    return isControl(ref) ? ref : 0;
}
// The grid row of a reference, 0 when it is no grid row.
constexpr int gridRow(int ref) {
    return isGridRow(ref) ? -ref : 0;
}

} // namespace MacroCtrlRef
