/*
 * Assembles the settings of one run into a single AppContext. The configuration is made first,
 * because the command table, the asset scope and the per-application folders all derive from it.
 */
#include "app_context.h"

#include <glib.h>

#include "command_table.h"
#include "system_languages.h"

namespace dravolin {

std::string local_data_dir(const EnvLookup& env) {
    // LOCALAPPDATA moves only the folder the asset scope resolves; data_dir and cache_dir below
    // come from GLib whatever it says.
    if (auto value = env("LOCALAPPDATA")) return *value;
    return g_get_user_data_dir();
}

AppContext build_app_context(const AssetTable& interface_files, const EnvLookup& env) {
    AppConfig config = app_config(env);
    const std::string identifier = config.identity.identifier;
    AppContext context{
        .config = config,
        .interface_files = interface_files,
        .commands = make_command_table(config, env),
        .asset_scope = AssetScope(config.asset_scope_patterns, local_data_dir(env)),
        .deployment = deployment_settings(env),
        .data_dir = std::string(g_get_user_data_dir()) + "/" + identifier,
        .cache_dir = std::string(g_get_user_cache_dir()) + "/" + identifier,
        .languages = system_languages(env),
        .automation = env("DRAVOLIN_AUTOMATION") == std::optional<std::string>("1"),
        .automation_folder = std::nullopt,
    };
    // Without automation the folder stays nullopt, even when its variable is set. With it, an
    // empty string and nullopt are different answers.
    if (context.automation) {
        // An empty value means "the user cancelled"; process_env reports it as unset, so look it
        // up directly.
        const char* folder = g_getenv("DRAVOLIN_AUTOMATION_PICK_FOLDER");
        if (folder != nullptr) context.automation_folder = std::string(folder);
    }
    return context;
}

}  // namespace dravolin
