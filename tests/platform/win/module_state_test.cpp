/*
 * Checks which modules are searched for resources, and in what order, as libraries join, leave or
 * are unloaded. The fixture makes two module handles and two extension records; a test joins a
 * library to the chain with attach, then compares the whole chain or the current resource handle.
 * The chain, the current handle and the module list are shared by the process, so the teardown has
 * to undo whatever a test did.
 */
#include "win/module_state.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "win/resources.h"

namespace {

// Each test loads its own libraries and leaves the process as it found it.
class ModuleState : public ::testing::Test {
protected:
    // The records leave the chain before their module handles are freed, and the application
    // becomes the current resource module again last. This also runs for records that were not
    // initialised and for a handle the test has freed itself, so both calls have to accept that.
    void TearDown() override {
        for (AFX_EXTENSION_MODULE* r : {&recordA, &recordB})
            AfxTermExtensionModule(*r);
        for (HINSTANCE h : {libA, libB})
            win::freeModuleHandle(h);
        AfxSetResourceHandle(AfxGetInstanceHandle());
    }

    // What a library's attach does: initialise the record and join the chain.
    static void attach(AFX_EXTENSION_MODULE& record, HINSTANCE module, BOOL system = FALSE) {
        // A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_TRUE(AfxInitExtensionModule(record, module));
        // Constructing the object is what joins the chain, so the pointer is not kept.
        // AfxTermExtensionModule takes the library out again through its record.
        new CDynLinkLibrary(record, system);
    }

    static bool inChain(HINSTANCE h) {
        auto chain = win::resourceChain();
        return std::find(chain.begin(), chain.end(), h) != chain.end();
    }

    HINSTANCE app = AfxGetInstanceHandle();
    HINSTANCE libA = win::createModuleHandle("liba.so");
    HINSTANCE libB = win::createModuleHandle("libb.so");
    AFX_EXTENSION_MODULE recordA, recordB;
};

TEST_F(ModuleState, ApplicationIsTheFirstResourceModule) {
    EXPECT_EQ(AfxGetResourceHandle(), app);
    EXPECT_EQ(win::moduleName(app), "application");
    EXPECT_EQ(win::moduleName(libA), "liba.so");
    EXPECT_NE(libA, libB);
    EXPECT_EQ(win::resourceChain(), std::vector<HINSTANCE>{app});
}

TEST_F(ModuleState, ChainRunsFromCurrentModuleThroughLatestLibraryToApplication) {
    attach(recordA, libA);
    attach(recordB, libB);
    // The application is the current module here, so it comes first and is not repeated at the
    // end; B joined after A and precedes it.
    EXPECT_EQ(win::resourceChain(), (std::vector<HINSTANCE>{app, libB, libA}));
    // Making A current moves it to the front and drops it from its place behind B, and the
    // application goes back to the end.
    AfxSetResourceHandle(libA);
    EXPECT_EQ(win::resourceChain(), (std::vector<HINSTANCE>{libA, libB, app}));

    // A system library comes after the others whenever it joined.
    HINSTANCE sys = win::createModuleHandle("libsys.so");
    AFX_EXTENSION_MODULE recordSys;
    attach(recordSys, sys, TRUE);
    EXPECT_EQ(win::resourceChain(), (std::vector<HINSTANCE>{libA, libB, sys, app}));
    // The fixture knows nothing of this third library, so the test has to take it out and free it
    // itself, or it would remain in the chain for later tests.
    AfxTermExtensionModule(recordSys);
    win::freeModuleHandle(sys);
}

TEST_F(ModuleState, TemporaryOverrideSwitchesAndRestores) {
    attach(recordA, libA);
    // What a scope guard does around a dialog: remember, switch, restore.
    HINSTANCE saved = AfxGetResourceHandle();
    AfxSetResourceHandle(libA);
    EXPECT_EQ(AfxGetResourceHandle(), libA);
    {
        // The inner switch must return to the module it found, which is A and not the application;
        // this is what lets such guards nest.
        HINSTANCE inner = AfxGetResourceHandle();
        AfxSetResourceHandle(libB);
        EXPECT_EQ(AfxGetResourceHandle(), libB);
        AfxSetResourceHandle(inner);
    }
    EXPECT_EQ(AfxGetResourceHandle(), libA);
    AfxSetResourceHandle(saved);
    EXPECT_EQ(AfxGetResourceHandle(), app);

    // Null and a value that is no loaded module both select the application, so the current handle
    // does not end up pointing at nothing.
    for (HINSTANCE bad : {static_cast<HINSTANCE>(nullptr), reinterpret_cast<HINSTANCE>(0x77)}) {
        AfxSetResourceHandle(bad);
        EXPECT_EQ(AfxGetResourceHandle(), app);
    }
}

TEST_F(ModuleState, ExtensionModuleNeedsALoadedModule) {
    for (HINSTANCE bad : {static_cast<HINSTANCE>(nullptr), reinterpret_cast<HINSTANCE>(0x77)}) {
        AFX_EXTENSION_MODULE record;
        EXPECT_FALSE(AfxInitExtensionModule(record, bad));
        EXPECT_FALSE(record.bInitialized);
        // A library object for a failed record joins nothing.
        CDynLinkLibrary lib(record);
        EXPECT_EQ(win::resourceChain(), std::vector<HINSTANCE>{app});
    }
    EXPECT_TRUE(AfxInitExtensionModule(recordA, libA));
    EXPECT_TRUE(recordA.bInitialized);
    EXPECT_EQ(recordA.hModule, libA);
    EXPECT_EQ(recordA.hResource, libA);
    EXPECT_TRUE(AfxInitExtensionModule(recordA, libB)); // once only: stays with libA
    EXPECT_EQ(recordA.hModule, libA);
}

TEST_F(ModuleState, TermLeavesTheChainForThisLibraryOrAll) {
    attach(recordA, libA);
    attach(recordB, libB);
    AfxTermExtensionModule(recordA);
    EXPECT_FALSE(inChain(libA));
    EXPECT_TRUE(inChain(libB));
    EXPECT_FALSE(recordA.bInitialized);

    attach(recordA, libA);
    // With TRUE the call clears out the other libraries too: B is still in the chain at this point
    // and goes along with A.
    AfxTermExtensionModule(recordA, TRUE);
    EXPECT_EQ(win::resourceChain(), std::vector<HINSTANCE>{app});
}

TEST_F(ModuleState, UnloadedLibraryLeavesChainResourcesAndCurrentSlot) {
    attach(recordA, libA);
    static const unsigned char bytes[] = {'B', 'M'};
    win::registerBitmapResource(libA, 8134, bytes, sizeof bytes);
    AfxSetResourceHandle(libA);

    // The library is freed without ending its record first, while it is current and has a bitmap
    // registered. Freeing alone must clear all three places.
    win::freeModuleHandle(libA);
    EXPECT_FALSE(win::isModuleHandle(libA));
    EXPECT_EQ(AfxGetResourceHandle(), app);
    EXPECT_FALSE(inChain(libA));
    EXPECT_EQ(win::findBitmapResourceIn(libA, 8134), nullptr);
    win::freeModuleHandle(app); // the application stays
    EXPECT_TRUE(win::isModuleHandle(app));
}

} // namespace
