#pragma once
// Functions that the application adds to a grid's formulas. The grid calls a
// callback with a result record, the argument records (consecutive, 24 bytes
// each) and their count; a true return means the result record holds the result.
//
// Arguments: a number arrives as a double, a logical value as a long 1 or 0, a
// text (and an empty cell) as a text, an error value with status 2; a block as a
// range whatever the flags. Results: status 0 with a long, a double, a text or a
// cell reference (read as that cell's value); status 2 gives the "no value" error,
// which reads back as the empty text; status 1, a range, or a false return gives
// #VALUE!.
//
// Ownership of text handles: the grid allocates the global memory of every text
// argument and frees it after the call; a text result's handle passes to the grid,
// which frees it once it has read the text. A callback that returns one of its
// argument handles as its result is safe: that handle is freed once.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "win/types.h"

// Status of a value record.
#define SS_VALUE_STATUS_OK 0
#define SS_VALUE_STATUS_FAILED 1
#define SS_VALUE_STATUS_ERROR 2 // an error value, or no value
// Type of a value record.
#define SS_VALUE_TYPE_LONG 0
#define SS_VALUE_TYPE_DOUBLE 1
#define SS_VALUE_TYPE_STR 2 // text in a global memory handle
#define SS_VALUE_TYPE_CELL 3
#define SS_VALUE_TYPE_RANGE 4

// Flags of a custom function: with SS_CUSTFUNC_WANTCELLREF a single-cell
// reference argument arrives as a cell reference; without it, as the cell's value.
#define SS_CUSTFUNC_WANTCELLREF 1

#pragma pack(push, 2)
// A cell reference in a value record: 14 bytes.
struct SS_CELLREF {
    std::int32_t Col;
    std::int32_t Row;
    std::uint16_t ColAbsolute; // the reference's column part was written absolute
    std::uint16_t RowAbsolute;
    std::uint16_t Reserved;
};
#pragma pack(pop)
static_assert(sizeof(SS_CELLREF) == 14, "a cell reference is 14 bytes");

struct SS_RANGEREF {
    std::int32_t Col1, Row1, Col2, Row2;
};

struct SS_VALUE {
    BYTE Status;
    BYTE Type;
    BYTE Reserved[6];
    union {
        std::int32_t Long;
        double Double;
        HGLOBAL hText;
        SS_CELLREF Cell;
        SS_RANGEREF Range;
    } Val;
};
static_assert(sizeof(SS_VALUE) == 24, "a value record is 24 bytes");

typedef bool (*SS_CUSTFUNC)(SS_VALUE* result, SS_VALUE* args, short argCount);

namespace spread::formula {

struct CustomFunction {
    std::string name; // as registered
    int minArgs = 0;
    int maxArgs = 0;
    SS_CUSTFUNC callback = nullptr;
    long flags = 0;
};

// The custom functions of one grid, found by name ignoring case.
class CustomFunctionRegistry {
public:
    // Adds a function, or replaces the one of that name. Refused: an empty name or
    // one that is no formula name (letters, digits, '_' and '.', starting with a
    // letter or '_'), a built-in function's name, no callback, or counts that are
    // negative, above 255 or in the wrong order.
    bool add(std::string_view name, int minArgs, int maxArgs, SS_CUSTFUNC callback, long flags);
    const CustomFunction* find(std::string_view name) const;
    void clear() { functions_.clear(); }

private:
    std::unordered_map<std::string, CustomFunction> functions_; // key: upper case
};

} // namespace spread::formula
