#pragma once
// The core library's report dialog: a title, lines of text in a list, and one button
// that closes it. A script reads the lines from the list (IDC_DLG_INFO_LINES).
#include "core/qnd_string_array.h"
#include "win/types.h"

class DlgInfoData {
public:
    DlgInfoData() = default;
    DlgInfoData(const DlgInfoData& other) = default;
    DlgInfoData& operator=(const DlgInfoData& other) = default;
    virtual ~DlgInfoData() = default;

    Qnd_String title;
    // The text of the button that closes the report.
    Qnd_String heading;
    Qnd_StringArray lines;
};

// Template and control ids of the report, registered under the application.
constexpr UINT IDD_DLG_INFO = 30430;
constexpr UINT IDC_DLG_INFO_LINES = 30431;

// Shows the report modally until the user closes it; true when it was shown.
bool ExportStartDlgInfo(const DlgInfoData& data);
