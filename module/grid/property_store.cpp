/*
 * Keeps typed values under case-insensitive keys and converts the whole list to and from one
 * separator-delimited byte string. The typed setters and getters are thin wrappers that end in a
 * linear search of the entry list. Writing turns each entry into three escaped fields; reading
 * clears the list, undoes the escaping and stores each group of three through set. Parsed input
 * therefore obeys the same rules as direct calls: an empty key is dropped and a repeated key keeps
 * its first position with its last value. The escaping and the parsing must change together.
 */
#include "grid/property_store.h"

#include "core/file_system.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr char kSeparator = '\xA4';
constexpr char kEscape = '\x1B';

// A field a¤b goes out as a, escape, ¤, b, ¤: the escaped separator is data, and the final bare
// one ends the field.
void appendField(std::string& out, const std::string& field) {
    for (char c : field) {
        if (c == kSeparator || c == kEscape)
            out += kEscape;
        out += c;
    }
    out += kSeparator;
}

} // namespace

PropertyValue PropertyValue::ofDouble(double value) {
    PropertyValue v;
    v.mType = kDouble;
    v.mReal = value;
    return v;
}

PropertyValue PropertyValue::ofInt(int value) {
    PropertyValue v;
    v.mType = kInt;
    v.mInteger = value;
    return v;
}

// Shares mInteger with the int form; only the type tells the two apart, which is why getInt
// refuses a long.
PropertyValue PropertyValue::ofLong(long value) {
    PropertyValue v;
    v.mType = kLong;
    v.mInteger = value;
    return v;
}

PropertyValue PropertyValue::ofText(const CString& text) {
    PropertyValue v;
    v.mType = kText;
    v.mText = text;
    return v;
}

// A number text that does not parse becomes 0 rather than a failure, so an entry with a damaged
// value still keeps its key and type.
PropertyValue PropertyValue::fromText(int type, const CString& text) {
    switch (type) {
    case kDouble:
        return ofDouble(std::atof(text));
    case kInt:
        return ofInt(std::atoi(text));
    case kLong:
        return ofLong(std::atol(text));
    case kText:
        return ofText(text);
    default:
        return PropertyValue();
    }
}

CString PropertyValue::toText() const {
    char buffer[64];
    switch (mType) {
    case kDouble:
        // Rounds for good: 1.239 is stored as 1.24 and reads back as 1.24.
        std::snprintf(buffer, sizeof buffer, "%.2f", mReal);
        return buffer;
    case kInt:
    case kLong:
        std::snprintf(buffer, sizeof buffer, "%ld", mInteger);
        return buffer;
    case kText:
        return mText;
    default:
        return CString();
    }
}

PropertyStore::~PropertyStore() = default;

bool PropertyStore::find(const CString& key, int& index) const {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        const CString& stored = mEntries[i].key;
        if (stored.GetLength() == key.GetLength() && stored.CompareNoCase(key) == 0) {
            index = static_cast<int>(i);
            return true;
        }
    }
    // 0 is also the index of the first entry, so callers must test the result and not the index.
    index = 0;
    return false;
}

bool PropertyStore::set(const CString& key, const PropertyValue& value) {
    if (key.IsEmpty())
        return false;
    int index = 0;
    // Only the value is replaced: setting "ABC" over a stored "abc" keeps the spelling "abc".
    if (find(key, index))
        mEntries[static_cast<std::size_t>(index)].value = value;
    else
        mEntries.push_back(PropertyEntry{key, value});
    return true;
}

bool PropertyStore::get(const CString& key, PropertyValue& value) const {
    int index = 0;
    if (!find(key, index))
        return false;
    value = mEntries[static_cast<std::size_t>(index)].value;
    return true;
}

bool PropertyStore::setBool(const CString& key, bool value) {
    return set(key, PropertyValue::ofInt(value ? 1 : 0));
}

bool PropertyStore::setInt(const CString& key, int value) {
    return set(key, PropertyValue::ofInt(value));
}

bool PropertyStore::setString(const CString& key, const CString& value) {
    return set(key, PropertyValue::ofText(value));
}

bool PropertyStore::getBool(const CString& key, bool& value) const {
    int number = 0;
    const bool found = getInt(key, number);
    // getInt leaves 0 behind when it fails, which makes this false; a stored 2 or -1 reads as
    // true.
    value = number != 0;
    return found;
}

bool PropertyStore::getInt(const CString& key, int& value) const {
    value = 0;
    PropertyValue stored;
    if (!get(key, stored) || stored.type() != PropertyValue::kInt)
        return false;
    // Only ofInt makes values of this type, so the number came from an int and the cast loses
    // nothing.
    value = static_cast<int>(stored.integer());
    return true;
}

bool PropertyStore::getString(const CString& key, CString& value) const {
    value.Empty();
    PropertyValue stored;
    if (!get(key, stored) || stored.type() != PropertyValue::kText)
        return false;
    value = stored.text();
    return true;
}

// An int 5 under Rows becomes Rows¤2¤5¤. An empty store gives the empty text, for which fromString
// returns false.
void PropertyStore::toString(CString& text) const {
    std::string out;
    for (const PropertyEntry& entry : mEntries) {
        appendField(out, entry.key.str());
        appendField(out, std::to_string(entry.value.type()));
        appendField(out, entry.value.toText().str());
    }
    text = out;
}

bool PropertyStore::fromString(const CString& text) {
    clear();
    if (text.IsEmpty())
        return false;
    // The result of fromString does not depend on what is parsed: a text without one complete
    // group still returns true with an empty store.
    parse(text.str());
    return true;
}

bool PropertyStore::loadFromFile(const CString& path) {
    clear();
    std::string bytes;
    if (path.IsEmpty() || !qnd::readFileBytes(Qnd_String(path.str()), bytes))
        return false;
    std::string text;
    text.reserve(bytes.size());
    // Drops a CR only directly before an LF; a lone CR stays part of its field.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    parse(text);
    return true;
}

void PropertyStore::parse(const std::string& bytes) {
    // toString cannot produce this start, since set refuses empty keys and a separator inside a
    // key is escaped. An empty key further on costs only its own group.
    if (!bytes.empty() && bytes[0] == kSeparator)
        return;
    std::vector<std::string> group;
    std::string field;
    auto endField = [&] {
        group.push_back(field);
        field.clear();
        if (group.size() == 3) {
            set(CString(group[0]), PropertyValue::fromText(std::atoi(group[1].c_str()), group[2]));
            group.clear();
        }
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // The byte after an escape is taken as it stands, so it can neither end the field nor
        // start another escape. An escape as the last byte adds nothing.
        if (c == kEscape) {
            if (++i < bytes.size())
                field += bytes[i];
        } else if (c == kSeparator) {
            endField();
        } else {
            field += c;
        }
    }
    // The value of a text cut short after its last separator still counts as a field.
    if (!field.empty())
        endField();
}
