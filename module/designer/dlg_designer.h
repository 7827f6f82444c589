#pragma once
// DlgDesigner: the modal window in which a user composes a dialog template: opens a
// template file, gives it a picture, adds controls, moves and sizes them with the
// mouse, copies, removes, sizes and aligns them, sets each one's type, contents and
// extended strings in the property row below the picture, and saves. The template is
// bound to the window in designer mode, so its controls are disabled windows and every
// click on the surface reaches the window.
#include "core/button_st.h"
#include "core/qnd_string.h"
#include "core/resizer.h"
#include "designer/dlg_designer_data.h"
#include "frame/export.h"
#include "win/afxwin.h"

class DlgDesigner : public CDialog {
public:
    explicit DlgDesigner(CWnd* parent = nullptr);

    CButtonST openButton, saveButton, addButton, removeButton, widthButton, heightButton,
        copyButton, pictureButton;
    // The template file to open when the window opens: a full path below the template
    // root; a path that names no file, or one outside the root, opens an empty designer.
    Qnd_String startPath;
    Qnd_DlgDesignerData dlgData;
    CResizer resizer;
    int minWidth = 50;
    int minHeight = 50;
    // The template has changes that were not saved.
    bool modified = false;

    // When modified, asks whether to save; true when the caller may go on.
    bool askSaveChanges();
    // The file the user chooses (a template or a picture), empty when cancelled.
    Qnd_String selectFile(const Qnd_String& startFolder, bool open, bool picture);
    Qnd_String getStartFolder() const;
    // Asks for a name and saves the template under it; false when the user cancels or
    // the name lies outside the template root (nothing is written then).
    bool saveAs();
    void updateTitle();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnOpen();
    afx_msg void OnSave();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnPicture();
    afx_msg void OnTypeChanged();
    afx_msg void OnPropertyEdited();
    afx_msg void OnWidth();
    afx_msg void OnHeight();
    afx_msg void OnCopy();
    afx_msg void OnAlignBottoms();
    afx_msg void OnStickRight();
    DECLARE_MESSAGE_MAP()

private:
    // Replaces the template with the file's (a file that cannot be read, or one
    // outside the root, leaves it as it is) and shows it.
    void openTemplate(const Qnd_String& path);
    HICON mIcon = nullptr;
};

// Runs the designer on a template file (a full path below the template root); true
// when the user ends it with OK.
QND_EXPORT bool StartDlgDesigner(const Qnd_String& templateFile);
