/*
 * Lets the user create a section by changing the values of an existing row of a value table.
 * StartDlgEditLibSimple gives the dialog a copy of the table and the example's system name, and
 * takes the copy back when a row was added. On opening, the example row is looked up, a naming
 * pattern is derived from it or from a row after it, and its fields are shown. From then on a
 * change of a value runs rebuildName, which joins the values at the positions detectNamePattern
 * left behind. OnOK builds the new row, checks it and inserts it.
 */
#include "seclib/dlg_edit_lib_simple.h"

#include "core/column_letters.h"
#include "core/dial_string.h"
#include "core/dlg_size.h"
#include "core/macro_langs.h"
#include "core/name_parts.h"
#include "core/object_export_file.h"
#include "core/text_functions.h"
#include "frame/dialog_functions.h"
#include "res/dlg_edit_lib_simple_res.h"
#include "seclib/section_types.h"
#include "win/message_box.h"

#include <cstdlib>

namespace {

const char* const kSizeKey = "DLG_EDITLIBSIMPLE";
// Bounds the rows detectNamePattern tries; it stops sooner at a full match or when getRow has no
// further row.
constexpr int kMaxPatternRows = 9999;
// Bounds the search for one name part. Each step also moves start past a value already taken, so
// the search ends at the end of the values anyway.
constexpr int kMaxMatchSteps = 99999;
// The row layout this dialog relies on: field 0 is the system name, field 1 a flag, then one name
// per language from here on, then the dimension values. With 6 languages the names are fields 2 to
// 7 and the first value is field 8.
constexpr int kFirstLanguageField = 2;

// The square test and the pattern detection both split here, so they agree on what a part is;
// buildName puts the same "x" back between the values.
Qnd_StringArray splitName(const Qnd_String& name) {
    Qnd_StringArray parts;
    splitStringAtSymbol(name, "x", parts, false);
    return parts;
}

// The fields of the row from index first on.
Qnd_StringArray fieldsFrom(const Qnd_StringArray& row, int first) {
    Qnd_StringArray fields;
    for (int i = first; i < row.length(); ++i)
        fields.append(row[i]);
    return fields;
}

// The library's names of the columns, in the user-interface language.
Qnd_StringArray translateSectionNames(const Qnd_StringArray& names) {
    Qnd_StringArray translated;
    for (const Qnd_String& name : names)
        translated.append(gMacroLangs.GetString("Prof", name));
    return translated;
}

} // namespace

BEGIN_MESSAGE_MAP(DlgEditLibSimple, CDialog)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_GETMINMAXINFO()
ON_BN_CLICKED(IDC_EDIT_LIB_SIMPLE_BUILT, OnBuiltName)
ON_BN_CLICKED(IDC_EDIT_LIB_SIMPLE_TYPED, OnTypedName)
// Every value field rebuilds the name, so the name shown is always the one OK takes.
ON_CONTROL_RANGE(EN_CHANGE, 1300, 1320, OnValueChange)
END_MESSAGE_MAP()

DlgEditLibSimple::DlgEditLibSimple(CWnd* parent) : CDialog(IDD_DLG_EDIT_LIB_SIMPLE, parent) {}

// Edits take the even ids and labels the odd ids just below them: field 1 has edit 1300 and label
// 1299, field 11 has 1320 and 1319. The EN_CHANGE range in the message map must cover the edits,
// so change both together.
int DlgEditLibSimple::valueEditId(int i) {
    return i >= 1 && i <= kEditLibSimpleFields ? 1298 + 2 * i : 0;
}

int DlgEditLibSimple::valueLabelId(int i) {
    return i >= 1 && i <= kEditLibSimpleFields ? 1297 + 2 * i : 0;
}

bool DlgEditLibSimple::isSquareName(const Qnd_String& name) {
    const Qnd_StringArray parts = splitName(name);
    // The parts are compared as text, not as numbers, so "50x50.0" is not square. The length test
    // comes first because a name without "x" has no second part.
    return parts.length() >= 2 && parts[0].equal(parts[1], false);
}

// Appends one position per part, in the order of the parts. For "50x50x5" with the values 50, 50
// and 5, the second part finds index 0 taken, searches on from 1, and the result is 0, 1, 2. The
// caller passes positions empty, because entries already in it count as taken.
bool DlgEditLibSimple::matchNameParts(const Qnd_StringArray& parts, const Qnd_StringArray& values,
                                      AcArray<int>& positions) {
    // Parsed once for all parts and compared as doubles, so a part "5" matches a value written
    // "5.0".
    AcArray<double> numbers;
    for (const Qnd_String& value : values)
        numbers.append(std::atof(value.c_str()));
    auto taken = [&](int index) {
        for (int i = 0; i < positions.length(); ++i) {
            if (positions[i] == index)
                return true;
        }
        return false;
    };
    bool all = true;
    for (const Qnd_String& part : parts) {
        int found = -1;
        int start = 0;
        for (int step = 0; step < kMaxMatchSteps && start < values.length(); ++step) {
            int index = -1;
            if (isNumber(part)) {
                const double number = std::atof(part.c_str());
                for (int i = start; i < numbers.length(); ++i) {
                    if (numbers[i] == number) {
                        index = i;
                        break;
                    }
                }
            } else if (!values.findAt(part, start, index, false)) {
                index = -1;
            }
            if (index < 0)
                break;
            if (!taken(index)) {
                found = index;
                break;
            }
            start = index + 1;
        }
        // A part without a match still gets its -1, which keeps positions parallel to parts, and
        // the loop goes on so that later parts can find theirs.
        positions.append(found);
        all = all && found >= 0;
    }
    return all;
}

bool DlgEditLibSimple::checkRectTube(const Qnd_StringArray& row) const {
    // The type is tested to be a code before toInt, since sectionType can also hold something that
    // is not a number.
    if (!isSectionTypeCode(table.sectionType) || table.sectionType.toInt() != kSectionTypeRectTube)
        return true;
    const int languages = table.getNrLanguages();
    // The third and fourth values are fields languages + 4 and languages + 5; a row too short to
    // have both cannot break the rule.
    if (row.length() < languages + 6)
        return true;
    const double third = std::atof(row[languages + 4].c_str());
    const double fourth = std::atof(row[languages + 5].c_str());
    // With a third value of 5, a fourth of 0 or 7 passes, while 5 or 3 is refused.
    return fourth == 0 || fourth > third;
}

BOOL DlgEditLibSimple::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(dialString(796));
    SetDlgItemText(IDC_EDIT_LIB_SIMPLE_NAMING, dialString(797));
    SetDlgItemText(IDC_EDIT_LIB_SIMPLE_BUILT, dialString(1377));
    SetDlgItemText(IDC_EDIT_LIB_SIMPLE_TYPED, dialString(1378));
    SetDlgItemText(IDC_EDIT_LIB_SIMPLE_NAME_CAPTION,
                   (Qnd_String(dialString(797)) + Qnd_String(":")).c_str());
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));

    setupBitmapButton(this, &mPicture, IDC_EDIT_LIB_SIMPLE_PICTURE,
                      getSectionBitmapName(table.sectionType, Qnd_String(), true), true, true,
                      true);

    // The minimum size is read before ChangeDlgSize brings back the kept size; read afterwards, a
    // large kept size would become the smallest one allowed.
    getDlgSize(this, mMinWidth, mMinHeight, true);
    mLayout.attach(m_hWnd);
    mLayout.setAnchor(IDOK, 3, 5);
    mLayout.setAnchor(IDCANCEL, 3, 5);
    mLayout.setAnchor(IDC_EDIT_LIB_SIMPLE_PICTURE, 6, 6);
    for (UINT id :
         {IDC_EDIT_LIB_SIMPLE_NAMING, IDC_EDIT_LIB_SIMPLE_BUILT, IDC_EDIT_LIB_SIMPLE_TYPED,
          IDC_EDIT_LIB_SIMPLE_NAME_CAPTION, IDC_EDIT_LIB_SIMPLE_NAME})
        mLayout.setAnchor(int(id), 5, 3);
    for (int i = 1; i <= kEditLibSimpleFields; ++i) {
        mLayout.setAnchor(valueLabelId(i), 5, 3);
        mLayout.setAnchor(valueEditId(i), 5, 3);
    }
    ChangeDlgSize(this, kSizeKey, false);

    mSourceRow = 0;
    table.findSysName(sysName, mSourceRow);
    // Needs mSourceRow, so it follows the lookup of the example row.
    detectNamePattern();
    showRow(mSourceRow);
    // Checked after showRow has filled the fields. Setting an edit's text sends EN_CHANGE, and
    // with this button already checked rebuildName would replace the example's name by one made
    // from half-filled fields.
    CheckDlgButton(IDC_EDIT_LIB_SIMPLE_BUILT, BST_CHECKED);
    updateNameEdit();
    return TRUE;
}

// Starts at the example row and moves down until a row's system name can be fully matched to its
// own values. If the rows run out first, the prefixes and positions of the last row read remain,
// with -1 for its unmatched parts.
void DlgEditLibSimple::detectNamePattern() {
    const int languages = table.getNrLanguages();
    for (int row = mSourceRow; row < mSourceRow + kMaxPatternRows; ++row) {
        Qnd_StringArray fields;
        if (!table.getRow(fields, row))
            return;
        // Renewed for each row, so the prefixes and the positions come from the same row. A
        // missing language field gives an empty prefix, which keeps one entry per language.
        mNamePrefixes = Qnd_StringArray();
        for (int k = kFirstLanguageField; k < kFirstLanguageField + languages; ++k)
            mNamePrefixes.append(k < fields.length() ? prefixBeforeDigits(fields[k])
                                                     : Qnd_String());
        // The column index counts from field 0, the prefix list from the first language. The
        // result can fall outside the list, so rebuildName checks the range before using it.
        mPrefixIndex = table.getColumnIdx(gMacroLangs.GetCurLanguage()) - kFirstLanguageField;
        // Each example row is matched from scratch.
        mNamePositions.setLogicalLength(0);
        const Qnd_String name = fields.length() > 0 ? fields[0] : Qnd_String();
        if (matchNameParts(splitName(name), fieldsFrom(fields, kFirstLanguageField + languages),
                           mNamePositions))
            return;
    }
}

void DlgEditLibSimple::showRow(int row) {
    Qnd_StringArray fields;
    if (!table.getRow(fields, row))
        return;
    const int language = table.getColumnIdx(gMacroLangs.GetCurLanguage());
    if (language < 0 || language >= fields.length())
        return;
    SetDlgItemText(IDC_EDIT_LIB_SIMPLE_NAME, fields[language].c_str());
    const int languages = table.getNrLanguages();
    // A coded type has fixed captions for its dimensions; for other types the table's own column
    // names after the language columns are used.
    const Qnd_StringArray captions =
        isSectionTypeCode(table.sectionType)
            ? getSectionDimCaptions(table.sectionType.toInt())
            : translateSectionNames(fieldsFrom(table.columnNames, languages + 2));
    for (int i = 1; i <= kEditLibSimpleFields; ++i) {
        // With 6 languages, value 1 is field 8 and is labelled with the letter for 1 and the first
        // caption. A value beyond the captions gets its letter alone.
        const int field = languages + 1 + i;
        const bool has = field < fields.length();
        if (has) {
            SetDlgItemText(valueEditId(i), fields[field].c_str());
            Qnd_String label = getAlfabet(i) + Qnd_String(". ");
            if (i - 1 < captions.length())
                label += captions[i - 1];
            label += ":";
            SetDlgItemText(valueLabelId(i), label.c_str());
        }
        // Hiding the unused pairs is more than looks: readValues takes the first hidden edit as
        // the end of the values.
        for (int id : {valueEditId(i), valueLabelId(i)}) {
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(has ? SW_SHOW : SW_HIDE);
        }
    }
}

// Collects the texts in field order, so index 0 is value 1, the same counting matchNameParts used
// for its positions. It needs the dialog to be on screen, because IsWindowVisible is also false
// while a parent is hidden.
Qnd_StringArray DlgEditLibSimple::readValues() {
    Qnd_StringArray values;
    for (int i = 1; i <= kEditLibSimpleFields; ++i) {
        CWnd* edit = GetDlgItem(valueEditId(i));
        if (!edit || !edit->IsWindowVisible())
            break;
        CString text;
        edit->GetWindowText(text);
        values.append(Qnd_String(text));
    }
    return values;
}

// Puts the current values at the example's positions: positions 0, 1, 2 and the values 120, 60, 6
// give "120x60x6". The result has no language prefix; callers add it where it belongs.
Qnd_String DlgEditLibSimple::buildName() {
    const Qnd_StringArray values = readValues();
    Qnd_String name;
    for (int i = 0; i < mNamePositions.length(); ++i) {
        const int position = mNamePositions[i];
        if (position < 0 || position >= values.length())
            continue;
        if (i > 0)
            name += "x";
        name += values[position];
    }
    return name;
}

bool DlgEditLibSimple::nameIsBuilt() const {
    return IsDlgButtonChecked(IDC_EDIT_LIB_SIMPLE_BUILT) == BST_CHECKED;
}

void DlgEditLibSimple::rebuildName() {
    if (!nameIsBuilt())
        return;
    Qnd_String name;
    // The field shows the name as the current language will have it, prefix included, while the
    // system name stays without the prefix.
    if (mPrefixIndex >= 0 && mPrefixIndex < mNamePrefixes.length())
        name = mNamePrefixes[mPrefixIndex];
    name += buildName();
    SetDlgItemText(IDC_EDIT_LIB_SIMPLE_NAME, name.c_str());
}

void DlgEditLibSimple::updateNameEdit() {
    enableCtrl(this, IDC_EDIT_LIB_SIMPLE_NAME, !nameIsBuilt());
}

Qnd_String DlgEditLibSimple::getNewName(bool& built) {
    built = nameIsBuilt();
    // Built afresh rather than read from the field: the field already holds one language's prefix,
    // and OnOK puts each language's own prefix in front.
    if (built)
        return buildName();
    CString typed;
    GetDlgItemText(IDC_EDIT_LIB_SIMPLE_NAME, typed);
    return Qnd_String(typed);
}

// Square names are sorted among the square names alone. If 50x50x5 falls between 40x40x4 and
// 60x60x5, its predecessor is 40x40x4 and the row after that one is returned, whatever other names
// stand around it.
int DlgEditLibSimple::insertionPosition(const Qnd_String& name) const {
    Qnd_StringArray sysNames;
    table.getColumn(sysNames, 0);
    if (!isSquareName(name)) {
        Qnd_StringArray sorted = sysNames;
        return ObjectExportAddToSorted(sorted, name);
    }
    Qnd_StringArray squares;
    for (const Qnd_String& other : sysNames) {
        if (isSquareName(other))
            squares.append(other);
    }
    const int place = ObjectExportAddToSorted(squares, name);
    const Qnd_String& predecessor = squares[place > 0 ? place - 1 : 0];
    int row = 0;
    if (sysNames.find(predecessor, row, true))
        return row + 1;
    return 1;
}

void DlgEditLibSimple::OnOK() {
    Qnd_StringArray source;
    // Without a usable example row the dialog closes with resultRow still -1, which
    // StartDlgEditLibSimple reports as nothing added. The length tests also protect the indexing
    // of the flag and language fields below.
    if (!table.getRow(source, mSourceRow) || source.length() < 2 ||
        source.length() < mNamePrefixes.length() + 2) {
        CDialog::OnOK();
        return;
    }
    bool built = false;
    const Qnd_String name = getNewName(built);
    Qnd_StringArray row = source;
    row[1] = "1";
    row[0] = name;
    const int prefixes = mNamePrefixes.length();
    // A built name gets each language's prefix from the pattern; a typed name is used as it stands
    // for all languages.
    for (int k = 0; k < prefixes; ++k)
        row[kFirstLanguageField + k] = built ? mNamePrefixes[k] + name : name;
    for (int j = kFirstLanguageField + prefixes; j < row.length(); ++j) {
        // Turns a row index back into a field number: with 6 prefixes, index 8 is field 1. Columns
        // beyond the last edit receive an empty text.
        const int field = j - prefixes - 1;
        CString text;
        if (field <= kEditLibSimpleFields)
            GetDlgItemText(valueEditId(field), text);
        row[j] = Qnd_String(text);
    }

    if (!checkRectTube(row)) {
        const Qnd_String message = Qnd_String(dialString(1457)) + Qnd_String("\n") +
                                   Qnd_String(dialString(1458)) + Qnd_String("\n\n") +
                                   Qnd_String(dialString(888)) + Qnd_String(".");
        MessageBox(message.c_str(), dialString(1098), MB_OK | MB_ICONEXCLAMATION);
        // Returning without CDialog::OnOK keeps the dialog open with its entries, so the user can
        // correct them.
        return;
    }
    // Two rows of one system name would make the section's full name ambiguous.
    int existing = 0;
    if (table.findSysName(name, existing)) {
        const Qnd_String message = Qnd_String("\"") + name + Qnd_String("\"\n") +
                                   Qnd_String(dialString(857)) + Qnd_String(".\n") +
                                   Qnd_String(dialString(858)) + Qnd_String(".");
        MessageBox(message.c_str(), dialString(856), MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    const int position = insertionPosition(name);
    table.rows.insertAt(position, row);
    // Asked after the insertion, since the index is that of the new row in the table now holding
    // it.
    resultRow = table.getfilteredIdx(position);
    CDialog::OnOK();
}

void DlgEditLibSimple::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    mLayout.onSize();
}

void DlgEditLibSimple::OnDestroy() {
    CDialog::OnDestroy();
    // The window still exists while WM_DESTROY is handled, so its size can still be read here.
    WriteDlgSize(this, kSizeKey);
}

void DlgEditLibSimple::OnGetMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize.x = mMinWidth;
    info->ptMinTrackSize.y = mMinHeight;
}

void DlgEditLibSimple::OnBuiltName() {
    updateNameEdit();
    rebuildName();
}

// The built name stays in the field as a starting point for typing.
void DlgEditLibSimple::OnTypedName() {
    updateNameEdit();
}

void DlgEditLibSimple::OnValueChange(UINT) {
    rebuildName();
}

bool StartDlgEditLibSimple(const Qnd_String& name, Qnd_ProfValuesTable& table, int& row) {
    DlgEditLibSimple dlg;
    dlg.sysName = name;
    dlg.table = table;
    // A negative resultRow counts as not added even after OK; the caller's table is replaced only
    // past this test.
    if (dlg.DoModal() != IDOK || dlg.resultRow < 0)
        return false;
    table = dlg.table;
    row = dlg.resultRow;
    return true;
}
