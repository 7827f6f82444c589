#pragma once
// The core library's settings: the library folder and the installation folder, both in
// module form with one trailing backslash, so that subfolders are appended directly
// (gSettings.libDir() + "Connection Standards\\"). The host sets them from its flags;
// otherwise they come from the environment (QND_LIBRARY, QND_INSTALL) and default to
// samples/library and samples/install of the source tree.
#include "core/qnd_string.h"

#include <string>

class Qnd_Settings {
public:
    // Starts from the environment.
    Qnd_Settings();

    const Qnd_String& libDir() const { return mLibDir; }
    const Qnd_String& qndDir() const { return mQndDir; }

    // A native folder, relative ones taken from the working folder; false (unchanged)
    // for the empty text.
    bool setLibDir(const std::string& nativeFolder);
    bool setQndDir(const std::string& nativeFolder);
    // QND_LIBRARY and QND_INSTALL where set and not empty, else the defaults.
    void initFromEnvironment();

    // The source tree this library was built from, native, with no trailing slash.
    static std::string sourceTree();

    // The language the user works in, as the core library numbers its languages; 4
    // writes with characters twice as wide, which captions must leave room for.
    int workLanguage = 0;

private:
    Qnd_String mLibDir;
    Qnd_String mQndDir;
};

extern Qnd_Settings gSettings;
