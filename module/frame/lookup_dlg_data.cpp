/*
 * Copies the look-up dialog's record field by field, with the copy constructor going through the
 * assignment so that both copy the same fields.
 */
#include "frame/lookup_dlg_data.h"

TsLookUpDlgData::TsLookUpDlgData() = default;

TsLookUpDlgData::TsLookUpDlgData(const TsLookUpDlgData& other) {
    *this = other;
}

// A field added to the class needs a line here, or copies will miss it.
TsLookUpDlgData& TsLookUpDlgData::operator=(const TsLookUpDlgData& other) {
    text1 = other.text1;
    list1 = other.list1;
    text2 = other.text2;
    list2 = other.list2;
    text3 = other.text3;
    list3 = other.list3;
    text4 = other.text4;
    list4 = other.list4;
    choice1398 = other.choice1398;
    text5 = other.text5;
    list5 = other.list5;
    choice1393 = other.choice1393;
    radio1396 = other.radio1396;
    check1394 = other.check1394;
    exitKind = other.exitKind;
    return *this;
}

TsLookUpDlgData::~TsLookUpDlgData() = default;
