#pragma once
// The value of a cell as formulas see it: empty, a number, a text (8-bit bytes), a
// logical value or an error. Numbers need no heap; only a text allocates.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace spread::formula {

enum class ValueType : std::uint8_t { Empty, Number, Text, Bool, Error };

// NoValue is what a custom function gives when it reports "error or no value"
// (status 2): it propagates like any error but reads back as the empty text.
enum class ErrorCode : std::uint8_t { Div0, Value, Ref, Name, NA, Num, NoValue };

class Value {
public:
    Value() = default;
    Value(const Value& o) : type_(o.type_), error_(o.error_), number_(o.number_) {
        if (o.text_)
            text_ = std::make_unique<std::string>(*o.text_);
    }
    Value(Value&&) noexcept = default;
    Value& operator=(const Value& o) {
        if (this == &o)
            return *this;
        type_ = o.type_;
        error_ = o.error_;
        number_ = o.number_;
        if (o.text_)
            text_ = std::make_unique<std::string>(*o.text_);
        else
            text_.reset();
        return *this;
    }
    Value& operator=(Value&&) noexcept = default;

    static Value number(double n) {
        Value v;
        v.type_ = ValueType::Number;
        v.number_ = n;
        return v;
    }
    static Value text(std::string_view s);
    static Value boolean(bool b) {
        Value v;
        v.type_ = ValueType::Bool;
        v.number_ = b ? 1 : 0;
        return v;
    }
    static Value error(ErrorCode e) {
        Value v;
        v.type_ = ValueType::Error;
        v.error_ = e;
        return v;
    }

    ValueType type() const { return type_; }
    bool isEmpty() const { return type_ == ValueType::Empty; }
    bool isNumber() const { return type_ == ValueType::Number; }
    bool isText() const { return type_ == ValueType::Text; }
    bool isBool() const { return type_ == ValueType::Bool; }
    bool isError() const { return type_ == ValueType::Error; }

    // In place, without building a new value: the evaluator's hot path.
    void setNumber(double n) {
        type_ = ValueType::Number;
        number_ = n;
        text_.reset();
    }

    double asNumber() const { return number_; } // Number; 1 or 0 for Bool
    bool asBool() const { return number_ != 0; }
    const std::string& asText() const { return text_ ? *text_ : emptyText(); }
    ErrorCode asError() const { return error_; }

    // The text the cell reads back: numbers with up to 15 significant digits,
    // "TRUE"/"FALSE", the error's name ("#DIV/0!"), the empty text for NoValue.
    std::string toText() const;

    bool operator==(const Value& o) const;

private:
    static const std::string& emptyText();

    // A number stays three words with nothing to free; only a text allocates.
    ValueType type_ = ValueType::Empty;
    ErrorCode error_ = ErrorCode::Value;
    double number_ = 0;
    std::unique_ptr<std::string> text_;
};

// "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#N/A", "#NUM!"; "" for NoValue.
const char* errorText(ErrorCode e);
// The error named by exactly this text (not NoValue); false when it names none.
bool errorFromText(std::string_view s, ErrorCode& out);

// A number as text the way a number becomes text in a formula: up to 15
// significant digits, no trailing zeros, scientific ("1E+20", "1.5E-12") only
// outside 1e-9 .. 1e15, never "-0". Always the "C" locale.
std::string numberText(double n);
// numberText, unless that text would not read back as a finite number (next to
// the largest double): then the shortest text that reads back exactly.
std::string exactNumberText(double n);

// A text read as a number the way formulas coerce it: the whole text, blanks
// around it allowed, an optional sign, decimal digits with '.', an optional
// exponent. No hex, no "inf"/"nan"; the empty text is no number.
bool textToNumber(std::string_view s, double& out);

// Windows-1252 case folding to upper case, used wherever texts are compared
// ignoring case.
char upperChar(char c);
char lowerChar(char c);
std::string upperText(std::string_view s);
std::string lowerText(std::string_view s);
// -1, 0, 1 comparing ignoring case.
int compareNoCase(std::string_view a, std::string_view b);

} // namespace spread::formula
