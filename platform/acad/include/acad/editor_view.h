#pragma once
// What the drawing editor shows of the user's work: objects drawn highlighted, zooms,
// picks of an entity, and the bracket in which a dialog hands the editor to the user
// (CAcUiTabMainDialog::BeginEditorCommand). Nothing is drawn here; every event is kept
// in order in a log that tests read ("highlight 5", "unhighlight 5", "zoom",
// "begin", "complete", "pick", "view top 5 6", "view user", and what callers add with
// acad::logEditorEvent).
#include "acad/object_id.h"

#include <set>
#include <string>
#include <vector>

// Draws the object highlighted, or normal again. False for the null id; highlighting
// an object twice keeps it highlighted once.
bool HighlightObject(AcDbObjectId id);
bool UnHighlightObject(AcDbObjectId id);

namespace acad {

// Lets the user pick an entity of the drawing (the scripted user answers). False when
// the pick is cancelled or names no object.
bool pickEntity(const char* prompt, AcDbObjectId& id);
// Zooms the view to the drawing's extents.
void zoomExtents();

// Turns the view to look from a direction ("top", "side", "3d") at the objects, zoomed
// to them. The view the user had is kept at the first turn, so that however often the
// view is turned, restoreUserView brings back the user's own one.
void setViewDirection(const std::string& direction, const std::vector<AcDbObjectId>& objects);
// Back to the view the user had before the first turn; false, and nothing logged, when
// the view has not been turned since.
bool restoreUserView();
// "user" while the user's own view is shown, else the direction turned to last.
const std::string& viewDirection();
// The objects the turned view looks at; empty for the user's own view.
const std::vector<AcDbObjectId>& viewObjects();

// True while a dialog has handed the editor to the user.
bool inEditorCommand();
void beginEditorCommand();
void completeEditorCommand();

const std::set<AcDbObjectId>& highlightedObjects();
bool isHighlighted(AcDbObjectId id);
void logEditorEvent(const std::string& event);
const std::vector<std::string>& editorLog();
// Clears the log, the highlights, the bracket and the view's turn.
void resetEditorView();

} // namespace acad
