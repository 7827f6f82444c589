#pragma once
// Coordinate systems and planes as objects of the drawing: a profile's base plane is
// either an axis of a coordinate system or a plane picked in the drawing, kept by its
// object id in the placement record.
#include "acad/ac_array.h"
#include "acad/db_object.h"
#include "acad/error_status.h"
#include "acad/ge_vector2d.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

class Qnd_DbCoordSys : public AcDbCopyable<Qnd_DbCoordSys> {
public:
    Qnd_String name;
    double origin[3] = {0, 0, 0};
};

class Qnd_DbPlane : public AcDbCopyable<Qnd_DbPlane> {
public:
    // How a placement names the plane in its base plane text.
    Qnd_String text;
};

// A new coordinate system in the working drawing, named "UCS" and the next free
// number; eNoDatabase without a working drawing.
Acad::ErrorStatus createCoordSys(AcDbObjectId& id);
// Every coordinate system of the working drawing in id order, with its name; both lists
// are emptied first (and stay empty without a drawing).
void getAllCoordSys(AcArray<AcDbObjectId>& ids, Qnd_StringArray& names);
// The object as a coordinate system or plane of the working drawing, read directly;
// false for anything else.
bool isCoordSys(AcDbObjectId id);
bool getPlaneText(AcDbObjectId id, Qnd_String& text);
