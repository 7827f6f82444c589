/*
 * Implements CString as a byte string over one std::string, with int positions and lengths.
 * Positions out of range are clamped or answered with a neutral value, and a failed search gives
 * -1. Formatting goes through vformat. Direct writing takes two steps: GetBuffer or
 * GetBufferSetLength hands out the storage, then ReleaseBuffer cuts the string to its real length.
 */
#include "win/cstring.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "win/char_case.h"

namespace {

int clampIndex(int i, int size) {
    return std::clamp(i, 0, size);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

} // namespace

CString::CString(const char* text, int length) {
    // Stops at a terminator before length; a null pointer or a length of zero or less leaves the
    // string empty.
    if (text && length > 0)
        s_.assign(text, strnlen(text, (size_t)length));
}

CString::CString(char ch, int repeat) : s_((size_t)std::max(repeat, 0), ch) {}

char CString::GetAt(int index) const {
    // The position just past the end also gives a zero character.
    return index >= 0 && index < GetLength() ? s_[(size_t)index] : '\0';
}

void CString::SetAt(int index, char ch) {
    if (index >= 0 && index < GetLength())
        s_[(size_t)index] = ch;
}

void CString::vformat(const char* format, va_list args, bool append) {
    // Measuring uses up an argument list, so the first pass runs on a copy and the second on the
    // original.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A formatting error leaves the string as it was.
    if (n < 0)
        return;
    // Built apart from s_, so arguments may point into this very string, as when it formats itself
    // with a suffix.
    std::string out((size_t)n, '\0');
    // The extra byte is the terminator, written over the one std::string already keeps.
    std::vsnprintf(out.data(), (size_t)n + 1, format, args);
    if (append)
        s_ += out;
    else
        s_ = std::move(out);
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vformat(format, args, false);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vformat(format, args, true);
    va_end(args);
}

CString CString::Left(int count) const {
    return CString(s_.substr(0, (size_t)clampIndex(count, GetLength())));
}

CString CString::Right(int count) const {
    int n = clampIndex(count, GetLength());
    return CString(s_.substr((size_t)(GetLength() - n)));
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    int f = clampIndex(first, GetLength());
    // The count is limited to what follows the clamped start: on "abcdef", Mid(4, 10) takes 2
    // characters, "ef".
    int n = clampIndex(count, GetLength() - f);
    return CString(s_.substr((size_t)f, (size_t)n));
}

int CString::Find(char ch, int start) const {
    if (start < 0 || start >= GetLength())
        return -1;
    size_t p = s_.find(ch, (size_t)start);
    return p == std::string::npos ? -1 : (int)p;
}

int CString::Find(const char* sub, int start) const {
    // Unlike the character search, a start equal to the length is allowed; an empty sub is found
    // there.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    size_t p = s_.find(sub, (size_t)start);
    return p == std::string::npos ? -1 : (int)p;
}

int CString::ReverseFind(char ch) const {
    size_t p = s_.rfind(ch);
    return p == std::string::npos ? -1 : (int)p;
}

int CString::FindOneOf(const char* chars) const {
    size_t p = chars ? s_.find_first_of(chars) : std::string::npos;
    return p == std::string::npos ? -1 : (int)p;
}

int CString::Replace(char from, char to) {
    int n = 0;
    for (char& c : s_)
        if (c == from) {
            c = to;
            ++n;
        }
    return n;
}

int CString::Replace(const char* from, const char* to) {
    // An empty pattern would match at every position.
    if (!from || !*from)
        return 0;
    // Copies, because from or to may point into the string being changed.
    std::string f = from, t = to ? to : "";
    int n = 0;
    // The search resumes behind the inserted text, so replacing "a" by "aa" in "aba" gives "aabaa"
    // and 2, not an endless loop.
    for (size_t p = s_.find(f); p != std::string::npos; p = s_.find(f, p + t.size())) {
        s_.replace(p, f.size(), t);
        ++n;
    }
    return n;
}

int CString::Remove(char ch) {
    size_t before = s_.size();
    s_.erase(std::remove(s_.begin(), s_.end(), ch), s_.end());
    return (int)(before - s_.size());
}

int CString::Insert(int index, char ch) {
    // A negative index inserts at the front, one past the end appends.
    s_.insert((size_t)clampIndex(index, GetLength()), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text) {
    if (text)
        s_.insert((size_t)clampIndex(index, GetLength()), text);
    return GetLength();
}

int CString::Delete(int index, int count) {
    int i = clampIndex(index, GetLength());
    s_.erase((size_t)i, (size_t)clampIndex(count, GetLength() - i));
    return GetLength();
}

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < s_.size() && isSpace(s_[i]))
        ++i;
    s_.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    while (!s_.empty() && isSpace(s_.back()))
        s_.pop_back();
    return *this;
}

CString& CString::TrimLeft(const char* chars) {
    // Null removes nothing; npos means the string consists of the given characters alone and is
    // erased whole.
    size_t i = chars ? s_.find_first_not_of(chars) : 0;
    s_.erase(0, i == std::string::npos ? s_.size() : i);
    return *this;
}

CString& CString::TrimRight(const char* chars) {
    if (!chars)
        return *this;
    size_t i = s_.find_last_not_of(chars);
    s_.erase(i == std::string::npos ? 0 : i + 1);
    return *this;
}

CString& CString::TrimLeft(char ch) {
    // The character becomes a one-character set for the overload above; a zero character would
    // make it empty and is ignored.
    const char set[2] = {ch, 0};
    return ch ? TrimLeft(set) : *this;
}

CString& CString::TrimRight(char ch) {
    const char set[2] = {ch, 0};
    return ch ? TrimRight(set) : *this;
}

CString& CString::Trim() {
    return TrimRight().TrimLeft();
}
CString& CString::Trim(char ch) {
    return TrimRight(ch).TrimLeft(ch);
}
CString& CString::Trim(const char* chars) {
    return TrimRight(chars).TrimLeft(chars);
}

CString& CString::MakeUpper() {
    for (char& c : s_)
        c = win::toUpper1252(c);
    return *this;
}

CString& CString::MakeLower() {
    for (char& c : s_)
        c = win::toLower1252(c);
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(s_.begin(), s_.end());
    return *this;
}

int CString::Compare(const char* other) const {
    // Null compares as the empty string, and the comparison ends at an embedded zero.
    return std::strcmp(s_.c_str(), other ? other : "");
}

int CString::CompareNoCase(const char* other) const {
    return win::compareNoCase(s_.c_str(), other ? other : "");
}

// Grows but never shrinks the string. The pointer lasts until the next change of the string, and
// GetLength includes the padding until ReleaseBuffer is called.
char* CString::GetBuffer(int minLength) {
    if (minLength > GetLength())
        s_.resize((size_t)minLength);
    return s_.data();
}

char* CString::GetBufferSetLength(int length) {
    s_.resize((size_t)std::max(length, 0));
    return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
    // A negative length means: measure up to the terminator, at most the present size.
    if (newLength < 0)
        newLength = (int)strnlen(s_.c_str(), s_.size());
    // Releasing can cut the string but not extend it.
    s_.resize((size_t)std::min(newLength, GetLength()));
}

// Start is both input and output, and -1 afterwards signals the end. For "a,b" and ",", the calls
// return "a" with start 2, "b" with start 4, then an empty string with start -1. Runs of
// separators are skipped together, so no empty token comes out in between.
CString CString::Tokenize(const char* separators, int& start) const {
    if (start < 0 || !separators) {
        start = -1;
        return CString();
    }
    size_t b = s_.find_first_not_of(separators, (size_t)std::min(start, GetLength()));
    if (b == std::string::npos) {
        start = -1;
        return CString();
    }
    size_t e = s_.find_first_of(separators, b);
    if (e == std::string::npos)
        e = s_.size();
    start = (int)std::min(e + 1, s_.size() + 1);
    return CString(s_.substr(b, e - b));
}

CString CString::SpanIncluding(const char* chars) const {
    // Null gives an empty result here but the whole string in SpanExcluding.
    size_t n = chars ? s_.find_first_not_of(chars) : 0;
    return CString(s_.substr(0, n));
}

CString CString::SpanExcluding(const char* chars) const {
    size_t n = chars ? s_.find_first_of(chars) : std::string::npos;
    return CString(s_.substr(0, n));
}

CString& CString::operator=(const char* text) {
    s_ = text ? text : "";
    return *this;
}

CString& CString::operator+=(const CString& other) {
    s_ += other.s_;
    return *this;
}

CString& CString::operator+=(const char* text) {
    if (text)
        s_ += text;
    return *this;
}

CString& CString::operator+=(char ch) {
    s_ += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b) {
    return CString(a.s_ + b.s_);
}
CString operator+(const CString& a, const char* b) {
    // A null pointer adds nothing.
    return CString(a.s_ + (b ? b : ""));
}
CString operator+(const char* a, const CString& b) {
    return CString((a ? a : "") + b.s_);
}
CString operator+(const CString& a, char b) {
    return CString(a.s_ + b);
}
CString operator+(char a, const CString& b) {
    return CString(std::string(1, a) + b.s_);
}
