// Icons: loaded from a module's icon resources or from a BMP file, kept apart from
// bitmaps and the other GDI objects, and freed by DestroyIcon exactly once.
#include "win/icon.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "win/module_state.h"
#include "win/resources.h"

namespace {

const char* kPicture = QND_FIXTURES_DIR "/win/check_box_on.bmp"; // 13 by 13

// Binary mode keeps the bytes unchanged. A file that cannot be opened yields an empty vector
// rather than an error, which is why SetUp checks for emptiness.
std::vector<unsigned char> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Registers the same BMP bytes twice in a module of its own, as icon 212 and as bitmap 300, so
// that a test can tell the kinds apart by the resource type alone. Every test has to destroy the
// icons and bitmaps it makes, because TearDown compares both counts with those from SetUp.
class Icons : public ::testing::Test {
protected:
    void SetUp() override {
        module = win::createModuleHandle("icons.so");
        bytes = readFile(kPicture);
        ASSERT_FALSE(bytes.empty());
        win::registerIconResource(module, 212, bytes.data(), bytes.size());
        win::registerBitmapResource(module, 300, bytes.data(), bytes.size());
        // The counts are taken after registering, so they measure only what a test loads or
        // copies, not the resources themselves.
        icons = win::iconCount();
        objects = win::gdiObjectCount();
    }
    void TearDown() override {
        EXPECT_EQ(win::iconCount(), icons) << "an icon leaked";
        EXPECT_EQ(win::gdiObjectCount(), objects) << "an icon became a GDI object";
        // A test may leave the module as the current resource handle, so the application is put
        // back before the module is unregistered and its handle freed.
        AfxSetResourceHandle(win::applicationInstance());
        win::unregisterModule(module);
        win::freeModuleHandle(module);
    }
    HINSTANCE module = nullptr;
    std::vector<unsigned char> bytes;
    size_t icons = 0, objects = 0;
};

TEST_F(Icons, AnIconResourceLoadsAsANewIconThatDestroyIconFreesOnce) {
    HICON icon = LoadIcon(module, MAKEINTRESOURCE(212));
    ASSERT_NE(icon, nullptr);
    HICON again = LoadIcon(module, MAKEINTRESOURCE(212));
    EXPECT_NE(again, icon) << "each load is an icon of its own";
    const win::BitmapPixels* p = win::iconPixels(icon);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width(), 13);
    EXPECT_EQ(p->height(), 13);
    // Decoding the same bytes directly gives the expected pixels, so the check covers the
    // picture's content and not only its size.
    win::BitmapPixels decoded;
    ASSERT_TRUE(win::decodeBmp(bytes.data(), bytes.size(), decoded));
    EXPECT_EQ(p->pixels(), decoded.pixels());

    EXPECT_EQ(GetObjectType(icon), 0u) << "no GDI object";
    // The refused DeleteObject must leave the icon alive, since DestroyIcon still has to succeed
    // on it in the next step.
    EXPECT_FALSE(DeleteObject(icon));
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon)) << "destroyed already";
    EXPECT_EQ(win::iconPixels(icon), nullptr);
    // The second icon outlived the first one's destruction, so the two share no lifetime even
    // though they come from one resource.
    EXPECT_TRUE(DestroyIcon(again));
    EXPECT_FALSE(DestroyIcon(nullptr));
}

TEST_F(Icons, IconsAndBitmapsAreSeparateKinds) {
    EXPECT_EQ(LoadIcon(module, MAKEINTRESOURCE(300)), nullptr) << "a bitmap, not an icon";
    EXPECT_EQ(LoadBitmap(module, MAKEINTRESOURCE(212)), nullptr) << "an icon, not a bitmap";
    EXPECT_EQ(LoadIcon(module, MAKEINTRESOURCE(4711)), nullptr);
    EXPECT_EQ(LoadIcon(nullptr, MAKEINTRESOURCE(212)), nullptr) << "only that very module";
    HBITMAP bitmap = LoadBitmap(module, MAKEINTRESOURCE(300));
    ASSERT_NE(bitmap, nullptr);
    // The cast forces a bitmap handle into the icon call: DestroyIcon has to recognise the kind
    // from the handle and refuse, or the DeleteObject below would fail.
    EXPECT_FALSE(DestroyIcon(reinterpret_cast<HICON>(bitmap)));
    EXPECT_NE(win::bitmapPixels(bitmap), nullptr) << "DestroyIcon left the bitmap alone";
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(Icons, LoadImageScalesAndReadsFiles) {
    // Each row gives the requested size and the size expected. A zero side means the picture's own
    // size, or 32 with LR_DEFAULTSIZE, and each side is settled separately: 16 by 0 with
    // LR_DEFAULTSIZE gives 16 by 32.
    struct Case {
        const char* what;
        LPCSTR name;
        int cx, cy;
        UINT flags;
        int width, height;
    } cases[] = {
        {"own size", MAKEINTRESOURCE(212), 0, 0, LR_DEFAULTCOLOR, 13, 13},
        {"scaled", MAKEINTRESOURCE(212), 16, 20, LR_DEFAULTCOLOR, 16, 20},
        {"default size", MAKEINTRESOURCE(212), 0, 0, LR_DEFAULTSIZE, 32, 32},
        {"default height", MAKEINTRESOURCE(212), 16, 0, LR_DEFAULTSIZE, 16, 32},
        {"from a file", kPicture, 0, 0, LR_LOADFROMFILE, 13, 13},
    };
    for (const Case& c : cases) {
        // With LR_LOADFROMFILE the name is a path and not a resource id; the module is passed in
        // all rows just the same.
        auto icon = static_cast<HICON>(LoadImage(module, c.name, IMAGE_ICON, c.cx, c.cy, c.flags));
        ASSERT_NE(icon, nullptr) << c.what;
        const win::BitmapPixels* p = win::iconPixels(icon);
        ASSERT_NE(p, nullptr) << c.what;
        EXPECT_EQ(p->width(), c.width) << c.what;
        EXPECT_EQ(p->height(), c.height) << c.what;
        EXPECT_TRUE(DestroyIcon(icon)) << c.what;
    }
    // A negative side is refused outright, unlike zero, which has a meaning of its own.
    EXPECT_EQ(LoadImage(module, MAKEINTRESOURCE(212), IMAGE_ICON, -1, 0, 0), nullptr);
    EXPECT_EQ(
        LoadImage(nullptr, QND_FIXTURES_DIR "/win/none.bmp", IMAGE_ICON, 0, 0, LR_LOADFROMFILE),
        nullptr);
}

TEST_F(Icons, CopiesAreIconsOfTheirOwn) {
    HICON icon = LoadIcon(module, MAKEINTRESOURCE(212));
    HICON copy = CopyIcon(icon);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, icon);
    // Makes a new icon of twice the size, 26 for 13, and uses up the source: afterwards copy is
    // dead and only icon and scaled remain to be destroyed.
    auto scaled = static_cast<HICON>(CopyImage(copy, IMAGE_ICON, 26, 26, LR_COPYDELETEORG));
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(win::iconPixels(copy), nullptr) << "LR_COPYDELETEORG destroyed the original";
    EXPECT_EQ(win::iconPixels(scaled)->width(), 26);
    // The requested type must match the handle's kind. The refused call leaves icon intact, as its
    // DestroyIcon below shows.
    EXPECT_EQ(CopyImage(icon, IMAGE_BITMAP, 0, 0, 0), nullptr) << "an icon is no bitmap";
    EXPECT_EQ(CopyIcon(nullptr), nullptr);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_TRUE(DestroyIcon(scaled));
}

TEST_F(Icons, TheResourceChainFindsAnIconFromTheCurrentModule) {
    HINSTANCE found = nullptr;
    // At this point the current resource handle is not the test's module, so id 212 cannot be
    // reached although it is registered.
    EXPECT_EQ(win::findIconResource(212, &found), nullptr) << "the module is not in the chain";
    AfxSetResourceHandle(module);
    ASSERT_NE(win::findIconResource(212, &found), nullptr);
    EXPECT_EQ(found, module);
    AfxSetResourceHandle(win::applicationInstance());
    // Registering with a null module files the icon under the application instance, which the
    // search reaches after the current module.
    win::registerIconResource(nullptr, 213, bytes.data(), bytes.size());
    AfxSetResourceHandle(module);
    // The current module has no icon 213, so the search goes on to the application. RT_GROUP_ICON
    // and RT_ICON both lead to the same registered icon.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(213), RT_GROUP_ICON),
              win::applicationInstance())
        << "found further down the chain";
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(213), RT_ICON), win::applicationInstance());
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(213), RT_BITMAP), module)
        << "no bitmap of that id anywhere: the current module";
    // Id 300 does exist in the current module, but only as a bitmap; the search goes by type as
    // well as by id.
    EXPECT_EQ(win::findIconResource(300), nullptr) << "a bitmap";
}

} // namespace
