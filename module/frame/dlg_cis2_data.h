#pragma once
// The CIS/2 options dialog's record: five options whose meaning belongs to the caller.
#include "frame/export.h"

class QND_EXPORT TsDlgCis2Data {
public:
    TsDlgCis2Data();
    TsDlgCis2Data(const TsDlgCis2Data& other);
    TsDlgCis2Data& operator=(const TsDlgCis2Data& other);
    virtual ~TsDlgCis2Data();

    bool option1 = true;  // radio button 1420 chosen, else 1421
    bool option2 = true;  // check box 1424
    bool option3 = false; // radio button 1428 chosen, else 1426
    bool option4 = false; // check box 1425
    bool option5 = false; // check box 1427
};
