/*
 * Models the drawing editor as plain state: highlighted objects, view direction, open command
 * brackets and a log of events in the order they happened. The functions change that state and
 * append a line to the log, which callers can read to check the sequence. Picks are answered by
 * the window layer's scripted user.
 */
#include "acad/editor_view.h"

#include "win/scripted_user.h"

namespace {

struct EditorView {
    std::set<AcDbObjectId> highlighted;
    std::vector<std::string> log;
    int bracketDepth = 0;
    std::string direction = "user";
    std::vector<AcDbObjectId> viewObjects;
};

EditorView& view() {
    // Allocated and never deleted, so it can still be used by destructors that run at process
    // exit.
    static EditorView* v = new EditorView;
    return *v;
}

std::string withId(const char* what, AcDbObjectId id) {
    return std::string(what) + " " + std::to_string(id.asOldId());
}

} // namespace

bool HighlightObject(AcDbObjectId id) {
    if (id.isNull())
        return false;
    // A repeated highlight leaves the set as it is but is logged again.
    view().highlighted.insert(id);
    view().log.push_back(withId("highlight", id));
    return true;
}

bool UnHighlightObject(AcDbObjectId id) {
    if (id.isNull())
        return false;
    view().highlighted.erase(id);
    view().log.push_back(withId("unhighlight", id));
    return true;
}

namespace acad {

bool pickEntity(const char* prompt, AcDbObjectId& id) {
    // Logged before the answer is known, so failed picks show up too.
    view().log.push_back("pick");
    win::PickRequest request;
    request.kind = "entity";
    request.prompt = prompt ? prompt : "";
    win::PickAnswer answer;
    // An object number of 0 would be the null id and counts as no pick; id is left alone on
    // failure.
    if (!win::askPick(request, answer) || !answer.ok || answer.object == 0)
        return false;
    id.setFromOldId(static_cast<std::int64_t>(answer.object));
    return true;
}

void zoomExtents() {
    view().log.push_back("zoom");
}

void setViewDirection(const std::string& direction, const std::vector<AcDbObjectId>& objects) {
    EditorView& v = view();
    v.direction = direction;
    v.viewObjects = objects;
    // Direction "top" with objects 3 and 7 logs "view top 3 7".
    std::string event = "view " + direction;
    for (AcDbObjectId id : objects)
        event += " " + std::to_string(id.asOldId());
    v.log.push_back(event);
}

bool restoreUserView() {
    EditorView& v = view();
    // Nothing to restore in the user's own view, so nothing is logged.
    if (v.direction == "user")
        return false;
    v.direction = "user";
    v.viewObjects.clear();
    v.log.push_back("view user");
    return true;
}

const std::string& viewDirection() {
    return view().direction;
}

const std::vector<AcDbObjectId>& viewObjects() {
    return view().viewObjects;
}

bool inEditorCommand() {
    return view().bracketDepth > 0;
}

void beginEditorCommand() {
    ++view().bracketDepth;
    view().log.push_back("begin");
}

void completeEditorCommand() {
    // A complete without a begin is logged, but the depth stays at 0 so that the next begin still
    // counts.
    if (view().bracketDepth > 0)
        --view().bracketDepth;
    view().log.push_back("complete");
}

const std::set<AcDbObjectId>& highlightedObjects() {
    return view().highlighted;
}

bool isHighlighted(AcDbObjectId id) {
    return view().highlighted.count(id) > 0;
}

void logEditorEvent(const std::string& event) {
    view().log.push_back(event);
}

const std::vector<std::string>& editorLog() {
    return view().log;
}

void resetEditorView() {
    // Assigns into the same object, so references handed out earlier stay valid and now show the
    // emptied state.
    view() = EditorView{};
}

} // namespace acad
