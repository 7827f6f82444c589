/*
 * Gives a designer test a library folder on disk and a dialog to host a template in. A TempLibrary
 * points the global gSettings at a new temporary folder while it lives, so it has to exist before
 * a template is read through root(). Its file helpers reach the same folder by the native path.
 * HostDialog passes Tab keys, background erasing and left clicks on to its data member.
 */
#include "designer_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/native_path.h"
#include "core/qnd_settings.h"
#include "spread/picture.h"
#include "win/resources.h"

namespace designer_test {

namespace {

const char* kRoot = "Dialog Templates/Dialog Design/";

} // namespace

TempLibrary::TempLibrary() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qnddesigner-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    mNative = pattern;
    std::filesystem::create_directories(mNative + "/" + kRoot);
    // The old folder has to be read before the next line replaces it, since the destructor puts it
    // back.
    qnd::nativePath(gSettings.libDir(), mOldLibrary);
    gSettings.setLibDir(mNative);
}

TempLibrary::~TempLibrary() {
    if (!mOldLibrary.empty())
        gSettings.setLibDir(mOldLibrary);
    std::error_code ignored;
    std::filesystem::remove_all(mNative, ignored);
}

std::string TempLibrary::root() const {
    // Nothing is put between the two parts, so libDir() has to end with a separator.
    return gSettings.libDir().str() + "Dialog Templates\\Dialog Design\\";
}

void TempLibrary::write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path path = std::filesystem::path(mNative) / kRoot / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string TempLibrary::read(const std::string& relative) const {
    std::ifstream in(std::filesystem::path(mNative) / kRoot / relative, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool TempLibrary::exists(const std::string& relative) const {
    return std::filesystem::exists(std::filesystem::path(mNative) / kRoot / relative);
}

std::string bmpBytes(const win::BitmapPixels& pixels) {
    return spread::encodeBmp(pixels);
}

HostDialog::HostDialog() : CDialog(kHostDialog) {
    win::DialogTemplate t;
    t.id = kHostDialog;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 300;
    t.cy = 200;
    t.caption = "Host";
    // CDialog was given only the id, so the template has to be registered under it before Create
    // is called.
    win::registerDialogTemplate(nullptr, t);
}

BOOL HostDialog::PreTranslateMessage(MSG* msg) {
    // Only a Tab that data handles is recorded and swallowed; TRUE keeps it from being dispatched,
    // and other messages go the ordinary way.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) {
        Qnd_TabMsgHandle result = QndTabNotHandled;
        if (data.handleTabKey(VK_TAB, result)) {
            tabResults.push_back(result);
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}

BOOL HostDialog::OnEraseBkgnd(CDC* dc) {
    return data.OnEraseBkgnd(dc);
}

void HostDialog::OnLButtonDown(UINT flags, CPoint point) {
    data.OnLButtonDown(flags, point);
}

BEGIN_MESSAGE_MAP(HostDialog, CDialog)
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

} // namespace designer_test
