#pragma once
// Erasing an object of the working drawing (a temporary object, a coordinate system
// that a dialog created). The database's answer is reported as it stands: an object
// erased before gives eWasErased; eNoDatabase without a working drawing.
#include "acad/error_status.h"
#include "acad/object_id.h"

Acad::ErrorStatus EraseObject(AcDbObjectId id);
