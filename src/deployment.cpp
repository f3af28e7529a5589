/*
 * Reads environment variables and lays them over the compiled-in JSON defaults.
 */
#include "deployment.h"

#include <cstdlib>

#include "deployment_defaults.h"

namespace dravolin {

std::optional<std::string> process_env(const char* name) {
    const char* value = std::getenv(name);
    // With this lookup an empty DRAVOLIN_UPDATE_URL keeps the default address instead of blanking
    // it.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

Json deployment_settings(const EnvLookup& env) {
    Json settings = Json::parse(kDeploymentDefaultsJson);
    const std::pair<const char*, const char*> overrides[] = {
        {"ddragonUrl", "DRAVOLIN_DDRAGON_URL"},
        {"cdragonUrl", "DRAVOLIN_CDRAGON_URL"},
        {"cloudUrl", "DRAVOLIN_CLOUD_URL"},
        {"updateUrl", "DRAVOLIN_UPDATE_URL"},
    };
    // Variables that are not set leave their default alone; a key absent from the defaults is
    // added by the assignment.
    for (const auto& [key, variable] : overrides)
        if (auto value = env(variable)) settings[key] = *value;
    return settings;
}

}  // namespace dravolin
