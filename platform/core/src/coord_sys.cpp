/*
 * Lists, creates, picks and erases coordinate systems, reads planes, and asks the user for points
 * and a zoom, all on the working drawing. Objects are read through readAs, which checks the type
 * and closes them again, and object picks go through pickedObject. The pick functions write their
 * results only on success, so a cancelled pick leaves the caller's values alone.
 */
#include "core/coord_sys.h"

#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/base_plane_strings.h"
#include "core/dial_string.h"
#include "core/drawing_picks.h"
#include "core/erase_object.h"
#include "core/macro_mixed_marker.h"
#include "win/scripted_user.h"

#include <cstdio>
#include <memory>

namespace {

AcDbDatabase* working() {
    return acdbHostApplicationServices()->workingDatabase();
}

// Reads the object directly and hands it to f while it is open.
template <typename T, typename F> bool readAs(AcDbObjectId id, F f) {
    AcDbDatabase* db = working();
    AcDbObject* object = nullptr;
    if (!db || id.isNull() || db->openObject(object, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const T* typed = dynamic_cast<const T*>(object);
    if (typed)
        f(*typed);
    // The object is closed whether or not its type fits, because one left open would block a later
    // open for writing. As f runs before this, it has to copy what it needs.
    object->close();
    return typed != nullptr;
}

AcDbObjectId pickedObject(const char* kind, const char* prompt) {
    win::PickRequest request;
    request.kind = kind;
    request.prompt = prompt;
    win::PickAnswer answer;
    // A cancelled pick gives a null id, which readAs rejects, so callers need no test of their
    // own.
    if (!win::askPick(request, answer) || !answer.ok || answer.object == 0)
        return AcDbObjectId();
    AcDbObjectId id;
    id.setFromOldId(static_cast<std::int64_t>(answer.object));
    return id;
}

} // namespace

Acad::ErrorStatus createCoordSys(AcDbObjectId& id) {
    AcDbDatabase* db = working();
    if (!db)
        return Acad::eNoDatabase;
    AcArray<AcDbObjectId> ids;
    Qnd_StringArray names;
    getAllCoordSys(ids, names);
    auto ucs = std::make_unique<Qnd_DbCoordSys>();
    // Takes the lowest free number: with UCS1 and UCS3 in the drawing, the new one is UCS2. The
    // list of names is finite, so the loop ends.
    for (int n = 1;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "UCS%d", n);
        int at = 0;
        if (!names.find(name, at, false)) {
            ucs->name = name;
            break;
        }
    }
    const Acad::ErrorStatus es = db->addObject(ucs.get(), id);
    // After a successful add the database owns the object, so the pointer lets go of it; after a
    // failure the pointer still deletes it.
    if (es == Acad::eOk)
        ucs.release();
    return es;
}

void getAllCoordSys(AcArray<AcDbObjectId>& ids, Qnd_StringArray& names) {
    ids.setLogicalLength(0);
    names.setLogicalLength(0);
    AcDbDatabase* db = working();
    if (!db)
        return;
    for (AcDbObjectId id : db->objectIds()) {
        // Both lists grow in the same callback, so an id and its name share an index. Objects of
        // other types, and those that cannot be opened, are passed over.
        readAs<Qnd_DbCoordSys>(id, [&](const Qnd_DbCoordSys& ucs) {
            ids.append(id);
            names.append(ucs.name);
        });
    }
}

bool isCoordSys(AcDbObjectId id) {
    // The callback is empty because the type test inside readAs is the whole answer.
    return readAs<Qnd_DbCoordSys>(id, [](const Qnd_DbCoordSys&) {});
}

bool getPlaneText(AcDbObjectId id, Qnd_String& text) {
    return readAs<Qnd_DbPlane>(id, [&](const Qnd_DbPlane& plane) { text = plane.text; });
}

bool UserSelectPlane(AcDbObjectId& plane, Qnd_String& planeText) {
    const AcDbObjectId id = pickedObject("plane", "Select a plane");
    // The text goes into a local first; plane and planeText then change together or not at all.
    Qnd_String text;
    if (!getPlaneText(id, text))
        return false;
    plane = id;
    planeText = text;
    return true;
}

bool selectCoordSys(AcDbObjectId& coordSys) {
    const AcDbObjectId id = pickedObject("coordsys", "Select a coordinate system");
    if (!isCoordSys(id))
        return false;
    coordSys = id;
    return true;
}

// The unnamed number has no influence; the picked x and y are returned as they come.
bool UserChooseSectionPoint(const Qnd_String& sectionName, double, AcGeVector2d& point) {
    win::PickRequest request;
    request.kind = "section point";
    request.prompt = (Qnd_String("Pick a point on ") + sectionName).str();
    win::PickAnswer answer;
    if (!win::askPick(request, answer) || !answer.ok)
        return false;
    point = AcGeVector2d(answer.x, answer.y);
    return true;
}

bool ZoomCommand() {
    win::PickRequest request;
    request.kind = "zoom";
    request.prompt = "Zoom";
    win::PickAnswer answer;
    return win::askPick(request, answer) && answer.ok;
}

Acad::ErrorStatus EraseObject(AcDbObjectId id) {
    AcDbDatabase* db = working();
    return db ? db->eraseObject(id) : Acad::eNoDatabase;
}

Qnd_StringArray getBasePlaneStrings(bool withoutMixed) {
    Qnd_StringArray strings;
    strings.append("Picked plane");
    strings.append(dialString(697));
    strings.append("Coordinate system");
    // The mixed entry comes last, so the first three keep their indexes with or without it.
    if (!withoutMixed)
        strings.append(macroMixedMarker());
    return strings;
}
