// The designer window driven as a person uses it: clicks on the surface, the buttons
// of its lower row, the property row, the file dialogs and the closing prompt, on a
// template library of its own; the results are read back from the files.
#include "designer/dlg_designer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/dial_string.h"
#include "core/properties_list.h"
#include "core/qnd_settings.h"
#include "designer/control_tracker.h"
#include "designer/template_file.h"
#include "designer_support.h"
#include "frame/module_entry.h"
#include "res/dlg_designer_res.h"
#include "res/dlg_text_input_res.h"
#include "win/dc.h"
#include "win/gdi.h"
#include "win/icon.h"
#include "win/module_state.h"
#include "win/scripted_mouse.h"
#include "win/scripted_user.h"

namespace {

using designer_test::TempLibrary;

// Pixel rectangles are divided by these two to get the fractions a template stores. The picture
// made below has the same size, so the designer turns them back into the same pixels.
constexpr int kPictureWidth = 300;
constexpr int kPictureHeight = 180;

// A control of a fixture template, its rectangle in pixels of the 300 by 180 picture.
struct PixelControl {
    // Written as the number that the type keys of a template hold, for example 2 for a value edit
    // and 3 for a value combo.
    int type;
    // Edges, not sizes: the width is right minus left.
    int left, top, right, bottom;
    const char* contents;
    // The joined extended strings, written as they are; for types that do not split them they
    // become ext1.
    const char* comboList;
};

// Builds the template text that the designer should read. Tests also compare a file with this text
// to show that it was not written again, so the result has to be the same for the same controls.
std::string templateText(const std::vector<PixelControl>& controls) {
    std::string text = "nrOfControls=" + std::to_string(controls.size()) + "\r\n";
    // snprintf cuts a control's text off at this size, so the contents and comboList of a fixture
    // must stay short.
    char line[1000];
    for (size_t i = 0; i < controls.size(); ++i) {
        const PixelControl& c = controls[i];
        // 17 significant digits are enough for a double to be read back unchanged. Each key ends
        // in the control's index, for example topLeftX1 = 100 / 300.
        std::snprintf(line, sizeof line,
                      "type%zu=%d\r\ntopLeftX%zu=%.17g\r\ntopLeftY%zu=%.17g\r\n"
                      "bottomRightX%zu=%.17g\r\nbottomRightY%zu=%.17g\r\ncontents%zu=%s\r\n"
                      "comboList%zu=%s\r\n",
                      i, c.type, i, double(c.left) / kPictureWidth, i,
                      double(c.top) / kPictureHeight, i, double(c.right) / kPictureWidth, i,
                      double(c.bottom) / kPictureHeight, i, c.contents, i, c.comboList);
        text += line;
    }
    return text;
}

// The picture of the fixture: white with a dark band, so that a copy is recognised.
std::string plateBmp() {
    win::BitmapPixels pixels(kPictureWidth, kPictureHeight, 32, RGB(255, 255, 255));
    // Row 170 lies below the controls of the Plate fixture, whose lowest edge is at 138.
    for (int x = 0; x < kPictureWidth; ++x)
        pixels.at(x, 170) = RGB(20, 40, 60);
    return designer_test::bmpBytes(pixels);
}

// Sub\Plate: a width edit, a gap combo further right and lower, and a label.
const std::vector<PixelControl> kPlate = {
    {2, 10, 10, 40, 28, "Width", "a.txt"},
    {3, 100, 120, 130, 138, "Gap", "b.txt"},
    {0, 150, 60, 200, 78, "Plate", ""},
};

// Edges in picture pixels, kept as doubles because they are computed from fractions.
struct Rect {
    double left, top, right, bottom;
};

// Gives each test a library of its own, the loaded module and a scripted user. The answers a
// designer run will need are queued on the user, then run() opens the designer and returns when it
// has closed. Checks on live windows therefore belong inside the script, and checks on files
// usually come after it.
class DlgDesignerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The module has to be attached before a designer can start from it.
        instance = win::createModuleHandle("qndss.so");
        ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
        lib.write("Sub/Plate.txt", templateText(kPlate));
        lib.write("Sub/Plate.bmp", plateBmp());
    }
    void TearDown() override {
        // Anything the scripted user was not prepared for, such as a prompt too many, fails the
        // test here even if its own checks passed.
        for (const std::string& what : user.unexpected())
            ADD_FAILURE() << what;
        // The module is detached while its handle is still valid. Afterwards the resource handle
        // goes back to the application's, so that no later lookup goes through the freed one.
        DllMain(instance, DLL_PROCESS_DETACH, nullptr);
        win::freeModuleHandle(instance);
        AfxSetResourceHandle(win::applicationInstance());
    }
    std::string plate() const { return lib.root() + "Sub\\Plate.txt"; }
    // Runs the designer on the file with the script.
    bool run(const std::string& file, win::ModalScript script) {
        // The script is queued first because StartDlgDesigner does not return until the dialog has
        // ended.
        user.onModal(IDD_DLG_DESIGNER, std::move(script));
        return StartDlgDesigner(Qnd_String(file.c_str()));
    }

    TempLibrary lib;
    HINSTANCE instance = nullptr;
    // Queued dialogs and answers of one kind are used up in the order they were given.
    win::ScriptedUser user;
};

// The cast is unchecked, so pass only the driver of the designer itself, not that of the text
// prompt.
DlgDesigner& designer(win::ModalDriver& d) {
    return *static_cast<DlgDesigner*>(d.dialog());
}

// A reference into the open dialog: it shows changes at once and must not be kept after the dialog
// has ended.
Qnd_DlgDesignerData& data(win::ModalDriver& d) {
    return designer(d).dlgData;
}

// The index is the position in the list, not the id. The fractions are multiplied by the picture
// size, so a template without a picture gives no useful rectangle here.
Rect pixels(win::ModalDriver& d, int index) {
    Qnd_DlgDesignerData& t = data(d);
    const Qnd_DesignerControl& c = t.controls[index];
    return {t.getTopLeftX(c), t.getTopLeftY(c), t.getBottomRightX(c), t.getBottomRightY(c)};
}

// Going from pixels to fractions and back leaves rounding errors, so edges are compared within a
// millionth of a pixel.
void expectRect(const Rect& r, double left, double top, double right, double bottom) {
    EXPECT_NEAR(r.left, left, 1e-6);
    EXPECT_NEAR(r.top, top, 1e-6);
    EXPECT_NEAR(r.right, right, 1e-6);
    EXPECT_NEAR(r.bottom, bottom, 1e-6);
}

// The ids come in the order of selection, which several tests rely on: clicking control 1 and then
// control 0 gives 33001, 33000.
std::vector<int> selectedIds(win::ModalDriver& d) {
    AcArray<int> ids;
    data(d).tracker->selectedIds(ids);
    return std::vector<int>(ids.begin(), ids.end());
}

// A click on the surface at a control's centre (Shift adds it to the selection).
void clickControl(win::ModalDriver& d, int index, bool add = false) {
    // Taken from the current data, so a control that was moved is hit at its new place. For
    // control 0 of Plate the point is (25, 19).
    const Rect r = pixels(d, index);
    win::mouseClick(d.hwnd(), {int((r.left + r.right) / 2), int((r.top + r.bottom) / 2)},
                    add ? MK_SHIFT : 0);
}

// A click where no control is: the selection is cleared.
void clickEmpty(win::ModalDriver& d) {
    // The point lies inside the picture but right of and below the controls of Plate. A fixture
    // with a control there would have it selected instead.
    win::mouseClick(d.hwnd(), {290, 170});
}

// The buffer starts zeroed, so a window without text or a failed call gives an empty string.
// Longer texts are cut at 255 characters.
std::string windowText(HWND window) {
    char text[256] = {};
    ::GetWindowText(window, text, sizeof text);
    return text;
}

// Tells which kind of window stands for a control, for example "ComboBox" after a change of type.
std::string className(HWND window) {
    char name[64] = {};
    ::GetClassName(window, name, sizeof name);
    return name;
}

// The template file as the core library reads it back.
struct SavedTemplate {
    // Reads with the plain properties list and not with the designer's own data class, so a
    // mistake made alike in writing and reading there cannot hide.
    explicit SavedTemplate(const TempLibrary& lib, const std::string& relative) {
        ok = list.readFromFile(Qnd_String((lib.root() + relative).c_str()));
        list.getInt("nrOfControls", count);
    }
    // Gives -1 when the key is missing, which is no control type, so a gap in the file fails the
    // comparison.
    int type(int i) const {
        int t = -1;
        list.getInt(key("type", i), t);
        return t;
    }
    // The -1 for a missing key lies outside the range of 0 to 1 that the fixtures use for
    // positions.
    double number(const char* name, int i) const {
        double v = -1;
        list.getDouble(key(name, i), v);
        return v;
    }
    std::string text(const char* name, int i) const {
        Qnd_String v;
        list.getString(key(name, i), v);
        return v.str();
    }
    // Joins name and index the way the file does: "type" and 3 give "type3".
    static Qnd_String key(const char* name, int i) { return Qnd_String(name) + Qnd_String(i); }
    Qnd_PropertiesList list;
    bool ok = false;
    // Stays -1 if the file has no count, which keeps that apart from a template with 0 controls.
    int count = -1;
};

TEST_F(DlgDesignerTest, AControlAddedTypedSizedAndSavedUnderANewNameReadsBack) {
    std::string title;
    // Answers the width prompt opened further down. The 30 it starts with is the width of a new
    // control: 0.1 of the 300 pixel picture.
    user.onModal(IDD_DLG_TEXT_INPUT, [](win::ModalDriver& d) {
        EXPECT_EQ(d.text(IDC_TEXT_INPUT_VALUE), "30");
        d.type(IDC_TEXT_INPUT_VALUE, "45");
        d.click(IDOK);
    });
    // The name the Save button will get. It differs from the one opened, so the original file has
    // to stay untouched.
    user.answerFileDialog(lib.root() + "Sub\\Copy.txt");
    const bool ok = run(plate(), [&](win::ModalDriver& d) {
        EXPECT_EQ(windowText(d.hwnd()), std::string(dialString(843)) + " - <Sub\\Plate>");
        d.click(IDC_DESIGNER_ADD);
        ASSERT_EQ(data(d).getNrControls(), 4);
        // The property row and the width button work on the selection, so the new control is
        // selected first.
        clickControl(d, 3);
        // Ids start at 33000, and the three controls of Plate hold the first three.
        EXPECT_EQ(selectedIds(d), std::vector<int>{33003});
        d.select(IDC_DESIGNER_TYPE, 3);
        d.type(IDC_DESIGNER_CONTENTS, "Thickness");
        d.click(IDC_DESIGNER_WIDTH);
        d.click(IDC_DESIGNER_SAVE);
        // Read while the window exists and checked after the run.
        title = windowText(d.hwnd());
        // No answer for a message box is queued: having just been saved, the template must close
        // without a question.
        d.click(IDOK);
        EXPECT_FALSE(d.isOpen());
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(title, std::string(dialString(843)) + " - <Sub\\Copy>");
    SavedTemplate saved(lib, "Sub/Copy.txt");
    ASSERT_TRUE(saved.ok);
    ASSERT_EQ(saved.count, 4);
    EXPECT_EQ(saved.type(3), 3);
    EXPECT_EQ(saved.text("contents", 3), "Thickness");
    // The new control starts at pixel (60, 36), so 60 / 300 and 36 / 180 both give 0.2. The typed
    // 45 pixels become 45 / 300 = 0.15, and the height stays at 18 pixels, which puts the bottom
    // at 0.3.
    EXPECT_NEAR(saved.number("topLeftX", 3), 0.2, 1e-9);
    EXPECT_NEAR(saved.number("topLeftY", 3), 0.2, 1e-9);
    EXPECT_NEAR(saved.number("bottomRightX", 3) - saved.number("topLeftX", 3), 0.15, 1e-9);
    EXPECT_NEAR(saved.number("bottomRightY", 3), 0.3, 1e-9);
    EXPECT_EQ(lib.read("Sub/Copy.bmp"), lib.read("Sub/Plate.bmp"));
    EXPECT_EQ(lib.read("Sub/Plate.txt"), templateText(kPlate));
}

TEST_F(DlgDesignerTest, AddWithoutAPictureGivesTheRectangleOfA300By180Picture) {
    // An empty path opens a designer with no template, no name in the title and no picture.
    run("", [](win::ModalDriver& d) {
        EXPECT_EQ(windowText(d.hwnd()), dialString(843));
        d.click(IDC_DESIGNER_ADD);
        ASSERT_EQ(data(d).getNrControls(), 1);
        const Qnd_DesignerControl& c = data(d).controls[0];
        EXPECT_EQ(c.type, QndCtrlValueEdit);
        EXPECT_EQ(c.contents.str(), dialString(171));
        EXPECT_EQ(c.id, 33000);
        EXPECT_DOUBLE_EQ(c.topLeftX, 0.2);
        EXPECT_DOUBLE_EQ(c.topLeftY, 0.2);
        EXPECT_DOUBLE_EQ(c.bottomRightX, 0.3);
        EXPECT_DOUBLE_EQ(c.bottomRightY, 0.3);
        EXPECT_TRUE(::IsWindow(::GetDlgItem(d.hwnd(), 33000)));
        // The added control makes OK ask. No ends the designer without asking for a file name.
        d.user().answerMessageBox(IDNO);
        d.click(IDOK);
    });
}

TEST_F(DlgDesignerTest, CopyMovesTwentyPixelsAndSelectsOnlyTheCopies) {
    run(plate(), [](win::ModalDriver& d) {
        clickControl(d, 0);
        d.click(IDC_DESIGNER_COPY);
        ASSERT_EQ(data(d).getNrControls(), 4);
        // Both edges move by 20 pixels in x and y, so the copy keeps its size of 30 by 18.
        expectRect(pixels(d, 3), 30, 30, 60, 48);
        expectRect(pixels(d, 0), 10, 10, 40, 28);
        EXPECT_EQ(data(d).controls[3].id, 33003);
        EXPECT_EQ(data(d).controls[3].contents.str(), "Width");
        // The selection passes from the original to the copy, so that a following command acts on
        // the copy.
        EXPECT_EQ(selectedIds(d), std::vector<int>{33003});
        EXPECT_TRUE(::IsWindow(::GetDlgItem(d.hwnd(), 33003)));
        // Two selected are copied in selection order.
        clickEmpty(d);
        // Gap is clicked before Width although it stands later in the list. The copies follow the
        // clicks: Gap at index 4, Width at index 5.
        clickControl(d, 1);
        clickControl(d, 0, true);
        d.click(IDC_DESIGNER_COPY);
        ASSERT_EQ(data(d).getNrControls(), 6);
        EXPECT_EQ(data(d).controls[4].contents.str(), "Gap");
        EXPECT_EQ(data(d).controls[5].contents.str(), "Width");
        EXPECT_EQ(selectedIds(d), (std::vector<int>{33004, 33005}));
        d.user().answerMessageBox(IDNO);
        d.click(IDOK);
    });
}

TEST_F(DlgDesignerTest, RemoveTakesEverySelectedControlAndItsWindow) {
    run(plate(), [](win::ModalDriver& d) {
        clickControl(d, 0);
        // Takes the first and the last control. Removing by list index would go wrong if the first
        // removal shifted the second one unnoticed.
        clickControl(d, 2, true);
        d.click(IDC_DESIGNER_REMOVE);
        ASSERT_EQ(data(d).getNrControls(), 1);
        // Gap moves to index 0 but keeps its id 33001, so from here on the id is no longer 33000
        // plus the index.
        EXPECT_EQ(data(d).controls[0].contents.str(), "Gap");
        // The list of windows has to shrink together with the list of controls.
        EXPECT_EQ(data(d).drawnCtrls.length(), 1);
        EXPECT_FALSE(::GetDlgItem(d.hwnd(), 33000));
        EXPECT_FALSE(::GetDlgItem(d.hwnd(), 33002));
        EXPECT_TRUE(::GetDlgItem(d.hwnd(), 33001));
        // The removed controls must also leave the tracker, otherwise the next command would act
        // on controls that are gone.
        EXPECT_TRUE(selectedIds(d).empty());
        // Nothing selected: nothing to remove, and the designer goes on.
        d.click(IDC_DESIGNER_REMOVE);
        EXPECT_EQ(data(d).getNrControls(), 1);
        d.user().answerMessageBox(IDNO);
        d.click(IDOK);
    });
}

TEST_F(DlgDesignerTest, StickRightAndAlignBottomsPlaceControlsByTheLeftMostOne) {
    run(plate(), [](win::ModalDriver& d) {
        // Three selected: stick right needs two, nothing moves.
        clickControl(d, 0);
        clickControl(d, 1, true);
        clickControl(d, 2, true);
        // Called on the data and not through the button, because the return value is checked too.
        EXPECT_FALSE(data(d).stickRightCurCtrls());
        expectRect(pixels(d, 1), 100, 120, 130, 138);
        expectRect(pixels(d, 2), 150, 60, 200, 78);
        // Two: the right one takes the left one's top and bottom at its right edge.
        clickEmpty(d);
        // The control further right is selected first, which shows that the left-most control is
        // the reference and not the first one selected.
        clickControl(d, 1);
        clickControl(d, 0, true);
        d.click(IDC_DESIGNER_STICK_RIGHT);
        expectRect(pixels(d, 0), 10, 10, 40, 28);
        // Gap is 30 pixels wide. Its left edge goes to the right edge of Width at 40, so its right
        // edge is at 70.
        expectRect(pixels(d, 1), 40, 10, 70, 28);
        // Moving the controls changes neither what is selected nor the order of it.
        EXPECT_EQ(selectedIds(d), (std::vector<int>{33001, 33000}));
        // Align bottoms: the label keeps its height and takes the left one's bottom.
        clickEmpty(d);
        clickControl(d, 2);
        clickControl(d, 0, true);
        d.click(IDC_DESIGNER_ALIGN_BOTTOMS);
        // The label is 18 pixels high, so a bottom at 28 puts its top at 10. Left and right do not
        // change.
        expectRect(pixels(d, 2), 150, 10, 200, 28);
        expectRect(pixels(d, 0), 10, 10, 40, 28);
        // One selected: true, nothing changes.
        clickEmpty(d);
        clickControl(d, 2);
        EXPECT_TRUE(data(d).outlineCurCtrls());
        expectRect(pixels(d, 2), 150, 10, 200, 28);
        d.user().answerMessageBox(IDNO);
        d.click(IDOK);
    });
}

TEST_F(DlgDesignerTest, WidthAndHeightSizeEverySelectedControlAndKeepTheSelection) {
    // Three prompts are queued for the three button clicks below: a width that is accepted, a
    // height that is cancelled, and a height that is no number.
    user.onModal(IDD_DLG_TEXT_INPUT, [](win::ModalDriver& d) {
        EXPECT_EQ(windowText(d.hwnd()), dialString(90));
        d.type(IDC_TEXT_INPUT_VALUE, "45");
        d.click(IDOK);
    });
    user.onModal(IDD_DLG_TEXT_INPUT, [](win::ModalDriver& d) {
        EXPECT_EQ(windowText(d.hwnd()), dialString(744));
        // The prompt starts with the current height, 28 - 10 = 18.
        EXPECT_EQ(d.text(IDC_TEXT_INPUT_VALUE), "18");
        d.click(IDCANCEL);
    });
    user.onModal(IDD_DLG_TEXT_INPUT, [](win::ModalDriver& d) {
        d.type(IDC_TEXT_INPUT_VALUE, "tall");
        d.click(IDOK);
    });
    run(plate(), [](win::ModalDriver& d) {
        clickControl(d, 0);
        clickControl(d, 1, true);
        d.click(IDC_DESIGNER_WIDTH);
        // The left edges stay where they are: 10 + 45 = 55 and 100 + 45 = 145. Both selected
        // controls get the one typed width.
        expectRect(pixels(d, 0), 10, 10, 55, 28);
        expectRect(pixels(d, 1), 100, 120, 145, 138);
        EXPECT_EQ(selectedIds(d), (std::vector<int>{33000, 33001}));
        // Cancel in the prompt changes nothing.
        d.click(IDC_DESIGNER_HEIGHT);
        expectRect(pixels(d, 0), 10, 10, 55, 28);
        // A text that is no number is 0 pixels.
        d.click(IDC_DESIGNER_HEIGHT);
        // The bottom edge comes up to the top at 10. The height button holds the top edge, whereas
        // setHeight of the data holds the bottom one.
        expectRect(pixels(d, 0), 10, 10, 55, 10);
        d.user().answerMessageBox(IDNO);
        d.click(IDOK);
    });
}

TEST_F(DlgDesignerTest, OperationsThatChangeTheTemplateAreAskedAboutOnClosing) {
    // Each operation on a selection, after which OK must ask before it ends; the
    // selection is made with the surface's own tracker, not a click (a click alone
    // already marks the template changed).
    struct Case {
        // Names the case in a failure message.
        const char* what;
        // List indexes, turned into ids by adding 33000. This works because Plate has just been
        // loaded and nothing was removed.
        std::vector<int> select;
        UINT button;
    };
    const std::vector<Case> cases = {
        {"width", {0}, IDC_DESIGNER_WIDTH},
        {"height", {0}, IDC_DESIGNER_HEIGHT},
        {"copy", {0}, IDC_DESIGNER_COPY},
        {"align bottoms", {0, 1}, IDC_DESIGNER_ALIGN_BOTTOMS},
        {"stick right", {0, 1}, IDC_DESIGNER_STICK_RIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The width and height buttons open a prompt. OK without typing keeps the offered value,
        // and even that counts as a change.
        if (c.button == IDC_DESIGNER_WIDTH || c.button == IDC_DESIGNER_HEIGHT)
            user.onModal(IDD_DLG_TEXT_INPUT, [](win::ModalDriver& d) { d.click(IDOK); });
        // The list of message boxes grows over the whole test, so each case compares with the
        // number before it.
        const size_t boxes = user.messageBoxes().size();
        // The first OK is answered with Cancel and leaves the designer open. The second is
        // answered with No and ends it, which makes two boxes per case.
        user.answerMessageBox(IDCANCEL);
        run(plate(), [&](win::ModalDriver& d) {
            for (int index : c.select)
                data(d).tracker->selectById(33000 + index, false);
            // Makes sure the selection itself did not mark the template, so the question on
            // closing can only come from the button.
            EXPECT_FALSE(designer(d).modified);
            d.click(c.button);
            d.click(IDOK);
            EXPECT_TRUE(d.isOpen());
            d.user().answerMessageBox(IDNO);
            d.click(IDOK);
        });
        EXPECT_EQ(user.messageBoxes().size(), boxes + 2);
    }
    // No was chosen in each case, so the file is as it was and every case started from the same
    // template.
    EXPECT_EQ(lib.read("Sub/Plate.txt"), templateText(kPlate));
}

TEST_F(DlgDesignerTest, PropertyRowFollowsTheSelectionAndEditsTheControlAtOnce) {
    run(plate(), [](win::ModalDriver& d) {
        // The five parts of the row that depend on the selection: the type, and the two fields
        // with the group boxes around them.
        const int row[] = {IDC_DESIGNER_TYPE, IDC_DESIGNER_CONTENTS_GROUP, IDC_DESIGNER_CONTENTS,
                           IDC_DESIGNER_EXTENDED_GROUP, IDC_DESIGNER_EXTENDED};
        // Nothing selected at the start: the row is empty and disabled.
        for (int id : row) {
            EXPECT_EQ(d.text(id), "") << id;
            EXPECT_FALSE(d.enabled(id)) << id;
        }
        // A value combo is the case where both fields are in use, with a label of their own in
        // each group box.
        clickControl(d, 1);
        EXPECT_EQ(d.text(IDC_DESIGNER_TYPE), controlTypeName(3).str());
        EXPECT_EQ(d.text(IDC_DESIGNER_CONTENTS_GROUP), dialString(828));
        EXPECT_EQ(d.text(IDC_DESIGNER_CONTENTS), "Gap");
        EXPECT_EQ(d.text(IDC_DESIGNER_EXTENDED_GROUP), dialString(833));
        EXPECT_EQ(d.text(IDC_DESIGNER_EXTENDED), "b.txt");
        EXPECT_TRUE(d.enabled(IDC_DESIGNER_EXTENDED));
        // Filling the row for the next control takes nothing of the row into either.
        clickControl(d, 0);
        EXPECT_EQ(d.text(IDC_DESIGNER_CONTENTS), "Width");
        // Type 2 shows no extended strings. Its stored "a.txt" is hidden but not lost, as the
        // check of ext1 below shows.
        EXPECT_EQ(d.text(IDC_DESIGNER_EXTENDED), "");
        EXPECT_FALSE(d.enabled(IDC_DESIGNER_EXTENDED));
        clickControl(d, 1);
        EXPECT_EQ(d.text(IDC_DESIGNER_EXTENDED), "b.txt");
        // Setting the text of an edit field sends change notices. If these were taken for typing,
        // the strings of one control would end up in the other.
        EXPECT_EQ(data(d).controls[1].ext1.str(), "b.txt");
        EXPECT_EQ(data(d).controls[1].contents.str(), "Gap");
        EXPECT_EQ(data(d).controls[0].ext1.str(), "a.txt");
        EXPECT_EQ(data(d).controls[0].contents.str(), "Width");
        // Typing changes the control's window at once.
        d.type(IDC_DESIGNER_CONTENTS, "Thickness");
        EXPECT_EQ(windowText(::GetDlgItem(d.hwnd(), 33001)), "Thickness");
        EXPECT_EQ(data(d).controls[1].contents.str(), "Thickness");
        // The extended field shows the merged form and is split again on each change. For a combo
        // the whole text goes to ext1.
        d.type(IDC_DESIGNER_EXTENDED, "items.txt");
        EXPECT_EQ(data(d).controls[1].ext1.str(), "items.txt");
        // A value edit becomes a value combo: a combo box window, still selected, with
        // the combo's extended strings in the row.
        clickEmpty(d);
        clickControl(d, 0);
        // The window has to be made anew, because an edit cannot turn into a combo box. The new
        // one takes over id 33000 and the selection.
        d.select(IDC_DESIGNER_TYPE, 3);
        EXPECT_EQ(data(d).controls[0].type, QndCtrlValueCombo);
        EXPECT_EQ(className(::GetDlgItem(d.hwnd(), 33000)), "ComboBox");
        EXPECT_EQ(selectedIds(d), std::vector<int>{33000});
        EXPECT_EQ(d.text(IDC_DESIGNER_EXTENDED_GROUP), dialString(833));
        EXPECT_TRUE(d.enabled(IDC_DESIGNER_EXTENDED));
        // A flex button's extended strings are split by the label's parts.
        d.select(IDC_DESIGNER_TYPE, 30);
        // The caption has three parts joined by semicolons, which tells the user what to type in
        // which place.
        EXPECT_EQ(d.text(IDC_DESIGNER_EXTENDED_GROUP),
                  std::string(dialString(705)) + ";" + dialString(1430) + ";" + dialString(1431));
        EXPECT_EQ(d.text(IDC_DESIGNER_CONTENTS_GROUP), dialString(1429));
        d.type(IDC_DESIGNER_EXTENDED, "G;a;b");
        // The parts go to ext2 to ext4 in order: G, a, b.
        EXPECT_EQ(data(d).controls[0].ext2.str(), "G");
        EXPECT_EQ(data(d).controls[0].ext4.str(), "b");
        // Two selected: the row is empty and disabled again.
        clickControl(d, 1, true);
        // Asserted first, because an empty row would also result if nothing were selected.
        ASSERT_EQ(selectedIds(d).size(), 2u);
        for (int id : row) {
            EXPECT_EQ(d.text(id), "") << id;
            EXPECT_FALSE(d.enabled(id)) << id;
        }
        d.user().answerMessageBox(IDNO);
        d.click(IDOK);
    });
}

TEST(DesignerContentsLabel, ByType) {
    // Several types share one text, and some have none. 31 and -1 lie just outside the valid types
    // 0 to 30 and must give an empty label instead of reading past a table.
    const struct {
        int type;
        int text; // 0: empty
    } cases[] = {{0, 827},   {1, 827},  {29, 827}, {3, 828},  {5, 829},
                 {13, 830},  {17, 830}, {18, 831}, {24, 831}, {28, 1406},
                 {30, 1429}, {7, 0},    {27, 0},   {31, 0},   {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Qnd_DlgDesignerData::getContentsLabel(c.type).str(),
                  c.text ? dialString(c.text) : "")
            << c.type;
}

TEST_F(DlgDesignerTest, EscapeKeepsTheDesignerAndTheCloseBoxAsksWhenChanged) {
    // Cancel in the prompt stays, No ends and writes nothing.
    user.answerMessageBox(IDCANCEL);
    // Neither answer is used by the first run. They stay queued for the second one, where the
    // close box is pressed twice.
    user.answerMessageBox(IDNO);
    const bool ok = run(plate(), [](win::ModalDriver& d) {
        d.key(VK_ESCAPE);
        EXPECT_TRUE(d.isOpen());
        d.close(); // nothing changed: it would end at once, so change something first
    });
    // Closing with the close box does not count as OK, so the start function returns false.
    EXPECT_FALSE(ok);
    EXPECT_TRUE(user.messageBoxes().empty());

    run(plate(), [](win::ModalDriver& d) {
        // Changes the template, so that Escape is now tried where closing would ask. It must
        // neither close the window nor open the prompt.
        d.click(IDC_DESIGNER_ADD);
        d.key(VK_ESCAPE);
        EXPECT_TRUE(d.isOpen());
        d.close();
        EXPECT_TRUE(d.isOpen());
        d.close();
        EXPECT_FALSE(d.isOpen());
    });
    // Two boxes for two presses of the close box; Escape added none.
    ASSERT_EQ(user.messageBoxes().size(), 2u);
    const win::MessageBoxCall& box = user.messageBoxes()[0];
    // The second line names the template, so the user sees what would be lost.
    EXPECT_EQ(box.text, std::string(dialString(838)) + "\n<Sub\\Plate>");
    EXPECT_EQ(box.caption, dialString(837));
    EXPECT_EQ(box.buttons, UINT(MB_YESNOCANCEL));
    EXPECT_EQ(box.icon, UINT(MB_ICONQUESTION));
    EXPECT_EQ(lib.read("Sub/Plate.txt"), templateText(kPlate));

    // Yes writes the template under its name.
    user.answerMessageBox(IDYES);
    run(plate(), [](win::ModalDriver& d) {
        d.click(IDC_DESIGNER_ADD);
        d.close();
        EXPECT_FALSE(d.isOpen());
    });
    // The file now has the three controls of Plate and the added one at index 3, with the default
    // text.
    SavedTemplate saved(lib, "Sub/Plate.txt");
    EXPECT_EQ(saved.count, 4);
    EXPECT_EQ(saved.text("contents", 3), dialString(171));
}

TEST_F(DlgDesignerTest, YesForATemplateWithoutANameAsksForOne) {
    // The answers pair up in time: Yes and a cancelled file dialog for the first OK, Yes and a
    // chosen name for the second.
    user.answerMessageBox(IDYES);
    user.cancelFileDialog();
    user.answerMessageBox(IDYES);
    // The name comes without an extension. The template is expected in Fresh.txt.
    user.answerFileDialog(lib.root() + "Fresh");
    run("", [](win::ModalDriver& d) {
        d.click(IDC_DESIGNER_ADD);
        d.click(IDOK);
        EXPECT_TRUE(d.isOpen()); // no name chosen: nothing saved, still open
        d.click(IDOK);
        EXPECT_FALSE(d.isOpen());
    });
    ASSERT_EQ(user.fileDialogs().size(), 2u);
    // A save dialog, unlike the one that opens a template or a picture.
    EXPECT_FALSE(user.fileDialogs()[1].open);
    EXPECT_EQ(user.fileDialogs()[1].title, dialString(842));
    EXPECT_EQ(user.fileDialogs()[1].filter, std::string(dialString(840)) + " (*.txt)");
    SavedTemplate saved(lib, "Fresh.txt");
    EXPECT_EQ(saved.count, 1);
    // The cancelled dialog must not lead to a file with an empty name.
    EXPECT_FALSE(lib.exists(".txt"));
}

TEST_F(DlgDesignerTest, ASaveOutsideTheRootWritesNothingAndTheWorkStaysUnsaved) {
    // A path above the template root. The dialog lets the user choose it, so the designer has to
    // refuse it afterwards.
    user.answerFileDialog(lib.native() + "/Outside.txt");
    user.answerMessageBox(IDOK); // the designer says it did not save
    user.answerMessageBox(IDNO); // and asks again on closing
    run(plate(), [](win::ModalDriver& d) {
        d.click(IDC_DESIGNER_ADD);
        d.click(IDC_DESIGNER_SAVE);
        // The mark has to stay set. If a failed save cleared it, closing would throw the added
        // control away without a question.
        EXPECT_TRUE(designer(d).modified);
        // The title keeps the old name, as the template was not renamed by the attempt.
        EXPECT_EQ(windowText(d.hwnd()), std::string(dialString(843)) + " - <Sub\\Plate>");
        d.close();
        EXPECT_FALSE(d.isOpen());
    });
    ASSERT_EQ(user.messageBoxes().size(), 2u);
    // The first box reports the failure with an exclamation mark; the second is the usual question
    // on closing.
    EXPECT_EQ(user.messageBoxes()[0].icon, UINT(MB_ICONEXCLAMATION));
    EXPECT_EQ(user.messageBoxes()[1].text, std::string(dialString(838)) + "\n<Sub\\Plate>");
    EXPECT_FALSE(std::ifstream(lib.native() + "/Outside.txt").good());
    EXPECT_EQ(lib.read("Sub/Plate.txt"), templateText(kPlate));
}

TEST_F(DlgDesignerTest, ATemplateIsSavedAsTextWhateverExtensionWasTyped) {
    // A picture's extension is typed on purpose. Used as it stands, the template text would land
    // in the file that belongs to the picture.
    user.answerFileDialog(lib.root() + "Sub\\Drawn.bmp");
    run(plate(), [](win::ModalDriver& d) {
        d.click(IDC_DESIGNER_SAVE);
        EXPECT_EQ(windowText(d.hwnd()), std::string(dialString(843)) + " - <Sub\\Drawn>");
        d.click(IDOK);
    });
    // The three controls of Plate are found under the same base name with the extension .txt.
    EXPECT_EQ(SavedTemplate(lib, "Sub/Drawn.txt").count, 3);
    // The picture beside it is the template's picture, not its text.
    EXPECT_EQ(lib.read("Sub/Drawn.bmp"), lib.read("Sub/Plate.bmp"));
}

TEST_F(DlgDesignerTest, PictureOfAnUnnamedTemplateSavesItFirstThenCopiesThePicture) {
    lib.write("Pictures/Wall.bmp", plateBmp());
    lib.write("Pictures/Broken.bmp", "not a picture");
    // Three file dialogs from two clicks: the picture, then a name because the template has none,
    // and on the second click a picture that cannot be loaded.
    user.answerFileDialog(lib.root() + "Pictures\\Wall.bmp");
    user.answerFileDialog(lib.root() + "Wall");
    user.answerFileDialog(lib.root() + "Pictures\\Broken.bmp");
    run("", [&](win::ModalDriver& d) {
        d.click(IDC_DESIGNER_PICTURE);
        // The picture is stored beside the template under the template's name, so a name has to
        // exist before it can be copied.
        EXPECT_EQ(data(d).name.str(), "Wall");
        EXPECT_EQ(data(d).imageWidth, kPictureWidth);
        EXPECT_EQ(data(d).imageHeight, kPictureHeight);
        // The template text was saved before the picture was set, so the change made after it
        // still counts as unsaved.
        EXPECT_TRUE(designer(d).modified);
        // A file that does not load as a picture replaces nothing.
        d.click(IDC_DESIGNER_PICTURE);
        EXPECT_EQ(data(d).imageWidth, kPictureWidth);
        d.user().answerMessageBox(IDNO);
        d.click(IDOK);
    });
    ASSERT_EQ(user.fileDialogs().size(), 3u);
    EXPECT_TRUE(user.fileDialogs()[0].open);
    EXPECT_EQ(user.fileDialogs()[0].initialPath, lib.root());
    EXPECT_EQ(user.fileDialogs()[0].filter, std::string(dialString(839)) + " (*.bmp)");
    EXPECT_EQ(user.fileDialogs()[0].title, dialString(841));
    EXPECT_FALSE(user.fileDialogs()[1].open);
    // The picture is copied unchanged to the name of the template, here Wall.bmp below the root.
    EXPECT_EQ(lib.read("Wall.bmp"), plateBmp());
    // The save that gave the name wrote a template without controls; the No at the end wrote
    // nothing more.
    EXPECT_EQ(SavedTemplate(lib, "Wall.txt").count, 0);
}

TEST_F(DlgDesignerTest, OpenReadsTheChosenTemplateAndBadChoicesOpenNothing) {
    lib.write("Sub/Other.txt", templateText({{0, 1, 1, 5, 5, "Other", ""}}));
    // A valid template in a forbidden place, so only its place can be the reason that it does not
    // open.
    std::ofstream(lib.native() + "/Outside.txt") << templateText(kPlate);
    user.answerFileDialog(lib.root() + "Sub\\Other.txt");
    user.answerFileDialog(lib.native() + "/Outside.txt");
    user.answerFileDialog(lib.root() + "Sub\\Missing.txt");
    run(lib.native() + "/Outside.txt", [&](win::ModalDriver& d) {
        // A start path outside the root opens an empty designer.
        EXPECT_EQ(data(d).getNrControls(), 0);
        EXPECT_EQ(windowText(d.hwnd()), dialString(843));
        d.click(IDC_DESIGNER_OPEN);
        // Without a template the dialog starts in the root. Once Sub\Other is open it starts in
        // that template's folder.
        EXPECT_EQ(user.fileDialogs().back().initialPath, lib.root());
        ASSERT_EQ(data(d).getNrControls(), 1);
        EXPECT_EQ(windowText(d.hwnd()), std::string(dialString(843)) + " - <Sub\\Other>");
        d.click(IDC_DESIGNER_OPEN);
        EXPECT_EQ(user.fileDialogs().back().initialPath, lib.root() + "Sub\\");
        // A refused choice must leave the open template as it was and not clear it first.
        EXPECT_EQ(data(d).getNrControls(), 1);
        EXPECT_EQ(data(d).name.str(), "Sub\\Other");
        d.click(IDC_DESIGNER_OPEN);
        EXPECT_EQ(data(d).getNrControls(), 1);
        EXPECT_TRUE(::IsWindow(::GetDlgItem(d.hwnd(), 33000)));
        // Opening a template, or failing to, is no change, so OK ends without a question.
        d.click(IDOK);
    });
    EXPECT_TRUE(user.messageBoxes().empty());
}

TEST_F(DlgDesignerTest, TheSurfaceShowsThePictureAndPlainStaticsLetItShowThrough) {
    run(plate(), [](win::ModalDriver& d) {
        // The background: the button face, the picture over it with white left out.
        HBITMAP target = CreateBitmap(kPictureWidth + 10, kPictureHeight + 10, 1, 32, nullptr);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        // Keeps the former bitmap, which has to be selected again before the context and the
        // bitmap are deleted.
        HGDIOBJ old = SelectObject(dc, target);
        ::SendMessage(d.hwnd(), WM_ERASEBKGND, (WPARAM)dc.m_hDC, 0);
        const win::BitmapPixels& out = *win::bitmapPixels(target);
        // The band is drawn, the white part shows the button face, and so does the area right of
        // the picture.
        EXPECT_EQ(out.at(5, 170), RGB(20, 40, 60));
        EXPECT_EQ(out.at(5, 5), GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(out.at(kPictureWidth + 5, 170), GetSysColor(COLOR_BTNFACE));
        SelectObject(dc, old);
        dc.DeleteDC();
        DeleteObject(target);

        HWND label = ::GetDlgItem(d.hwnd(), 33002);
        HWND group = ::GetDlgItem(d.hwnd(), IDC_DESIGNER_TYPE_GROUP);
        // The null brush paints nothing, which lets the picture show through a label that lies on
        // it. The group box of the lower row and the message for edit fields must get another
        // brush.
        const LRESULT hollow = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        EXPECT_EQ(::SendMessage(d.hwnd(), WM_CTLCOLORSTATIC, 0, (LPARAM)label), hollow);
        EXPECT_NE(::SendMessage(d.hwnd(), WM_CTLCOLORSTATIC, 0, (LPARAM)group), hollow);
        EXPECT_NE(::SendMessage(d.hwnd(), WM_CTLCOLOREDIT, 0, (LPARAM)label), hollow);
        d.click(IDOK);
    });
}

TEST_F(DlgDesignerTest, TheLowerRowFollowsTheWindowsBottomAndOkItsRightEdge) {
    run(plate(), [](win::ModalDriver& d) {
        // Window rectangles are in screen coordinates. Both corners are converted, so a position
        // can be compared before and after the resize.
        auto place = [&](int id) {
            CRect r;
            ::GetWindowRect(d.item(id), &r);
            ::ScreenToClient(d.hwnd(), (LPPOINT)&r.left);
            ::ScreenToClient(d.hwnd(), (LPPOINT)&r.right);
            return r;
        };
        CRect window;
        ::GetWindowRect(d.hwnd(), &window);
        // Taken before the resize, as the checks below compare with these places.
        const CRect ok = place(IDOK), open = place(IDC_DESIGNER_OPEN),
                    type = place(IDC_DESIGNER_TYPE_GROUP);
        // The width grows by 100 and the height by 50. OK follows both edges, whereas Open and the
        // type group stay on the left and Open moves down alone.
        d.resize(window.Width() + 100, window.Height() + 50);
        EXPECT_EQ(place(IDOK).left, ok.left + 100);
        EXPECT_EQ(place(IDOK).top, ok.top + 50);
        EXPECT_EQ(place(IDC_DESIGNER_OPEN).left, open.left);
        EXPECT_EQ(place(IDC_DESIGNER_OPEN).top, open.top + 50);
        EXPECT_EQ(place(IDC_DESIGNER_TYPE_GROUP).Width(), type.Width());
        d.click(IDOK);
    });
}

TEST_F(DlgDesignerTest, TheWindowKeepsItsSizeForTheNextTimeAndNoLessThanItsFirst) {
    // Filled inside the first run and used in the second, since the windows are gone in between.
    CRect first, resized;
    run(plate(), [&](win::ModalDriver& d) {
        ::GetWindowRect(d.hwnd(), &first);
        // No smaller than the template makes it.
        const int minWidth = designer(d).minWidth, minHeight = designer(d).minHeight;
        EXPECT_GT(minWidth, 50);
        // Far too small, so the window must stop at its smallest size in both directions.
        d.resize(10, 10);
        CRect clamped;
        ::GetWindowRect(d.hwnd(), &clamped);
        EXPECT_EQ(clamped.Width(), minWidth);
        EXPECT_EQ(clamped.Height(), minHeight);
        // A size that differs from the minimum, so that the next run cannot match it by starting
        // at its default.
        d.resize(minWidth + 60, minHeight + 40);
        ::GetWindowRect(d.hwnd(), &resized);
        d.click(IDOK);
    });
    run(plate(), [&](win::ModalDriver& d) {
        CRect again;
        ::GetWindowRect(d.hwnd(), &again);
        EXPECT_EQ(again.Width(), resized.Width());
        EXPECT_EQ(again.Height(), resized.Height());
        // The size is kept beyond the run, so it is set back for the tests that follow.
        d.resize(first.Width(), first.Height());
        d.click(IDOK);
    });
}

TEST_F(DlgDesignerTest, TheLowerRowShowsItsIconsAndCaptionsAndCancelStaysHidden) {
    // The designer loads icons for its window and buttons. The same count after the run shows that
    // it released them.
    const size_t iconsBefore = win::iconCount();
    run(plate(), [](win::ModalDriver& d) {
        DlgDesigner& dlg = designer(d);
        // The window's own icon, drawn for it in the module.
        const win::BitmapPixels* windowIcon = win::iconPixels(dlg.GetIcon(TRUE));
        ASSERT_TRUE(windowIcon);
        EXPECT_EQ(windowIcon->width(), 16);
        // One pixel of the drawing is looked at, which an icon left white would fail.
        EXPECT_NE(windowIcon->at(3, 1), RGB(255, 255, 255));
        // Pairs each button with the icon resource it must show.
        const struct {
            const CButtonST* button;
            int icon;
        } icons[] = {{&dlg.openButton, 232},   {&dlg.saveButton, 233},   {&dlg.addButton, 212},
                     {&dlg.removeButton, 206}, {&dlg.widthButton, 235},  {&dlg.heightButton, 236},
                     {&dlg.copyButton, 223},   {&dlg.pictureButton, 231}};
        for (const auto& i : icons) {
            EXPECT_EQ(i.button->state().iconIn, i.icon);
            // These buttons carry an icon and no caption, and they have no tooltip either.
            EXPECT_TRUE(i.button->state().tooltip.IsEmpty());
        }
        EXPECT_EQ(d.text(IDC_DESIGNER_ALIGN_BOTTOMS), "_ _");
        EXPECT_EQ(d.text(IDC_DESIGNER_STICK_RIGHT), "| |");
        EXPECT_EQ(d.text(IDC_DESIGNER_TYPE_GROUP), dialString(836));
        EXPECT_EQ(d.text(IDOK), dialString(285));
        EXPECT_FALSE(d.visible(IDCANCEL));
        // The type combo lists the type names in type order.
        HWND types = d.item(IDC_DESIGNER_TYPE);
        // The place in the list is used as the type number, so both the count and the order
        // matter. Entry 30 has to be the name of type 30.
        ASSERT_EQ(::SendMessage(types, CB_GETCOUNT, 0, 0), kQndControlTypeCount);
        char name[128] = {};
        ::SendMessage(types, CB_GETLBTEXT, 30, (LPARAM)name);
        EXPECT_STREQ(name, dialString(1428));
        ::SendMessage(types, CB_GETLBTEXT, 4, (LPARAM)name);
        EXPECT_EQ(std::string(name), std::string(dialString(803)) + " 1: " + string(2220));
        d.click(IDOK);
    });
    EXPECT_EQ(win::iconCount(), iconsBefore);
}

TEST_F(DlgDesignerTest, ControlsBeyondTheIdRangeAreShownKeptInPlaceAndRemovedWithTheirWindows) {
    // 120 controls, 20 more than the designer's ids: each in a place of its own.
    std::vector<PixelControl> many;
    // Filled completely before the controls are made. They keep pointers into these strings, and a
    // push_back after that could move the strings and leave the pointers dangling.
    std::vector<std::string> names;
    for (int i = 0; i < 120; ++i)
        names.push_back("C" + std::to_string(i));
    for (int i = 0; i < 120; ++i) {
        // Twelve in a row, 24 pixels apart, and rows 17 pixels apart. The last one, i = 119, is at
        // column 11 and row 9: 265 by 154 to 285 by 168, still inside the picture and touching no
        // other.
        const int left = (i % 12) * 24 + 1, top = (i / 12) * 17 + 1;
        many.push_back({i % 2 ? 2 : 0, left, top, left + 20, top + 14, names[i].c_str(), ""});
    }
    lib.write("Sub/Many.txt", templateText(many));
    lib.write("Sub/Many.bmp", plateBmp());
    user.answerFileDialog(lib.root() + "Sub\\Saved.txt");
    user.answerFileDialog(lib.root() + "Sub\\Fewer.txt");
    run(lib.root() + "Sub\\Many.txt", [](win::ModalDriver& d) {
        ASSERT_EQ(data(d).getNrControls(), 120);
        EXPECT_EQ(data(d).drawnCtrls.length(), 120);
        // The range ends at 33099 with the hundredth control. The twenty after it share id 0.
        EXPECT_EQ(data(d).controls[99].id, 33099);
        EXPECT_EQ(data(d).controls[100].id, 0);
        // The first save takes Sub\Saved.txt and the one after the removal Sub\Fewer.txt.
        d.click(IDC_DESIGNER_SAVE);
        // One of those without an id goes with its window and nothing else.
        data(d).tracker->select(data(d).drawnCtrls[110]);
        // The control is selected by its window and not by its id, which is 0 for twenty controls.
        // A removal by id would take the wrong ones.
        d.click(IDC_DESIGNER_REMOVE);
        EXPECT_EQ(data(d).getNrControls(), 119);
        EXPECT_EQ(data(d).drawnCtrls.length(), 119);
        d.click(IDC_DESIGNER_SAVE);
        d.click(IDOK);
    });
    // Compares a saved file with the controls it was made from. i runs over the original list and
    // k over the file, and they part at the skipped one: with 110 removed, control 111 is found at
    // index 110. Pass -1 when none was removed.
    const auto expectPlaces = [&](const SavedTemplate& saved, int skipped) {
        int k = 0;
        for (int i = 0; i < 120; ++i) {
            if (i == skipped)
                continue;
            SCOPED_TRACE(i);
            EXPECT_EQ(saved.text("contents", k), names[i]);
            EXPECT_NEAR(saved.number("topLeftX", k), many[i].left / 300.0, 1e-9);
            EXPECT_NEAR(saved.number("topLeftY", k), many[i].top / 180.0, 1e-9);
            EXPECT_NEAR(saved.number("bottomRightX", k), many[i].right / 300.0, 1e-9);
            EXPECT_NEAR(saved.number("bottomRightY", k), many[i].bottom / 180.0, 1e-9);
            ++k;
        }
    };
    SavedTemplate saved(lib, "Sub/Saved.txt");
    ASSERT_EQ(saved.count, 120);
    expectPlaces(saved, -1);
    SavedTemplate fewer(lib, "Sub/Fewer.txt");
    ASSERT_EQ(fewer.count, 119);
    expectPlaces(fewer, 110);
}

TEST_F(DlgDesignerTest, TheBundledSampleTemplateOpensWithItsPictureAndControls) {
    // Points the global settings at the samples of the source tree, so the root folder used below
    // is the sample's and not that of the temporary library.
    gSettings.setLibDir(QND_SOURCE_DIR "/samples/library");
    // Both lists are read from the sample library before the designer opens, while the settings
    // still point to it, and are checked at the end.
    Qnd_StringArray names;
    getModuleImages(names);
    Qnd_StringArray valueEdits;
    GetImageDlgCtrlNames(getDesignerRootFolder() + "Base Plate.txt", valueEdits);
    const bool ok =
        run((getDesignerRootFolder() + "Base Plate.txt").str(), [](win::ModalDriver& d) {
            EXPECT_EQ(data(d).imageWidth, kPictureWidth);
            EXPECT_EQ(data(d).imageHeight, kPictureHeight);
            ASSERT_EQ(data(d).getNrControls(), 5);
            for (int i = 0; i < 5; ++i)
                EXPECT_TRUE(::IsWindow(::GetDlgItem(d.hwnd(), 33000 + i))) << i;
            d.click(IDOK);
        });
    // Set back before the assertions, because a failed one leaves the test at once and would skip
    // it.
    gSettings.setLibDir(lib.native());
    EXPECT_TRUE(ok);
    ASSERT_EQ(names.length(), 1);
    EXPECT_EQ(names[0].str(), "Base Plate");
    // Two of the five controls are value edits, and the list holds their contents in template
    // order.
    ASSERT_EQ(valueEdits.length(), 2);
    EXPECT_EQ(valueEdits[0].str(), "Length");
    EXPECT_EQ(valueEdits[1].str(), "Thickness");
}

} // namespace
