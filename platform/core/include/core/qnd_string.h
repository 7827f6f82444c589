#pragma once
// The core library's text value: a run of Windows-1252 bytes (never UTF-8 aware), used
// for every text, name and path. Indexes and counts are ints, as the callers use them;
// an index or count outside the text is refused with false and changes nothing.
// Every comparison takes a case flag: false ignores case, true matches case.
#include <string>

class Qnd_String {
public:
    Qnd_String() = default;
    Qnd_String(const char* text);
    Qnd_String(const std::string& text) : mText(text) {}
    // The decimal text of value ("-12").
    explicit Qnd_String(int value);
    // value with that many decimals, in the "C" locale. With keepZeros false trailing
    // zeros and then a trailing point are removed: (20.0, 2, false) gives "20",
    // (2.5, 3, false) "2.5", (2.5, 3, true) "2.500". A result that rounds to zero never
    // keeps a minus sign.
    Qnd_String(double value, int decimals, bool keepZeros);

    Qnd_String& operator=(const char* text);

    const char* c_str() const { return mText.c_str(); }
    const std::string& str() const { return mText; }
    int length() const { return static_cast<int>(mText.size()); }
    bool isEmpty() const { return mText.empty(); }
    void setEmpty() { mText.clear(); }
    // The byte at index, 0 outside the text.
    char operator[](int index) const;

    Qnd_String& append(const Qnd_String& text);
    Qnd_String& append(char c);
    Qnd_String& operator+=(const Qnd_String& text) { return append(text); }
    Qnd_String& operator+=(char c) { return append(c); }
    // Inserts before index (length() appends); false for an index outside 0..length().
    bool insertAt(int index, const Qnd_String& text);
    // Removes count bytes from index on; false (unchanged) when the range leaves the text.
    bool removeAt(int index, int count);
    // The count bytes from start on; false (out emptied) when the range leaves the text.
    bool getSubStringAt(int start, int count, Qnd_String& out) const;

    bool equal(const Qnd_String& other, bool caseFlag) const;
    // <0, 0 or >0 as this text sorts before, with or after other, byte by byte (ignoring
    // case: by the lower-case forms).
    int compare(const Qnd_String& other, bool caseFlag) const;
    bool startsWith(const Qnd_String& text, bool caseFlag) const;
    bool endsWith(const Qnd_String& text, bool caseFlag) const;
    bool hasSubString(const Qnd_String& text, bool caseFlag) const;
    // The index of the first occurrence of text at or after start, -1 when there is none
    // (an empty text is found at start).
    int findFirstFrom(const Qnd_String& text, int start, bool caseFlag) const;
    // The index of the last occurrence of the byte, -1 when there is none.
    int findLast(char c) const;
    // Replaces every occurrence of text, left to right, never rescanning inserted text;
    // returns the number of replacements (0 for an empty text).
    int replaceSubString(const Qnd_String& text, const Qnd_String& replacement, bool caseFlag);

    void makeUpper();
    void makeLower();

    // True when the whole text, without surrounding blanks, is a decimal number
    // ("12", "-1.5", "2e3", ".5"); the empty text is no number.
    bool isNumber() const;
    // The leading number as atof and atoi read it, in the "C" locale: 0 when none.
    double toDouble() const;
    int toInt() const;

    friend bool operator==(const Qnd_String& a, const Qnd_String& b) { return a.mText == b.mText; }
    friend bool operator<(const Qnd_String& a, const Qnd_String& b) { return a.mText < b.mText; }
    friend Qnd_String operator+(Qnd_String a, const Qnd_String& b) { return a.append(b); }

private:
    std::string mText;
};

// The core library's number test as a free function: text.isNumber().
inline bool isNumber(const Qnd_String& text) {
    return text.isNumber();
}
