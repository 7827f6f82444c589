/*
 * Counts the running handlers and holds one editor whose deletion waits until the last of them
 * returns.
 */
#include "macrodef/editor_handler_guard.h"

#include "win/dialog.h"

namespace {

int gHandlerDepth = 0;
CDialog* gPendingDelete = nullptr;

} // namespace

EditorHandlerGuard::EditorHandlerGuard() {
    ++gHandlerDepth;
}

EditorHandlerGuard::~EditorHandlerGuard() {
    if (--gHandlerDepth == 0 && gPendingDelete) {
        CDialog* editor = gPendingDelete;
        // Cleared before the delete, so that guards run by the destructor find nothing pending.
        gPendingDelete = nullptr;
        delete editor;
    }
}

void deleteEditorWhenIdle(CDialog* editor) {
    if (gHandlerDepth > 0 && !gPendingDelete) {
        gPendingDelete = editor;
        return;
    }
    delete editor;
}
