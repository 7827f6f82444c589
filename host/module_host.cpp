/*
 * Sets up the surroundings an application module expects and loads the module into them. prepare
 * comes first: it settles the folders, then the texts and the registry that depend on them, then
 * the main window; load can then start the module and read section tables from the chosen library.
 * A step that fails leaves its reason in mError, and the destructor takes things down in reverse,
 * module before window.
 */
#include "module_host.h"

#include "acad/command_line.h"
#include "acad/main_window.h"
#include "core/dial_string.h"
#include "core/native_path.h"
#include "core/qnd_settings.h"
#include "core/section_tables.h"
#include "win/module_state.h"
#include "win/registry.h"
#include "win/window.h"

#include <filesystem>
#include <system_error>

namespace {

const char* const kMainWindowClass = "QndHostMainWindow";

// An empty folder is no fault and leaves the setting as it was. The error_code form of
// is_directory reports trouble by returning false instead of throwing.
bool setFolder(const std::string& folder, const char* what,
               bool (Qnd_Settings::*set)(const std::string&), std::string& error) {
    if (folder.empty())
        return true;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = std::string("the ") + what + " folder " + folder + " does not exist";
        return false;
    }
    (gSettings.*set)(folder);
    return true;
}

} // namespace

ModuleHost::~ModuleHost() {
    // The module goes first, while the main window it may be using still exists. Both main window
    // pointers are cleared last so that neither keeps a destroyed handle.
    if (mLoader.isLoaded())
        unload();
    if (IsWindow(mMainWindow))
        DestroyWindow(mMainWindow);
    acad::setMainWindow(nullptr);
    win::setMainWindow(nullptr);
}

// Returns false so that a caller can record the reason and leave in one statement.
bool ModuleHost::fail(const std::string& text) {
    mError = text;
    return false;
}

bool ModuleHost::prepare(const std::string& library, const std::string& install) {
    // The library folder is set before the installation folder is checked, so it stays changed
    // when the second one fails.
    if (!setFolder(library, "library", &Qnd_Settings::setLibDir, mError) ||
        !setFolder(install, "installation", &Qnd_Settings::setQndDir, mError))
        return false;
    // The texts follow the installation folder and its language.
    qnd::resetTexts();

    std::string registry;
    if (!qnd::nativePath(gSettings.qndDir() + "registry.txt", registry))
        return fail("the installation folder " + gSettings.qndDir().str() + " is no usable path");
    std::string why;
    if (!win::registryLoadFile(registry.c_str(), &why))
        return fail("cannot read the registry file " + registry + ": " + why);

    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.lpszClassName = kMainWindowClass;
    WNDCLASS known;
    // A class name can be registered only once per process, so a second ModuleHost finds and
    // reuses the first one's class.
    if (!GetClassInfo(wc.hInstance, kMainWindowClass, &known))
        RegisterClass(&wc);
    mMainWindow = CreateWindowEx(0, kMainWindowClass, "qndhost", WS_OVERLAPPEDWINDOW, 0, 0, 1024,
                                 768, nullptr, nullptr, wc.hInstance, nullptr);
    if (!mMainWindow)
        return fail("cannot make the main window");
    acad::setMainWindow(mMainWindow);
    win::setMainWindow(mMainWindow);
    acad::setCommandLineEcho(true);
    return true;
}

bool ModuleHost::load(const std::string& modulePath) {
    if (!mLoader.load(modulePath))
        return fail(mLoader.lastError());
    // The library's own section tables join the built-in ones for every job, read from
    // the library folder the job settled on; a library without them still runs jobs
    // that name no section.
    gSectionTables.loadTables(gSettings.libDir() + "prof\\");
    return true;
}

bool ModuleHost::unload() {
    if (!mLoader.unload())
        return fail(mLoader.lastError());
    return true;
}

std::string ModuleHost::defaultModulePath() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An executable at /opt/q/qndhost gives /opt/q/qndss.so. When the link cannot be read, the
    // bare file name is used.
    return (ec ? std::filesystem::path("qndss.so") : self.parent_path() / "qndss.so").string();
}
