#pragma once
// The record that the advanced profile placement dialog hands to its callback: the
// profile group being edited, the page that opened the dialog, the objects it was opened
// for and a copy of the caller's macro data, owned by the record.
#include "acad/ac_array.h"
#include "acad/object_id.h"
#include "core/macro_data.h"
#include "core/qnd_string.h"
#include "frame/export.h"
#include "win/types.h"

// Why the callback is called.
enum TsMACallBackType {
    kMACallBackOpened = 0,     // the dialog has opened: read the values
    kMACallBackChanged = 1,    // the values changed: store and apply them, give the record back
    kMACallBackBeforePick = 2, // a point is about to be picked in the drawing
    kMACallBackAfterPick = 3,  // the pick is done
};

class QND_EXPORT TsMACallBackData {
public:
    TsMACallBackData();
    // An empty record, then assigned.
    TsMACallBackData(const TsMACallBackData& other);
    // Every field; the macro data as a copy of its own (none when other has none).
    TsMACallBackData& operator=(const TsMACallBackData& other);
    virtual ~TsMACallBackData();

    // The record's copy of the macro data, made at the first call only: later calls
    // keep the copy made then.
    void initDataClass(const MacroData& data);

    Qnd_String groupName;    // the profile group whose merged properties are edited
    bool flag = false;       // opened from a profile tab page through the tab-page engine
    HWND ownerWnd = nullptr; // the tab page that opened the dialog
    MacroData* macroData = nullptr;
    Qnd_String moduleName;
    AcArray<AcDbObjectId> objectIds; // the objects the dialog was opened for
};
