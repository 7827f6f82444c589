#pragma once
// The look-up dialog's record: five criteria, each a text with its suggestions, two
// fixed choices, a radio pair, a check box and how the dialog ended.
#include "core/qnd_string_array.h"
#include "frame/export.h"

class QND_EXPORT TsLookUpDlgData {
public:
    TsLookUpDlgData();
    TsLookUpDlgData(const TsLookUpDlgData& other);
    TsLookUpDlgData& operator=(const TsLookUpDlgData& other);
    virtual ~TsLookUpDlgData();

    Qnd_String text1; // combo 1384
    Qnd_StringArray list1;
    Qnd_String text2; // combo 1386
    Qnd_StringArray list2;
    Qnd_String text3; // combo 1387
    Qnd_StringArray list3;
    Qnd_String text4; // combo 1389
    Qnd_StringArray list4;
    int choice1398 = 2; // the selected entry of combo 1398
    Qnd_String text5;   // combo 1391
    Qnd_StringArray list5;
    int choice1393 = 0; // the selected entry of combo 1393
    int radio1396 = 0;  // 0: radio button 1396 chosen; otherwise its partner 1397
    bool check1394 = false;
    int exitKind = 0; // 0 ended by OK, 2 by the show-all button
};
