// The grid window's check-box and button cells, and the link that locks a row's
// target cell while the row's check box is off.
#include "grid/qnd_spread.h"

#include "frame/module_globals.h"
#include "frame/resource_scope.h"

#include <algorithm>

namespace {
constexpr long kCheckBoxStyle = 768;
// Bitmap handles; the grid copies their pixels.
constexpr WORD kPictureByHandle = SS_PICT_BITMAP | SS_PICT_HANDLE;
constexpr WORD kBorderAround = 2;
constexpr WORD kBorderStyle = 6;
} // namespace

// The pictures come from the module's resources, whoever's resources are current.
bool Qnd_Spread::loadCheckBoxPictures() {
    if (mCheckedPicture && mUncheckedPicture)
        return true;
    ResourceScope scope;
    // The member is set after LoadBitmap has succeeded, so a failed picture stays null and the
    // next call tries it again, without reloading the other.
    auto load = [](CBitmap*& picture, UINT id) {
        if (!picture) {
            auto* loaded = new CBitmap;
            if (loaded->LoadBitmap(id))
                picture = loaded;
            else
                delete loaded;
        }
        return picture != nullptr;
    };
    bool checked = load(mCheckedPicture, IDB_CHECKBOX_ON);
    bool unchecked = load(mUncheckedPicture, IDB_CHECKBOX_OFF);
    return checked && unchecked;
}

bool Qnd_Spread::setCheckBoxType(int c1, int r1, int c2, int r2) {
    if (!mCreated || !loadCheckBoxPictures())
        return false;
    // SetTypeCheckBox takes its pictures as LPCSTR; the handles are cast to fit, and
    // SS_PICT_HANDLE in kPictureByHandle marks them as handles, not names.
    auto off = reinterpret_cast<LPCSTR>(static_cast<HBITMAP>(*mUncheckedPicture));
    auto on = reinterpret_cast<LPCSTR>(static_cast<HBITMAP>(*mCheckedPicture));
    SSCELLTYPE type;
    return SetTypeCheckBox(&type, kCheckBoxStyle, "", off, kPictureByHandle, on, kPictureByHandle,
                           off, kPictureByHandle, on, kPictureByHandle, nullptr, 0, nullptr, 0) &&
           SetCellTypeRange(c1, r1, c2, r2, &type);
}

// A grid without rows gives false here, where setComboColumn gives true. headerOverTwo joins this
// column's header with the one to its right.
bool Qnd_Spread::setCheckBoxColumn(int column, bool border, bool headerOverTwo) {
    int rows = getMaxRows();
    if (rows < 1 || !setCheckBoxType(column, 1, column, rows))
        return false;
    if (border)
        SetBorderRange(column, 1, column, rows, kBorderAround, kBorderStyle, 0);
    if (headerOverTwo)
        AddCellSpan(column, SS_HEADER, 2, 1);
    return true;
}

bool Qnd_Spread::setCheckBoxCell(int column, int row, bool border) {
    if (!setCheckBoxType(column, row, column, row))
        return false;
    if (border)
        SetBorder(column, row, kBorderAround, kBorderStyle, 0);
    return true;
}

// Label i sits in column 2i + 2 with its box to the left in 2i + 1, so label 2 takes columns 5 and
// 6. A label without a matching state gets its text but no box.
bool Qnd_Spread::setCheckBoxRow(const Qnd_StringArray& labels, const std::vector<bool>& states,
                                int row) {
    if (!mCreated)
        return false;
    for (int i = 0; i < labels.length(); ++i) {
        SetData(2 * i + 2, row, labels[i].c_str());
        if (i < int(states.size()) && setCheckBoxCell(2 * i + 1, row, false))
            setCheck(2 * i + 1, row, states[i]);
    }
    return true;
}

bool Qnd_Spread::setCheck(int column, int row, bool on) {
    return mCreated && SetData(column, row, on ? "1" : "0");
}

// on changes just for the values 1 and 0; with another value, such as that of an empty cell, it
// keeps what the caller had and the result is false.
bool Qnd_Spread::getCheck(int column, int row, bool& on) {
    Qnd_String value;
    if (!getCellText(column, row, value, kSpreadValue))
        return false;
    if (value.equal("1", false))
        on = true;
    else if (value.equal("0", false))
        on = false;
    else
        return false;
    return true;
}

// A whole row or column selected (-1) reaches from the first to the last column or row.
bool Qnd_Spread::setCheckInSelection(bool on) {
    int c1, r1, c2, r2;
    if (!getSelection(c1, r1, c2, r2))
        return false;
    // With the whole of row 3 selected in a six-column grid, c1 and c2 are -1 and become 1 and 6,
    // while r1 and r2 stay 3.
    c1 = c1 < 1 ? 1 : c1;
    r1 = r1 < 1 ? 1 : r1;
    c2 = c2 < 1 ? getMaxCols() : c2;
    r2 = r2 < 1 ? getMaxRows() : r2;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            if (getCellType(c, r) == SS_TYPE_CHECKBOX)
                setCheck(c, r, on);
    setModified(true);
    return true;
}

// Both columns are checked before either is stored, so a refused link leaves the former one in
// force. The stored pair is what OnCommand uses to lock again after a click; the loop brings the
// existing rows into line at once.
bool Qnd_Spread::linkCheckColumn(int checkColumn, int targetColumn) {
    if (!inColumns(checkColumn) || !inColumns(targetColumn))
        return false;
    mCheckColumn = checkColumn;
    mTargetColumn = targetColumn;
    for (int r = 1; r <= getMaxRows(); ++r)
        applyCheckLock(checkColumn, targetColumn, r);
    return true;
}

// A box with 1 unlocks the target and one with 0 locks it. Where getCheck finds neither, the
// target's lock stays as it is.
bool Qnd_Spread::applyCheckLock(int checkColumn, int targetColumn, int row) {
    bool on = false;
    if (!getCheck(checkColumn, row, on))
        return false;
    SetLock(targetColumn, row, !on);
    return true;
}

bool Qnd_Spread::setButtonCells(int c1, int r1, int c2, int r2, const Qnd_String& text) {
    SSCELLTYPE type;
    if (!mCreated ||
        !SetTypeButton(&type, 0, text.c_str(), nullptr, 0, nullptr, 0, 0, 1, nullptr) ||
        !SetCellTypeRange(c1, r1, c2, r2, &type))
        return false;
    setModified(true);
    return true;
}

bool Qnd_Spread::setButtonColumn(int column, const Qnd_String& text, bool headerOverTwo) {
    if (getMaxRows() < 1 || !setButtonCells(column, 1, column, getMaxRows(), text))
        return false;
    // Here the header is joined with the one to its left, the opposite side from
    // setCheckBoxColumn.
    if (headerOverTwo)
        AddCellSpan(column - 1, SS_HEADER, 2, 1);
    return true;
}

bool Qnd_Spread::setButtonCell(int column, int row, const Qnd_String& text) {
    return setButtonCells(column, row, column, row, text);
}
