#pragma once
// The grid (axis lines) dialog's record: the count, spacing and first label of the
// lines in each direction.
#include "core/qnd_string.h"
#include "frame/export.h"

class QND_EXPORT TsGridDlgData {
public:
    TsGridDlgData();
    TsGridDlgData(const TsGridDlgData& other);
    TsGridDlgData& operator=(const TsGridDlgData& other);
    virtual ~TsGridDlgData();

    int xCount = 4;               // edit 1367
    Qnd_String xSpacing = "5000"; // edit 1369
    Qnd_String xFirstLabel = "A"; // edit 1371
    int yCount = 3;               // edit 1374
    Qnd_String ySpacing = "5000"; // edit 1377
    Qnd_String yFirstLabel = "1"; // edit 1379
    bool option1380 = false;      // check box 1380
};
