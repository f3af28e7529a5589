#pragma once
// The three commands by which the interface shows, scans for and chooses the League install
// folder. None of them rejects: every outcome is an InstallLocationStatus.

#include <optional>
#include <string>

#include "bridge/command.h"
#include "bridge/json.h"
#include "deployment.h"

namespace dravolin {

struct InstallLocationStatus {
    bool found = false;
    std::optional<std::string> install_dir;
    std::string source;  // "saved", "scan", "manual", "missing" or "cancelled"
    std::string message;
};

Json to_json(const InstallLocationStatus& status);

inline constexpr const char* kChooseInstallTitle = "Select your League of Legends install folder";

// Detection without the extended drive scan; a folder found by scanning is remembered.
InstallLocationStatus league_install_status(const EnvLookup& env);

// Detection with the extended drive scan; whatever is found is remembered.
InstallLocationStatus scan_league_install_location(const EnvLookup& env);

// Asks the user for the folder; remembered only when it looks like a League install.
InstallLocationStatus choose_league_install_location(const EnvLookup& env, Facilities& facilities);

void add_install_commands(CommandTable& table, const EnvLookup& env);

}  // namespace dravolin
