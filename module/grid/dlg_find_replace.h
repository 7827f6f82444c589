#pragma once
// DlgFindReplace: the modeless find and replace dialog of a grid. It stays on top,
// searches the grid's cell values ignoring case from the active cell on, shows an
// occurrence by editing its cell with the text selected, and replaces the occurrence
// it shows. While it is open its grid keeps option 13 on.
//
// Each grid has at most one, created on the first F3 or F5 in the grid and owned by
// the functions at the end of this header until the user closes it or the grid's
// owner destroys it; its object ends with its window.
#include "core/qnd_string.h"
#include "win/afxwin.h"

class Qnd_Spread;

class DlgFindReplace : public CDialog {
public:
    explicit DlgFindReplace(Qnd_Spread* ownerGrid);

    // Shows the next occurrence after the shown one (or from the active cell). With
    // ask, reaching the end asks whether to go on from the start. False when there is
    // no grid, nothing to find, or no occurrence was shown.
    bool findNext(bool ask);
    // The occurrence shown is replaced and the next one shown; with none shown, the
    // next one is only shown. True when a replacement was made.
    bool replace(bool ask);
    // Every occurrence in every cell; the number of cells changed, reported to the user.
    int replaceAll();
    // Remembers the size, gives the grid its option 13 back and ends the dialog.
    void close();

    BOOL PreTranslateMessage(MSG* msg) override;
    HWND ownerGridWindow() const { return mOwnerGrid; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    afx_msg void OnReplace();
    afx_msg void OnReplaceAll();
    DECLARE_MESSAGE_MAP()

private:
    // The owner grid while it lives.
    Qnd_Spread* grid() const;
    Qnd_String dialogText(UINT id) const;
    // The next occurrence from position start of the cell (column, row) on.
    bool findFrom(Qnd_Spread& grid, const Qnd_String& text, int column, int row, int start,
                  bool ask);
    // Selects the text in the cell from start on and remembers it as shown.
    bool show(Qnd_Spread& grid, const Qnd_String& text, int column, int row, int start);
    // The active cell and the characters selected in it: those of its edit, or else the
    // occurrence this dialog showed there last (a click on the dialog ends the grid's
    // edit, the occurrence stays the one shown). False when nothing is selected.
    bool selection(Qnd_Spread& grid, int& column, int& row, int& start, int& end) const;

    HWND mOwnerGrid = nullptr;
    bool mOptionWasOn = false;
    struct Shown {
        int column = 0;
        int row = 0;
        int start = 0;
        int end = 0;
    } mShown;
};

// Creates and shows the grid's dialog; false when it has one already.
bool createFindReplace(Qnd_Spread& grid);
// Destroys the grid's dialog; false when it has none.
bool destroyFindReplace(Qnd_Spread& grid);
// The first call creates and shows the dialog and does nothing else; later ones
// replace (replace true) or find the next occurrence, asking at the end. True.
bool showFindReplace(Qnd_Spread& grid, bool replace);
// The grid's dialog, null when it has none.
DlgFindReplace* findReplaceOf(const Qnd_Spread& grid);
