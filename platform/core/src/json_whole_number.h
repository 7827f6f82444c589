#pragma once
// Whether a number read from a file fits an int, for the readers of the drawing file.
#include <nlohmann/json.hpp>

#include <cstdint>

namespace qnd {

// A number above the signed range is held unsigned: read as signed it would wrap round
// to a small value, so it is compared as it is held.
inline bool fitsInt(const nlohmann::ordered_json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= INT32_MAX;
    return value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
           value.get<std::int64_t>() <= INT32_MAX;
}

} // namespace qnd
