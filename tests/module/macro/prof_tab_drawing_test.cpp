// The profile tab page on a drawing file: the tab is read from the drawing's macro, the
// user edits the group's placement and a segmented profile, and the drawing file
// written afterwards holds the edits, with each profile's own values kept.
#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/coord_sys.h"
#include "core/db_profile.h"
#include "core/drawing_file.h"
#include "core/drawing_macro.h"
#include "core/drawing_macro_data.h"
#include "core/macro_module.h"
#include "frame/module_entry.h"
#include "frame/resource_scope.h"
#include "macro/dlg_macro_prof_tab.h"
#include "macro/macro_dlg_owner.h"
#include "macro/macro_tab_focus.h"
#include "win/module_state.h"
#include "win/resources.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

constexpr UINT kHostId = 9872;
// The object ids used here are those of beam_pair.json: 1 and 2 are the two profiles, 3 is the
// macro that places them, 4 a coordinate system and 5 a plane. Writing and reading the file must
// keep these ids, since the tests look up the reread copy by them.
const AcDbObjectId kMacroId = AcDbObjectId().setFromOldId(3);

// Stands in for the macro dialog around the page. It owns the data, the focus list and the page,
// and hands the page references into its own members, so the page sees each change of data at once
// and must not outlive the host.
class DrawingHost : public CDialog, public MacroDlgOwner {
public:
    DrawingHost() : CDialog(kHostId) {}
    MacroData data;
    MacroTabFocusList focus;
    DlgMacroProfTab page;

    MacroTabData* getTabData(int index) override { return data.getTab(index); }
    MacroData* getMacroData() override { return &data; }
    MacroTabFocusList* getFocusList() override { return &focus; }
    void refresh(bool) override { page.refreshPage(); }
    void close() override {}
    int slot() const override { return -1; }

protected:
    // The page is created while the host's own Create is still running, so data has to be filled
    // before Create is called on the host.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        page.Create(219, this);
        return TRUE;
    }
};

// Gives null both when the id cannot be opened and when the object is of another class, so a test
// for null checks existence and type together.
template <typename T> const T* readObject(AcDbDatabase& db, int id) {
    AcDbObject* object = nullptr;
    if (db.openObject(object, AcDbObjectId().setFromOldId(id), AcDb::kForRead) != Acad::eOk)
        return nullptr;
    object->close();
    return dynamic_cast<const T*>(object);
}

class ProfTabDrawingTest : public ::testing::Test {
protected:
    // The order matters: the module is attached before resources are scoped, the drawing is read
    // before it becomes the working database, and the macro data is collected before the host
    // window exists, because creating the host also creates the page.
    void SetUp() override {
        win::DialogTemplate frame;
        frame.id = kHostId;
        frame.style = WS_POPUP | WS_CAPTION;
        frame.cx = 400;
        frame.cy = 300;
        win::registerDialogTemplate(nullptr, frame);
        instance = win::createModuleHandle("qndss.so");
        ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
        scope = std::make_unique<ResourceScope>();
        user = std::make_unique<win::ScriptedUser>();
        Qnd_String error;
        ASSERT_TRUE(
            readDrawingFile(QND_FIXTURES_DIR "/module/macro/beam_pair.json", database, error))
            << error.str();
        acdbHostApplicationServices()->setWorkingDatabase(&database);
        host = std::make_unique<DrawingHost>();
        AcTransaction* tr = database.transactionManager()->startTransaction();
        AcDbObject* object = nullptr;
        ASSERT_EQ(tr->getObject(object, kMacroId, AcDb::kForRead), Acad::eOk);
        ASSERT_EQ(getMacroData(dynamic_cast<Qnd_DbMacro*>(object), host->data, tr), Acad::eOk);
        database.transactionManager()->endTransaction();
        // The id is added by hand after the data has been read, so that the data names the macro
        // in the drawing whose profiles the page edits.
        host->data.macroIds.append(kMacroId);
        ASSERT_TRUE(host->Create(kHostId));
        host->ShowWindow(SW_SHOW);
        page = std::make_unique<win::ModalDriver>(*user, host->page.m_hWnd, 219);
    }
    // Windows go first, then the working database is unset, so that it does not point to this
    // fixture's database once the test is over. The module is detached and freed last, after the
    // scope on its resources has ended.
    void TearDown() override {
        host->DestroyWindow();
        host.reset();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        // The message is evaluated only when the check fails, so front() is reached only with at
        // least one entry in the list.
        EXPECT_TRUE(user->unexpected().empty()) << user->unexpected().front();
        user.reset();
        scope.reset();
        DllMain(instance, DLL_PROCESS_DETACH, nullptr);
        win::freeModuleHandle(instance);
        AfxSetResourceHandle(win::applicationInstance());
        // Removing a file that does not exist only returns false, so a test that stops before
        // reread can still be torn down.
        std::filesystem::remove(written);
    }

    // The drawing as a file written now and read back.
    void reread(AcDbDatabase& copy) {
        Qnd_String error;
        ASSERT_TRUE(writeDrawingFile(written.c_str(), database, error)) << error.str();
        ASSERT_TRUE(readDrawingFile(written.c_str(), copy, error)) << error.str();
    }

    HINSTANCE instance = nullptr;
    std::unique_ptr<ResourceScope> scope;
    std::unique_ptr<win::ScriptedUser> user;
    AcDbDatabase database;
    std::unique_ptr<DrawingHost> host;
    std::unique_ptr<win::ModalDriver> page;
    std::string written =
        (std::filesystem::temp_directory_path() / "prof_tab_drawing_test.json").string();
};

// One selection for the group must reach both profiles, while the values in which they differ stay
// with their owner.
TEST_F(ProfTabDrawingTest, GroupRotationReachesEveryProfileAndTheirOwnValuesStay) {
    ASSERT_EQ(host->data.tabs.length(), 1);
    EXPECT_EQ(host->data.tabs[0].kind, MacroTabData::kProfile);
    page->select(1316, 1); // 90°, shown with its degree sign
    AcDbDatabase copy;
    reread(copy);
    for (int id : {1, 2}) {
        const Qnd_DbProfile* profile = readObject<Qnd_DbProfile>(copy, id);
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->placement.rotation.str(), "90") << id;
    }
    // The comparison is exact, so an offset that was rounded for display and then written back
    // would fail here.
    EXPECT_EQ(readObject<Qnd_DbProfile>(copy, 1)->placement.xOffset, 12.34567);
    EXPECT_EQ(readObject<Qnd_DbProfile>(copy, 2)->placement.basePlane.str(), "Face 2");
    EXPECT_EQ(readObject<Qnd_DbProfile>(copy, 1)->placement.basePlaneObject,
              AcDbObjectId().setFromOldId(4));
    ASSERT_TRUE(readObject<Qnd_DbCoordSys>(copy, 4));
    EXPECT_EQ(readObject<Qnd_DbPlane>(copy, 5)->text.str(), "Face 2");
}

TEST_F(ProfTabDrawingTest, AdvancedPlacementAndSegmentedProfileAreWrittenIntoTheFile) {
    // The answer is registered before the click, because the modal dialog runs inside that click.
    // Its steps together give the rotation 180, segment placement 1 and segment number 2 that both
    // profiles are checked for below.
    user->onModal(220, [](win::ModalDriver& d) {
        d.click(1224);
        d.type(1226, "2");
        d.click(1239);
        d.click(IDOK);
    });
    page->click(1114);
    user->onModal(221, [](win::ModalDriver& d) {
        // The name shown comes from the drawing's macro, and only this name is changed. Clearance
        // and point values must therefore come back from the file as they were.
        EXPECT_EQ(d.text(1000), "Rail");
        d.type(1000, "Rail 2");
        d.click(IDOK);
    });
    page->click(1210);
    AcDbDatabase copy;
    reread(copy);
    for (int id : {1, 2}) {
        const MacroProfData& placement = readObject<Qnd_DbProfile>(copy, id)->placement;
        EXPECT_EQ(placement.rotation.str(), "180") << id;
        EXPECT_EQ(placement.segmentPlacement, 1) << id;
        EXPECT_EQ(placement.segmentNumber, 2) << id;
    }
    // The offsets differ, 12.34567 and 50, so a group edit that copied the whole placement of one
    // profile to the other would be noticed.
    EXPECT_EQ(readObject<Qnd_DbProfile>(copy, 1)->placement.xOffset, 12.34567);
    EXPECT_EQ(readObject<Qnd_DbProfile>(copy, 2)->placement.xOffset, 50);
    AcDbObject* object = nullptr;
    ASSERT_EQ(copy.openObject(object, kMacroId, AcDb::kForRead), Acad::eOk);
    const Qnd_Macro* macro = dynamic_cast<Qnd_DbMacro*>(object)->macro();
    const auto* prof = dynamic_cast<const Qnd_ProfModule*>(macro->moduleAt(0));
    ASSERT_TRUE(prof);
    // The array is taken by value while the macro is open, so the checks below no longer need the
    // object after close.
    Qnd_Array<MacroProfSegmentedData> segmented = prof->segmentedProfs;
    object->close();
    ASSERT_EQ(segmented.length(), 1);
    EXPECT_EQ(segmented[0].name.str(), "Rail 2");
    EXPECT_EQ(segmented[0].clearance, 1.23456);
    EXPECT_EQ(segmented[0].pointValues[0], 10.555);
}

} // namespace
