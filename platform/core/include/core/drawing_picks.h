#pragma once
// What the user picks in the drawing for a profile placement, asked of the scripted user
// (win::askPick) with the kinds "plane", "coordsys", "section point" and "zoom". A
// cancelled pick changes nothing and gives false; so does a pick of an object that is
// not what was asked for.
#include "acad/ge_vector2d.h"
#include "acad/object_id.h"
#include "core/qnd_string.h"

// A plane of the drawing: its id and its text.
bool UserSelectPlane(AcDbObjectId& plane, Qnd_String& planeText);
// A coordinate system of the drawing.
bool selectCoordSys(AcDbObjectId& coordSys);
// A point on the section drawn at the angle (radians), in the section's own axes.
bool UserChooseSectionPoint(const Qnd_String& sectionName, double angle, AcGeVector2d& point);
// The user zooms the view; false when the zoom was cancelled.
bool ZoomCommand();
