// The macro selection on a small library folder of macro drawings, driven by the
// scripted user: previews written beside the drawings, the filter grid narrowing the
// thumbnails, the choice, the alternative end, Cancel, the note and the filter panel.
#include "macro/dlg_select_macro.h"

#include "../project/project_test_support.h"
#include "core/dial_string.h"
#include "core/native_path.h"
#include "core/user_settings.h"
#include "res/dlg_select_macro_res.h"
#include "spread/grid_driver.h"
#include "spread/ss.h"
#include "win/gdi.h"
#include "win/list_view.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// The variables may be empty, as for Beam, which then gives a filter row with nothing but the
// module in it.
struct ModuleShape {
    const char* name;
    std::vector<const char*> variables;
};

// A drawing with one macro made of plain modules.
std::string macroDrawing(const char* macro, const std::vector<ModuleShape>& modules) {
    // The JSON is put together without escaping, so macro, module and variable names must contain
    // no quotes or backslashes.
    std::string json = std::string(R"({"drawing": 1, "objects": [{"id": 1, "class": "macro", )") +
                       R"("name": ")" + macro +
                       R"(", "baseProfiles": [], "generalVariables": [], "modules": [)";
    for (std::size_t m = 0; m < modules.size(); ++m) {
        // The separator goes before each element except the first, since JSON allows no trailing
        // comma; the variables below do the same.
        json += std::string(m ? ", " : "") + R"({"kind": "plain", "name": ")" + modules[m].name +
                R"(", "group": "", "variables": [)";
        for (std::size_t v = 0; v < modules[m].variables.size(); ++v)
            json += std::string(v ? ", " : "") + R"({"name": ")" + modules[m].variables[v] +
                    R"(", "value": 1, "shown": true, "editable": true, "flexFixGroup": "", )" +
                    R"("flexFixState": 0})";
        json += R"(], "cuts": []})";
    }
    // Closes, from the inside out, the modules array, the macro, the objects array and the
    // drawing.
    return json + "]}]}";
}

// A missing file gives an empty string rather than an error; for a preview, the decoding that
// follows then fails and reports it.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A folder of macro drawings: Plate1 (Plate: W, H), Plate2 (Plate: W, T; Bolts: D),
// Beam1 (Beam), and a picture of Plate1's own.
class SelectMacroTest : public project_test::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "qndsel-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        folder = pattern;
        // User settings go below the temporary folder, so a test doesn't touch those kept
        // elsewhere and they disappear with the folder.
        qnd::setUserSettingsFolder((folder / "user").string());
        write("Plate1.dwg", macroDrawing("Plate1", {{"Plate", {"W", "H"}}}));
        write("Plate2.dwg", macroDrawing("Plate2", {{"Plate", {"W", "T"}}, {"Bolts", {"D"}}}));
        write("Beam1.dwg", macroDrawing("Beam1", {{"Beam", {}}}));
        // With a picture of its own, Plate1 must not get a generated preview, unlike the other two
        // drawings.
        write("Plate1.bmp", picture(40, 30));
        // This order is also that of the thumbnails, so the indexes selected in the tests refer to
        // it: 0 is Plate1, 1 is Plate2, 2 is Beam1. Flags given along with the files follow it
        // too.
        for (const char* name : {"Plate1.dwg", "Plate2.dwg", "Beam1.dwg"})
            files.append(qnd::modulePath((folder / name).string(), false));
    }
    void TearDown() override {
        qnd::setUserSettingsFolder("");
        std::error_code ignored;
        // The error code overload doesn't throw, so a folder that can't be removed doesn't keep
        // the base class from tearing down.
        fs::remove_all(folder, ignored);
        ModuleTest::TearDown();
    }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    // A plain grey BMP of that size.
    static std::string picture(int width, int height) {
        return win::encodeBmp(win::BitmapPixels(width, height, 24, RGB(0x80, 0x80, 0x80)));
    }

    // Opens the dialog with the fixture's files and a picture size of 40 by 30. The call returns
    // after the scripted dialog has ended, so scripts can refer to the test's local variables.
    bool run(Qnd_String& name, bool& alternative, bool note = false) {
        return StartDlgSelectMacro("", files, 40, 30, name, alternative, note);
    }

    fs::path folder;
    Qnd_StringArray files;
};

CListCtrl* thumbnails(win::ModalDriver& d) {
    return static_cast<CListCtrl*>(CWnd::FromHandle(d.item(IDC_SELECT_MACRO_LIST)));
}

std::vector<std::string> captions(win::ModalDriver& d) {
    std::vector<std::string> out;
    CListCtrl* list = thumbnails(d);
    for (int i = 0; i < list->GetItemCount(); ++i)
        out.push_back(list->GetItemText(i, 0).GetString());
    return out;
}

// Column first, then row, as in the grid's own calls. The buffer starts zeroed, so an untouched
// cell reads as an empty string; texts have to fit in 255 characters.
std::string cell(HWND grid, int col, int row) {
    char buffer[256] = {};
    SSGetData(grid, col, row, buffer);
    return buffer;
}

// The icon the panel toggle shows; 0 when none loaded.
int toggleIcon(win::ModalDriver& d) {
    const CButtonST::State& state =
        static_cast<CButtonST*>(CWnd::FromHandle(d.item(IDC_SELECT_MACRO_PANEL_TOGGLE)))->state();
    return state.iconHandleIn ? state.iconIn : 0;
}

// Screen coordinates: heights can be compared freely, while tops match between two openings only
// if the dialog comes up at the same place.
CRect rectOf(win::ModalDriver& d, int id) {
    CRect rect;
    ::GetWindowRect(d.item(id), &rect);
    return rect;
}

using Texts = std::vector<std::string>;

TEST_F(SelectMacroTest, PreviewsThenTheFilterNarrowsTheThumbnailsAndADoubleClickChooses) {
    user.onModal(IDD_DLG_SELECT_MACRO, [&](win::ModalDriver& d) {
        CString caption;
        d.dialog()->GetWindowText(caption);
        EXPECT_EQ(caption, dialString(1116));
        EXPECT_EQ(d.text(IDC_SELECT_MACRO_PANEL), std::string("  ") + dialString(1644));
        // Follows the alternative value passed in, which is false here; the next test passes true
        // and finds the button enabled.
        EXPECT_FALSE(d.enabled(IDC_SELECT_MACRO_OTHER));
        d.click(IDC_SELECT_MACRO_PANEL_TOGGLE); // the filter panel opened

        // Previews for the drawings without a picture of their own, of the caller's size.
        EXPECT_FALSE(fs::exists(folder / "Plate1.abm"));
        for (const char* name : {"Plate2.abm", "Beam1.abm"}) {
            const std::string bytes = readFile(folder / name);
            win::BitmapPixels pixels;
            ASSERT_TRUE(win::decodeBmp(reinterpret_cast<const unsigned char*>(bytes.data()),
                                       bytes.size(), pixels))
                << name;
            // The size comes from the 40 and 30 in run.
            EXPECT_EQ(pixels.width(), 40);
            EXPECT_EQ(pixels.height(), 30);
        }
        CListCtrl* list = thumbnails(d);
        // Full names are shown while both Plate drawings are listed. Once a filter leaves just one
        // of them, the same list reads Plate and Beam.
        EXPECT_EQ(captions(d), (Texts{"Plate1", "Plate2", "Beam1"})) << "Plate1, Plate2 alike";
        int cx = 0, cy = 0;
        ASSERT_TRUE(ImageList_GetIconSize(list->GetImageListHandle(LVSIL_NORMAL), &cx, &cy));
        EXPECT_EQ(cx, 40);
        EXPECT_EQ(cy, 30);
        for (int i = 0; i < 3; ++i)
            EXPECT_GE(list->GetItemImage(i), 0) << "every thumbnail has its picture";

        // A row per module: Plate (W, H, T), Bolts (D), Beam; four slots.
        HWND grid = d.item(IDC_SELECT_MACRO_FILTER_GRID);
        // Three drawings with four modules give three rows, as the two Plate modules share one
        // whose variables are merged: W and H from Plate1, then T from Plate2. Each slot takes two
        // columns, a check box and its label, so one module slot and three variable slots make
        // eight.
        ASSERT_EQ(SSGetMaxRows(grid), 3);
        ASSERT_EQ(SSGetMaxCols(grid), 8);
        EXPECT_EQ(cell(grid, 1, SS_HEADER), dialString(1119));
        // Variable slot n has its box in column 2n + 1: the first in 3, the third in 7.
        EXPECT_EQ(cell(grid, 3, SS_HEADER), std::string(dialString(1120)) + " 1");
        EXPECT_EQ(cell(grid, 7, SS_HEADER), std::string(dialString(1120)) + " 3");
        EXPECT_EQ((Texts{cell(grid, 2, 1), cell(grid, 4, 1), cell(grid, 6, 1), cell(grid, 8, 1)}),
                  (Texts{"Plate", "W", "H", "T"}));
        EXPECT_EQ(cell(grid, 1, 2), "1");
        // Bolts has two entries: its last two slots are grey and locked.
        COLORREF back = 0, fore = 0;
        // In the Bolts row the module takes columns 1 and 2 and D takes 3 and 4, so 5 to 8 are
        // unused.
        SSGetColor(grid, 5, 2, &back, &fore);
        EXPECT_EQ(back, COLORREF(0xDCDCDC));
        EXPECT_TRUE(SSGetLock(grid, 5, 2));
        EXPECT_TRUE(SSGetLock(grid, 8, 2));
        EXPECT_FALSE(SSGetLock(grid, 3, 2));
        EXPECT_TRUE(SSGetLock(grid, 4, 2)) << "labels are locked";

        spread::GridDriver filter(grid);
        // Turning the module off removes both Plate drawings, Plate2 included, although its Bolts
        // row is still on: one module switched off is enough to hide a drawing.
        filter.click(1, 1); // Plate off
        EXPECT_EQ(captions(d), (Texts{"Beam"}));
        EXPECT_EQ(cell(d.item(IDC_SELECT_MACRO_FILTER_GRID), 1, 1), "0");
        filter.click(1, 1); // Plate on again
        EXPECT_EQ(captions(d), (Texts{"Plate1", "Plate2", "Beam1"}));
        // Column 5 is the box of H, the second variable. Plate2 has no H and stays, which also
        // makes it the first thumbnail.
        filter.click(5, 1); // H off: Plate1 goes
        EXPECT_EQ(captions(d), (Texts{"Plate", "Beam"}));

        d.click(IDOK);
        EXPECT_TRUE(d.isOpen()) << "nothing chosen";
        // Index 0 now stands for Plate2, not for the first file. The name checked after the run
        // shows that the choice goes by the filtered list.
        d.doubleClick(IDC_SELECT_MACRO_LIST, 0);
        EXPECT_FALSE(d.isOpen());
    });
    Qnd_String name = "old";
    bool alternative = false;
    ASSERT_TRUE(run(name, alternative));
    EXPECT_EQ(name, "Plate2.dwg");
    EXPECT_FALSE(alternative);
}

// Three openings share name and alternative, so each one starts from what the one before left
// behind.
TEST_F(SelectMacroTest, TheAlternativeEndEndsWithoutAChoiceAndCancelChangesNothing) {
    user.onModal(IDD_DLG_SELECT_MACRO, [](win::ModalDriver& d) {
        EXPECT_TRUE(d.enabled(IDC_SELECT_MACRO_OTHER));
        EXPECT_EQ(d.text(IDC_SELECT_MACRO_OTHER), dialString(1309));
        d.click(IDC_SELECT_MACRO_OTHER);
    });
    Qnd_String name;
    bool alternative = true;
    ASSERT_TRUE(run(name, alternative));
    EXPECT_TRUE(alternative);
    EXPECT_TRUE(name.isEmpty());

    user.onModal(IDD_DLG_SELECT_MACRO, [](win::ModalDriver& d) {
        // Item 2 is Beam1. The alternative flag is still true from the first opening, so OK has to
        // clear it.
        d.select(IDC_SELECT_MACRO_LIST, 2);
        d.click(IDOK);
    });
    ASSERT_TRUE(run(name, alternative));
    EXPECT_EQ(name, "Beam1.dwg");
    EXPECT_FALSE(alternative) << "OK clears the alternative end";

    user.onModal(IDD_DLG_SELECT_MACRO, [](win::ModalDriver& d) {
        d.select(IDC_SELECT_MACRO_LIST, 0);
        d.click(IDCANCEL);
    });
    // Set to true again so that a Cancel that cleared it would show. The selection of item 0
    // likewise must not replace Beam1.dwg from the opening before.
    alternative = true;
    EXPECT_FALSE(run(name, alternative));
    EXPECT_EQ(name, "Beam1.dwg");
    EXPECT_TRUE(alternative);
}

TEST_F(SelectMacroTest, FlagsLeaveDrawingsOutAndAnUnreadableOneIsSkipped) {
    // Plain text instead of a drawing, so reading it fails; the file exists, so this isn't the
    // case of a missing one.
    write("Broken.dwg", "no drawing");
    files.append(qnd::modulePath((folder / "Broken.dwg").string(), false));
    // One flag for each file, in the same order: Plate2 is left out by its flag, while Broken is
    // let through and drops out because it can't be read.
    AcArray<bool> flags;
    for (bool flag : {true, false, true, true})
        flags.append(flag);
    user.onModal(IDD_DLG_SELECT_MACRO, [](win::ModalDriver& d) {
        // With Plate2 gone no two captions would be alike, so the short forms appear.
        EXPECT_EQ(captions(d), (Texts{"Plate", "Beam"}));
        d.click(IDCANCEL);
    });
    Qnd_String name;
    bool alternative = false;
    EXPECT_FALSE(StartDlgSelectMacro("Choose", files, flags, 40, 30, name, alternative, false));
    EXPECT_FALSE(fs::exists(folder / "Plate2.abm")) << "a drawing left out gets no preview";
    EXPECT_FALSE(fs::exists(folder / "Broken.abm"));
}

TEST_F(SelectMacroTest, TheNoteTakesItsPlaceBelowTheList) {
    // Measured at the opening without the note and compared at the one with it.
    int fullHeight = 0;
    user.onModal(IDD_DLG_SELECT_MACRO, [&](win::ModalDriver& d) {
        EXPECT_FALSE(d.visible(IDC_SELECT_MACRO_NOTE));
        EXPECT_FALSE(d.visible(IDC_SELECT_MACRO_SHOW));
        EXPECT_EQ(d.checked(IDC_SELECT_MACRO_SHOW), BST_CHECKED);
        fullHeight = rectOf(d, IDC_SELECT_MACRO_LIST).Height();
        d.click(IDCANCEL);
    });
    Qnd_String name;
    bool alternative = false;
    run(name, alternative, false);
    user.onModal(IDD_DLG_SELECT_MACRO, [&](win::ModalDriver& d) {
        EXPECT_TRUE(d.visible(IDC_SELECT_MACRO_NOTE));
        EXPECT_EQ(d.text(IDC_SELECT_MACRO_NOTE),
                  std::string(dialString(1312)) + "\n" + dialString(1313));
        // The note's space comes out of the list, which gets 60 pixels shorter.
        EXPECT_EQ(rectOf(d, IDC_SELECT_MACRO_LIST).Height(), fullHeight - 60);
        d.click(IDCANCEL);
    });
    run(name, alternative, true);
}

// Three openings in a row: the first opens the panel, the second finds it open and closes it, the
// third finds it closed. Each ends with Cancel, so the panel's state has to be kept whether or not
// a macro was chosen.
TEST_F(SelectMacroTest, AHiddenPanelStaysHiddenAtTheNextOpening) {
    int listTop = 0;
    int panelHeight = 0;
    user.onModal(IDD_DLG_SELECT_MACRO, [&](win::ModalDriver& d) {
        EXPECT_FALSE(d.visible(IDC_SELECT_MACRO_FILTER_GRID)) << "closed until opened once";
        EXPECT_EQ(toggleIcon(d), 240);
        d.click(IDC_SELECT_MACRO_PANEL_TOGGLE);
        EXPECT_TRUE(d.visible(IDC_SELECT_MACRO_FILTER_GRID));
        EXPECT_EQ(toggleIcon(d), 241);
        // Taken with the panel open; the later openings are measured against these two values.
        listTop = rectOf(d, IDC_SELECT_MACRO_LIST).top;
        panelHeight = rectOf(d, IDC_SELECT_MACRO_PANEL).Height();
        d.click(IDCANCEL);
    });
    Qnd_String name;
    bool alternative = false;
    run(name, alternative);

    // A closed panel keeps a strip 8 high, so closing takes away the rest: a panel of 108 would
    // shrink by 100, and the list would start 100 higher.
    const int step = panelHeight - 8;
    user.onModal(IDD_DLG_SELECT_MACRO, [&](win::ModalDriver& d) {
        EXPECT_TRUE(d.visible(IDC_SELECT_MACRO_FILTER_GRID)) << "opened at the last close";
        EXPECT_EQ(rectOf(d, IDC_SELECT_MACRO_LIST).top, listTop);
        EXPECT_EQ(rectOf(d, IDC_SELECT_MACRO_PANEL).Height(), panelHeight);
        d.click(IDC_SELECT_MACRO_PANEL_TOGGLE);
        d.click(IDCANCEL);
    });
    run(name, alternative);

    user.onModal(IDD_DLG_SELECT_MACRO, [&](win::ModalDriver& d) {
        EXPECT_FALSE(d.visible(IDC_SELECT_MACRO_FILTER_GRID));
        EXPECT_EQ(rectOf(d, IDC_SELECT_MACRO_PANEL).Height(), panelHeight - step);
        EXPECT_EQ(rectOf(d, IDC_SELECT_MACRO_LIST).top, listTop - step) << "the list taller";
        // The layout follows a resize in the collapsed state too.
        CRect frame;
        d.dialog()->GetWindowRect(&frame);
        const int listHeight = rectOf(d, IDC_SELECT_MACRO_LIST).Height();
        // Only the height changes, by 50, and the list must take all of it; the closed panel keeps
        // its strip.
        d.resize(frame.Width(), frame.Height() + 50);
        EXPECT_EQ(rectOf(d, IDC_SELECT_MACRO_LIST).Height(), listHeight + 50);
        EXPECT_EQ(rectOf(d, IDC_SELECT_MACRO_PANEL).Height(), panelHeight - step);
        d.click(IDCANCEL);
    });
    run(name, alternative);
}

} // namespace
