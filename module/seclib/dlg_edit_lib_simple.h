#pragma once
// DlgEditLibSimple: a new section for a value table, made by example. It opens on a
// section of the table and shows its name and dimension values beside the picture of
// the section type; on OK a new row with the values entered, named from them (or by a
// name typed freely), is put at its sorted place in the table. The new name follows
// the example's pattern: the example's system name is split at "x" and each part
// matched to one of its values ("100x50x5" takes values 1, 2 and 3), so the new name
// joins the new values at those places. Resizable, its size kept under
// "DLG_EDITLIBSIMPLE".
#include "acad/ac_array.h"
#include "core/button_st.h"
#include "frame/dialog_layout.h"
#include "frame/export.h"
#include "seclib/prof_values_table.h"
#include "win/afxwin.h"

class DlgEditLibSimple : public CDialog {
public:
    explicit DlgEditLibSimple(CWnd* parent = nullptr);

    // The edit of value field i (1 to 11) and its label; 0 for any other i.
    static int valueEditId(int i);
    static int valueLabelId(int i);
    // True when the first two "x"-separated parts are equal, ignoring case ("50x50x5").
    static bool isSquareName(const Qnd_String& name);
    // Matches each part to a distinct value, numbers by value and other parts by text;
    // a part without a free match takes -1. True when every part has a value.
    static bool matchNameParts(const Qnd_StringArray& parts, const Qnd_StringArray& values,
                               AcArray<int>& positions);
    // The rectangular tube rule: a tube's fourth value (its radius) is 0 or greater
    // than its third (its wall). Other types always pass.
    bool checkRectTube(const Qnd_StringArray& row) const;

    Qnd_ProfValuesTable table;
    // The example section's system name.
    Qnd_String sysName;
    // The new section's place among the table's active rows; -1 until one is added.
    int resultRow = -1;

    const AcArray<int>& namePositions() const { return mNamePositions; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnBuiltName();
    afx_msg void OnTypedName();
    afx_msg void OnValueChange(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void detectNamePattern();
    void showRow(int row);
    Qnd_StringArray readValues();
    Qnd_String buildName();
    void rebuildName();
    void updateNameEdit();
    bool nameIsBuilt() const;
    // The new system name; built tells whether it was built from the values.
    Qnd_String getNewName(bool& built);
    int insertionPosition(const Qnd_String& name) const;

    CButtonST mPicture;
    DialogLayout mLayout;
    int mSourceRow = 0;
    Qnd_StringArray mNamePrefixes;
    int mPrefixIndex = -1;
    AcArray<int> mNamePositions;
    int mMinWidth = 50;
    int mMinHeight = 50;
};

// Adds a section to the table by the example of the section with that system name.
// True when the user confirmed and a row was added: the table then holds it and row is
// its place among the active rows. Otherwise false, table and row unchanged. Runs with
// the resources that are current.
QND_EXPORT bool StartDlgEditLibSimple(const Qnd_String& name, Qnd_ProfValuesTable& table, int& row);
