#pragma once
// The modeless definition editor can be ended from inside its own handlers (Escape on
// one of its pages ends it through its OnOK). Its object, pages included, is then
// deleted only when the outermost handler of the editor or of a page has returned:
// every such handler holds an EditorHandlerGuard while it runs.
class CDialog;

class EditorHandlerGuard {
public:
    EditorHandlerGuard();
    ~EditorHandlerGuard();
    EditorHandlerGuard(const EditorHandlerGuard&) = delete;
    EditorHandlerGuard& operator=(const EditorHandlerGuard&) = delete;
};

// Deletes the editor now, or when the handlers that run have returned.
void deleteEditorWhenIdle(CDialog* editor);
