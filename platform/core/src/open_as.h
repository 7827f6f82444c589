#pragma once
// An object of the drawing opened in a transaction as the kind the caller needs: null
// when it cannot be opened or is of another kind.
#include "acad/transaction.h"

template <typename T> T* openAs(AcTransaction* tr, AcDbObjectId id, AcDb::OpenMode mode) {
    AcDbObject* object = nullptr;
    if (tr->getObject(object, id, mode) != Acad::eOk)
        return nullptr;
    return dynamic_cast<T*>(object);
}
