#pragma once
// A bolt pattern of the drawing: one or two directions, each with a number of bolts and
// a reversed-start flag. A pattern with a second direction reports type 282, one
// without 281.
#include "acad/db_object.h"
#include "acad/error_status.h"
#include "acad/transaction.h"
#include "core/macro_items.h"
#include "core/qnd_string.h"

constexpr int kQndPatternType = 281;
constexpr int kQndPattern2Type = 282;

class Qnd_BoltModule;

class Qnd_Pattern {
public:
    int type() const { return hasSecondDirection ? kQndPattern2Type : kQndPatternType; }
    bool operator==(const Qnd_Pattern& other) const = default;

    bool hasSecondDirection = false;
    int nrBolts1 = 1;
    int nrBolts2 = 1; // meaningful with a second direction only
    bool reverseStart1 = false;
    bool reverseStart2 = false;
    // The properties that the pattern dialog edits: each direction's switch, texts,
    // rows, choice and flag, and the four options (0 off, 1 on).
    MacroPatternDirection direction1;
    MacroPatternDirection direction2;
    int option1 = 0;
    int option2 = 0;
    int option3 = 0;
    int option4 = 0;
};

class Qnd_DbPattern : public AcDbCopyable<Qnd_DbPattern> {
public:
    const Qnd_String& name() const { return mName; }
    void setName(const Qnd_String& name) { mName = name; }
    const Qnd_Pattern* pattern() const { return &mPattern; }
    // Null unless the object is open for write.
    Qnd_Pattern* patternWrite() { return isWriteEnabled() ? &mPattern : nullptr; }

private:
    Qnd_String mName;
    Qnd_Pattern mPattern;
};

// The module's pattern of that name (ignoring case), opened for read in the transaction.
Acad::ErrorStatus findPattern(const Qnd_BoltModule* module, const Qnd_String& name,
                              AcDbObjectId& id, AcTransaction* transaction);
// One of the module's patterns, opened for read in the transaction.
Acad::ErrorStatus getPattern(AcDbObjectId id, const Qnd_BoltModule* module,
                             const Qnd_DbPattern*& pattern, AcTransaction* transaction);
// The reversed-start flag of one direction of the module's pattern; writing opens the
// pattern for write. eInvalidInput for the second direction of a pattern without one.
Acad::ErrorStatus getSetBoltPatternReverses(Qnd_BoltModule* module, AcDbObjectId id,
                                            bool firstDirection, bool reading, bool& flag,
                                            AcTransaction* transaction);
