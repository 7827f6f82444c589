/*
 * Drives the loader with fake modules whose calls show up in the captured command line, so the
 * order of attach, messages and detach can be compared as text. The command line and the linker's
 * list of calls are shared, so the fixture clears both before a test. Covered are a full load and
 * unload, modules that are refused, and handles made by a source the caller supplies.
 */
#include "acad/app_loader.h"

#include "acad/command_line.h"
#include "acad/dynamic_linker.h"
#include "win/module_state.h"

#include <gtest/gtest.h>

namespace {

std::string fakeModule(const char* kind) {
    return std::string(QND_FAKE_MODULE_DIR) + "/fake_module_" + kind + ".so";
}

class AppLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        acad::clearCommandLine();
        acrxDynamicLinker->clearCalls();
    }
};

TEST_F(AppLoaderTest, LoadAttachesThenSendsTheLoadMessageAndUnloadReverses) {
    acad::AppLoader loader;
    ASSERT_TRUE(loader.load(fakeModule("ok"))) << loader.lastError();
    EXPECT_EQ(acad::commandLine(), "DllMain attach\nacrxEntryPoint 1\n");
    void* app = loader.appId();
    ASSERT_NE(app, nullptr);
    using Call = AcRxDynamicLinker::Call;
    EXPECT_EQ(acrxDynamicLinker->calls(),
              (std::vector<Call>{{"unlockApplication", app}, {"registerAppMDIAware", app}}));
    EXPECT_NE(loader.symbol("acrxEntryPoint"), nullptr);
    HINSTANCE instance = loader.instance();
    EXPECT_TRUE(win::isModuleHandle(instance));
    EXPECT_EQ(win::moduleName(instance), "fake_module_ok.so");

    acad::clearCommandLine();
    EXPECT_EQ(loader.sendMessage(AcRx::kLoadDwgMsg), AcRx::kRetOK);
    EXPECT_TRUE(loader.unload());
    // Message 3 is the one sent by hand. Unloading adds message 2 and only then detaches, the
    // reverse of attach and message 1 at loading.
    EXPECT_EQ(acad::commandLine(), "acrxEntryPoint 3\nacrxEntryPoint 2\nDllMain detach\n");
    EXPECT_FALSE(loader.isLoaded());
    EXPECT_FALSE(acrxDynamicLinker->isUnlocked(app));
    EXPECT_FALSE(win::isModuleHandle(instance));
    EXPECT_FALSE(loader.unload());
}

TEST_F(AppLoaderTest, RefusedModulesAreReportedAndNeverGetTheLoadMessage) {
    struct Case {
        const char* kind;
        const char* commandLine; // what the module saw, before the loader's error line
        const char* error;       // part of the error text
    };
    // Only the module whose attach fails gets to run, and it is detached again at once. The others
    // are refused before they write anything.
    const Case cases[] = {
        {"attach_fails", "DllMain attach\nDllMain detach\n", "failed to initialise"},
        {"other_api", "", "built for host API version 17, this host has version 16"},
        {"no_entry", "", "has no acrxEntryPoint"},
        {"missing", "", "cannot open module"},
    };
    for (const Case& c : cases) {
        acad::clearCommandLine();
        acad::AppLoader loader;
        EXPECT_FALSE(loader.load(fakeModule(c.kind))) << c.kind;
        EXPECT_FALSE(loader.isLoaded()) << c.kind;
        EXPECT_NE(loader.lastError().find(c.error), std::string::npos) << loader.lastError();
        // The brackets make the right side a std::string first; without them two character
        // pointers would be added, which does not compile.
        EXPECT_EQ(acad::commandLine(), c.commandLine + ("*Error* " + loader.lastError() + "\n"))
            << c.kind;
        EXPECT_EQ(loader.sendMessage(AcRx::kLoadDwgMsg), AcRx::kRetError) << c.kind;
    }
    // The loop does not clear this list, so it covers all the refused modules together.
    EXPECT_TRUE(acrxDynamicLinker->calls().empty());
}

TEST_F(AppLoaderTest, TheModuleIsAttachedWithTheHandleTheSourceMakes) {
    // Declared before the loader, whose callbacks write to it by reference, so that it outlives
    // them.
    std::vector<std::string> events;
    HINSTANCE fake = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x7700});
    acad::AppLoader loader({[&](const std::string&) {
                                events.push_back("create");
                                return fake;
                            },
                            [&](HINSTANCE h) { events.push_back(h == fake ? "release" : "?"); }});
    ASSERT_TRUE(loader.load(fakeModule("ok")));
    EXPECT_EQ(loader.instance(), fake);
    // The refused second load must leave the first module in place and must not ask the source for
    // another handle; the list of events below would show a second "create".
    EXPECT_FALSE(loader.load(fakeModule("ok"))); // one module per loader
    EXPECT_TRUE(loader.isLoaded());
    EXPECT_TRUE(loader.unload());
    EXPECT_EQ(events, (std::vector<std::string>{"create", "release"}));
}

} // namespace
