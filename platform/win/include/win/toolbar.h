#pragma once
// The toolbar window class "ToolbarWindow32". Dialogs carry toolbars as children that
// lay themselves out along their parent's edge, which is why layout code that moves
// a dialog's children must leave them alone; the class itself draws and does nothing
// more here.
#define TOOLBARCLASSNAME "ToolbarWindow32"
