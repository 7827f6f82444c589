#pragma once
// The user's settings file: small values that the core library keeps for the user
// between sessions (dialog sizes and dialog switches), one value per key and name.
//
// The file lives in the user settings folder: the folder set by the host, else the
// environment variable QND_USER_SETTINGS, else "qnd-user-settings" under the system's
// temporary folder. It is never written into the source tree or an installation.
//
// File "dialog_settings.txt", written with CRLF line ends:
//   Dialog settings version 1
//   <key> TAB <name> TAB <value>
// with "\\", "\t", "\n" and "\r" standing for those bytes in keys, names and values.
// A file with another first line, or lines of another shape, is read as far as it is
// understood; lines it cannot read are dropped at the next write.
#include <string>

namespace qnd {

// The native folder of the settings file. An empty text goes back to the environment
// or the default. Test programs set a fresh folder, so that sizes kept by earlier runs
// never change a layout under test.
void setUserSettingsFolder(const std::string& nativeFolder);
std::string userSettingsFolder();
std::string userSettingsFile();

// False when the file or the value is missing (value unchanged).
bool readUserSetting(const std::string& key, const std::string& name, std::string& value);
// Replaces or adds the value; the folder is made when missing. The file is replaced
// whole through a temporary file, so a failed write keeps the earlier settings.
bool writeUserSetting(const std::string& key, const std::string& name, const std::string& value);

} // namespace qnd
