#pragma once
// A dialog template: a picture with typed controls whose rectangles are fractions of
// the picture size, read from and written to the template folder, and its live state
// on a host dialog: one window per control, made for run mode (values read and set
// as text, Tab between them) or for designer mode (disabled windows under a tracker).
//
// The model and the file are in dlg_designer_data.cpp, the windows on the host in
// template_controls.cpp.
#include "acad/ac_array.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "designer/control_type.h"
#include "designer/designer_control.h"
#include "frame/export.h"
#include "win/gdi.h"
#include "win/types.h"

class CControlRect;
class CControlTracker;
class CDC;
class CPoint;
class CWnd;

// The result of a template's Tab-key handling.
enum Qnd_TabMsgHandle {
    QndTabMoved = 0,      // the focus moved to another template control
    QndTabNotHandled = 1, // not a Tab for the template
    QndTabPastLast = 2,   // Tab on the last control
    QndTabBeforeFirst = 3 // Shift+Tab on the first control
};

// The most controls a template file is read with; a count beyond it is cut there.
constexpr int kMaxTemplateControls = 1000;

class QND_EXPORT Qnd_DlgDesignerData {
public:
    Qnd_DlgDesignerData();
    // A copy is an empty template: nothing in the module copies a template, and the
    // live state (windows, tracker, pictures, host) belongs to one host only.
    Qnd_DlgDesignerData(const Qnd_DlgDesignerData&);
    Qnd_DlgDesignerData& operator=(const Qnd_DlgDesignerData&);
    virtual ~Qnd_DlgDesignerData();

    // --- Model and file ---------------------------------------------------------
    bool readFromFile(const Qnd_String& path, bool withPicture);
    void writeToFile(const Qnd_String& path);
    // The id given to the appended copy: the lowest id of the range (both ends
    // included) that no control holds, 0 when every id is taken. The copy is always
    // appended.
    int append(Qnd_DesignerControl& control);
    int getNrControls() const { return controls.length(); }
    const Qnd_DesignerControl* getControl(int index) const;
    Qnd_DesignerControl* getControlWrite(int index);
    bool findCtrlFromResource(int id, int& index) const;
    Qnd_DesignerControl* getControlFromRes(int id);
    bool getDynControlType(int id, Qnd_ControlType& type) const;
    bool isTypeBoltCount(int id) const;
    bool findEditCtrlWithContents(const Qnd_String& text, int& index) const;
    void removeControl(int index);
    void getAllCtrlNames(Qnd_StringArray& names) const;
    void getImageSize(int& width, int& height) const;
    // Without a picture (a size of 0) a fraction is 0 and the setters below leave
    // the control untouched.
    double pixelsToFactor(bool horizontal, double pixels) const;
    double factorToPixels(bool horizontal, double fraction) const;
    double getTopLeftX(const Qnd_DesignerControl& c) const;
    double getTopLeftY(const Qnd_DesignerControl& c) const;
    double getBottomRightX(const Qnd_DesignerControl& c) const;
    double getBottomRightY(const Qnd_DesignerControl& c) const;
    void setTopLeftX(Qnd_DesignerControl& c, double pixels) const;
    void setTopLeftY(Qnd_DesignerControl& c, double pixels) const;
    void setBottomRightX(Qnd_DesignerControl& c, double pixels) const;
    void setBottomRightY(Qnd_DesignerControl& c, double pixels) const;
    double getWidth(const Qnd_DesignerControl& c) const;
    double getHeight(const Qnd_DesignerControl& c) const;
    void setWidth(Qnd_DesignerControl& c, double pixels) const;
    void setHeight(Qnd_DesignerControl& c, double pixels) const;

    // --- On a host dialog ---------------------------------------------------------
    bool initialize(CWnd* host, int firstIdIn, int lastIdIn, int p1, int p2, int p3, int p4, int p5,
                    bool designer);
    CWnd* getDlgPtr() const;
    // Loads the picture and builds its mask; a missing file changes nothing.
    void attachBitmap(const Qnd_String& path);
    int OnEraseBkgnd(CDC* dc);
    void OnLButtonDown(UINT flags, CPoint point);
    int OnSetCursor(UINT hitTest, UINT message);
    void OnPaint(CDC* dc); // the paint context of the host
    void redrawAllControls();
    void removeAllDrawnCtrls();
    bool isADynControl(int id) const;
    bool getCtrlValue(int id, Qnd_String& text) const;
    bool setCtrlValue(int id, const Qnd_String& text);
    bool setCtrlReadOnly(int id, const bool& readOnly);
    bool handleTabKey(UINT key, Qnd_TabMsgHandle& result);
    bool setFocusToCtrl(bool first);
    bool getFocusedDynControl(int& id) const;
    void getSizeFromAllControls();
    bool getFlexBtnsInGroup(const Qnd_String& group, AcArray<int>& all, AcArray<int>& marked) const;
    void getFlexBtnsGroups(Qnd_StringArray& names) const;
    bool findFlexButton(const Qnd_String& group, const Qnd_String& variable, int& index) const;
    void getAllFlexVarsOfGroup(const Qnd_String& group, Qnd_StringArray& names) const;
    bool getFlexBtnGroupName(int id, Qnd_String& group, Qnd_String& variable) const;
    bool getSetFlexBtnStatus(bool set, int index, int& state);
    bool getFlexBtnStatus(int index, int& state);
    bool setFlexBtnStatus(const Qnd_String& group, const Qnd_String& variable, int state);
    void hideAllFlexBtns(const Qnd_String& group);
    void printPositions() const;

    // --- Editing in the designer (designer_editing.cpp) ------------------------------
    // Each reports whether the template changed, so that the designer knows what to
    // ask about when it closes.
    bool addNewControl(Qnd_ControlType type);
    bool removeCurControls();
    bool copyCurCtrls();
    // Asks for a size in pixels and gives it to every selected control; false when
    // nothing is selected or the prompt is not confirmed.
    bool changeCtrlSize(bool width);
    void changeCtrlSize(int index, bool width, double pixels);
    bool outlineCurCtrls();
    bool stickRightCurCtrls();
    int getCurSel() const;
    void updatePropsOfCurSel();
    // True when the edit changed the selected control.
    bool propsOfCurSelUpdated();
    // The caption of the contents box for a type; empty for the types without one.
    static Qnd_String getContentsLabel(int type);

    bool initialized = false;
    bool updatingProps = false;
    HWND hostWnd = nullptr;
    HICON flexIcon = nullptr;
    AcArray<CControlRect*> drawnCtrls;
    CControlTracker* tracker = nullptr;
    CBitmap image;
    CBitmap imageMask;
    int imageWidth = 0;
    int imageHeight = 0;
    int firstId = 0;
    int lastId = 0;
    bool designerMode = false;
    int propCtrlIds[5] = {0, 0, 0, 0, 0};
    Qnd_String name;
    Qnd_Array<Qnd_DesignerControl> controls;

protected:
    bool getNameFromFile(const Qnd_String& path, Qnd_String& nameOut) const;
    bool drawControl(Qnd_DesignerControl& control);
    bool removeDrawnCtrlOnly(int id);
    bool findDrawnCtrlFromResource(int id, int& index, CControlRect*& rect) const;
    bool getCtrlPtr(int index, CWnd*& window) const;
    bool FillDesCombo(CWnd* host, const Qnd_DesignerControl& control);
    bool getComboValue(const Qnd_DesignerControl& control, Qnd_String& text) const;
    bool setComboValue(const Qnd_DesignerControl& control, const Qnd_String& text);
    bool getSetComboValue(bool set, const Qnd_DesignerControl& control, Qnd_String& text);
    bool getCheckValue(const Qnd_DesignerControl& control, Qnd_String& text) const;
    bool setCheckValue(const Qnd_DesignerControl& control, const Qnd_String& text);
    bool getSetCheckValue(bool set, const Qnd_DesignerControl& control, Qnd_String& text);
    bool setBtnIcon(const Qnd_DesignerControl& control, int iconNumber);
    void sortAllControls();
    void sortNextRow(AcArray<int>& candidates, int& counter);
    bool containsEditableCtrls() const;
    bool findCtrlWithTabOrder(int order, int& index) const;
    bool setFocusToCtrl(int index);
    bool getSizeFromControl(int index);
    bool findMostLeftCtrl(AcArray<int> ids, int& index) const;
    void selectCtrls(const AcArray<int>& ids);
    void updateProps(int index);
    void readProps(int index);
    // Frees the picture and its mask; the size becomes 0 by 0.
    void freePicture();
};
