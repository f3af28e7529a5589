#pragma once
#include <nlohmann/json.hpp>

namespace dravolin {
// Records cross the bridge as JSON objects whose keys keep their declared order.
using Json = nlohmann::ordered_json;
}  // namespace dravolin
