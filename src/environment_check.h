#pragma once
// Settings read from the environment are checked before anything uses them: a value that is not
// valid UTF-8 (the page receives the settings as JSON text) or an endpoint that is no web address
// is reported once and then read as unset, so the built-in default applies.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "deployment.h"

namespace dravolin {

// Why `value` cannot be used for the variable `name`, as the end of a sentence; nothing when it
// can.
std::optional<std::string> environment_value_problem(std::string_view name, std::string_view value);

// `raw` with every value checked. A refused variable is passed to `report` (one sentence) the
// first time it is read, and reads as unset every time; copies of the lookup share what was
// reported.
EnvLookup checked_environment(EnvLookup raw, std::function<void(const std::string&)> report);

}  // namespace dravolin
