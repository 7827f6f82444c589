#pragma once
// One control of a dialog template: its type, its rectangle as fractions of the
// template picture, its caption or name and its extended strings, and how it is
// kept in the template file.
#include "core/properties_list.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "designer/control_type.h"
#include "frame/export.h"

class CWnd;

class QND_EXPORT Qnd_DesignerControl {
public:
    Qnd_DesignerControl() = default;
    Qnd_DesignerControl(const Qnd_DesignerControl&) = default;
    Qnd_DesignerControl& operator=(const Qnd_DesignerControl&) = default;
    virtual ~Qnd_DesignerControl() = default;

    // Control i's keys ("type" + i, "topLeftX" + i, ...). A missing key leaves the
    // field as it is; a missing comboList splits as the empty text.
    void getFromPropList(const Qnd_PropertiesList& list, int index);
    void setToPropList(Qnd_PropertiesList& list, int index) const;
    // The extended strings as the file keeps them: type 30 ext2 to ext5, types 25 and
    // 26 ext6 to ext9 and ext1, joined by ";"; every other type ext1 as it stands.
    Qnd_String getMergedExtComboList() const;
    bool setSplitExtComboList(const Qnd_String& text);
    // The lines of the file named in ext1; false when there is none to read.
    bool getComboItemsFromFile(Qnd_StringArray& items) const;

    // The control's window on the host, by id. The window object of a template
    // control is its CControlRect, so every accessor gives it as a CWnd; null when the
    // type is not of that kind or there is no window.
    bool getCtrlPtr(CWnd* host, CWnd*& window) const;
    CWnd* getComboPtr(CWnd* host) const;  // types 3, 13, 15 and 16
    CWnd* getButtonPtr(CWnd* host) const; // button kinds, id not 0
    CWnd* getEditPtr(CWnd* host) const;   // edit kinds, id not 0

    Qnd_ControlType type = QndCtrlLabel;
    bool readOnly = false;
    int id = 0;
    int tabOrder = 0;
    double topLeftX = 0.0;
    double topLeftY = 0.0;
    double bottomRightX = 0.0;
    double bottomRightY = 0.0;
    Qnd_String contents;
    Qnd_String ext1, ext2, ext3, ext4, ext5, ext6, ext7, ext8, ext9;
    Qnd_StringArray comboItems;
};
