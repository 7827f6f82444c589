/*
 * Moves one control between the numbered keys of a template file and its fields, and finds the
 * control's window on a host by id. The extended strings share one stored text, so
 * setSplitExtComboList and getMergedExtComboList must agree for each type on the fields and their
 * order. Both choose by the type field, which has to be right before either is called. The three
 * window accessors first test the type and then go through getCtrlPtr, and give null when there is
 * nothing to return.
 */
#include "designer/designer_control.h"

#include "core/file_system.h"
#include "core/object_export_file.h"
#include "core/text_functions.h"
#include "win/cwnd.h"

namespace {

Qnd_String key(const char* name, int index) {
    return Qnd_String(name) + Qnd_String(index);
}

} // namespace

void Qnd_DesignerControl::getFromPropList(const Qnd_PropertiesList& list, int index) {
    int t = type;
    if (list.getInt(key("type", index), t))
        type = static_cast<Qnd_ControlType>(t);
    list.getDouble(key("topLeftX", index), topLeftX);
    list.getDouble(key("topLeftY", index), topLeftY);
    list.getDouble(key("bottomRightX", index), bottomRightX);
    list.getDouble(key("bottomRightY", index), bottomRightY);
    list.getString(key("contents", index), contents);
    Qnd_String merged;
    list.getString(key("comboList", index), merged);
    // Comes last because the split depends on the type read above: "a;b" goes to ext2 and ext3 for
    // type 30 but whole to ext1 for type 0.
    setSplitExtComboList(merged);
}

void Qnd_DesignerControl::setToPropList(Qnd_PropertiesList& list, int index) const {
    list.setInt(key("type", index), type);
    list.setDouble(key("topLeftX", index), topLeftX);
    list.setDouble(key("topLeftY", index), topLeftY);
    list.setDouble(key("bottomRightX", index), bottomRightX);
    list.setDouble(key("bottomRightY", index), bottomRightY);
    list.setString(key("contents", index), contents);
    list.setString(key("comboList", index), getMergedExtComboList());
}

Qnd_String Qnd_DesignerControl::getMergedExtComboList() const {
    if (type == QndCtrlFlexButton)
        return ext2 + ";" + ext3 + ";" + ext4 + ";" + ext5;
    if (type == QndCtrlComputedButton25 || type == QndCtrlComputedButton26)
        return ext6 + ";" + ext7 + ";" + ext8 + ";" + ext9 + ";" + ext1;
    return ext1;
}

bool Qnd_DesignerControl::setSplitExtComboList(const Qnd_String& text) {
    Qnd_StringArray items;
    strToArr(text, ';', items);
    // Empties each field before filling it, so a short text leaves no old strings behind; items
    // beyond the listed fields are dropped.
    auto take = [&](std::initializer_list<Qnd_String*> fields) {
        int i = 0;
        for (Qnd_String* field : fields) {
            field->setEmpty();
            if (i < items.length())
                *field = items[i];
            ++i;
        }
    };
    if (type == QndCtrlFlexButton) {
        take({&ext2, &ext3, &ext4, &ext5});
    } else if (type == QndCtrlComputedButton25 || type == QndCtrlComputedButton26) {
        take({&ext6, &ext7, &ext8, &ext9, &ext1});
    } else {
        // The text is stored unsplit here, so semicolons in it survive a round trip.
        ext1 = text;
        ext7.setEmpty();
    }
    return true;
}

bool Qnd_DesignerControl::getComboItemsFromFile(Qnd_StringArray& items) const {
    if (ext1.isEmpty() || !qnd::fileExists(ext1))
        return false;
    return ObjectExportReadFile(ext1, items);
}

bool Qnd_DesignerControl::getCtrlPtr(CWnd* host, CWnd*& window) const {
    window = nullptr;
    // GetDlgItem needs a window handle, so a host object without one counts as having no controls.
    if (!host || !host->m_hWnd)
        return false;
    window = host->GetDlgItem(id);
    return window != nullptr;
}

CWnd* Qnd_DesignerControl::getComboPtr(CWnd* host) const {
    CWnd* window = nullptr;
    if (type != QndCtrlValueCombo && type != QndCtrlSectionCombo && type != QndCtrlOffsetCombo &&
        type != QndCtrlRotationCombo)
        return nullptr;
    return getCtrlPtr(host, window) ? window : nullptr;
}

CWnd* Qnd_DesignerControl::getButtonPtr(CWnd* host) const {
    CWnd* window = nullptr;
    // A control can carry the id 0, and a lookup by 0 could hit an unrelated child window.
    if (controlKindOf(type) != Qnd_ControlKind::Button || id == 0)
        return nullptr;
    return getCtrlPtr(host, window) ? window : nullptr;
}

CWnd* Qnd_DesignerControl::getEditPtr(CWnd* host) const {
    CWnd* window = nullptr;
    if (controlKindOf(type) != Qnd_ControlKind::Edit || id == 0)
        return nullptr;
    return getCtrlPtr(host, window) ? window : nullptr;
}
