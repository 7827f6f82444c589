// The template's windows on a host dialog: creation from the fractions, values as
// text, the Tab order, the picture with its transparency mask and the designer's
// mouse through the tracker.
#include <cmath>
#include <limits>

#include "acad/command_line.h"
#include "core/dial_string.h"
#include "core/file_system.h"
#include "core/native_path.h"
#include "core/rounding.h"
#include "designer/control_rect.h"
#include "designer/control_tracker.h"
#include "designer/dlg_designer_data.h"
#include "frame/module_globals.h"
#include "win/dc.h"
#include "win/message_loop.h"

namespace {

// The height given to a combo when it is created includes its drop-down list, so a combo made at
// its closed height would have no room to show its entries.
constexpr int kComboDropHeight = 200;
constexpr int kFlexIcon = 239;

// A fraction times the picture size as a whole pixel; what is no number is 0, and
// the result stays within what a window rectangle can hold.
int toPixel(double value) {
    // This test has to come before the cast, since turning NaN or an infinity into an int is
    // undefined.
    if (!std::isfinite(value))
        return 0;
    value = ObjectExportRoundTo(value, 1.0);
    // A product of 40000 ends up as 32767 and one of -40000 as -32767.
    return static_cast<int>(std::max(-32767.0, std::min(32767.0, value)));
}

bool isCheckType(int type) {
    return type == QndCtrlCheckBox || type == QndCtrlFlexButton;
}

} // namespace

bool Qnd_DlgDesignerData::initialize(CWnd* host, int firstIdIn, int lastIdIn, int p1, int p2,
                                     int p3, int p4, int p5, bool designer) {
    if (!host)
        return false;
    // Only the handle of the host is kept; getDlgPtr looks the window object up again when it is
    // needed.
    hostWnd = host->m_hWnd;
    firstId = firstIdIn;
    lastId = lastIdIn;
    designerMode = designer;
    initialized = true;
    // Run mode ends here, as the tracker and the property row serve the designer alone.
    if (!designer)
        return true;
    // A second call reuses the tracker, which the destructor deletes.
    if (!tracker)
        tracker = new CControlTracker();
    tracker->setHost(host);
    const int ids[5] = {p1, p2, p3, p4, p5};
    for (int i = 0; i < 5; ++i)
        propCtrlIds[i] = ids[i];
    if (HWND typeCombo = ::GetDlgItem(hostWnd, p1)) {
        Qnd_StringArray names;
        getControlTypeNames(names);
        // Inserted at the end, as FillCombo does: the position of an entry is its type,
        // also in a combo that sorts what is added to it.
        ::SendMessage(typeCombo, CB_RESETCONTENT, 0, 0);
        for (const Qnd_String& n : names)
            ::SendMessage(typeCombo, CB_INSERTSTRING, (WPARAM)-1,
                          reinterpret_cast<LPARAM>(n.c_str()));
    }
    updatePropsOfCurSel();
    return true;
}

// FromHandle may return a temporary object, so fetch the pointer anew for each use instead of
// storing it. It is null until initialize has run.
CWnd* Qnd_DlgDesignerData::getDlgPtr() const {
    return initialized ? CWnd::FromHandle(hostWnd) : nullptr;
}

void Qnd_DlgDesignerData::attachBitmap(const Qnd_String& path) {
    std::string native;
    if (!qnd::fileExists(path) || !qnd::nativePath(path, native))
        return;
    // The old picture is dropped only after the file was found, but before it is loaded: a file
    // that exists and is no readable bitmap leaves the template without a picture.
    freePicture();
    HANDLE loaded =
        LoadImage(nullptr, native.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
    if (!loaded || !image.Attach(loaded))
        return;
    BITMAP info;
    image.GetBitmap(&info);
    imageWidth = info.bmWidth;
    imageHeight = info.bmHeight;
    // One bit per pixel makes this a monochrome bitmap, which the colour conversion in the copy
    // below depends on.
    imageMask.CreateBitmap(imageWidth, imageHeight, 1, 1, nullptr);

    CDC picture, mask;
    picture.CreateCompatibleDC(nullptr);
    mask.CreateCompatibleDC(nullptr);
    CBitmap* oldPicture = picture.SelectObject(&image);
    CBitmap* oldMask = mask.SelectObject(&imageMask);
    // White is transparent: it becomes white in the mask, everything else black.
    picture.SetBkColor(RGB(255, 255, 255));
    // When GDI copies colour to monochrome, a pixel equal to the source's background colour
    // becomes 1 and any other becomes 0, which is why white was set as the background of the
    // picture's context.
    mask.BitBlt(0, 0, imageWidth, imageHeight, &picture, 0, 0, SRCCOPY);
    // The transparent pixels of the picture become black, so that OR paints nothing.
    picture.SetTextColor(RGB(255, 255, 255));
    picture.SetBkColor(RGB(0, 0, 0));
    // Going back from monochrome to colour, a 0 bit takes the text colour and a 1 bit the
    // background colour. A red pixel has mask 0, is ANDed with white and stays red; a white one
    // has mask 1, is ANDed with black and turns black.
    picture.BitBlt(0, 0, imageWidth, imageHeight, &mask, 0, 0, SRCAND);
    // Both bitmaps must leave these contexts, because a bitmap can be selected into one context at
    // a time and OnEraseBkgnd selects them again.
    picture.SelectObject(oldPicture);
    mask.SelectObject(oldMask);
}

int Qnd_DlgDesignerData::OnEraseBkgnd(CDC* dc) {
    CWnd* host = getDlgPtr();
    if (!host || !dc)
        return 0;
    // The designer fills its whole client area here; in run mode the picture is laid over whatever
    // background is already there.
    if (designerMode) {
        CRect client;
        host->GetClientRect(&client);
        dc->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    }
    if (!image.GetSafeHandle() || !imageMask.GetSafeHandle())
        return 0;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    // The mask's black bits must AND as black and its white bits as white.
    const COLORREF text = dc->SetTextColor(RGB(0, 0, 0));
    const COLORREF background = dc->SetBkColor(RGB(255, 255, 255));
    CBitmap* old = memory.SelectObject(&imageMask);
    // The AND pass cuts a black hole in the shape of the picture and the OR pass fills it. On a
    // grey surface C0C0C0, a transparent pixel gives C0C0C0 AND FFFFFF, then OR 000000, and stays
    // grey; a red one gives 000000 first and then FF0000.
    dc->BitBlt(0, 0, imageWidth, imageHeight, &memory, 0, 0, SRCAND);
    memory.SelectObject(&image);
    dc->BitBlt(0, 0, imageWidth, imageHeight, &memory, 0, 0, SRCPAINT);
    memory.SelectObject(old);
    // The context belongs to the caller, so its colours are put back.
    dc->SetTextColor(text);
    dc->SetBkColor(background);
    return 0;
}

void Qnd_DlgDesignerData::OnLButtonDown(UINT flags, CPoint point) {
    if (initialized && designerMode && tracker)
        tracker->handleClick(point, flags, true);
}

int Qnd_DlgDesignerData::OnSetCursor(UINT hitTest, UINT) {
    return designerMode && tracker && tracker->setCursor(hitTest) ? 1 : 0;
}

void Qnd_DlgDesignerData::OnPaint(CDC* dc) {
    if (designerMode && tracker)
        tracker->paint(dc);
}

bool Qnd_DlgDesignerData::drawControl(Qnd_DesignerControl& control) {
    CWnd* host = getDlgPtr();
    if (!host)
        return false;
    // With a picture 400 pixels wide, a topLeftX of 0.25 puts the left edge at 100. Without a
    // picture the size is 0 and the rectangle collapses to a point at the origin.
    CRect rect(toPixel(imageWidth * control.topLeftX), toPixel(imageHeight * control.topLeftY),
               toPixel(imageWidth * control.bottomRightX),
               toPixel(imageHeight * control.bottomRightY));
    const Qnd_ControlKind kind = controlKindOf(control.type);
    // In run mode a combo 24 pixels high with its top at 50 gets its bottom at 250. The designer
    // keeps the drawn height, since the rectangle of the window is what goes back into the
    // template on saving.
    if (!designerMode && kind == Qnd_ControlKind::Combo && rect.Height() < kComboDropHeight)
        rect.bottom = rect.top + kComboDropHeight;
    DWORD exStyle = 0;
    const DWORD style = controlWindowStyle(control.type, exStyle);
    auto* record = new CControlRect();
    if (!record->create(exStyle, control.type, control.contents.c_str(), host, style, rect,
                        static_cast<UINT>(control.id))) {
        // A control whose window fails leaves drawnCtrls shorter than controls, which stops
        // getSizeFromControl from pairing the two lists by index.
        delete record;
        return false;
    }
    record->SetFont(host->GetFont(), FALSE);
    // Mouse clicks on a disabled child window go to its parent, which the designer needs for
    // selecting and dragging. In run mode readOnly alone decides.
    if (control.readOnly || (designerMode && kind != Qnd_ControlKind::Static))
        record->EnableWindow(FALSE);
    // Windows are appended in the order of controls when redrawAllControls draws them, so that
    // entry i of one list belongs to entry i of the other.
    drawnCtrls.append(record);
    if (designerMode && tracker)
        tracker->add(record);
    // The entries must be in the combo before setComboValue below can select one by its position.
    if (kind == Qnd_ControlKind::Combo)
        FillDesCombo(host, control);
    if (control.type == QndCtrlCutChoice)
        setComboValue(control, control.contents);
    else if (control.type == QndCtrlCheckBox)
        setCheckValue(control, control.ext1);
    else if (control.type == QndCtrlFlexButton)
        setBtnIcon(control, kFlexIcon);
    return true;
}

bool Qnd_DlgDesignerData::FillDesCombo(CWnd* host, const Qnd_DesignerControl& control) {
    HWND combo = host ? ::GetDlgItem(host->m_hWnd, control.id) : nullptr;
    if (!combo)
        return false;
    Qnd_StringArray items;
    if (control.type == QndCtrlCutChoice) {
        // The value of this combo is the position of the chosen entry, so changing the order of
        // these texts would change the meaning of stored values.
        for (int text : {1395, 1396, 1397, 1398, 695})
            items.append(dialString(text));
    } else {
        // The control's own items come first; its file is asked only when it has none.
        items = control.comboItems;
        if (items.isEmpty())
            control.getComboItemsFromFile(items);
    }
    if (items.isEmpty())
        return true;
    ::SendMessage(combo, CB_RESETCONTENT, 0, 0);
    for (const Qnd_String& item : items)
        ::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    // For this type contents holds a position and not an entry's text, so the search below does
    // not apply; drawControl selects the entry afterwards.
    if (control.type == QndCtrlCutChoice)
        return true;
    // Looks for a whole entry equal to the contents, ignoring case and starting at the top.
    // Contents that match no entry are set as the combo's text.
    const LRESULT found = ::SendMessage(combo, CB_FINDSTRINGEXACT, (WPARAM)-1,
                                        reinterpret_cast<LPARAM>(control.contents.c_str()));
    if (found != CB_ERR)
        ::SendMessage(combo, CB_SETCURSEL, (WPARAM)found, 0);
    else
        ::SetWindowText(combo, control.contents.c_str());
    return true;
}

void Qnd_DlgDesignerData::redrawAllControls() {
    // The Tab order is numbered afresh for run mode. In the designer the selection is cleared
    // before the records it refers to are deleted.
    if (!designerMode)
        sortAllControls();
    else if (tracker)
        tracker->clearSelection();
    removeAllDrawnCtrls();
    for (int i = 0; i < controls.length(); ++i)
        drawControl(controls[i]);
}

void Qnd_DlgDesignerData::removeAllDrawnCtrls() {
    // Every record goes, also one whose window went with its host already.
    while (!drawnCtrls.isEmpty()) {
        CControlRect* record = drawnCtrls.last();
        drawnCtrls.removeAt(drawnCtrls.length() - 1);
        // The tracker has to let go of the record before it is deleted, or it would keep a pointer
        // to freed memory.
        if (tracker)
            tracker->forget(record);
        if (record->m_hWnd)
            record->DestroyWindow();
        delete record;
    }
}

// Removes the window and its record but leaves the control in the model. Until the control is
// removed there too, the two lists differ in length and no positions can be read back.
bool Qnd_DlgDesignerData::removeDrawnCtrlOnly(int id) {
    int index = -1;
    CControlRect* record = nullptr;
    if (!findDrawnCtrlFromResource(id, index, record))
        return false;
    if (designerMode && tracker)
        tracker->remove(id);
    record->DestroyWindow();
    delete record;
    drawnCtrls.removeAt(index);
    return true;
}

// Records whose window is already gone are passed over. Among windows that share an id, the first
// one is found.
bool Qnd_DlgDesignerData::findDrawnCtrlFromResource(int id, int& index, CControlRect*& rect) const {
    for (int i = 0; i < drawnCtrls.length(); ++i)
        if (drawnCtrls[i]->m_hWnd && ::IsWindow(drawnCtrls[i]->m_hWnd) &&
            drawnCtrls[i]->GetDlgCtrlID() == id) {
            index = i;
            rect = drawnCtrls[i];
            return true;
        }
    return false;
}

// Asks the live windows and not the model, so a control that is in the template but not drawn
// gives false.
bool Qnd_DlgDesignerData::isADynControl(int id) const {
    int index = -1;
    CControlRect* rect = nullptr;
    return findDrawnCtrlFromResource(id, index, rect);
}

bool Qnd_DlgDesignerData::getCtrlPtr(int index, CWnd*& window) const {
    window = nullptr;
    const Qnd_DesignerControl* control = getControl(index);
    return control && control->getCtrlPtr(getDlgPtr(), window);
}

// --- Values as text -------------------------------------------------------------

bool Qnd_DlgDesignerData::getCtrlValue(int id, Qnd_String& text) const {
    // The text depends on the type: a check box gives 1, 0 or the mixed text, a cut choice the
    // position of its entry, and other types the text of their window.
    int index = -1;
    CWnd* window = nullptr;
    if (!findCtrlFromResource(id, index) || !getCtrlPtr(index, window))
        return false;
    const Qnd_DesignerControl& control = controls[index];
    if (control.type == QndCtrlCheckBox)
        return getCheckValue(control, text);
    if (control.type == QndCtrlCutChoice)
        return getComboValue(control, text);
    CString value;
    window->GetWindowText(value);
    text = Qnd_String(static_cast<LPCTSTR>(value));
    return true;
}

bool Qnd_DlgDesignerData::setCtrlValue(int id, const Qnd_String& text) {
    int index = -1;
    CWnd* window = nullptr;
    if (!findCtrlFromResource(id, index) || !getCtrlPtr(index, window))
        return false;
    const Qnd_DesignerControl& control = controls[index];
    switch (control.type) {
    // These buttons accept a value without showing it, so a caller that sets values on a whole
    // template meets no failure here.
    case QndCtrlComputedButton25:
    case QndCtrlComputedButton26:
        return true;
    case QndCtrlCheckBox:
        return setCheckValue(control, text);
    case QndCtrlCutChoice:
        return setComboValue(control, text);
    default:
        window->SetWindowText(text.c_str());
        return true;
    }
}

bool Qnd_DlgDesignerData::setCtrlReadOnly(int id, const bool& readOnly) {
    int index = -1;
    CWnd* window = nullptr;
    if (!findCtrlFromResource(id, index) || !getCtrlPtr(index, window))
        return false;
    const int type = controls[index].type;
    if (type != QndCtrlValueEdit && type != QndCtrlValueCombo)
        return false;
    // Changes the live window only. The readOnly flag of the control stays, so the control keeps
    // its place in the Tab order and a redraw goes back to the flag.
    window->EnableWindow(!readOnly);
    return true;
}

bool Qnd_DlgDesignerData::getSetComboValue(bool set, const Qnd_DesignerControl& control,
                                           Qnd_String& text) {
    CWnd* window = nullptr;
    if (control.type != QndCtrlCutChoice || !control.getCtrlPtr(getDlgPtr(), window))
        return false;
    // The text is a position counted from 0: "2" selects the third entry. Reading a combo without
    // a selection gives "-1", which is CB_ERR.
    if (set)
        window->SendMessage(CB_SETCURSEL, (WPARAM)text.toInt());
    else
        text = Qnd_String(static_cast<int>(window->SendMessage(CB_GETCURSEL)));
    return true;
}

bool Qnd_DlgDesignerData::getComboValue(const Qnd_DesignerControl& control,
                                        Qnd_String& text) const {
    // With set false the shared function changes no member and writes to text alone, so this const
    // method can call it through the cast.
    return const_cast<Qnd_DlgDesignerData*>(this)->getSetComboValue(false, control, text);
}

bool Qnd_DlgDesignerData::setComboValue(const Qnd_DesignerControl& control,
                                        const Qnd_String& text) {
    // The shared function takes its text by a non-const reference, hence the copy.
    Qnd_String value = text;
    return getSetComboValue(true, control, value);
}

bool Qnd_DlgDesignerData::getSetCheckValue(bool set, const Qnd_DesignerControl& control,
                                           Qnd_String& text) {
    CWnd* window = nullptr;
    if (!isCheckType(control.type) || !control.getCtrlPtr(getDlgPtr(), window))
        return false;
    // This text stands for the third state of a check box, both when it is read and when it is
    // set.
    const Qnd_String mixed = dialString(695);
    if (!set) {
        const LRESULT state = window->SendMessage(BM_GETCHECK);
        text = state == BST_INDETERMINATE ? mixed : Qnd_String(state == BST_CHECKED ? "1" : "0");
        return true;
    }
    if (text.equal(mixed, false)) {
        // The style changes before the state, because a two-state box cannot show the
        // indeterminate mark.
        window->SendMessage(BM_SETSTYLE, BS_AUTO3STATE, TRUE);
        window->SendMessage(BM_SETCHECK, BST_INDETERMINATE);
    } else {
        // Going back to two states keeps a user's click from reaching the mixed state. A text of
        // "1" or "0.5" checks the box; "0" and "-1" clear it.
        window->SendMessage(BM_SETSTYLE, BS_AUTOCHECKBOX, TRUE);
        window->SendMessage(BM_SETCHECK, text.toDouble() > 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    return true;
}

bool Qnd_DlgDesignerData::getCheckValue(const Qnd_DesignerControl& control,
                                        Qnd_String& text) const {
    return const_cast<Qnd_DlgDesignerData*>(this)->getSetCheckValue(false, control, text);
}

bool Qnd_DlgDesignerData::setCheckValue(const Qnd_DesignerControl& control,
                                        const Qnd_String& text) {
    Qnd_String value = text;
    return getSetCheckValue(true, control, value);
}

bool Qnd_DlgDesignerData::setBtnIcon(const Qnd_DesignerControl& control, int iconNumber) {
    CWnd* button = control.getButtonPtr(getDlgPtr());
    if (!button)
        return false;
    // Every flex button shows the one icon of the module, loaded once and destroyed
    // with the designer data; a button shows its text when the icon cannot load.
    if (!flexIcon)
        flexIcon = static_cast<HICON>(LoadImage(gModuleInstance, MAKEINTRESOURCE(iconNumber),
                                                IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
    button->SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(flexIcon));
    return true;
}

// --- Tab order --------------------------------------------------------------------

void Qnd_DlgDesignerData::sortAllControls() {
    AcArray<int> candidates;
    for (int i = 0; i < controls.length(); ++i) {
        // Order 0 means that Tab skips the control, as it does for read-only ones, labels and
        // group boxes. The numbers handed out below start at 1.
        controls[i].tabOrder = 0;
        if (!controls[i].readOnly && controls[i].type != QndCtrlLabel &&
            controls[i].type != QndCtrlGroupBox)
            candidates.append(i);
    }
    int counter = 1;
    // This ends because sortNextRow takes at least one candidate out of the list per call.
    while (!candidates.isEmpty())
        sortNextRow(candidates, counter);
}

void Qnd_DlgDesignerData::sortNextRow(AcArray<int>& candidates, int& counter) {
    // The top-most candidate; when none lies above 100 (or its top is no number) the
    // first one stands in, so that every row takes at least one control.
    int top = -1;
    double best = 100.0;
    for (int i = 0; i < candidates.length(); ++i)
        if (controls[candidates[i]].topLeftY < best) {
            best = controls[candidates[i]].topLeftY;
            top = candidates[i];
        }
    if (top < 0)
        top = candidates[0];
    // A row is the top-most control plus the candidates that start no lower than its bottom. If it
    // spans 0.10 to 0.15, a control starting at 0.12 joins the row and one at 0.30 waits for a
    // later call.
    const double rowBottom = controls[top].bottomRightY;
    AcArray<double> lefts;
    AcArray<int> row;
    // Walking backwards lets removeAt work without skipping a candidate, and inserting at the
    // front restores the original order in the row.
    for (int i = candidates.length() - 1; i >= 0; --i) {
        const int c = candidates[i];
        // Testing for the top control itself ensures that it leaves the list even if its bottom
        // lies above its top or is no number; otherwise the caller's loop would not end.
        if (c == top || controls[c].topLeftY <= rowBottom) {
            row.insertAt(0, c);
            candidates.removeAt(i);
        }
    }
    for (int i = 0; i < row.length(); ++i) {
        const double x = controls[row[i]].topLeftX;
        // NaN compares false with everything and would upset the sort; as infinity it goes to the
        // right end of the row.
        lefts.append(std::isnan(x) ? std::numeric_limits<double>::infinity() : x);
    }
    // Sorts by left edge and carries the indexes in row along with the edges.
    ObjectExportSort(lefts, row);
    // The counter belongs to the caller, so numbering runs on from one row to the next.
    for (int i = 0; i < row.length(); ++i)
        controls[row[i]].tabOrder = counter++;
}

// Looks at readOnly alone, so a template of labels can pass. The callers therefore still check
// that a control with a Tab order exists.
bool Qnd_DlgDesignerData::containsEditableCtrls() const {
    for (int i = 0; i < controls.length(); ++i)
        if (!controls[i].readOnly)
            return true;
    return false;
}

bool Qnd_DlgDesignerData::findCtrlWithTabOrder(int order, int& index) const {
    for (int i = 0; i < controls.length(); ++i)
        if (controls[i].tabOrder == order) {
            index = i;
            return true;
        }
    return false;
}

// The return value says whether the key was dealt with, including the case where Tab runs off
// either end. The focus then stays put and result tells the caller which end was reached.
bool Qnd_DlgDesignerData::handleTabKey(UINT key, Qnd_TabMsgHandle& result) {
    result = QndTabNotHandled;
    if (key != VK_TAB || !initialized || !containsEditableCtrls())
        return false;
    int id = 0, index = -1;
    if (!getFocusedDynControl(id) || !findCtrlFromResource(id, index))
        return false;
    const int order = controls[index].tabOrder;
    int target = -1;
    // A negative key state means that the key is down.
    if (GetKeyState(VK_SHIFT) < 0) {
        // Order 1 has no predecessor, and searching for order 0 would find a control that Tab
        // skips.
        if (order < 2 || !findCtrlWithTabOrder(order - 1, target)) {
            result = QndTabBeforeFirst;
            return true;
        }
    } else if (!findCtrlWithTabOrder(order + 1, target)) {
        result = QndTabPastLast;
        return true;
    }
    setFocusToCtrl(target);
    result = QndTabMoved;
    return true;
}

bool Qnd_DlgDesignerData::setFocusToCtrl(bool first) {
    if (!containsEditableCtrls())
        return false;
    int index = -1;
    if (first) {
        if (!findCtrlWithTabOrder(1, index))
            return false;
    } else {
        // The last control is the one with the highest Tab order, which need not be the last in
        // the list.
        int highest = 0;
        for (int i = 0; i < controls.length(); ++i)
            if (controls[i].tabOrder > highest) {
                highest = controls[i].tabOrder;
                index = i;
            }
        if (index < 0)
            return false;
    }
    return setFocusToCtrl(index);
}

// Takes an index into controls; the overload above takes a bool for first or last, so the type of
// the argument decides which one runs.
bool Qnd_DlgDesignerData::setFocusToCtrl(int index) {
    CWnd* window = nullptr;
    if (!getCtrlPtr(index, window))
        return false;
    window->SetFocus();
    if (controlKindOf(controls[index].type) == Qnd_ControlKind::Edit) {
        // Selects the whole text, so that typing replaces the old value.
        window->SendMessage(EM_SETSEL, 0, -1);
        window->SendMessage(EM_SCROLLCARET);
    }
    return true;
}

bool Qnd_DlgDesignerData::getFocusedDynControl(int& id) const {
    HWND focus = ::GetFocus();
    // The edit of a drop-down combo has the focus for its combo.
    if (focus && hostWnd && ::GetParent(focus) != hostWnd &&
        ::GetParent(::GetParent(focus)) == hostWnd)
        focus = ::GetParent(focus);
    if (!focus || ::GetParent(focus) != hostWnd)
        return false;
    id = ::GetDlgCtrlID(focus);
    // The host may have controls of its own, so the id is checked against the template's windows.
    // It is written before that check and means nothing when the result is false.
    return isADynControl(id);
}

// --- Positions ------------------------------------------------------------------

bool Qnd_DlgDesignerData::getSizeFromControl(int index) {
    CWnd* host = getDlgPtr();
    Qnd_DesignerControl* control = getControlWrite(index);
    // Pairing by index needs lists of equal length. If they differ, the control keeps its stored
    // fractions.
    if (!host || drawnCtrls.length() != controls.length() || !control)
        return false;
    // The record is the window of control i, also when several controls share the id
    // 0 (read beyond the id range), which a lookup by id cannot tell apart.
    CControlRect* window = drawnCtrls[index];
    if (!window || !window->m_hWnd || !::IsWindow(window->m_hWnd))
        return false;
    CRect rect;
    window->GetWindowRect(&rect);
    // The window rectangle comes in screen coordinates, while the fractions count from the client
    // origin, where the picture is drawn.
    host->ScreenToClient(&rect);
    // Positions come back as whole pixels: in a picture 400 wide, a left edge of 0.2512 was drawn
    // at 100 and is stored as 0.25.
    setTopLeftX(*control, rect.left);
    setBottomRightX(*control, rect.right);
    setTopLeftY(*control, rect.top);
    setBottomRightY(*control, rect.bottom);
    return true;
}

void Qnd_DlgDesignerData::getSizeFromAllControls() {
    for (int i = 0; i < controls.length(); ++i)
        getSizeFromControl(i);
}

// Prints the stored fractions and not the live windows, so moves made since the last
// getSizeFromAllControls do not show.
void Qnd_DlgDesignerData::printPositions() const {
    for (int i = 0; i < controls.length(); ++i) {
        const Qnd_DesignerControl& c = controls[i];
        acutPrintf("**** Control %s ****\n", c.contents.c_str());
        acutPrintf("Left: %f - Right: %f\n", c.topLeftX, c.bottomRightX);
        acutPrintf("Top: %f - Bottom: %f\n", c.topLeftY, c.bottomRightY);
        acutPrintf("********\n");
    }
}
