#pragma once
// settings.json: the one thing the host remembers between runs, the League install folder.

#include <filesystem>
#include <optional>
#include <string>

#include "deployment.h"
#include "bridge/result.h"

namespace dravolin {

// <base>\Dravolin\settings.json, base from APPDATA, else LOCALAPPDATA, else the working folder.
std::filesystem::path settings_path(const EnvLookup& env);

// The remembered install folder; every problem reads as none.
std::optional<std::string> load_league_install_dir(const EnvLookup& env);

// Remembers a folder; a failure carries one of the store's three messages.
Result<std::monostate> save_league_install_dir(const EnvLookup& env, const std::string& folder);

}  // namespace dravolin
