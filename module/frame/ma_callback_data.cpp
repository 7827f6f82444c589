/*
 * Manages the callback record's own macro data, which is copied deeply on assignment and deleted
 * with the record.
 */
#include "frame/ma_callback_data.h"

TsMACallBackData::TsMACallBackData() = default;

TsMACallBackData::TsMACallBackData(const TsMACallBackData& other) {
    *this = other;
}

TsMACallBackData& TsMACallBackData::operator=(const TsMACallBackData& other) {
    // Without this check a self-assignment would delete the macro data and then copy from it.
    if (&other == this)
        return *this;
    groupName = other.groupName;
    flag = other.flag;
    ownerWnd = other.ownerWnd;
    delete macroData;
    macroData = other.macroData ? new MacroData(*other.macroData) : nullptr;
    moduleName = other.moduleName;
    objectIds = other.objectIds;
    return *this;
}

TsMACallBackData::~TsMACallBackData() {
    delete macroData;
}

void TsMACallBackData::initDataClass(const MacroData& data) {
    if (!macroData)
        macroData = new MacroData(data);
}
