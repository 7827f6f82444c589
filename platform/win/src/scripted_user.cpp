/*
 * Plays the person in front of modal dialogs, message boxes, file dialogs, popup menus and picks.
 * Scripts and answers are queued on a ScriptedUser; the ask functions and runModalLoop take them
 * from the front and log each request on the user installed last. A dialog's script receives a
 * ModalDriver, which turns clicks, typing and keys into input and pumps messages so that their
 * effects are done before the next step. Whatever doesn't fit is recorded as unexpected and the
 * run goes on. With no user installed, the hooks fall back to a default, false or zero, and
 * dialogs are cancelled.
 */
#include "win/scripted_user.h"

#include <algorithm>
#include <cstdio>

#include "win/char_case.h"
#include "win/cwnd.h"
#include "win/dialog_manager.h"
#include "win/list_view.h"
#include "win/message_loop.h"
#include "win/tab_control.h"
#include "win/timer.h"
#include "window_internal.h"

namespace win {
namespace {

// Works as a stack: the newest user answers, and the one before it takes over again when the
// newest is destroyed.
std::vector<ScriptedUser*>& installed() {
    static std::vector<ScriptedUser*> users;
    return users;
}

// Declared apart from the definition to carry the attribute that lets the compiler check arguments
// against the format.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    // Longer messages are cut to 511 characters.
    char buf[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return buf;
}

bool classIs(HWND h, const char* name) {
    char cls[32];
    GetClassName(h, cls, sizeof cls);
    return compareNoCase(cls, name) == 0;
}

// EndDialog may leave the window in place for a while, so a valid handle alone does not mean that
// the dialog is still running.
bool open(HWND dialog) {
    return IsWindow(dialog) && !dialogEnded(dialog);
}

// Cancel as a person would (the dialog's own Cancel handling); a dialog that refuses
// is ended all the same, so that no loop is left running.
void cancel(HWND dialog) {
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                (LPARAM)GetDlgItem(dialog, IDCANCEL));
    // Lets messages posted by the Cancel handling run before the dialog is judged to have refused.
    pumpMessages();
    if (open(dialog))
        EndDialog(dialog, IDCANCEL);
}

// The order matters: askMessageBox uses the position in this list to find the default button.
// Types not listed get a single OK.
std::vector<int> buttonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

// A transparent window (a static without SS_NOTIFY, a group box) lets the click
// through, as do disabled and hidden ones: the click lands on what lies beneath.
bool takesClicks(HWND h) {
    if (!IsWindowVisible(h) || !IsWindowEnabled(h))
        return false;
    if (classIs(h, "Static"))
        return (GetWindowLong(h, GWL_STYLE) & SS_NOTIFY) != 0;
    if (classIs(h, "Button"))
        return (GetWindowLong(h, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX;
    return true;
}

} // namespace

// ModalDriver

ModalDriver::ModalDriver(ScriptedUser& user, HWND dialog, UINT dialogId)
    : user_(user), dialog_(dialog), id_(dialogId) {}

CWnd* ModalDriver::dialog() const {
    return CWnd::FromHandle(dialog_);
}
bool ModalDriver::isOpen() const {
    return open(dialog_);
}
HWND ModalDriver::item(int id) const {
    // Needs only a live window, not a running dialog, so controls can still be read after the
    // dialog has ended but before it is destroyed.
    return IsWindow(dialog_) ? findDescendant(dialog_, id) : nullptr;
}

// The common check before an action. A null result has already been recorded, so callers just
// return. The action opens the message, as in "click 5: dialog 100 is closed".
HWND ModalDriver::control(int id, const char* action) const {
    if (!isOpen()) {
        user_.recordUnexpected(format("%s %d: dialog %u is closed", action, id, id_));
        return nullptr;
    }
    HWND h = item(id);
    if (!h)
        user_.recordUnexpected(format("%s %d: dialog %u has no such control", action, id, id_));
    return h;
}

void ModalDriver::clickWindow(HWND target) {
    RECT r;
    GetWindowRect(target, &r);
    // The centre is taken before the search for a taker, so a click that passes through a label
    // lands on the parent at the same screen point. A control from (10, 20) to (110, 40) is
    // clicked at (60, 30).
    POINT p;
    p.x = (r.left + r.right) / 2;
    p.y = (r.top + r.bottom) / 2;
    while (target && !takesClicks(target))
        target = GetParent(target);
    if (!target) {
        user_.recordUnexpected(format("click in dialog %u: nothing there takes the click", id_));
        return;
    }
    ScreenToClient(target, &p);
    LPARAM at = MAKELPARAM(p.x, p.y);
    processInput(makeMessage(target, WM_LBUTTONDOWN, MK_LBUTTON, at));
    // The press may have destroyed the window, and then there is nothing left to release over.
    if (IsWindow(target))
        processInput(makeMessage(target, WM_LBUTTONUP, 0, at));
    pumpMessages();
}

void ModalDriver::click(int id) {
    if (HWND h = control(id, "click"))
        clickWindow(h);
}

void ModalDriver::type(int id, const char* text) {
    HWND h = control(id, "type into");
    if (!h)
        return;
    // Typing goes to the edit inside the combo box. A combo box without that child yields null and
    // is turned down by the next check.
    if (classIs(h, "ComboBox"))
        h = GetDlgItem(h, 1001);
    // A rich edit takes typing as an edit does.
    if (!h || !(classIs(h, "Edit") || classIs(h, "RichEdit20A"))) {
        user_.recordUnexpected(
            format("type into %d: dialog %u: the control takes no typing", id, id_));
        return;
    }
    // Checked before the click, because clickWindow would pass a hidden or disabled edit by and
    // click its parent instead.
    if (!IsWindowVisible(h) || !IsWindowEnabled(h) || (GetWindowLong(h, GWL_STYLE) & ES_READONLY)) {
        user_.recordUnexpected(
            format("type into %d: dialog %u: the edit is hidden, disabled or read-only", id, id_));
        return;
    }
    clickWindow(h);
    // The click should have brought the focus here, but a handler may have moved it on, and typed
    // text follows the focus.
    if (GetFocus() != h) {
        user_.recordUnexpected(
            format("type into %d: dialog %u: the edit did not keep the focus", id, id_));
        return;
    }
    detail::editUserReplace(h, text ? text : "");
    pumpMessages();
}

void ModalDriver::key(UINT virtualKey, bool shift, bool control) {
    if (!isOpen()) {
        user_.recordUnexpected(format("key %u: dialog %u is closed", virtualKey, id_));
        return;
    }
    // The modifiers go down before the key and come up after it, so handlers that ask for the key
    // state during either message see them held.
    if (shift)
        setKeyState(VK_SHIFT, true);
    if (control)
        setKeyState(VK_CONTROL, true);
    // Keys go to the window with the focus, or to the dialog itself when nothing has it.
    HWND target = GetFocus() ? GetFocus() : dialog_;
    setKeyState((int)virtualKey, true);
    processInput(makeMessage(target, WM_KEYDOWN, virtualKey, 1));
    pumpMessages();
    setKeyState((int)virtualKey, false);
    // Looked up again, since the key press may have moved the focus or destroyed the first target.
    // The release then goes to the new holder of the focus.
    target = GetFocus() ? GetFocus() : dialog_;
    // The press may have closed the dialog; with no window left, the release is not sent. Its
    // lParam has bits 30 and 31 set, for a key that was down and is coming up, and a repeat count
    // of 1.
    if (IsWindow(target))
        processInput(makeMessage(target, WM_KEYUP, virtualKey, (LPARAM)0xC0000001));
    if (control)
        setKeyState(VK_CONTROL, false);
    if (shift)
        setKeyState(VK_SHIFT, false);
    pumpMessages();
}

void ModalDriver::select(int id, int index) {
    HWND h = control(id, "select in");
    if (!h)
        return;
    bool combo = classIs(h, "ComboBox"), tabs = classIs(h, WC_TABCONTROL);
    bool listView = classIs(h, WC_LISTVIEW);
    if (!combo && !tabs && !listView && !classIs(h, "ListBox")) {
        user_.recordUnexpected(
            format("select in %d: dialog %u: the control has no entries", id, id_));
        return;
    }
    // Without this check the click would fall through to the parent while the selection below
    // still went ahead.
    if (!takesClicks(h)) {
        user_.recordUnexpected(
            format("select in %d: dialog %u: the control is hidden or disabled", id, id_));
        return;
    }
    // The click comes first, as a person has to reach the control before choosing; the entry
    // itself is then chosen by index, wherever the click landed.
    clickWindow(h);
    // The class check above leaves only a list box for the last case.
    bool done = combo      ? detail::comboUserSelect(h, index)
                : tabs     ? detail::tabUserSelect(h, index)
                : listView ? detail::listViewUserClick(h, index)
                           : detail::listBoxUserSelect(h, index);
    if (!done)
        user_.recordUnexpected(format("select in %d: dialog %u has no entry %d", id, id_, index));
    pumpMessages();
}

void ModalDriver::select(int id, const char* text) {
    HWND h = control(id, "select in");
    if (!h)
        return;
    int index = -1;
    if (classIs(h, WC_TABCONTROL)) {
        int n = (int)SendMessage(h, TCM_GETITEMCOUNT, 0, 0);
        // A tab control has no message for finding a caption, so the captions are read one at a
        // time up to the first match, ignoring case.
        for (int i = 0; i < n && index < 0; ++i) {
            char buf[256];
            TCITEM tab;
            tab.mask = TCIF_TEXT;
            tab.pszText = buf;
            tab.cchTextMax = sizeof buf;
            if (SendMessage(h, TCM_GETITEM, (WPARAM)i, (LPARAM)&tab) &&
                compareNoCase(buf, text) == 0)
                index = i;
        }
    } else {
        UINT find = classIs(h, "ListBox") ? LB_FINDSTRINGEXACT : CB_FINDSTRINGEXACT;
        // A start of -1 searches the entries from the first one. A failed search returns a
        // negative number, just as index stays -1 when no tab matches.
        index = (int)SendMessage(h, find, (WPARAM)-1, (LPARAM)text);
    }
    if (index < 0) {
        user_.recordUnexpected(
            format("select in %d: dialog %u has no entry \"%s\"", id, id_, text));
        return;
    }
    // The version by index does the rest, with its own checks for a hidden or disabled control.
    select(id, index);
}

void ModalDriver::doubleClick(int id, int index) {
    HWND h = control(id, "double-click");
    if (!h)
        return;
    if (!classIs(h, WC_LISTVIEW)) {
        user_.recordUnexpected(
            format("double-click %d: dialog %u: the control is no list view", id, id_));
        return;
    }
    if (!takesClicks(h)) {
        user_.recordUnexpected(
            format("double-click %d: dialog %u: the control is hidden or disabled", id, id_));
        return;
    }
    // A plain click goes ahead of the double click, which is then aimed at the item by its index.
    clickWindow(h);
    if (!detail::listViewUserDoubleClick(h, index))
        user_.recordUnexpected(format("double-click %d: dialog %u has no item %d", id, id_, index));
    pumpMessages();
}

void ModalDriver::close() {
    if (!isOpen()) {
        user_.recordUnexpected(format("close: dialog %u is closed", id_));
        return;
    }
    // Takes the way of the system menu's Close, so the dialog's own handling may refuse. It then
    // stays open, and runModalLoop reports it if the script ends like that.
    SendMessage(dialog_, WM_SYSCOMMAND, SC_CLOSE, 0);
    pumpMessages();
}

// Unlike the other actions, this one does nothing on a closed dialog and records nothing.
void ModalDriver::resize(int width, int height) {
    if (!isOpen())
        return;
    MINMAXINFO info;
    // The screen size is the upper limit unless the dialog sets another in its answer to
    // WM_GETMINMAXINFO.
    info.ptMaxTrackSize.x = GetSystemMetrics(SM_CXSCREEN);
    info.ptMaxTrackSize.y = GetSystemMetrics(SM_CYSCREEN);
    SendMessage(dialog_, WM_GETMINMAXINFO, 0, (LPARAM)&info);
    // std::clamp needs a lower bound no greater than the upper one, so the minimum wins when the
    // two conflict: with a minimum of 300 and a maximum of 200, a width of 250 becomes 300.
    width = std::clamp<int>(width, info.ptMinTrackSize.x,
                            std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
    height = std::clamp<int>(height, info.ptMinTrackSize.y,
                             std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
    SetWindowPos(dialog_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    pumpMessages();
}

void ModalDriver::advance(DWORD ms) {
    VirtualClock::advance(ms);
}

// A missing control gives an empty text and no record, so a script can't tell it from an empty one
// by this call.
std::string ModalDriver::text(int id) const {
    HWND h = item(id);
    if (!h)
        return {};
    std::string s((size_t)GetWindowTextLength(h), '\0');
    // The length passed includes the terminating zero, which lands on the string's own terminator.
    GetWindowText(h, s.data(), (int)s.size() + 1);
    return s;
}

int ModalDriver::checked(int id) const {
    return (int)SendMessage(item(id), BM_GETCHECK, 0, 0);
}
// A missing control counts as disabled, and likewise as not visible below.
bool ModalDriver::enabled(int id) const {
    return item(id) && IsWindowEnabled(item(id));
}
bool ModalDriver::visible(int id) const {
    return item(id) && IsWindowVisible(item(id));
}

int ModalDriver::focusId() const {
    HWND f = GetFocus();
    if (!f)
        return 0;
    // In a combo box the focus may sit on an inner child; the combo box's own id is reported
    // instead, which is the one the script uses.
    HWND p = GetParent(f);
    if (p && classIs(p, "ComboBox"))
        f = p;
    return GetDlgCtrlID(f);
}

// ScriptedUser

ScriptedUser::ScriptedUser() {
    installed().push_back(this);
}

ScriptedUser::~ScriptedUser() {
    auto& u = installed();
    // Removed by value and not from the end, so users may be destroyed in any order.
    u.erase(std::remove(u.begin(), u.end(), this), u.end());
}

ScriptedUser* ScriptedUser::current() {
    return installed().empty() ? nullptr : installed().back();
}

// Each dialog id has its own queue. A dialog that opens twice needs two scripts, which are used in
// the order they were added.
void ScriptedUser::onModal(UINT dialogId, ModalScript script) {
    scripts_[dialogId].push_back(std::move(script));
}
// The answers form one queue for all message boxes, whatever their text, so they must be added in
// the order in which the boxes will appear.
void ScriptedUser::answerMessageBox(int buttonId) {
    boxAnswers_.push_back(buttonId);
}
void ScriptedUser::answerFileDialog(std::string path) {
    fileAnswers_.emplace_back(true, std::move(path));
}
// A cancel takes its place in the same queue as the paths; the flag tells it from a path that
// happens to be empty.
void ScriptedUser::cancelFileDialog() {
    fileAnswers_.emplace_back(false, std::string());
}
void ScriptedUser::answerPopupMenu(UINT command) {
    menuAnswers_.push_back(command);
}
void ScriptedUser::answerPick(PickAnswer answer) {
    pickAnswers_.push_back(std::move(answer));
}
void ScriptedUser::recordUnexpected(std::string what) {
    unexpected_.push_back(std::move(what));
}

// Counts scripts not yet taken, over all dialog ids; unused answers to boxes, menus and picks are
// not included.
std::size_t ScriptedUser::pendingScripts() const {
    std::size_t n = 0;
    for (auto& [id, q] : scripts_)
        n += q.size();
    return n;
}

// Hooks

int askMessageBox(HWND, const char* text, const char* caption, UINT type) {
    std::vector<int> buttons = buttonsOf(type);
    // The default button's bits give its position after the shift, held to the last button there
    // is: MB_DEFBUTTON3 on a Yes/No box gives min(2, 1) = 1, which is No.
    size_t def = std::min<size_t>((type & MB_DEFMASK) >> 8, buttons.size() - 1);
    MessageBoxCall call;
    call.text = text;
    call.caption = caption;
    call.icon = type & MB_ICONMASK;
    call.buttons = type & MB_TYPEMASK;
    call.answer = buttons[def];
    ScriptedUser* u = ScriptedUser::current();
    if (!u)
        return call.answer;
    // An empty queue is no error here: the default button stands and nothing is recorded, unlike
    // in the other hooks.
    if (!u->boxAnswers_.empty()) {
        int a = u->boxAnswers_.front();
        u->boxAnswers_.pop_front();
        // An answer the box has no button for is used up all the same, and the default stands.
        if (std::find(buttons.begin(), buttons.end(), a) != buttons.end()) {
            call.answer = a;
            call.answered = true;
        } else {
            u->recordUnexpected(format("message box \"%s\" has no button %d", text, a));
        }
    }
    u->messageBoxes_.push_back(call);
    return call.answer;
}

bool askFileDialog(const FileDialogRequest& request, std::string& path) {
    ScriptedUser* u = ScriptedUser::current();
    if (!u)
        return false;
    // Logged before the answer is looked for, so a request without an answer shows up as well.
    u->fileDialogs_.push_back(request);
    if (u->fileAnswers_.empty()) {
        u->recordUnexpected(format("file dialog \"%s\" with no answer", request.title.c_str()));
        return false;
    }
    // Copied out of the queue, because the entry is gone after the pop. On a cancel the caller's
    // path is left as it was.
    auto [ok, chosen] = u->fileAnswers_.front();
    u->fileAnswers_.pop_front();
    if (ok)
        path = chosen;
    return ok;
}

UINT askPopupMenu(const PopupMenuRequest& request) {
    ScriptedUser* u = ScriptedUser::current();
    if (!u)
        return 0;
    u->popupMenus_.push_back(request);
    if (u->menuAnswers_.empty()) {
        u->recordUnexpected(format("popup menu of %zu items with no answer", request.items.size()));
        return 0;
    }
    UINT command = u->menuAnswers_.front();
    u->menuAnswers_.pop_front();
    // Zero means that the menu was dismissed and is accepted for any menu; another command must be
    // among the items offered.
    bool offered =
        command == 0 || std::any_of(request.items.begin(), request.items.end(),
                                    [&](const auto& item) { return item.first == command; });
    if (!offered) {
        u->recordUnexpected(format("popup menu has no command %u", command));
        return 0;
    }
    return command;
}

bool askPick(const PickRequest& request, PickAnswer& answer) {
    ScriptedUser* u = ScriptedUser::current();
    if (!u)
        return false;
    u->picks_.push_back(request);
    if (u->pickAnswers_.empty()) {
        u->recordUnexpected(format("pick \"%s\" with no answer", request.prompt.c_str()));
        return false;
    }
    // Filled in even when the answer is a refusal, but left alone when no answer was queued.
    answer = u->pickAnswers_.front();
    u->pickAnswers_.pop_front();
    return answer.ok;
}

void runModalLoop(HWND dialog, UINT dialogId) {
    // Messages posted while the dialog was set up run first, and they may already have closed it;
    // no script is used then.
    pumpMessages();
    if (!open(dialog))
        return;
    ScriptedUser* u = ScriptedUser::current();
    if (!u) {
        cancel(dialog);
        return;
    }
    // Logged before the script is looked for, so dialogs without one are listed too.
    u->modals_.push_back(dialogId);
    auto& queue = u->scripts_[dialogId];
    if (queue.empty()) {
        u->recordUnexpected(format("modal dialog %u opened with no script", dialogId));
        cancel(dialog);
        return;
    }
    // Taken off the queue before it runs: if the script opens the same dialog again, the inner
    // loop gets the next script and not this one.
    ModalScript script = std::move(queue.front());
    queue.pop_front();
    ModalDriver driver(*u, dialog, dialogId);
    script(driver);
    // The script's last action may have left messages that close the dialog, so they run before it
    // is checked.
    pumpMessages();
    // A dialog left open is reported and then cancelled, since the caller expects it to be over on
    // return.
    if (open(dialog)) {
        u->recordUnexpected(format("modal dialog %u still open after its script", dialogId));
        cancel(dialog);
    }
}

} // namespace win
