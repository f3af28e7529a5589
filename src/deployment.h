#pragma once
// Deployment settings (catalog hosts, cloud service, update endpoint): the defaults committed in
// config/deployment.json, each overridable when the app starts by an environment variable. The
// host hands the merged values to the interface in its bridge script.

#include <functional>
#include <optional>
#include <string>

#include "bridge/json.h"

namespace dravolin {

using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment; unset and empty variables read as nullopt.
std::optional<std::string> process_env(const char* name);

// {"ddragonUrl", "cdragonUrl", "cloudUrl", "updateUrl"} with DRAVOLIN_DDRAGON_URL,
// DRAVOLIN_CDRAGON_URL, DRAVOLIN_CLOUD_URL and DRAVOLIN_UPDATE_URL applied.
Json deployment_settings(const EnvLookup& env);

}  // namespace dravolin
