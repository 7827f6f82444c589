#pragma once
// DlgMacroProfAdv: the full placement of one profile of a macro, or of a whole profile
// group (section, end section of a morphed profile, offset with its insertion points,
// a point on the section, rotation, base plane, segment and a three-state option). The
// dialog keeps no macro of its own: its callback loads the record when it opens,
// stores and applies it after every change and hears of every pick in the drawing, so
// that every change takes effect at once and there is nothing to cancel.
#include "acad/ui_dialog.h"
#include "core/button_st.h"
#include "core/macro_prof_data.h"
#include "core/qnd_string_array.h"
#include "core/ts_resizer.h"
#include "frame/export.h"
#include "frame/ma_callback_data.h"
#include "win/combo_box.h"

using MacroProfCallBack = bool (*)(TsMACallBackType kind, const TsMACallBackData& data,
                                   MacroProfData& props);

class QND_EXPORT DlgMacroProfAdv : public CAcUiDialog {
public:
    explicit DlgMacroProfAdv(CWnd* parent = nullptr);

    // Set by the caller before DoModal.
    bool fixedGroup = false;  // the group name is shown but neither edited nor read
    bool optionMode = false;  // the option check box 1257 replaces the group row
    bool optionState = false; // in: shown in 1257; out: its state at OK in option mode
    MacroProfCallBack callBack = nullptr;
    TsMACallBackData callBackData;

    // Out: the coordinate system that the dialog created, null when none.
    AcDbObjectId newCoordSys;
    const MacroProfData& record() const { return mRecord; }
    // The file of the section picture shown (in the installation's icons folder).
    const Qnd_String& pictureName() const { return mPictureName; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnOffsetChange();
    afx_msg void OnSectionPoint();
    afx_msg void OnInsertionPoint(UINT id);
    afx_msg void OnRotationRadio();
    afx_msg void OnOtherRotation();
    afx_msg void OnWcs();
    afx_msg void OnPickedPlaneRadio();
    afx_msg void OnPick();
    afx_msg void OnBasePlaneRadio();
    afx_msg void OnNewCoordSys();
    afx_msg void OnSegment();
    afx_msg void OnApplyChange();
    afx_msg void OnCoordSysChange();
    afx_msg void OnChooseSection();
    afx_msg void OnChooseEndSection();
    afx_msg void OnZoom();
    afx_msg void OnOption();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void setTexts();
    void fillLists();
    void setupResizer();
    void setSectionPicture(bool subclass);
    void fillControls();
    void checkBasePlaneRadio(int id);
    void showInsertionPoint();
    void enableOffsets();
    void enableOtherRotation();
    void updateBasePlaneControls();
    void readControls(bool sectionChosen);
    Qnd_String rotationFromRadios() const;
    // sectionChosen: the record holds a section just chosen with the section button,
    // which the combo must not overwrite in this one application.
    bool apply(bool sectionChosen = false);
    void beginPick();
    void endPick();
    void pickBasePlane();
    bool call(TsMACallBackType kind);

    CComboBox mMorphOption, mEndSection, mAxis, mCoordSysCombo, mSection, mOffset;
    CButtonST mPicture;
    Qnd_String mPictureName;
    CButtonST mZoom;
    bool mZoomRunning = false;
    MacroProfData mRecord;
    Qnd_StringArray mSectionValues;
    Qnd_StringArray mEndSectionValues;
    AcDbObjectId mPickedCoordSys;
    AcArray<AcDbObjectId> mCoordSysIds;
    Qnd_StringArray mCoordSysNames;
    TsResizer mResizer;
    // The offsets as the edits were last given them: an edit that still shows that
    // text keeps the record's exact value instead of its rounded display.
    CString mShownX, mShownY;
};

// The entry of the offset combo that an insertion-point radio (1 to 9, row by row from
// the top left) stands for, and back; 0 and -1 for none.
int insertionRadioOfOffset(int offsetEntry);
int offsetOfInsertionRadio(int radio);
