/*
 * Reads one text field of a profile object through the caller's transaction. Both getters share
 * one helper and differ only in the member pointer they pass. On failure the caller's text keeps
 * its earlier value.
 */
#include "core/db_profile.h"

namespace {

Acad::ErrorStatus readProfile(AcDbObjectId id, AcTransaction* transaction,
                              Qnd_String Qnd_DbProfile::*field, Qnd_String& text) {
    AcDbObject* object = nullptr;
    if (!transaction || transaction->getObject(object, id, AcDb::kForRead) != Acad::eOk)
        return Acad::eInvalidInput;
    // An id of another class ends in the same eInvalidInput as an object that cannot be opened.
    const auto* profile = dynamic_cast<const Qnd_DbProfile*>(object);
    if (!profile)
        return Acad::eInvalidInput;
    text = profile->*field;
    return Acad::eOk;
}

} // namespace

Acad::ErrorStatus getSectionName(AcDbObjectId id, Qnd_String& sectionName,
                                 AcTransaction* transaction) {
    return readProfile(id, transaction, &Qnd_DbProfile::sectionName, sectionName);
}

Acad::ErrorStatus getMaterial(AcDbObjectId id, Qnd_String& material, AcTransaction* transaction) {
    return readProfile(id, transaction, &Qnd_DbProfile::material, material);
}
