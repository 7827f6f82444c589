#pragma once
// The image selection dialog's record: its title, the picture files offered and the
// name of the one chosen.
#include "core/qnd_string_array.h"
#include "frame/export.h"

class QND_EXPORT TsSelectImageDlgData {
public:
    TsSelectImageDlgData();
    TsSelectImageDlgData(const TsSelectImageDlgData& other);
    TsSelectImageDlgData& operator=(const TsSelectImageDlgData& other);
    virtual ~TsSelectImageDlgData();

    Qnd_String title;
    Qnd_StringArray images;
    Qnd_String selection; // set when the user confirms
};
