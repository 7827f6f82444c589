// The flex buttons of a template (type 30): grouped by ext2, naming a variable in
// contents; ext4 marks the buttons with a second meaning. Names compare ignoring case.
#include "core/qnd_string_array.h"
#include "designer/dlg_designer_data.h"
#include "win/cwnd.h"

namespace {

bool inGroup(const Qnd_DesignerControl& c, const Qnd_String& group) {
    return c.type == QndCtrlFlexButton && c.ext2.equal(group, false);
}

} // namespace

// Both lists receive indexes into controls, not ids, so they go stale when a control is removed.
// The marked list is a subset of the full one.
bool Qnd_DlgDesignerData::getFlexBtnsInGroup(const Qnd_String& group, AcArray<int>& all,
                                             AcArray<int>& marked) const {
    all.setLogicalLength(0);
    marked.setLogicalLength(0);
    // An empty group gives two empty lists and still counts as success; without this test, buttons
    // with an empty ext2 would be gathered as one group.
    if (group.isEmpty())
        return true;
    for (int i = 0; i < controls.length(); ++i)
        if (inGroup(controls[i], group)) {
            all.append(i);
            if (!controls[i].ext4.isEmpty())
                marked.append(i);
        }
    return true;
}

// A group is listed once, spelled as on its first button. A button without a group adds an empty
// name.
void Qnd_DlgDesignerData::getFlexBtnsGroups(Qnd_StringArray& names) const {
    names.setLogicalLength(0);
    for (int i = 0; i < controls.length(); ++i)
        if (controls[i].type == QndCtrlFlexButton && !names.contains(controls[i].ext2, false))
            names.append(controls[i].ext2);
}

// The first match in list order wins, and on a miss the index keeps its value.
bool Qnd_DlgDesignerData::findFlexButton(const Qnd_String& group, const Qnd_String& variable,
                                         int& index) const {
    for (int i = 0; i < controls.length(); ++i)
        if (inGroup(controls[i], group) && controls[i].contents.equal(variable, false)) {
            index = i;
            return true;
        }
    return false;
}

// Repeated variables are kept here, and an empty group matches the buttons whose ext2 is empty,
// unlike in getFlexBtnsInGroup.
void Qnd_DlgDesignerData::getAllFlexVarsOfGroup(const Qnd_String& group,
                                                Qnd_StringArray& names) const {
    names.setLogicalLength(0);
    for (int i = 0; i < controls.length(); ++i)
        if (inGroup(controls[i], group))
            names.append(controls[i].contents);
}

bool Qnd_DlgDesignerData::getFlexBtnGroupName(int id, Qnd_String& group,
                                              Qnd_String& variable) const {
    int index = -1;
    if (!findCtrlFromResource(id, index) || controls[index].type != QndCtrlFlexButton)
        return false;
    group = controls[index].ext2;
    variable = controls[index].contents;
    return true;
}

bool Qnd_DlgDesignerData::getSetFlexBtnStatus(bool set, int index, int& state) {
    const Qnd_DesignerControl* control = getControl(index);
    CWnd* button = control && control->type == QndCtrlFlexButton
                       ? control->getButtonPtr(getDlgPtr())
                       : nullptr;
    if (!button)
        return false;
    if (set) {
        // The third state is set as unchecked, and since state is a reference the caller sees the
        // 0 as well. Reading has no such step and hands back what the button reports.
        if (state == 2)
            state = 0;
        button->SendMessage(BM_SETCHECK, (WPARAM)state);
    } else {
        state = static_cast<int>(button->SendMessage(BM_GETCHECK));
    }
    return true;
}

bool Qnd_DlgDesignerData::getFlexBtnStatus(int index, int& state) {
    return getSetFlexBtnStatus(false, index, state);
}

// The state comes in by value, so a 2 turned into 0 does not reach the caller.
bool Qnd_DlgDesignerData::setFlexBtnStatus(const Qnd_String& group, const Qnd_String& variable,
                                           int state) {
    int index = -1;
    return findFlexButton(group, variable, index) && getSetFlexBtnStatus(true, index, state);
}

// Hides the windows but leaves the controls in the template; a button that has no window is
// skipped.
void Qnd_DlgDesignerData::hideAllFlexBtns(const Qnd_String& group) {
    for (int i = 0; i < controls.length(); ++i)
        if (inGroup(controls[i], group))
            if (CWnd* button = controls[i].getButtonPtr(getDlgPtr()))
                button->ShowWindow(SW_HIDE);
}
