#include "league/as_integer.h"

#include <limits>

namespace dravolin {
namespace {

const Json* member(const Json& entry, const char* key) {
    if (!entry.is_object()) return nullptr;
    const auto found = entry.find(key);
    return found == entry.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::int64_t> as_integer(const Json& value) {
    // The parser keeps a number's form: "1001.0" and "1e3" become floats, integers above the
    // signed range become unsigned.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

std::optional<std::int64_t> first_integer(const Json& entry, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (const Json* value = member(entry, key))
            if (auto number = as_integer(*value)) return number;
    return std::nullopt;
}

std::optional<std::string> first_string(const Json& entry, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (const Json* value = member(entry, key); value && value->is_string()) return value->get<std::string>();
    return std::nullopt;
}

const Json* first_array(const Json& entry, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (const Json* value = member(entry, key); value && value->is_array()) return value;
    return nullptr;
}

}  // namespace dravolin
