#pragma once
// The directions from which the macro dialog's view buttons let the user look at the
// macros being edited. The user's own view is the one the editor showed before the
// view was first turned; closing the dialog goes back to it.
enum Qnd_ViewDirection : int {
    kQndViewTop = 0,
    kQndViewSide = 1,
    kQndView3D = 2,
    kQndViewUser = 3,
};
