// The module's entry points as the loader calls them: attach and detach, the host's
// messages, and the resource scope around the module's dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "acad/command_line.h"
#include "acad/command_stack.h"
#include "acad/dynamic_linker.h"
#include "frame/modeless_macro_dlgs.h"
#include "frame/module_entry.h"
#include "frame/module_globals.h"
#include "frame/resource_scope.h"
#include "macrodef/dlg_edit_constraints.h"
#include "macrodef/dlg_edit_constraints_launchers.h"
#include "res/dlg_text_input_res.h"
#include "win/dialog.h"
#include "win/icon.h"
#include "win/module_state.h"
#include "win/resources.h"

namespace {

// Plays the loader's part: it attaches the module with DllMain, sends messages through
// acrxEntryPoint, and reads the effects from the resource chain, the recorded linker and command
// calls, and the counts of live icons and GDI objects. The fixture attaches before and detaches
// after each of its tests, so a test that detaches midway has to attach again. Several tests
// change global state, such as the unload steps or the current resource handle, which must be
// restored for those that follow.
bool inChain(HINSTANCE module) {
    std::vector<HINSTANCE> chain = win::resourceChain();
    return std::find(chain.begin(), chain.end(), module) != chain.end();
}

class ModuleEntryTest : public ::testing::Test {
protected:
    // The records are cleared after the attach, so a test sees just the calls and prompts that it
    // caused itself.
    void SetUp() override {
        instance = win::createModuleHandle("qndss.so");
        ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
        acrxDynamicLinker->clearCalls();
        acedRegCmds->clearRemovedGroups();
        acad::clearCommandLine();
        acad::clearPosted();
    }
    // The detach needs a handle that is still valid, so it comes before the handle is freed. The
    // application's resources are then made current again, whatever the test had chosen.
    void TearDown() override {
        DllMain(instance, DLL_PROCESS_DETACH, nullptr);
        win::freeModuleHandle(instance);
        AfxSetResourceHandle(win::applicationInstance());
    }
    // The messages carry an application id, and the linker calls must hand back the same one. The
    // module handle serves as a value that is easy to recognise.
    void* appId() const { return instance; }

    HINSTANCE instance = nullptr;
};

TEST_F(ModuleEntryTest, AttachJoinsTheResourceChainWithTheModulesResourcesAndDetachLeavesIt) {
    EXPECT_EQ(gModuleInstance, instance);
    EXPECT_EQ(gResourceOverride.GetDefaultResource(), instance);
    EXPECT_TRUE(inChain(instance));
    EXPECT_NE(win::findBitmapResourceIn(instance, IDB_CHECKBOX_ON), nullptr);
    EXPECT_NE(win::findBitmapResourceIn(instance, IDB_CHECKBOX_OFF), nullptr);
    EXPECT_NE(win::findDialogTemplateIn(instance, IDD_DLG_TEXT_INPUT), nullptr);

    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_DETACH, nullptr));
    EXPECT_FALSE(inChain(instance));
    EXPECT_EQ(win::findBitmapResourceIn(instance, IDB_CHECKBOX_ON), nullptr);
    EXPECT_EQ(win::findDialogTemplateIn(instance, IDD_DLG_TEXT_INPUT), nullptr);
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr)) << "attached again for TearDown";
}

// The icons that the module's dialogs put on their buttons and into grid cells: each is
// a picture of the module's own, and leaves with the module.
TEST_F(ModuleEntryTest, TheModuleCarriesTheIconsItsDialogsShow) {
    const int ids[] = {206, 212, 217, 232, 233, 234, 239, 257, 258, 261, 262};
    // Taken before the first icon is loaded. Each one is destroyed inside the loop, so the count
    // must be back at this value afterwards.
    const size_t before = win::iconCount();
    for (int id : ids) {
        HICON icon = LoadIcon(instance, MAKEINTRESOURCE(id));
        ASSERT_NE(icon, nullptr) << id;
        const win::BitmapPixels* pixels = win::iconPixels(icon);
        ASSERT_NE(pixels, nullptr) << id;
        EXPECT_EQ(pixels->width(), 16) << id;
        EXPECT_EQ(pixels->height(), 16) << id;
        // Counts the pixels that match the top left corner. If all 256 did, the icon would be one
        // flat colour with no picture in it.
        EXPECT_LT(std::count(pixels->pixels().begin(), pixels->pixels().end(), pixels->at(0, 0)),
                  16 * 16)
            << id << " shows nothing";
        // The lookup by id and type must end at this module, which shows that no other module in
        // the chain supplies the icon.
        EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_GROUP_ICON), instance) << id;
        EXPECT_TRUE(DestroyIcon(icon)) << id;
    }
    EXPECT_EQ(win::iconCount(), before);
    // Ids are looked up by resource type, so the id of a bitmap finds no icon.
    EXPECT_EQ(LoadIcon(instance, MAKEINTRESOURCE(IDB_CHECKBOX_ON)), nullptr) << "a bitmap";
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_DETACH, nullptr));
    EXPECT_EQ(win::findIconResourceIn(instance, 239), nullptr);
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr)) << "attached again for TearDown";
}

TEST_F(ModuleEntryTest, AttachWithAHandleThatIsNoModuleFailsTheLoad) {
    // SetUp has already attached the module, so it is detached first. That way the failing attach
    // starts from the same state as a real first load.
    DllMain(instance, DLL_PROCESS_DETACH, nullptr);
    auto notAModule = reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(0x1234));
    EXPECT_FALSE(DllMain(notAModule, DLL_PROCESS_ATTACH, nullptr));
    EXPECT_FALSE(inChain(notAModule));
    // TearDown detaches and frees this handle, so the module has to be attached again after the
    // failed attempt.
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
}

TEST_F(ModuleEntryTest, EveryMessageIsAnsweredWithOk) {
    // 12 stands for a message of a later host that this module does not know.
    const AcRx::AppMsgCode messages[] = {AcRx::kNullMsg,     AcRx::kInitAppMsg,
                                         AcRx::kLoadDwgMsg,  AcRx::kUnloadDwgMsg,
                                         AcRx::kInvkSubrMsg, AcRx::kCfgMsg,
                                         AcRx::kEndMsg,      AcRx::kQuitMsg,
                                         AcRx::kSaveMsg,     static_cast<AcRx::AppMsgCode>(12),
                                         AcRx::kUnloadAppMsg};
    for (AcRx::AppMsgCode message : messages)
        EXPECT_EQ(acrxEntryPoint(message, appId()), AcRx::kRetOK) << "message " << message;
    EXPECT_EQ(acrxGetApiVersion(), ACAD_API_VERSION);
}

TEST_F(ModuleEntryTest, TheLoadMessageUnlocksThenDeclaresMdiAwarenessThenLoadsTheCheckBoxes) {
    // The application's resources are current, as when the host sends the message: the
    // pictures are found down the chain.
    ASSERT_EQ(AfxGetResourceHandle(), win::applicationInstance());
    acrxEntryPoint(AcRx::kInitAppMsg, appId());
    // Comparing the whole list checks the order and the absence of further calls as well as the
    // two names.
    EXPECT_EQ(acrxDynamicLinker->calls(),
              (std::vector<AcRxDynamicLinker::Call>{{"unlockApplication", appId()},
                                                    {"registerAppMDIAware", appId()}}));
    EXPECT_EQ(acad::commandLine(), "");

    struct Picture {
        CBitmap& bitmap;
        // The same pixel, (5, 7), is black in the ticked picture and white in the empty one; the
        // other pixels checked are alike in both.
        COLORREF tick; // a pixel on the stroke of the tick
    } pictures[] = {{gCheckBoxBitmapOn, RGB(0, 0, 0)}, {gCheckBoxBitmapOff, RGB(255, 255, 255)}};
    for (const Picture& p : pictures) {
        win::BitmapPixels* pixels = win::bitmapPixels(p.bitmap);
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels->width(), 13);
        EXPECT_EQ(pixels->height(), 13);
        EXPECT_EQ(pixels->bitsPixel(), 4) << "16 colours";
        EXPECT_EQ(pixels->at(5, 7), p.tick);
        EXPECT_EQ(pixels->at(6, 3), RGB(255, 255, 255)) << "inside the box, off the tick";
        EXPECT_EQ(pixels->at(0, 0), RGB(128, 128, 128)) << "the sunken frame";
    }

    // Taken with one pair of pictures loaded. If the second load did not release that pair, the
    // count would go up.
    size_t live = win::gdiObjectCount();
    acrxEntryPoint(AcRx::kInitAppMsg, appId());
    EXPECT_EQ(win::gdiObjectCount(), live) << "a second load message replaces the pictures";
}

TEST_F(ModuleEntryTest, TheUnloadMessageRemovesTheCommandGroupWithNothingElseOpen) {
    acrxEntryPoint(AcRx::kUnloadAppMsg, appId());
    EXPECT_EQ(acedRegCmds->removedGroups(), std::vector<std::string>{"QUENDEL_SS"});
    EXPECT_EQ(gMacroDlgList.length(), 0);
    EXPECT_EQ(acad::postedPromptCount(), 0) << "no modeless dialog was there to end";
    EXPECT_EQ(acad::commandLine(), "");
}

// Global because the unload steps are plain function pointers: the lambdas that stand in for them
// cannot capture a local vector.
std::vector<std::string> gUnloadRecord;

TEST_F(ModuleEntryTest, TheUnloadMessageEndsTheMacroDialogsThenTheDefinitionEditor) {
    // Kept so that the real steps can be put back before the second half of the test, which relies
    // on them.
    const ModuleUnloadSteps defaults = gUnloadSteps;
    EXPECT_EQ(defaults.destroyMacroDlgs, &settleMacroDlgsAtUnload);
    EXPECT_EQ(defaults.endEditConstraints, &EndDlgEditConstraints);
    gUnloadRecord.clear();
    // Notes how many command groups are gone at the moment this step runs. The 1 expected below
    // proves that the group is removed before the macro dialogs are ended.
    gUnloadSteps.destroyMacroDlgs = [] {
        gUnloadRecord.push_back("macro dialogs, group removed: " +
                                std::to_string(acedRegCmds->removedGroups().size()));
    };
    gUnloadSteps.endEditConstraints = [] { gUnloadRecord.push_back("definition editor"); };
    acrxEntryPoint(AcRx::kUnloadAppMsg, appId());
    // Restored before the check, so a failing comparison cannot leave the recording steps in place
    // for other tests.
    gUnloadSteps = defaults;
    EXPECT_EQ(gUnloadRecord,
              (std::vector<std::string>{"macro dialogs, group removed: 1", "definition editor"}));

    // With the real steps, an open definition editor is ended.
    win::DialogTemplate t;
    t.id = 9632;
    t.cx = 100;
    t.cy = 60;
    t.style = WS_POPUP | WS_CAPTION;
    win::registerDialogTemplate(nullptr, t);
    auto* editor = new DlgEditConstraints(nullptr, nullptr);
    ASSERT_TRUE(editor->Create(9632));
    // The handle is saved now because the editor object should not be used once the unload message
    // has ended it.
    HWND window = editor->GetSafeHwnd();
    // The unload step has no argument and finds the open editor through this global, which must be
    // null again afterwards.
    gEditConstraintsDlg = editor;
    acad::clearPosted();
    acrxEntryPoint(AcRx::kUnloadAppMsg, appId());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(gEditConstraintsDlg, nullptr);
    // Ending the open editor posts one prompt, whereas an unload with no dialog open posts none.
    EXPECT_EQ(acad::postedPromptCount(), 1);
}

TEST_F(ModuleEntryTest, NestedResourceScopesRestoreOnlyWhatTheyChanged) {
    HINSTANCE caller = win::createModuleHandle("caller.so");
    // Makes a module other than the one under test current, so that the outer scope has something
    // to switch from and to return to.
    AfxSetResourceHandle(caller);
    {
        ResourceScope outer;
        EXPECT_TRUE(outer.switched);
        EXPECT_EQ(AfxGetResourceHandle(), instance);
        {
            ResourceScope inner;
            // The module's resources are already current, so the inner scope switches nothing. If
            // it restored a handle all the same, the rest of the outer scope could lose the
            // module's resources.
            EXPECT_FALSE(inner.switched);
            EXPECT_EQ(AfxGetResourceHandle(), instance);
        }
        EXPECT_EQ(AfxGetResourceHandle(), instance) << "the inner scope restored nothing";
    }
    // The outer scope did switch, so its end brings back the caller's handle and not the
    // application's.
    EXPECT_EQ(AfxGetResourceHandle(), caller);
    win::freeModuleHandle(caller);
}

TEST(ModelessMacroDlgsTest, SlotsOfAnEmptyListAreBad) {
    // The list is global, so this makes sure that no earlier test left a dialog in it.
    ASSERT_EQ(gMacroDlgList.length(), 0);
    // Covers a negative slot, the first slot, which would be valid if there were one dialog, and
    // one beyond that.
    for (int slot : {-1, 0, 1})
        EXPECT_FALSE(EndDlgMacroModeless(slot)) << slot;
    // With an empty list this must simply return and leave the length at 0.
    DestroyAllMacroDlgs();
    EXPECT_EQ(gMacroDlgList.length(), 0);
}

} // namespace
