// The advanced profile placement dialog under the scripted user: a recording callback
// stands for the caller that keeps the record and applies it.
#include "macro/dlg_macro_prof_adv.h"

#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/coord_sys.h"
#include "core/macro_mixed_marker.h"
#include "core/section_tables.h"
#include "frame/module_entry.h"
#include "frame/resource_scope.h"
#include "win/module_state.h"
#include "win/scripted_user.h"
#include "win/window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The number the scripted user knows the dialog by.
constexpr UINT kDlg = 220;

// What the caller holds and what it was told.
struct Caller {
    // Handed to the dialog when it opens and overwritten at each change, so a script can read here
    // at once what its last click did.
    MacroProfData stored;
    // Kept as plain numbers, which the tests compare as a sequence: 0 for opening, 1 for a change,
    // 2 before a pick and 3 after it.
    std::vector<int> kinds;
    std::vector<MacroProfData> applied;
    std::function<void(int)> during; // runs inside every call
};
// The callback is a plain function and cannot carry an object, so it finds the caller here. The
// pointer is valid from SetUp to TearDown only.
Caller* gCaller = nullptr;

bool recordingCallBack(TsMACallBackType kind, const TsMACallBackData&, MacroProfData& props) {
    gCaller->kinds.push_back(kind);
    if (kind == kMACallBackOpened)
        props = gCaller->stored;
    if (kind == kMACallBackChanged) {
        gCaller->stored = props;
        gCaller->applied.push_back(props);
    }
    // Runs last, when the record is already up to date. It may send messages to the dialog and so
    // lead to further calls of this function.
    if (gCaller->during)
        gCaller->during(kind);
    return true;
}

CRect rectOf(HWND dialog, int id) {
    // The rectangle is in screen coordinates; to compare two runs, take off the top of the
    // dialog's window first.
    CRect r;
    CWnd::FromHandle(::GetDlgItem(dialog, id))->GetWindowRect(&r);
    return r;
}

class DlgMacroProfAdvTest : public ::testing::Test {
protected:
    void SetUp() override {
        instance = win::createModuleHandle("qndss.so");
        ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
        // Made after the module is attached and dropped before it is detached, because the scope
        // works with the module's resources.
        scope = std::make_unique<ResourceScope>();
        user = std::make_unique<win::ScriptedUser>();
        // Coordinate systems and planes of the tests are created and looked up in this database.
        acdbHostApplicationServices()->setWorkingDatabase(&database);
        caller.stored.groupName = "Beams";
        caller.stored.sectionName = "IPE-200";
        caller.stored.rotation = "0";
        gCaller = &caller;
    }
    void TearDown() override {
        gCaller = nullptr;
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(user->unexpected().empty()) << user->unexpected().front();
        user.reset();
        scope.reset();
        DllMain(instance, DLL_PROCESS_DETACH, nullptr);
        win::freeModuleHandle(instance);
        AfxSetResourceHandle(win::applicationInstance());
    }

    // Runs the dialog on the caller's record with the script.
    INT_PTR run(const win::ModalScript& script) {
        // The script must be registered before DoModal, which returns only once the dialog is
        // closed.
        user->onModal(kDlg, script);
        DlgMacroProfAdv dlg;
        dlg.callBack = recordingCallBack;
        // The last chance to give the dialog more data before it opens; most tests leave this
        // function empty.
        if (configure)
            configure(dlg);
        const INT_PTR result = dlg.DoModal();
        // The dialog object ends with this function, so what the tests check afterwards is copied
        // out.
        newCoordSys = dlg.newCoordSys;
        picture = dlg.pictureName();
        return result;
    }

    HINSTANCE instance = nullptr;
    std::unique_ptr<ResourceScope> scope;
    std::unique_ptr<win::ScriptedUser> user;
    AcDbDatabase database;
    Caller caller;
    AcDbObjectId newCoordSys;
    Qnd_String picture;
    std::function<void(DlgMacroProfAdv&)> configure;
};

TEST_F(DlgMacroProfAdvTest, MorphedProfileMakesRoomForItsRowsPlainOneHidesThem) {
    struct Seen {
        CRect window, offsetBox, endButton;
        std::vector<bool> morphedVisible;
    };
    // Runs the dialog once for a given morph state and returns what was measured while it was
    // open.
    auto open = [&](int morph) {
        Seen seen;
        caller.stored.morphState = morph;
        run([&](win::ModalDriver& d) {
            CWnd::FromHandle(d.hwnd())->GetWindowRect(&seen.window);
            seen.offsetBox = rectOf(d.hwnd(), 1227);
            seen.endButton = rectOf(d.hwnd(), 1255);
            for (int id : {1255, 1189, 1254, 1190, 1248, 1191, 1249, 1256})
                seen.morphedVisible.push_back(d.visible(id));
            d.click(IDOK);
        });
        return seen;
    };
    const Seen plain = open(0);
    const Seen morphed = open(1);
    // Showing the extra rows makes the window 65 higher. The offset box moves down by the same 65,
    // while the end button keeps its place. Taking off window.top removes the influence of where
    // each window was opened.
    EXPECT_EQ(morphed.window.Height() - plain.window.Height(), 65);
    EXPECT_EQ(morphed.window.Width(), plain.window.Width());
    EXPECT_EQ(morphed.offsetBox.top - morphed.window.top,
              plain.offsetBox.top - plain.window.top + 65);
    EXPECT_EQ(morphed.endButton.top - morphed.window.top, plain.endButton.top - plain.window.top);
    EXPECT_EQ(plain.morphedVisible, std::vector<bool>(8, false));
    EXPECT_EQ(morphed.morphedVisible, std::vector<bool>(8, true));
}

TEST_F(DlgMacroProfAdvTest, RotationTextChecksItsRadio) {
    struct Case {
        const char* rotation;
        int radio;
        bool otherEnabled;
    };
    // The table below keeps a pointer into this string, so it has to live as long as the cases.
    const Qnd_String mixed = macroMixedMarker();
    // The four right angles have a radio of their own, and 45 goes to the free one with its edit
    // box. A degree sign after 90 is ignored, text without a number counts as 0, and the mixed
    // marker has its own radio.
    const Case cases[] = {{"0", 1233, false},   {"90", 1238, false},
                          {"180", 1239, false}, {"270", 1240, false},
                          {"45", 1241, true},   {"90\xB0", 1238, false},
                          {"abc", 1233, false}, {mixed.c_str(), 1247, false}};
    for (const Case& c : cases) {
        caller.stored.rotation = c.rotation;
        run([&](win::ModalDriver& d) {
            // All six are checked, so a second radio left on would fail as well.
            for (int id : {1233, 1238, 1239, 1240, 1247, 1241}) {
                EXPECT_EQ(d.checked(id), id == c.radio ? BST_CHECKED : BST_UNCHECKED)
                    << c.rotation << " " << id;
            }
            EXPECT_EQ(d.enabled(1242), c.otherEnabled) << c.rotation;
            if (c.otherEnabled) {
                EXPECT_EQ(d.text(1242), c.rotation);
            }
            d.click(IDOK);
        });
    }
}

TEST_F(DlgMacroProfAdvTest, FreeRotationThenRightAngleWritesItsNumber) {
    caller.stored.rotation = "45";
    run([&](win::ModalDriver& d) {
        d.click(1238);
        EXPECT_FALSE(d.enabled(1242));
        // The click already reports the new angle, so the record holds 90 before OK is pressed.
        EXPECT_EQ(caller.stored.rotation.str(), "90");
        d.click(IDOK);
    });
    EXPECT_EQ(caller.stored.rotation.str(), "90");
}

TEST_F(DlgMacroProfAdvTest, MixedRotationSurvivesOk) {
    caller.stored.rotation = macroMixedMarker();
    run([&](win::ModalDriver& d) { d.click(IDOK); });
    // OK reads the controls back, and the radio for mixed values must give the marker again, not
    // an angle.
    EXPECT_TRUE(isMacroMixedMarker(caller.stored.rotation));
}

TEST_F(DlgMacroProfAdvTest, InsertionPointsFollowTheOffsetEntry) {
    // Offset 9 belongs to the first insertion radio, 1232. The offset boxes are open only for
    // entry 0, so 1231 is locked here.
    caller.stored.offsetType = static_cast<Qnd_ProfOffsetType>(9);
    run([&](win::ModalDriver& d) {
        EXPECT_EQ(d.checked(1232), BST_CHECKED);
        EXPECT_FALSE(d.enabled(1231));
        d.click(1054);
        // 1054 is the ninth insertion radio and stands for offset 12. The record, the combo and
        // the radio have to agree after the click.
        EXPECT_EQ(static_cast<int>(caller.stored.offsetType), 12);
        EXPECT_EQ(CComboBox::FromHandle(d.item(1228))->SendMessage(CB_GETCURSEL), 12);
        EXPECT_EQ(d.checked(1054), BST_CHECKED);
        for (int entry = 0; entry < 13; ++entry) {
            d.select(1228, entry);
            EXPECT_EQ(d.enabled(1231), entry == 0) << entry;
            EXPECT_EQ(d.enabled(1235), entry == 0) << entry;
            const int radios[] = {1232, 1236, 1237, 1049, 1050, 1051, 1052, 1053, 1054};
            int on = 0;
            for (int id : radios)
                on += d.checked(id) == BST_CHECKED;
            // Offsets without an insertion point give 0 and must clear every radio; the others
            // check exactly one.
            EXPECT_EQ(on, insertionRadioOfOffset(entry) ? 1 : 0) << entry;
        }
        d.click(IDOK);
    });
    // The two functions work in opposite directions: offset 3 gives radio 5, radio 1 gives offset
    // 9, and 0 means that no radio fits.
    EXPECT_EQ(insertionRadioOfOffset(3), 5);
    EXPECT_EQ(insertionRadioOfOffset(0), 0);
    EXPECT_EQ(offsetOfInsertionRadio(1), 9);
}

TEST_F(DlgMacroProfAdvTest, CallbackKindsOfOpenEnterCancelledPickAndOk) {
    caller.stored.basePlane = "Face 1";
    run([&](win::ModalDriver& d) {
        d.key(VK_RETURN);
        EXPECT_TRUE(d.isOpen());
        user->answerPick(win::PickAnswer{}); // cancelled
        d.click(1246);
        d.click(IDOK);
    });
    // In order: opening, Enter, which applies but does not close, the pick's before and after, a
    // change after the cancelled pick, and OK. That change carries the old plane, so the record
    // keeps Face 1.
    EXPECT_EQ(caller.kinds, (std::vector<int>{0, 1, 2, 3, 1, 1}));
    EXPECT_EQ(caller.stored.basePlane.str(), "Face 1");
}

TEST_F(DlgMacroProfAdvTest, CancelledSectionPointAppliesNothingAPickedOneIsKept) {
    run([&](win::ModalDriver& d) {
        user->answerPick(win::PickAnswer{});
        d.click(1229);
        // Unlike the plane pick above, a cancelled section point reports no change after the pick.
        EXPECT_EQ(caller.kinds, (std::vector<int>{0, 2, 3}));
        win::PickAnswer at;
        at.ok = true;
        at.x = 12.5;
        at.y = -4;
        user->answerPick(at);
        d.click(1229);
        // Leaves by closing the window and not by OK; the picked point must be in the record all
        // the same.
        d.close();
    });
    EXPECT_EQ(caller.kinds, (std::vector<int>{0, 2, 3, 2, 3, 1}));
    EXPECT_TRUE(caller.stored.sectionPointSet);
    EXPECT_EQ(caller.stored.sectionPoint, AcGeVector2d(12.5, -4));
    EXPECT_EQ(user->picks().front().kind, "section point");
}

TEST_F(DlgMacroProfAdvTest, ZoomClickDuringZoomIsIgnored) {
    // Still null while the dialog opens, so the callback sends nothing until the script has set
    // it.
    HWND dialog = nullptr;
    // The second click arrives from inside the first, just before the pick starts, when the dialog
    // is in the middle of handling the button.
    caller.during = [&](int kind) {
        if (kind == kMACallBackBeforePick && dialog)
            ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(1320, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(dialog, 1320)));
    };
    win::PickAnswer zoomed;
    zoomed.ok = true;
    user->answerPick(zoomed);
    // The second answer is there for a nested zoom to take. With the click ignored it stays unused
    // and a single pick is recorded.
    user->answerPick(zoomed);
    run([&](win::ModalDriver& d) {
        dialog = d.hwnd();
        d.click(1320);
        EXPECT_TRUE(d.visible(IDOK));
        d.click(IDOK);
    });
    ASSERT_EQ(user->picks().size(), 1u);
    EXPECT_EQ(user->picks()[0].kind, "zoom");
    EXPECT_EQ(caller.kinds, (std::vector<int>{0, 2, 3, 1}));
    // The function refers to a variable of this test, while the caller lives on into TearDown, so
    // it is removed here.
    caller.during = nullptr;
}

TEST_F(DlgMacroProfAdvTest, UntouchedOffsetsKeepTheirExactValueTypedTextIsRead) {
    // Offset entry 0 is the one that opens the two offset boxes for typing.
    caller.stored.offsetType = static_cast<Qnd_ProfOffsetType>(0);
    caller.stored.xOffset = 12.34567;
    caller.stored.yOffset = 50;
    run([&](win::ModalDriver& d) {
        // The box shows three decimals. Reading 12.346 back would change the record, so Enter and
        // the click on a radio must both leave 12.34567 as it is.
        EXPECT_EQ(d.text(1231), "12.346");
        d.key(VK_RETURN);
        d.click(1238);
        EXPECT_EQ(caller.stored.xOffset, 12.34567);
        d.type(1235, "abc");
        d.click(IDOK);
    });
    EXPECT_EQ(caller.stored.xOffset, 12.34567);
    // Only the box that was typed into is read: abc holds no number and turns 50 into 0.
    EXPECT_EQ(caller.stored.yOffset, 0.0);
}

TEST_F(DlgMacroProfAdvTest, MixedMorphOptionKeepsTheRecordsOption) {
    caller.stored.morphState = 1;
    caller.stored.morphOption = 3;
    run([&](win::ModalDriver& d) {
        CComboBox* morph = static_cast<CComboBox*>(CWnd::FromHandle(d.item(1256)));
        // The last entry stands for mixed options and is no option itself, so choosing it must
        // leave the record's 3 alone.
        d.select(1256, morph->GetCount() - 1);
        EXPECT_EQ(caller.stored.morphOption, 3);
        d.select(1256, 1);
        EXPECT_EQ(caller.stored.morphOption, 1);
        d.click(IDOK);
    });
}

TEST_F(DlgMacroProfAdvTest, DrawingSectionIsNeverReplacedByTheCombo) {
    caller.stored.sectionName = "Prof\\Special.dwg";
    run([&](win::ModalDriver& d) {
        // The name is a drawing file and not a table section. Choosing a section in the combo, or
        // the reading back at OK, must not overwrite it.
        d.select(1250, 0);
        d.click(IDOK);
    });
    EXPECT_EQ(caller.stored.sectionName.str(), "Prof\\Special.dwg");
}

TEST_F(DlgMacroProfAdvTest, BasePlaneChoices) {
    AcDbObjectId plane;
    auto* face = new Qnd_DbPlane;
    face->text = "Face 7";
    // The plane needs an id before a pick can name it, and it gets one by being added to the
    // database.
    ASSERT_EQ(database.addObject(face, plane), Acad::eOk);
    AcDbObjectId existing;
    ASSERT_EQ(createCoordSys(existing), Acad::eOk);
    caller.stored.basePlane = "Face 1";
    // The coordinate system serves twice: as the record's object from the start, and as the wrong
    // object for the first pick.
    caller.stored.basePlaneObject = existing;
    run([&](win::ModalDriver& d) {
        EXPECT_EQ(d.checked(1245), BST_CHECKED);
        EXPECT_EQ(CComboBox::FromHandle(d.item(1252))->SendMessage(CB_GETCURSEL), 2);
        // A picked object that is no plane is refused: the record stays.
        win::PickAnswer wrong;
        wrong.ok = true;
        wrong.object = static_cast<std::uintptr_t>(existing.asOldId());
        user->answerPick(wrong);
        d.click(1246);
        EXPECT_EQ(caller.stored.basePlane.str(), "Face 1");
        // Copies the answer with ok already set, so the two picks differ in the object alone.
        win::PickAnswer right = wrong;
        right.object = static_cast<std::uintptr_t>(plane.asOldId());
        user->answerPick(right);
        d.click(1246);
        EXPECT_EQ(caller.stored.basePlane.str(), "Face 7");
        EXPECT_EQ(caller.stored.basePlaneObject, plane);
        // The world coordinate system empties the text and leaves the object.
        d.click(1243);
        EXPECT_TRUE(caller.stored.basePlane.isEmpty());
        EXPECT_EQ(caller.stored.basePlaneObject, plane);
        d.click(1351);
        EXPECT_TRUE(d.enabled(1253));
        d.select(1253, 0);
        EXPECT_EQ(caller.stored.basePlane.str(), "zp");
        // Choosing an axis plane of the existing coordinate system writes both the text and the
        // object, so it replaces the plane left from the pick.
        EXPECT_EQ(caller.stored.basePlaneObject, existing);
        d.click(IDOK);
    });
}

TEST_F(DlgMacroProfAdvTest, NewCoordinateSystemIsCreatedOnce) {
    MacroData temporary;
    temporary.temporary = true;
    // Temporary data is what enables button 1350; the next test opens the dialog without it.
    configure = [&](DlgMacroProfAdv& dlg) { dlg.callBackData.initDataClass(temporary); };
    run([&](win::ModalDriver& d) {
        d.click(1350);
        const AcDbObjectId first = caller.stored.basePlaneObject;
        EXPECT_FALSE(first.isNull());
        d.click(1243);
        d.click(1350);
        // Going to the world system and back must give the same id, not a second coordinate
        // system.
        EXPECT_EQ(caller.stored.basePlaneObject, first);
        d.select(1252, 0);
        EXPECT_EQ(caller.stored.basePlane.str(), "xp");
        d.click(IDOK);
    });
    AcArray<AcDbObjectId> ids;
    Qnd_StringArray names;
    getAllCoordSys(ids, names);
    // Counts the whole database, so a spare system created on the way would show up. The dialog
    // also has to report the id through newCoordSys.
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(newCoordSys, ids[0]);
}

TEST_F(DlgMacroProfAdvTest, NewCoordinateSystemOnlyForTemporaryData) {
    run([&](win::ModalDriver& d) {
        EXPECT_FALSE(d.enabled(1350));
        d.click(IDOK);
    });
}

TEST_F(DlgMacroProfAdvTest, SegmentAndOptionAreReadBack) {
    run([&](win::ModalDriver& d) {
        EXPECT_FALSE(d.enabled(1226));
        d.click(1224);
        EXPECT_TRUE(d.enabled(1226));
        // The text does not start with a digit and is read as segment 0, not 3.
        d.type(1226, "x3");
        // The box has three states, but clicks go between checked and unchecked only, so two
        // clicks end where the option is 0.
        d.click(1354);
        d.click(1354); // the third state is never chosen by a click
        EXPECT_EQ(d.checked(1354), BST_UNCHECKED);
        d.click(IDOK);
    });
    EXPECT_EQ(caller.stored.segmentPlacement, 1);
    EXPECT_EQ(caller.stored.segmentNumber, 0);
    EXPECT_EQ(caller.stored.optionState, 0);
}

TEST_F(DlgMacroProfAdvTest, SectionPictureOfItsTypeOrUnknown) {
    Qnd_StringArray columns;
    columns.append("Name");
    Qnd_StringArray row;
    row.append("A1");
    AcArray<Qnd_StringArray> rows;
    rows.append(row);
    // Registers a table of section type 1 with a single row. A section name is the table name, a
    // dash and the row name, hence TYPE1TEST-A1.
    ASSERT_EQ(gSectionTables.addSectionTable("TYPE1TEST.pr", "1", columns, rows), Acad::eOk);
    caller.stored.sectionName = "TYPE1TEST-A1";
    run([&](win::ModalDriver& d) { d.click(IDOK); });
    EXPECT_EQ(picture.str(), "ProfSectionI-small.bmp");
    caller.stored.sectionName = "NOSUCH-1";
    run([&](win::ModalDriver& d) { d.click(IDOK); });
    // No table has this name, so the type is not known and the neutral picture is used.
    EXPECT_EQ(picture.str(), "Unknown-small.bmp");
    int at = 0;
    ASSERT_TRUE(gSectionTables.hasTable("TYPE1TEST", at));
    // The section tables are shared by the whole program, so the test table is taken out again, by
    // the index hasTable gave.
    gSectionTables.removeTable(at);
}

TEST_F(DlgMacroProfAdvTest, WithoutCallbackOnlyTextsAndLists) {
    // Opened without run(), because run() sets the callback.
    user->onModal(kDlg, [](win::ModalDriver& d) {
        EXPECT_EQ(d.text(1243), "WCS");
        EXPECT_FALSE(d.visible(IDCANCEL));
        EXPECT_FALSE(d.visible(1257));
        // Enter must not close the dialog here either, since the script still has to click OK.
        d.key(VK_RETURN);
        d.click(IDOK);
    });
    DlgMacroProfAdv dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

} // namespace
