#pragma once
// Everything start-up assembles before the window opens: the fixed configuration, the interface
// files, the command table and the settings the interface receives.

#include <string>
#include <vector>

#include "asset_scope.h"
#include "bridge/command.h"
#include "bridge/json.h"
#include "config.h"
#include "deployment.h"
#include "embedded_assets.h"

namespace dravolin {

struct AppContext {
    AppConfig config;
    AssetTable interface_files;
    CommandTable commands;
    AssetScope asset_scope;
    Json deployment;       // handed to the interface in the bridge script
    std::string data_dir;  // web-view storage and the single-instance lock
    std::string cache_dir;
    std::vector<std::string> languages;            // the system's preferred languages, for navigator.languages
    bool automation = false;                       // DRAVOLIN_AUTOMATION=1: WebDriver may drive the view
    std::optional<std::string> automation_folder;  // DRAVOLIN_AUTOMATION_PICK_FOLDER while automated
};

// The user's local application-data folder ($LOCALDATA of the asset scope): LOCALAPPDATA when set,
// else the XDG data folder.
std::string local_data_dir(const EnvLookup& env);

// Builds the context of this run (reads the environment, touches no files).
AppContext build_app_context(const AssetTable& interface_files, const EnvLookup& env);

}  // namespace dravolin
