/*
 * Finds the patterns of a bolt module by id or name and reads or sets their reverse flags inside
 * the caller's transaction. Every access goes through openPattern, which accepts an id only if the
 * module lists it. Nothing is committed here, so whether a change lasts is up to the caller, and a
 * returned pattern pointer should not outlive the transaction.
 */
#include "core/db_pattern.h"

#include "core/macro_module.h"

namespace {

// The module's pattern object opened in the transaction.
Acad::ErrorStatus openPattern(const Qnd_BoltModule* module, AcDbObjectId id, AcDb::OpenMode mode,
                              AcTransaction* transaction, Qnd_DbPattern*& pattern) {
    // The membership test keeps a caller from reaching a pattern of another module through this
    // one.
    if (!module || !transaction || !module->patternIds.contains(id))
        return Acad::eInvalidInput;
    AcDbObject* object = nullptr;
    if (transaction->getObject(object, id, mode) != Acad::eOk)
        return Acad::eInvalidInput;
    // A listed id may still open as another kind of object; the cast then gives null and the call
    // fails.
    pattern = dynamic_cast<Qnd_DbPattern*>(object);
    return pattern ? Acad::eOk : Acad::eInvalidInput;
}

} // namespace

Acad::ErrorStatus findPattern(const Qnd_BoltModule* module, const Qnd_String& name,
                              AcDbObjectId& id, AcTransaction* transaction) {
    // A null module skips the loop and ends in eInvalidInput. A pattern that cannot be opened is
    // passed over, and id changes only when a name matches.
    for (int i = 0; module && i < module->patternIds.length(); ++i) {
        Qnd_DbPattern* pattern = nullptr;
        if (openPattern(module, module->patternIds[i], AcDb::kForRead, transaction, pattern) ==
                Acad::eOk &&
            pattern->name().equal(name, false)) {
            id = module->patternIds[i];
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus getPattern(AcDbObjectId id, const Qnd_BoltModule* module,
                             const Qnd_DbPattern*& pattern, AcTransaction* transaction) {
    // The result goes through a local, so the caller's pointer keeps its value when the open
    // fails.
    Qnd_DbPattern* found = nullptr;
    Acad::ErrorStatus es = openPattern(module, id, AcDb::kForRead, transaction, found);
    if (es == Acad::eOk)
        pattern = found;
    return es;
}

Acad::ErrorStatus getSetBoltPatternReverses(Qnd_BoltModule* module, AcDbObjectId id,
                                            bool firstDirection, bool reading, bool& flag,
                                            AcTransaction* transaction) {
    Qnd_DbPattern* dbPattern = nullptr;
    // Reading does not ask for write access, so a query leaves the pattern unmodified.
    AcDb::OpenMode mode = reading ? AcDb::kForRead : AcDb::kForWrite;
    if (openPattern(module, id, mode, transaction, dbPattern) != Acad::eOk)
        return Acad::eInvalidInput;
    // The second flag has meaning only for a pattern with a second direction; without one, reading
    // and writing it are both refused before flag or pattern is touched.
    if (!firstDirection && !dbPattern->pattern()->hasSecondDirection)
        return Acad::eInvalidInput;
    // flag is the result when reading and the new value when writing.
    if (reading) {
        const Qnd_Pattern* pattern = dbPattern->pattern();
        flag = firstDirection ? pattern->reverseStart1 : pattern->reverseStart2;
    } else {
        Qnd_Pattern* pattern = dbPattern->patternWrite();
        (firstDirection ? pattern->reverseStart1 : pattern->reverseStart2) = flag;
    }
    return Acad::eOk;
}
