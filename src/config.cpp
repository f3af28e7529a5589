#include "config.h"

#include "deployment.h"

namespace dravolin {

const std::vector<std::string>& host_command_names() {
    static const std::vector<std::string> names = {
        "lcu_status",
        "league_friends",
        "league_install_status",
        "scan_league_install_location",
        "choose_league_install_location",
        "sync_local_collection",
        "resolve_local_load_screen",
    };
    return names;
}

namespace {

std::vector<std::string> permitted_commands() {
    std::vector<std::string> commands = host_command_names();
    // Facility commands: application information, the updater and the opener. The interface gets
    // no dialog commands; the folder picker is opened by the host's own install command.
    for (const char* facility : {
             "app:name", "app:version", "app:identifier",
             "updater:check", "updater:download", "updater:install", "updater:download_and_install",
             "opener:open_url", "opener:reveal_item_in_dir",
         })
        commands.emplace_back(facility);
    return commands;
}

std::string updater_endpoint(const Json& deployment) {
    return deployment.value("updateUrl", std::string()) +
           "?target={{target}}&arch={{arch}}&current_version={{current_version}}";
}

}  // namespace

AppConfig app_config() {
    AppConfig config;
    config.identity = {
        .name = "Dravolin",
        .version = "0.5.5",
        .identifier = "com.dravolin.desktop",
        .description = "A League of Legends skin collection companion app",
    };
    config.window = {
        .label = "main",
        .title = "Dravolin",
        .entry_path = "/index.html",
        .width = 1920,
        .height = 1080,
        .min_width = 960,
        .min_height = 700,
        .resizable = true,
        .maximizable = true,
        .minimizable = true,
        .closable = true,
        .decorations = true,
        .visible = true,
        .focused = true,
        .background = {8, 7, 8},
    };
    config.scheme = "dravolin";
    config.origin = "dravolin://localhost";
    config.dev_server = "http://127.0.0.1:1420";
    config.asset_scope_patterns = {
        "C:\\Riot Games\\League of Legends\\**",
        "C:\\Program Files\\Riot Games\\League of Legends\\**",
        "C:\\Program Files (x86)\\Riot Games\\League of Legends\\**",
        "$LOCALDATA/Riot Games/League of Legends/**",
    };
    config.permitted_commands = permitted_commands();
    config.updater = {
        .endpoint = updater_endpoint(deployment_settings(process_env)),
        .pubkey = "",  // the update-signing key is set when update installation lands
    };
    return config;
}

}  // namespace dravolin
