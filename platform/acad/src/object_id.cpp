/*
 * Defines the shared null id, whose number is 0.
 */
#include "acad/object_id.h"

const AcDbObjectId AcDbObjectId::kNull;
