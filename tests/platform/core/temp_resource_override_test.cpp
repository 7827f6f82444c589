// The resource override: switching to the saved module only when it is not current,
// and switching back to whichever module was current before.
#include <gtest/gtest.h>

#include "core/temp_resource_override.h"
#include "win/module_state.h"

namespace {

class TempResourceOverrideTest : public ::testing::Test {
protected:
    void SetUp() override { library = win::createModuleHandle("library.so"); }
    // The application's module is made current before the library is freed, so the resource handle
    // does not keep pointing at a freed module and the next test starts from a known one.
    void TearDown() override {
        AfxSetResourceHandle(win::applicationInstance());
        win::freeModuleHandle(library);
    }
    HINSTANCE library = nullptr;
};

TEST_F(TempResourceOverrideTest, SwitchesOnceAndRestoresTheCallersModule) {
    HINSTANCE caller = win::createModuleHandle("caller.so");
    AfxSetResourceHandle(caller);
    TsTempResourceOverride over;
    over.SaveDefaultResource(library);
    EXPECT_EQ(over.GetDefaultResource(), library);

    EXPECT_TRUE(over.SetDefaultResource());
    EXPECT_EQ(AfxGetResourceHandle(), library);
    // This second call must not remember the library as the module to go back to, or the restore
    // below would end at the library instead of the caller.
    EXPECT_FALSE(over.SetDefaultResource()) << "already current: no switch";
    EXPECT_TRUE(over.RestoreOriginalResource());
    EXPECT_EQ(AfxGetResourceHandle(), caller);
    EXPECT_FALSE(over.RestoreOriginalResource()) << "nothing left to undo";
    EXPECT_EQ(AfxGetResourceHandle(), caller);
    win::freeModuleHandle(caller);
}

TEST_F(TempResourceOverrideTest, NothingSavedOrAModuleThatIsGoneSwitchesNothing) {
    TsTempResourceOverride empty;
    EXPECT_FALSE(empty.SetDefaultResource());
    EXPECT_EQ(AfxGetResourceHandle(), win::applicationInstance());

    HINSTANCE gone = win::createModuleHandle("gone.so");
    TsTempResourceOverride stale;
    stale.SaveDefaultResource(gone);
    // Freed after it was saved: the override still holds the old handle and has to find out, at
    // the moment of switching, that the module no longer exists.
    win::freeModuleHandle(gone);
    EXPECT_FALSE(stale.SetDefaultResource());
    EXPECT_EQ(AfxGetResourceHandle(), win::applicationInstance());
}

} // namespace
