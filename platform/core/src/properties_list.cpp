/*
 * Keeps text values by key in the order in which the keys were first set, and stores them as
 * key=value lines. mEntries holds the pairs and mPositions maps each key to its index there, so
 * the two must change together. The typed setters and getters convert around set and find, and
 * reading a file goes through set too, so the same key rules apply.
 */
#include "core/properties_list.h"

#include "core/file_system.h"

#include <charconv>
#include <system_error>

namespace {

std::string escape(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        // The percent sign is escaped as well; otherwise a value containing the text "%0A" would
        // be read back as a line feed.
        if (c == '%')
            out += "%25";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out += c;
    }
    return out;
}

std::string unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound makes sure that both characters of the code exist. A percent sign without a
        // known code is kept, so "50%" stays "50%"; lower case codes are not decoded.
        if (text[i] == '%' && i + 2 < text.size()) {
            std::string code = text.substr(i + 1, 2);
            if (code == "25" || code == "0D" || code == "0A") {
                out += code == "25" ? '%' : code == "0D" ? '\r' : '\n';
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// An equals sign would shift the point where the line is split on reading, and a line break would
// end the line early. Values need no such check, since their line breaks are escaped.
bool validKey(const std::string& key) {
    return !key.empty() && key.find_first_of("=\r\n") == std::string::npos;
}

} // namespace

const std::string* Qnd_PropertiesList::find(const Qnd_String& key) const {
    const auto position = mPositions.find(key.str());
    return position == mPositions.end() ? nullptr : &mEntries[position->second].second;
}

bool Qnd_PropertiesList::set(const Qnd_String& key, std::string value) {
    if (!validKey(key.str()))
        return false;
    // For a known key emplace changes nothing and gives the existing position, so the entry keeps
    // its place and only its value is replaced. For a new key the current size is the index it is
    // about to get.
    const auto [position, added] = mPositions.emplace(key.str(), mEntries.size());
    if (added)
        mEntries.emplace_back(key.str(), std::move(value));
    else
        mEntries[position->second].second = std::move(value);
    return true;
}

bool Qnd_PropertiesList::setInt(const Qnd_String& key, int value) {
    return set(key, std::to_string(value));
}

bool Qnd_PropertiesList::setDouble(const Qnd_String& key, double value) {
    char buffer[64];
    // This form writes the shortest text that reads back as the same double, whatever the locale,
    // and fits easily in the buffer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return set(key, std::string(buffer, result.ptr));
}

bool Qnd_PropertiesList::setString(const Qnd_String& key, const Qnd_String& value) {
    return set(key, value.str());
}

bool Qnd_PropertiesList::getInt(const Qnd_String& key, int& value) const {
    const std::string* text = find(key);
    if (!text || text->empty())
        return false;
    int parsed = 0;
    auto result = std::from_chars(text->data(), text->data() + text->size(), parsed);
    // The number must fill the whole text: "12 mm", " 12" and a value outside the int range fail
    // and leave value unchanged.
    if (result.ec != std::errc() || result.ptr != text->data() + text->size())
        return false;
    value = parsed;
    return true;
}

bool Qnd_PropertiesList::getDouble(const Qnd_String& key, double& value) const {
    const std::string* text = find(key);
    if (!text || text->empty())
        return false;
    double parsed = 0;
    auto result = std::from_chars(text->data(), text->data() + text->size(), parsed);
    if (result.ec != std::errc() || result.ptr != text->data() + text->size())
        return false;
    value = parsed;
    return true;
}

bool Qnd_PropertiesList::getString(const Qnd_String& key, Qnd_String& value) const {
    const std::string* text = find(key);
    // An empty text is a valid string here, while the number getters refuse it.
    if (!text)
        return false;
    value = Qnd_String(*text);
    return true;
}

bool Qnd_PropertiesList::readFromFile(const Qnd_String& path) {
    std::string bytes;
    if (!qnd::readFileBytes(path, bytes))
        return false;
    // Filled aside and moved in at the end, so an unreadable file leaves the list as it was. For a
    // repeated key the last value wins, at the first one's place.
    Qnd_PropertiesList read;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Split at the first equals sign, so "a=b=c" gives key "a" and value "b=c".
        size_t eq = line.find('=');
        if (eq != std::string::npos)
            read.set(Qnd_String(line.substr(0, eq)), unescape(line.substr(eq + 1)));
        start = end + 1;
    }
    mEntries = std::move(read.mEntries);
    mPositions = std::move(read.mPositions);
    return true;
}

bool Qnd_PropertiesList::writeToFile(const Qnd_String& path) const {
    std::string bytes;
    for (const auto& entry : mEntries)
        bytes += entry.first + "=" + escape(entry.second) + "\r\n";
    return qnd::writeFileBytes(path, bytes);
}
