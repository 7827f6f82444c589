/*
 * Checks a name against the Windows rules for file names and, if it breaks one, shows a message
 * quoting it. Paths fail as well, since separators are refused.
 */
#include "core/file_name_warning.h"

#include "core/dial_string.h"
#include "win/message_box.h"

#include <cctype>
#include <cstring>
#include <string>

bool isInvalidFileName(const Qnd_String& name) {
    const std::string text(name.c_str());
    if (text.empty() || text == "." || text.find("..") != std::string::npos)
        return true;
    for (unsigned char c : text) {
        if (c < 32 || std::strchr("\\/:*?\"<>|", c))
            return true;
    }
    if (text.back() == ' ' || text.back() == '.')
        return true;
    // Device names are reserved with any extension, so only the part before the first dot counts:
    // "aux.tar.gz" is tested as "AUX".
    std::string stem = text.substr(0, text.find('.'));
    for (char& c : stem)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL"};
    for (const char* device : kDevices) {
        if (stem == device)
            return true;
    }
    // COM1 to COM9 and LPT1 to LPT9 are refused; "COM10" passes.
    if (stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
        stem[3] >= '1' && stem[3] <= '9')
        return true;
    return false;
}

bool warnInvalidFileName(const Qnd_String& name) {
    if (!isInvalidFileName(name))
        return false;
    Qnd_String text = dialString(1515);
    text += "\n\"";
    text += name;
    text += "\"";
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
    return true;
}
