#pragma once
// The scripted user: every place where a person would act is a hook that asks the
// innermost installed ScriptedUser.
//
//   - A modal dialog starting its loop (after OnInitDialog) runs the next script
//     queued for its template id with a ModalDriver; a loop that nothing scripted,
//     or that is still open when its script ends, is recorded in unexpected() and
//     ends with Cancel. A modal dialog opened from inside a script's action runs its
//     own script there and then, so nested loops are driven innermost first.
//   - Message boxes, file dialogs, popup menus and picks in the drawing are recorded
//     and answered from queues filled beforehand; without an answer a message box
//     takes its default button, the others are cancelled and recorded as unexpected.
//
// Input follows the platform's message sequences: a click moves the focus first
// (the old control's kill-focus notification comes before BN_CLICKED), a click on a
// disabled or hidden control goes to the window under it, keys go through
// PreTranslateMessage from the focused window up and then the dialog manager.
// After every action the message queue is pumped.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "win/messages.h"
#include "win/types.h"

class CWnd;

namespace win {

class ScriptedUser;

// Drives one dialog; the modal loop makes one for its script, and a test can make
// one for a modeless dialog that is shown.
class ModalDriver {
public:
    ModalDriver(ScriptedUser& user, HWND dialog, UINT dialogId);

    ScriptedUser& user() const { return user_; }
    HWND hwnd() const { return dialog_; }
    CWnd* dialog() const;
    UINT dialogId() const { return id_; }
    // The dialog still runs (not ended, not destroyed).
    bool isOpen() const;

    // A left click on the control (found anywhere below the dialog).
    void click(int id);
    // Clicks into an edit (or a drop-down combo's edit) and replaces its text as
    // typed: EN_UPDATE and EN_CHANGE (CBN_EDITUPDATE, CBN_EDITCHANGE).
    void type(int id, const char* text);
    // Presses and releases a key with the modifiers held.
    void key(UINT virtualKey, bool shift = false, bool control = false);
    // Picks an entry of a combo or list box, or a tab, with the mouse: CBN_SELCHANGE,
    // LBN_SELCHANGE, or TCN_SELCHANGING and TCN_SELCHANGE. By text: the entry or tab
    // of that whole text, ignoring case. In a list view (by index only) a click on the
    // item, which becomes the only one selected: NM_CLICK.
    void select(int id, int index);
    void select(int id, const char* text);
    // A double click into a list view: on the item at index, or on empty space for -1.
    void doubleClick(int id, int index);
    // The close box of the caption.
    void close();
    // Drags the frame to this size (clamped by WM_GETMINMAXINFO).
    void resize(int width, int height);
    // Lets time pass on the virtual clock.
    void advance(DWORD ms);

    HWND item(int id) const;
    std::string text(int id) const;
    int checked(int id) const;
    bool enabled(int id) const;
    bool visible(int id) const;
    // The id of the control with the focus (a combo box for its edit), 0 for none.
    int focusId() const;

private:
    HWND control(int id, const char* action) const;
    void clickWindow(HWND target);
    ScriptedUser& user_;
    HWND dialog_;
    UINT id_;
};

using ModalScript = std::function<void(ModalDriver&)>;

struct MessageBoxCall {
    std::string text;
    std::string caption;
    UINT icon = 0;    // MB_ICON... bits
    UINT buttons = 0; // MB_OK, MB_OKCANCEL, ...
    int answer = 0;
    bool answered = false; // false: the default button was taken
};

// What a file dialog was asked for (the core library's DlgOpenSave, CFileDialog).
struct FileDialogRequest {
    bool open = true;
    std::string extension;
    std::string filter;
    std::string title;
    std::string initialPath;
    // CFileDialog only: the OFN_... flags, the pattern of the first filter entry and the
    // size of the file name buffer in bytes (0 for DlgOpenSave, which has none).
    DWORD flags = 0;
    std::string pattern;
    std::size_t bufferSize = 0;
};

// A popup menu about to be tracked: its enabled command items in order.
struct PopupMenuRequest {
    HWND owner = nullptr;
    int x = 0, y = 0;
    HMENU menu = nullptr; // the menu tracked, for scripts that look at its layout
    UINT flags = 0;       // the TPM_... flags it was tracked with
    std::vector<std::pair<UINT, std::string>> items;
};

// A pick in the drawing (a point, an entity, ...), as the CAD layer asks for it.
struct PickRequest {
    std::string kind;
    std::string prompt;
};

struct PickAnswer {
    bool ok = false;
    double x = 0, y = 0, z = 0;
    std::uintptr_t object = 0; // an entity's id, when one was picked
    std::string text;
};

class ScriptedUser {
public:
    // Installed for the scope; the innermost one answers.
    ScriptedUser();
    ~ScriptedUser();
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;
    static ScriptedUser* current();

    // Scripts run in the order queued, one per opening of a dialog with this id.
    void onModal(UINT dialogId, ModalScript script);
    void answerMessageBox(int buttonId);
    void answerFileDialog(std::string path);
    void cancelFileDialog();
    void answerPopupMenu(UINT command);
    void answerPick(PickAnswer answer);

    const std::vector<std::string>& unexpected() const { return unexpected_; }
    const std::vector<MessageBoxCall>& messageBoxes() const { return messageBoxes_; }
    const std::vector<FileDialogRequest>& fileDialogs() const { return fileDialogs_; }
    const std::vector<PopupMenuRequest>& popupMenus() const { return popupMenus_; }
    const std::vector<PickRequest>& picks() const { return picks_; }
    // Template ids of the modal dialogs that ran, in order of opening.
    const std::vector<UINT>& modalDialogs() const { return modals_; }
    std::size_t pendingScripts() const;
    void recordUnexpected(std::string what);

private:
    friend int askMessageBox(HWND, const char*, const char*, UINT);
    friend bool askFileDialog(const FileDialogRequest&, std::string&);
    friend UINT askPopupMenu(const PopupMenuRequest&);
    friend bool askPick(const PickRequest&, PickAnswer&);
    friend void runModalLoop(HWND, UINT);

    std::map<UINT, std::deque<ModalScript>> scripts_;
    std::deque<int> boxAnswers_;
    std::deque<std::pair<bool, std::string>> fileAnswers_;
    std::deque<UINT> menuAnswers_;
    std::deque<PickAnswer> pickAnswers_;
    std::vector<std::string> unexpected_;
    std::vector<MessageBoxCall> messageBoxes_;
    std::vector<FileDialogRequest> fileDialogs_;
    std::vector<PopupMenuRequest> popupMenus_;
    std::vector<PickRequest> picks_;
    std::vector<UINT> modals_;
};

// Hook points, called where a person would act.
int askMessageBox(HWND owner, const char* text, const char* caption, UINT type);
// True with the chosen path; false when cancelled.
bool askFileDialog(const FileDialogRequest& request, std::string& path);
// The command chosen, 0 when the menu was dismissed.
UINT askPopupMenu(const PopupMenuRequest& request);
// True with the pick; false when cancelled.
bool askPick(const PickRequest& request, PickAnswer& answer);
// The modal loop of a dialog: returns once the dialog has ended or is gone.
void runModalLoop(HWND dialog, UINT dialogId);

} // namespace win
