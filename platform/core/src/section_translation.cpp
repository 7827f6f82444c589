/*
 * Reads and edits pairs of a section name and its translation, stored as tab-separated lines in a
 * file of the library folder. Editing takes place in a modal dialog that works on copies of the
 * lists, and the file is written only after OK. In the dialog, entry i of both arrays and line i
 * of the list box form one pair, so pairs are added and removed in both arrays together before the
 * list is refilled.
 */
#include "core/section_translation.h"

#include "core/object_export_file.h"
#include "core/qnd_settings.h"
#include "win/afxwin.h"
#include "win/resources.h"

namespace {

void registerTemplate() {
    // The template is registered once, on the first edit, and must exist before the dialog is
    // shown.
    static bool registered = false;
    if (registered)
        return;
    win::DialogTemplate t;
    t.id = IDD_DLG_SECTION_TRANSLATION;
    t.cx = 250;
    t.cy = 170;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Section names";
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // The list box needs LBS_NOTIFY to report a new selection. It has no sort style, so its lines
    // keep the order of the arrays and a line number can serve as an array index.
    t.items = {
        {IDC_TRANSLATION_LIST, "ListBox", "", 7, 7, 236, 90,
         kChild | WS_TABSTOP | WS_VSCROLL | WS_BORDER | LBS_NOTIFY},
        {IDC_TRANSLATION_NAME_LABEL, "Static", "Name", 7, 103, 80, 8, kChild | SS_LEFT},
        {IDC_TRANSLATION_NAME, "Edit", "", 7, 113, 110, 14, kEdit},
        {IDC_TRANSLATION_TEXT_LABEL, "Static", "Translation", 123, 103, 80, 8, kChild | SS_LEFT},
        {IDC_TRANSLATION_TEXT, "Edit", "", 123, 113, 120, 14, kEdit},
        {IDC_TRANSLATION_SET, "Button", "Set", 7, 133, 50, 14, kChild | WS_TABSTOP},
        {IDC_TRANSLATION_DELETE, "Button", "Delete", 61, 133, 50, 14, kChild | WS_TABSTOP},
        {IDOK, "Button", "OK", 139, 151, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 193, 151, 50, 14, kChild | WS_TABSTOP},
    };
    win::registerDialogTemplate(nullptr, t);
    registered = true;
}

Qnd_String libraryFile(const Qnd_String& fileName) {
    return gSettings.libDir() + fileName;
}

// The headings and both lists are to be set before DoModal, with lists of equal length, since fill
// reads translations at each index of names. After OK the lists hold the edited pairs.
class SectionTranslationDialog : public CDialog {
public:
    SectionTranslationDialog() : CDialog(IDD_DLG_SECTION_TRANSLATION, nullptr) {}

    Qnd_String nameHeading, textHeading;
    Qnd_StringArray names, translations;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetDlgItemText(IDC_TRANSLATION_NAME_LABEL, nameHeading.c_str());
        SetDlgItemText(IDC_TRANSLATION_TEXT_LABEL, textHeading.c_str());
        fill(0);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const UINT id = LOWORD(wParam), code = HIWORD(wParam);
        if (id == IDC_TRANSLATION_LIST && code == LBN_SELCHANGE) {
            show(list()->GetCurSel());
            return TRUE;
        }
        if (id == IDC_TRANSLATION_SET && code == BN_CLICKED) {
            setPair();
            return TRUE;
        }
        if (id == IDC_TRANSLATION_DELETE && code == BN_CLICKED) {
            const int index = list()->GetCurSel();
            // Without a selection GetCurSel returns a negative value, which this test turns away.
            if (index >= 0 && index < names.length()) {
                names.removeAt(index);
                translations.removeAt(index);
                // Selects the pair that moved up into the gap, or the one before it if the last
                // was deleted: of three pairs, deleting 0 selects 0 and deleting 2 selects 1.
                // Deleting the only pair gives -1, which selects nothing.
                fill(index < names.length() ? index : index - 1);
            }
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }

private:
    CListBox* list() { return static_cast<CListBox*>(GetDlgItem(IDC_TRANSLATION_LIST)); }
    void fill(int select) {
        list()->ResetContent();
        for (int i = 0; i < names.length(); ++i)
            list()->AddString((names[i] + " = " + translations[i]).c_str());
        list()->SetCurSel(select);
        // Setting the selection from code sends no LBN_SELCHANGE, so the edits have to be filled
        // here.
        show(select);
    }
    void show(int index) {
        // With no such pair the edits keep their text.
        if (index < 0 || index >= names.length())
            return;
        SetDlgItemText(IDC_TRANSLATION_NAME, names[index].c_str());
        SetDlgItemText(IDC_TRANSLATION_TEXT, translations[index].c_str());
    }
    // The pair of the two edits: a name that is listed takes the new translation, any
    // other is added at the end. A name is needed.
    void setPair() {
        CString name, text;
        GetDlgItemText(IDC_TRANSLATION_NAME, name);
        GetDlgItemText(IDC_TRANSLATION_TEXT, text);
        if (name.IsEmpty())
            return;
        int index = -1;
        // A listed name keeps its spelling and place; only its translation changes.
        if (names.find(Qnd_String(name.str()), index, false)) {
            translations[index] = Qnd_String(text.str());
        } else {
            names.append(Qnd_String(name.str()));
            translations.append(Qnd_String(text.str()));
            index = names.length() - 1;
        }
        fill(index);
    }
};

} // namespace

bool readSectionTranslation(const Qnd_String& fileName, Qnd_StringArray& names,
                            Qnd_StringArray& translations) {
    // Both lists are emptied first and filled only after the last line has been read, so a failure
    // leaves them empty and never half filled.
    names = Qnd_StringArray();
    translations = Qnd_StringArray();
    Qnd_StringArray lines;
    if (!ObjectExportReadFile(libraryFile(fileName), lines))
        return false;
    Qnd_StringArray readNames, readTexts;
    for (const Qnd_String& line : lines) {
        if (line.isEmpty())
            continue;
        // The first tab divides the pair, and later ones stay in the translation. A line that has
        // text but no tab makes the whole read fail, while empty lines are skipped.
        const std::size_t tab = line.str().find('\t');
        if (tab == std::string::npos)
            return false;
        readNames.append(Qnd_String(line.str().substr(0, tab)));
        readTexts.append(Qnd_String(line.str().substr(tab + 1)));
    }
    names = readNames;
    translations = readTexts;
    return true;
}

bool writeSectionTranslation(const Qnd_String& nameHeading, const Qnd_String& textHeading,
                             const Qnd_StringArray& names, const Qnd_StringArray& translations,
                             const Qnd_String& fileName) {
    registerTemplate();
    SectionTranslationDialog dlg;
    dlg.nameHeading = nameHeading;
    dlg.textHeading = textHeading;
    dlg.names = names;
    dlg.translations = translations;
    // Lists of unequal length keep the pairs they have.
    dlg.names.setLogicalLength(std::min(names.length(), translations.length()));
    dlg.translations.setLogicalLength(dlg.names.length());
    // False means either that the dialog was not closed with OK or that writing failed. The
    // caller's own lists are never changed; the edited pairs go only to the file.
    if (dlg.DoModal() != IDOK)
        return false;
    Qnd_StringArray lines;
    for (int i = 0; i < dlg.names.length(); ++i)
        lines.append(dlg.names[i] + "\t" + dlg.translations[i]);
    return ObjectExportWriteFile(libraryFile(fileName), lines);
}
