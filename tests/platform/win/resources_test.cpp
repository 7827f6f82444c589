/*
 * Checks how dialog templates and bitmaps are found across the application and two extension
 * libraries. The fixture registers the same ids in several modules and gives each template a
 * caption naming its owner, so the caption alone tells which module answered. The tests then move
 * the current resource handle, or change the registrations, and compare the template found, the
 * module reported through the out parameter and the answer of AfxFindResourceHandle. Registrations
 * and the resource handle outlast a test, so TearDown has to undo both.
 */
#include "win/resources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "win/module_state.h"

namespace {

win::DialogTemplate dialog(UINT id, const char* caption) {
    win::DialogTemplate t;
    t.id = id;
    t.caption = caption;
    return t;
}

class Resources : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AfxInitExtensionModule(recordLib, lib));
        // The pointer is not kept: in MFC the constructor links the object into the library list,
        // and AfxTermExtensionModule deletes it. Attaching lib before newer decides the search
        // order the tests expect.
        new CDynLinkLibrary(recordLib);
        ASSERT_TRUE(AfxInitExtensionModule(recordNewer, newer));
        new CDynLinkLibrary(recordNewer);
        // 100: everywhere; 200: both libraries; 300: the older library only.
        win::registerDialogTemplate(app, dialog(100, "app"));
        for (UINT id : {100u, 200u, 300u})
            win::registerDialogTemplate(lib, dialog(id, "lib"));
        for (UINT id : {100u, 200u})
            win::registerDialogTemplate(newer, dialog(id, "newer"));
    }
    // The lookup test ends with newer as the resource module, so the handle goes back to app here;
    // otherwise the next test would start from a freed module.
    void TearDown() override {
        AfxTermExtensionModule(recordLib);
        AfxTermExtensionModule(recordNewer);
        win::freeModuleHandle(lib);
        win::freeModuleHandle(newer);
        win::unregisterModule(app);
        AfxSetResourceHandle(app);
    }

    HINSTANCE app = AfxGetInstanceHandle();
    HINSTANCE lib = win::createModuleHandle("lib.so");
    HINSTANCE newer = win::createModuleHandle("newer.so");
    AFX_EXTENSION_MODULE recordLib, recordNewer;
};

TEST_F(Resources, LookupStartsAtTheCurrentResourceModule) {
    // The search takes the current module, then the libraries from the newest attached to the
    // oldest. With app current, 200 is missing in app and found in newer before lib is asked; 300
    // falls through to lib.
    struct Case {
        HINSTANCE current;
        UINT id;
        const char* caption; // null: not found
    } cases[] = {
        {app, 100, "app"}, {app, 200, "newer"}, {app, 300, "lib"},     {app, 400, nullptr},
        {lib, 100, "lib"}, {lib, 200, "lib"},   {newer, 100, "newer"}, {newer, 300, "lib"},
    };
    const std::map<std::string, HINSTANCE> owner{{"app", app}, {"lib", lib}, {"newer", newer}};
    for (const Case& c : cases) {
        AfxSetResourceHandle(c.current);
        // A value that is neither null nor a module shows that a failed lookup really writes null.
        HINSTANCE foundIn = reinterpret_cast<HINSTANCE>(1);
        const win::DialogTemplate* t = win::findDialogTemplate(c.id, &foundIn);
        std::string where = win::moduleName(c.current) + " / " + std::to_string(c.id);
        if (!c.caption) {
            EXPECT_EQ(t, nullptr) << where;
            EXPECT_EQ(foundIn, nullptr) << where;
            // On a miss this call returns the current module, where findDialogTemplate reports
            // null.
            EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(c.id), RT_DIALOG), c.current);
            continue;
        }
        ASSERT_NE(t, nullptr) << where;
        EXPECT_EQ(t->caption, c.caption) << where;
        EXPECT_EQ(foundIn, owner.at(c.caption)) << where;
        EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(c.id), RT_DIALOG), foundIn) << where;
    }
}

TEST_F(Resources, BitmapsAndDialogsAreSeparateKinds) {
    static const unsigned char bmp[] = {'B', 'M', 1, 2};
    // The fixture already gave lib a dialog 300, so the same id now stands for two resources told
    // apart by kind.
    win::registerBitmapResource(lib, 300, bmp, sizeof bmp);
    HINSTANCE foundIn = nullptr;
    const std::vector<unsigned char>* bytes = win::findBitmapResource(300, &foundIn);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(*bytes, std::vector<unsigned char>(bmp, bmp + sizeof bmp));
    EXPECT_EQ(foundIn, lib);
    EXPECT_EQ(win::findBitmapResource(100), nullptr); // 100 is a dialog only
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(300), RT_BITMAP), lib);
}

TEST_F(Resources, RegistrationReplacesAndNullMeansTheApplication) {
    win::registerDialogTemplate(lib, dialog(300, "replaced"));
    EXPECT_EQ(win::findDialogTemplateIn(lib, 300)->caption, "replaced");

    win::registerDialogTemplate(nullptr, dialog(500, "from null"));
    ASSERT_NE(win::findDialogTemplateIn(app, 500), nullptr);

    // No module owns this handle, so the registration must not become findable anywhere.
    win::registerDialogTemplate(reinterpret_cast<HINSTANCE>(0x77), dialog(600, "nowhere"));
    EXPECT_EQ(win::findDialogTemplate(600), nullptr);
}

TEST_F(Resources, UnregisteredModuleIsSkipped) {
    // With newer out of the search, 200 resolves to the copy in lib.
    win::unregisterModule(newer);
    EXPECT_EQ(win::findDialogTemplate(200)->caption, "lib");
}

} // namespace
