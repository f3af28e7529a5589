#pragma once
// How ids and levels are read from the League client's answers.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "bridge/json.h"

namespace dravolin {

// The value only when it is a JSON number written as an integer (no fraction, no exponent) within
// the signed 64-bit range. 1001.0, "1001", true and 2^63 all read as nothing.
std::optional<std::int64_t> as_integer(const Json& value);

// The first of `keys` in `entry` that as_integer reads; nothing when `entry` is not an object.
std::optional<std::int64_t> first_integer(const Json& entry, std::initializer_list<const char*> keys);

// The first of `keys` in `entry` whose value is a JSON string.
std::optional<std::string> first_string(const Json& entry, std::initializer_list<const char*> keys);

// The first of `keys` in `entry` whose value is a JSON array.
const Json* first_array(const Json& entry, std::initializer_list<const char*> keys);

}  // namespace dravolin
