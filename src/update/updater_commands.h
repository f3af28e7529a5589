#pragma once
// The updater facility the interface drives: updater:check, updater:download, updater:install and
// updater:download_and_install. A check that finds a newer release leaves it pending under a
// handle; the other commands name it by that handle.

#include <filesystem>
#include <functional>
#include <string>

#include "bridge/command.h"
#include "config.h"
#include "update/update_http.h"

namespace dravolin {

struct UpdaterSetup {
    std::string endpoint;  // with {{target}}, {{arch}} and {{current_version}}
    std::string pubkey;    // minisign public key (see parse_minisign_public_key); empty: none built in
    std::string current_version;
    std::string target;                                         // "linux"
    std::string arch;                                           // "x86_64", "aarch64", ...
    std::function<Result<std::filesystem::path>()> executable;  // the file an install replaces
    UpdateHttpLimits feed_limits{.max_bytes = 1024 * 1024};
    UpdateHttpLimits package_limits{.max_bytes = 512 * 1024 * 1024};
};

// This build's updater: the configured endpoint and key, the running version and executable.
UpdaterSetup updater_setup(const AppConfig& config);

void add_updater_commands(CommandTable& table, UpdaterSetup setup);

}  // namespace dravolin
