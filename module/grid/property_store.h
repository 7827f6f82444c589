#pragma once
// PropertyStore: an ordered list of typed values under keys that are unique without
// regard to case, kept in insertion order. It is the serialised form in which sheet
// settings travel: in ".tsd" files and in the tag of a grid's corner cell.
//
// Serialised form: for each entry in list order three fields, each followed by the
// separator byte 0xA4: the key, the type number in decimal, the value as text (a
// double "%.2f", an int or long in decimal, a text as it stands, nothing for type 0).
// A key or text that holds the separator itself, or the escape byte 0x1B, has that
// byte written after an escape byte 0x1B, so that no value cuts the entries after it
// apart; texts without either byte are written exactly as they stand.
#include "win/cstring.h"

#include <vector>

class PropertyValue {
public:
    enum Type : unsigned short { kNone = 0, kDouble = 1, kInt = 2, kLong = 3, kText = 4 };

    PropertyValue() = default;
    static PropertyValue ofDouble(double value);
    static PropertyValue ofInt(int value);
    static PropertyValue ofLong(long value);
    static PropertyValue ofText(const CString& text);
    // From a type number and a value text as stored: 1 atof, 2 atoi, 3 atol, 4 the text;
    // any other number gives a value of type 0.
    static PropertyValue fromText(int type, const CString& text);

    unsigned short type() const { return mType; }
    const CString& text() const { return mText; }
    double real() const { return mReal; }
    long integer() const { return mInteger; }
    // The value's text in the serialised form (not yet escaped).
    CString toText() const;

private:
    unsigned short mType = kNone;
    CString mText;
    long mInteger = 0;
    double mReal = 0.0;
};

struct PropertyEntry {
    CString key;
    PropertyValue value;
};

class PropertyStore {
public:
    PropertyStore() = default;
    virtual ~PropertyStore();

    // The index of the key, compared without case; false and index 0 when missing.
    bool find(const CString& key, int& index) const;
    // An empty key is refused. An existing key takes the new value in its place; a new
    // key is appended.
    bool set(const CString& key, const PropertyValue& value);
    bool get(const CString& key, PropertyValue& value) const;
    void clear() { mEntries.clear(); }
    const std::vector<PropertyEntry>& entries() const { return mEntries; }

    // Bools and ints are stored as type 2, texts as type 4.
    bool setBool(const CString& key, bool value);
    bool setInt(const CString& key, int value);
    bool setString(const CString& key, const CString& value);
    // False, with false, 0 or an empty text, when the key is missing or holds another
    // type (a long is no int).
    bool getBool(const CString& key, bool& value) const;
    bool getInt(const CString& key, int& value) const;
    bool getString(const CString& key, CString& value) const;

    void toString(CString& text) const;
    // Clears the store; false for the empty text. Fields are taken in threes; a last
    // group that is not complete is dropped, and a text that begins with the separator
    // holds no entries.
    bool fromString(const CString& text);
    // Clears the store; false for an empty path or a file that cannot be read, which
    // is read in text mode (CR LF taken as LF) and parsed as fromString does.
    bool loadFromFile(const CString& path);

private:
    void parse(const std::string& bytes);
    std::vector<PropertyEntry> mEntries;
};
