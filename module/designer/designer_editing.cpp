// The designer's operations on a template: adding, removing, copying, sizing and
// aligning the selected controls, and the property row (type, contents, extended
// strings) that follows the selection.
#include <cstdlib>

#include "core/dial_string.h"
#include "designer/control_rect.h"
#include "designer/control_tracker.h"
#include "designer/dlg_designer_data.h"
#include "frame/dlg_text_input.h"
#include "win/combo_box.h"

namespace {

// A new control is 30 by 18 pixels at a fifth of the picture from its top-left corner.
constexpr double kNewControlCorner = 0.2;
constexpr double kNewControlWidth = 30.0;
constexpr double kNewControlHeight = 18.0;
// What the new control's size gives on a picture of 300 by 180 pixels: the fraction a
// template without a picture takes instead of dividing by a size of 0.
constexpr double kNewControlFarEdgeWithoutPicture = 0.3;
constexpr double kCopyOffset = 20.0;
// Start value of the search for the smallest left edge; an edge at or beyond it is never chosen.
constexpr double kNoLeftEdge = 100000.0;

// Puts ";" only between the looked-up texts, so three numbers give two separators.
Qnd_String joinTexts(std::initializer_list<int> numbers) {
    Qnd_String joined;
    bool first = true;
    for (int number : numbers) {
        if (!first)
            joined += ";";
        joined += Qnd_String(dialString(number));
        first = false;
    }
    return joined;
}

// The caption of the extended box, and whether the type has extended strings at all.
bool extendedLabel(int type, Qnd_String& label) {
    // updateProps uses both results: the text becomes the caption, and false disables the extended
    // box. The default empties the label so that no older text stays in the caller's string.
    switch (type) {
    case 0:
    case 1:
        label = dialString(1403);
        return true;
    case 3:
        label = dialString(833);
        return true;
    case 23:
        label = dialString(834);
        return true;
    case 27:
        label = dialString(1342);
        return true;
    case 29:
        label = dialString(828);
        return true;
    case 30:
        label = joinTexts({705, 1430, 1431});
        return true;
    case 25:
        label = joinTexts({1316, 1317, 1318, 1319});
        return true;
    case 26:
        label = joinTexts({1316, 1317, 1320, 1319});
        return true;
    default:
        label.setEmpty();
        return false;
    }
}

// Setting the text of an edit box can make it report EN_CHANGE at once, which is why
// updatePropsOfCurSel raises updatingProps around these calls.
void setText(HWND window, const Qnd_String& text, bool enable) {
    ::SetWindowText(window, text.c_str());
    ::EnableWindow(window, enable ? TRUE : FALSE);
}

} // namespace

// Types 7 to 12 and 27 have no case and get an empty label; updateProps still enables their
// contents box.
Qnd_String Qnd_DlgDesignerData::getContentsLabel(int type) {
    switch (type) {
    case 0:
    case 1:
    case 25:
    case 26:
    case 29:
        return dialString(827);
    case 2:
    case 3:
        return dialString(828);
    case 4:
    case 5:
    case 6:
        return dialString(829);
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
        return dialString(830);
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
        return dialString(831);
    case 28:
        return dialString(1406);
    case 30:
        return dialString(1429);
    default:
        return Qnd_String();
    }
}

bool Qnd_DlgDesignerData::addNewControl(Qnd_ControlType type) {
    Qnd_DesignerControl control;
    control.type = type;
    control.contents = dialString(171);
    control.topLeftX = kNewControlCorner;
    control.topLeftY = kNewControlCorner;
    // Corners are fractions of the picture, so the pixel size is divided by the picture's: on one
    // 600 wide the right edge is 0.2 + 30 / 600 = 0.25.
    control.bottomRightX = imageWidth > 0 ? kNewControlCorner + kNewControlWidth / imageWidth
                                          : kNewControlFarEdgeWithoutPicture;
    control.bottomRightY = imageHeight > 0 ? kNewControlCorner + kNewControlHeight / imageHeight
                                           : kNewControlFarEdgeWithoutPicture;
    // append can refuse a control, and may return the id 0 for one it did accept, so the growth of
    // the list is what tells success.
    const int before = controls.length();
    append(control);
    if (controls.length() == before)
        return false;
    drawControl(controls[controls.length() - 1]);
    return true;
}

bool Qnd_DlgDesignerData::removeCurControls() {
    if (!tracker)
        return false;
    // By window record rather than by id: a control read beyond the id range has the
    // id 0, and its window must still go together with its control, so that the two
    // lists stay in step.
    AcArray<CControlRect*> chosen;
    // A copy of the selection is walked, since the tracker's own list is cleared before the work
    // starts.
    for (int i = 0; i < tracker->selection().length(); ++i)
        chosen.append(tracker->selection()[i]);
    tracker->clearSelection();
    for (int k = 0; k < chosen.length(); ++k) {
        CControlRect* record = chosen[k];
        int index = -1;
        for (int i = 0; i < drawnCtrls.length() && index < 0; ++i)
            if (drawnCtrls[i] == record)
                index = i;
        if (index < 0)
            continue;
        // Measured before anything is taken out. While both lists have the same length, one index
        // serves both, and each round then takes one entry from each. Otherwise the control is
        // looked up by id.
        const bool inStep = drawnCtrls.length() == controls.length();
        // The id has to be read while the window exists; DestroyWindow below takes the handle
        // away.
        const int id = record->m_hWnd ? record->GetDlgCtrlID() : 0;
        // The tracker must drop the pointer before the record is deleted, or it would keep one to
        // freed memory.
        tracker->forget(record);
        if (record->m_hWnd)
            record->DestroyWindow();
        delete record;
        drawnCtrls.removeAt(index);
        int controlIndex = -1;
        if (inStep)
            removeControl(index);
        else if (findCtrlFromResource(id, controlIndex))
            removeControl(controlIndex);
    }
    return true;
}

bool Qnd_DlgDesignerData::copyCurCtrls() {
    if (!tracker)
        return false;
    AcArray<int> ids;
    tracker->selectedIds(ids);
    if (ids.isEmpty())
        return false;
    getSizeFromAllControls();
    AcArray<int> copies;
    int made = 0;
    for (int i = 0; i < ids.length(); ++i) {
        int index = -1;
        if (!findCtrlFromResource(ids[i], index))
            continue;
        // A value and not a reference: append lengthens controls, and the source must stay as it
        // is while the copy is shifted.
        Qnd_DesignerControl copy = controls[index];
        setTopLeftX(copy, getTopLeftX(copy) + kCopyOffset);
        setTopLeftY(copy, getTopLeftY(copy) + kCopyOffset);
        setBottomRightX(copy, getBottomRightX(copy) + kCopyOffset);
        setBottomRightY(copy, getBottomRightY(copy) + kCopyOffset);
        const int before = controls.length();
        const int id = append(copy);
        if (controls.length() == before)
            continue;
        ++made;
        // A copy with the id 0 counts as made but is left out of the selection, which works by id.
        if (id > 0)
            copies.append(id);
        drawControl(controls[controls.length() - 1]);
    }
    redrawAllControls();
    // The copies become the selection, so copying again starts from them and lands 40 from the
    // first originals.
    selectCtrls(copies);
    return made > 0;
}

bool Qnd_DlgDesignerData::changeCtrlSize(bool width) {
    if (!tracker)
        return false;
    AcArray<int> ids;
    tracker->selectedIds(ids);
    if (ids.isEmpty())
        return false;
    getSizeFromAllControls();
    DlgTextInput prompt(nullptr);
    prompt.title = dialString(width ? 90 : 744);
    prompt.prompt = dialString(width ? 825 : 826);
    prompt.value = width ? "30" : "18";
    prompt.okText = dialString(1);
    prompt.cancelText = dialString(2);
    if (prompt.DoModal() != IDOK)
        return false;
    // As the C library reads a number: a text that is none gives 0.
    const double pixels = std::atof(prompt.value.GetString());
    for (int i = 0; i < ids.length(); ++i) {
        int index = -1;
        if (findCtrlFromResource(ids[i], index))
            changeCtrlSize(index, width, pixels);
    }
    redrawAllControls();
    tracker->clearSelection();
    for (int i = 0; i < ids.length(); ++i)
        tracker->selectById(ids[i], false);
    if (CWnd* host = getDlgPtr())
        host->Invalidate(TRUE);
    return true;
}

// Keeps the top-left corner and moves the right or bottom edge only: 30 pixels on a picture 600
// wide put the right edge 0.05 beyond the left one.
void Qnd_DlgDesignerData::changeCtrlSize(int index, bool width, double pixels) {
    Qnd_DesignerControl* c = getControlWrite(index);
    if (!c)
        return;
    // Without a picture there is no scale: the control keeps its size.
    if (width && imageWidth > 0)
        c->bottomRightX = c->topLeftX + pixels / imageWidth;
    else if (!width && imageHeight > 0)
        c->bottomRightY = c->topLeftY + pixels / imageHeight;
}

// Gives an index into controls, not an id. Ids that match no control are passed over, and with
// equal left edges the earliest id wins because the comparison is strict: edges 120, 40, 40 give
// the second.
bool Qnd_DlgDesignerData::findMostLeftCtrl(AcArray<int> ids, int& index) const {
    if (ids.isEmpty())
        return false;
    index = -1;
    double smallest = kNoLeftEdge;
    for (int i = 0; i < ids.length(); ++i) {
        int found = -1;
        if (!findCtrlFromResource(ids[i], found))
            continue;
        const double left = getTopLeftX(controls[found]);
        if (left < smallest) {
            smallest = left;
            index = found;
        }
    }
    return smallest < kNoLeftEdge;
}

// Brings the bottoms of the selected controls to that of the leftmost one, which itself stays put.
bool Qnd_DlgDesignerData::outlineCurCtrls() {
    if (!tracker)
        return false;
    AcArray<int> ids;
    tracker->selectedIds(ids);
    if (ids.isEmpty())
        return false;
    getSizeFromAllControls();
    int reference = -1;
    if (!findMostLeftCtrl(ids, reference))
        return false;
    const double bottom = getBottomRightY(controls[reference]);
    for (int i = 0; i < ids.length(); ++i) {
        int index = -1;
        if (!findCtrlFromResource(ids[i], index) || index == reference)
            continue;
        Qnd_DesignerControl& c = controls[index];
        // A control stores edges, not a height, so the height is read before the bottom moves and
        // set again after it.
        const double height = getHeight(c);
        setBottomRightY(c, bottom);
        setHeight(c, height);
    }
    redrawAllControls();
    selectCtrls(ids);
    return true;
}

// Puts one of two controls directly against the right edge of the leftmost one and gives it the
// same top and bottom. It needs exactly two, one to stay and one to move.
bool Qnd_DlgDesignerData::stickRightCurCtrls() {
    if (!tracker)
        return false;
    AcArray<int> ids;
    tracker->selectedIds(ids);
    if (ids.length() != 2)
        return false;
    getSizeFromAllControls();
    int reference = -1;
    if (!findMostLeftCtrl(ids, reference))
        return false;
    const Qnd_DesignerControl& ref = controls[reference];
    const double bottom = getBottomRightY(ref);
    const double right = getBottomRightX(ref);
    const double height = getHeight(ref);
    for (int i = 0; i < ids.length(); ++i) {
        int index = -1;
        if (!findCtrlFromResource(ids[i], index) || index == reference)
            continue;
        Qnd_DesignerControl& c = controls[index];
        // The width is taken before the left edge changes. With a reference whose bottom is 38,
        // height 18 and right edge 50, a control 25 wide gets top 20, left 50, bottom 38 and right
        // edge 75.
        const double width = getWidth(c);
        setTopLeftY(c, bottom - height);
        setTopLeftX(c, right);
        setBottomRightY(c, bottom);
        setBottomRightX(c, right + width);
    }
    redrawAllControls();
    selectCtrls(ids);
    return true;
}

void Qnd_DlgDesignerData::selectCtrls(const AcArray<int>& ids) {
    if (!tracker)
        return;
    tracker->clearSelection();
    for (int i = 0; i < ids.length(); ++i)
        tracker->selectById(ids[i], false);
    if (CWnd* host = getDlgPtr())
        host->Invalidate(TRUE);
}

// An index into controls for the tracker's selected id, or -1 when there is no tracker or no
// control with that id.
int Qnd_DlgDesignerData::getCurSel() const {
    if (!tracker)
        return -1;
    int index = -1;
    return findCtrlFromResource(tracker->selectedId(), index) ? index : -1;
}

void Qnd_DlgDesignerData::updateProps(int index) {
    if (!designerMode)
        return;
    const Qnd_DesignerControl* c = getControl(index);
    HWND windows[5] = {};
    // All five windows are found before the first one is written, so a missing one leaves the row
    // untouched instead of half filled.
    for (int i = 0; i < 5; ++i) {
        // An id of 0 names no property control (a template window may have that id).
        windows[i] = hostWnd && propCtrlIds[i] ? ::GetDlgItem(hostWnd, propCtrlIds[i]) : nullptr;
        if (!windows[i])
            return;
    }
    HWND typeCombo = windows[0], contentsLabel = windows[1], contentsEdit = windows[2],
         extendedLabel = windows[3], extendedEdit = windows[4];
    if (!c) {
        ::SendMessage(typeCombo, CB_SETCURSEL, (WPARAM)-1, 0);
        ::EnableWindow(typeCombo, FALSE);
        for (HWND w : {contentsLabel, contentsEdit, extendedLabel, extendedEdit})
            setText(w, Qnd_String(), false);
        return;
    }
    ::SendMessage(typeCombo, CB_SETCURSEL, (WPARAM)c->type, 0);
    ::EnableWindow(typeCombo, TRUE);
    // The type value served as the list position above, so the combo box must list the types in
    // numeric order; readProps relies on the same.
    setText(contentsLabel, getContentsLabel(c->type), true);
    setText(contentsEdit, c->contents, true);
    Qnd_String label;
    // The leading :: reaches the function, since the window handle declared above has the same
    // name.
    const bool extended = ::extendedLabel(c->type, label);
    setText(extendedLabel, label, extended);
    setText(extendedEdit, extended ? c->getMergedExtComboList() : Qnd_String(), extended);
}

void Qnd_DlgDesignerData::updatePropsOfCurSel() {
    if (!tracker || !designerMode)
        return;
    // Filling the row makes its controls report changes; they are not edits.
    updatingProps = true;
    const int id = tracker->selectedId();
    updateProps(getCurSel());
    tracker->selectById(id, true);
    // Lowered only after the reselection, so that reports raised by filling and by selecting are
    // both ignored.
    updatingProps = false;
}

void Qnd_DlgDesignerData::readProps(int index) {
    Qnd_DesignerControl* c = getControlWrite(index);
    if (!designerMode || !c || !hostWnd || !propCtrlIds[0] || !propCtrlIds[2] || !propCtrlIds[4])
        return;
    HWND typeCombo = ::GetDlgItem(hostWnd, propCtrlIds[0]);
    HWND contentsEdit = ::GetDlgItem(hostWnd, propCtrlIds[2]);
    HWND extendedEdit = ::GetDlgItem(hostWnd, propCtrlIds[4]);
    if (!typeCombo || !contentsEdit || !extendedEdit)
        return;
    const LRESULT type = ::SendMessage(typeCombo, CB_GETCURSEL, 0, 0);
    // With nothing chosen the combo box answers -1, and the control keeps its type.
    if (type >= 0)
        c->type = static_cast<Qnd_ControlType>(type);
    CString text;
    CWnd::FromHandle(contentsEdit)->GetWindowText(text);
    c->contents = Qnd_String(text.GetString());
    CWnd::FromHandle(extendedEdit)->GetWindowText(text);
    // Split by the type just stored: after a change from type 30 to type 0, "a;b;c;d" goes whole
    // into ext1.
    c->setSplitExtComboList(Qnd_String(text.GetString()));
}

// Takes the row into the selected control and tells whether anything differs. It returns false
// while updatingProps is set, so the program's own filling does not count as an edit.
bool Qnd_DlgDesignerData::propsOfCurSelUpdated() {
    if (!tracker || updatingProps || !designerMode)
        return false;
    const int index = getCurSel();
    if (index < 0)
        return false;
    const Qnd_DesignerControl before = controls[index];
    readProps(index);
    const Qnd_DesignerControl& after = controls[index];
    const bool contentsChanged = !after.contents.equal(before.contents, true);
    const bool typeChanged = after.type != before.type;
    const bool extendedChanged =
        !after.getMergedExtComboList().equal(before.getMergedExtComboList(), true);
    // New contents go straight to the existing window; a new type has all controls drawn again.
    if (contentsChanged) {
        CWnd* window = nullptr;
        if (getCtrlPtr(index, window)) {
            window->Invalidate(TRUE);
            window->SetWindowText(after.contents.c_str());
        }
    }
    if (typeChanged) {
        const int id = after.id;
        getSizeFromAllControls();
        redrawAllControls();
        tracker->selectById(id, true);
    }
    return contentsChanged || typeChanged || extendedChanged;
}
