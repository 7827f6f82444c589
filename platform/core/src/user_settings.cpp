/*
 * Keeps dialog settings in one text file, each line holding key, name and value parted by tabs.
 * Reading and writing both load the whole file through readEntries; a write changes one entry,
 * writes all of them out in sorted order and renames the new file over the old. Nothing is cached,
 * so a folder set with setUserSettingsFolder counts from the next call. Texts are escaped before
 * joining and unescaped only after splitting.
 */
#include "core/user_settings.h"

#include "core/backslash_escapes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace qnd {

namespace {

const char* const kHeader = "Dialog settings version 1";

std::string& chosenFolder() {
    static std::string folder;
    return folder;
}

using Entries = std::map<std::pair<std::string, std::string>, std::string>;

Entries readEntries() {
    Entries entries;
    std::ifstream in(userSettingsFile(), std::ios::binary);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (first) {
            first = false;
            // Only the first line can be the header; a different first line is read as an entry.
            if (line == kHeader)
                continue;
        }
        std::size_t a = line.find('\t');
        std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        // A line needs exactly two tabs. Others are skipped, and the next write leaves them out of
        // the file.
        if (b == std::string::npos || line.find('\t', b + 1) != std::string::npos)
            continue;
        entries[{qnd::unescapeBackslashes(line.substr(0, a)),
                 qnd::unescapeBackslashes(line.substr(a + 1, b - a - 1))}] =
            qnd::unescapeBackslashes(line.substr(b + 1));
    }
    return entries;
}

} // namespace

void setUserSettingsFolder(const std::string& nativeFolder) {
    chosenFolder() = nativeFolder;
}

std::string userSettingsFolder() {
    if (!chosenFolder().empty())
        return chosenFolder();
    const char* env = std::getenv("QND_USER_SETTINGS");
    if (env && *env)
        return env;
    std::error_code error;
    // This overload reports failure through error instead of throwing, and /tmp then takes its
    // place.
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    return ((error ? std::filesystem::path("/tmp") : temp) / "qnd-user-settings").string();
}

std::string userSettingsFile() {
    return (std::filesystem::path(userSettingsFolder()) / "dialog_settings.txt").string();
}

bool readUserSetting(const std::string& key, const std::string& name, std::string& value) {
    Entries entries = readEntries();
    auto it = entries.find({key, name});
    if (it == entries.end())
        return false;
    value = it->second;
    return true;
}

bool writeUserSetting(const std::string& key, const std::string& name, const std::string& value) {
    Entries entries = readEntries();
    entries[{key, name}] = value;
    std::ostringstream text;
    text << kHeader << "\r\n";
    for (const auto& [id, v] : entries)
        text << qnd::escapeBackslashes(id.first) << '\t' << qnd::escapeBackslashes(id.second)
             << '\t' << qnd::escapeBackslashes(v) << "\r\n";

    namespace fs = std::filesystem;
    std::error_code error;
    fs::path file = userSettingsFile();
    // The result is not tested here, because a missing folder shows up when the file is written
    // below.
    fs::create_directories(file.parent_path(), error);
    fs::path temp = file;
    // Writing to a neighbouring file keeps the old settings whole until the rename.
    temp += ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text.str();
        // A failed open or write shows here too, and the stream is closed before its file is
        // removed.
        if (!out.flush()) {
            out.close();
            fs::remove(temp, error);
            return false;
        }
    }
    fs::rename(temp, file, error);
    if (error) {
        fs::remove(temp, error);
        return false;
    }
    return true;
}

} // namespace qnd
