/*
 * Fills the whole configuration in one pass from literals, the build settings and the deployment
 * settings. Only the updater's endpoint depends on `env`; the rest is the same at every start of
 * one build.
 */
#include "config.h"

#include "build_settings.h"
#include "deployment.h"

namespace dravolin {

namespace {

// The double-braced names stay in the text as placeholders. The query, question mark included, is
// appended to the address as it stands, so that address must not bring a query of its own.
std::string updater_endpoint(const Json& deployment) {
    return deployment.value("updateUrl", std::string()) +
           "?target={{target}}&arch={{arch}}&current_version={{current_version}}";
}

}  // namespace

AppConfig app_config(const EnvLookup& env) {
    AppConfig config;
    config.identity = {
        .name = "Dravolin",
        .version = build_settings().version,
        .identifier = "com.dravolin.desktop",
        .description = "A League of Legends skin collection companion app",
    };
    // Designated initialisers must keep the field order of WindowConfig, and a field left out
    // becomes zero, false or empty without an error.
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
    // Repeats the scheme set above, so the two have to change together.
    config.origin = "dravolin://localhost";
    config.dev_server = "http://127.0.0.1:1420";
    // Each doubled backslash is a single one in the pattern, and $LOCALDATA is stored here
    // unexpanded.
    config.asset_scope_patterns = {
        "C:\\Riot Games\\League of Legends\\**",
        "C:\\Program Files\\Riot Games\\League of Legends\\**",
        "C:\\Program Files (x86)\\Riot Games\\League of Legends\\**",
        "$LOCALDATA/Riot Games/League of Legends/**",
    };
    config.updater = {
        .endpoint = updater_endpoint(deployment_settings(env)),
        .pubkey = build_settings().update_pubkey,
    };
    return config;
}

}  // namespace dravolin
