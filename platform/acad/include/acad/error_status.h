#pragma once
// Results of the CAD host's database and manager operations. eOk and eInvalidInput are
// the values applications compare with; the numbers of the others are this platform's
// own and carry no meaning beyond their names.

namespace Acad {

enum ErrorStatus {
    eOk = 0,
    eNotImplementedYet = 1,
    eNotApplicable = 2,
    eInvalidInput = 3,
    eKeyNotFound = 5,
    eDuplicateKey = 6,
    eNullObjectId = 8,
    eWasErased = 10,
    eInvalidOpenState = 25,
    eWasOpenForWrite = 78,
    eWasOpenForRead = 79,
    eFileNotFound = 90,
    eNoDatabase = 91,
    eNoActiveTransactions = 349,
};

} // namespace Acad
