/*
 * Shows five export options, lets the user change a working copy and hands it back only on OK.
 * Option 1 is a pair of radio buttons that also governs whether the other options can be edited.
 * The section-name button works apart from this: it reads and writes its own file at once, without
 * touching data.
 */
#include "project/dlg_cis2.h"

#include "acad/command_line.h"
#include "core/dial_string.h"
#include "core/file_system.h"
#include "core/qnd_settings.h"
#include "core/section_translation.h"
#include "frame/export.h"
#include "frame/resource_scope.h"
#include "res/dlg_lookup_image_cis2_res.h"

namespace {

const char* const kSectionNamesFile = "CIS2ProfNames.dat";

UINT check(bool on) {
    return on ? BST_CHECKED : BST_UNCHECKED;
}

} // namespace

BEGIN_MESSAGE_MAP(TsDlgCis2, CDialog)
ON_BN_CLICKED(IDC_CIS2_OPTION1_TRUE, OnModeRadio)
ON_BN_CLICKED(IDC_CIS2_OPTION1_FALSE, OnModeRadio)
ON_BN_CLICKED(IDC_CIS2_SECTION_NAMES, OnSectionNames)
END_MESSAGE_MAP()

TsDlgCis2::TsDlgCis2(CWnd* parent) : CDialog(IDD_DLG_CIS2, parent) {}

BOOL TsDlgCis2::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(dialString(1731));
    SetDlgItemText(IDC_CIS2_TEXT, (Qnd_String(dialString(1732)) + "\n" + dialString(1733)).c_str());
    SetDlgItemText(IDC_CIS2_OPTION1_TRUE, dialString(1734));
    SetDlgItemText(IDC_CIS2_OPTION1_FALSE, dialString(1735));
    SetDlgItemText(IDC_CIS2_OPTION2, dialString(665));
    SetDlgItemText(IDC_CIS2_OPTION5, dialString(1741));
    SetDlgItemText(IDC_CIS2_OPTION3_FALSE, dialString(1737));
    SetDlgItemText(IDC_CIS2_OPTION3_TRUE, dialString(1738));
    SetDlgItemText(IDC_CIS2_SECTION_NAMES, dialString(1739));
    SetDlgItemText(IDC_CIS2_OPTION4, dialString(1736));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    showOptions();
    // Reads the radio buttons, so it has to follow showOptions.
    updateOptionControls();
    return TRUE;
}

void TsDlgCis2::showOptions() {
    // Options 1 and 3 each have a true and a false button; both are set from the one flag, so that
    // exactly one of each pair is checked.
    CheckDlgButton(IDC_CIS2_OPTION1_TRUE, check(data.option1));
    CheckDlgButton(IDC_CIS2_OPTION1_FALSE, check(!data.option1));
    CheckDlgButton(IDC_CIS2_OPTION2, check(data.option2));
    CheckDlgButton(IDC_CIS2_OPTION3_TRUE, check(data.option3));
    CheckDlgButton(IDC_CIS2_OPTION3_FALSE, check(!data.option3));
    CheckDlgButton(IDC_CIS2_OPTION4, check(data.option4));
    CheckDlgButton(IDC_CIS2_OPTION5, check(data.option5));
}

void TsDlgCis2::readOptions() {
    data.option1 = IsDlgButtonChecked(IDC_CIS2_OPTION1_TRUE) == BST_CHECKED;
    // Disabled controls are read as well, so options 2 to 5 keep their values when option 1 is
    // true.
    data.option2 = IsDlgButtonChecked(IDC_CIS2_OPTION2) == BST_CHECKED;
    data.option4 = IsDlgButtonChecked(IDC_CIS2_OPTION4) == BST_CHECKED;
    data.option5 = IsDlgButtonChecked(IDC_CIS2_OPTION5) == BST_CHECKED;
    // Taken from the false button, so option 3 would be true if neither of its buttons were
    // checked.
    data.option3 = IsDlgButtonChecked(IDC_CIS2_OPTION3_FALSE) != BST_CHECKED;
}

void TsDlgCis2::updateOptionControls() {
    // The other four options can be edited only while option 1 is false.
    const BOOL dependent = IsDlgButtonChecked(IDC_CIS2_OPTION1_FALSE) == BST_CHECKED;
    for (UINT id : {IDC_CIS2_OPTION2, IDC_CIS2_OPTION4, IDC_CIS2_OPTION5, IDC_CIS2_OPTION3_FALSE,
                    IDC_CIS2_OPTION3_TRUE})
        GetDlgItem(static_cast<int>(id))->EnableWindow(dependent);
}

void TsDlgCis2::OnModeRadio() {
    updateOptionControls();
}

void TsDlgCis2::OnSectionNames() {
    Qnd_StringArray names, translations;
    // A file that does not exist yet passes this test and the editor opens, so the file can be
    // created.
    if (!readSectionTranslation(kSectionNamesFile, names, translations) &&
        qnd::fileExists(gSettings.libDir() + kSectionNamesFile)) {
        // The editor would write back only what it could read: the file would be lost.
        acutPrintf("*Error* %s cannot be read; it is left as it is.\n", kSectionNamesFile);
        return;
    }
    writeSectionTranslation(dialString(670), dialString(1740), names, translations,
                            kSectionNamesFile);
}

void TsDlgCis2::OnOK() {
    readOptions();
    EndDialog(IDOK);
}

QND_EXPORT bool StartDlgCis2Info(TsDlgCis2Data& data) {
    ResourceScope scope;
    TsDlgCis2 dlg(nullptr);
    // The dialog edits a copy, so Cancel leaves the caller's data as it was.
    dlg.data = data;
    if (dlg.DoModal() != IDOK)
        return false;
    data = dlg.data;
    return true;
}
