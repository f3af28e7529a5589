#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace dravolin {

// Records cross the bridge as JSON objects whose keys keep their declared order.
using Json = nlohmann::ordered_json;

// An optional value of a record: its JSON (through the record's own to_json when it has one), or
// null when absent, never a missing key.
template <class T>
Json or_null(const std::optional<T>& value) {
    if (!value) return Json(nullptr);
    if constexpr (requires { to_json(*value); })
        return to_json(*value);
    else
        return Json(*value);
}

}  // namespace dravolin
