#pragma once
// The host's fixed configuration: product identity, the one window, security settings and updater
// settings. Compiled in; nothing here is read from disk. What the interface may call is the command
// table itself (command_table.h).

#include <string>
#include <vector>

#include "deployment.h"

namespace dravolin {

struct ProductIdentity {
    std::string name;
    std::string version;
    std::string identifier;
    std::string description;
};

struct Rgb {
    unsigned char red, green, blue;
};

struct WindowConfig {
    std::string label;
    std::string title;
    std::string entry_path;  // the page the window opens
    int width, height;       // initial inner size, logical pixels
    int min_width, min_height;
    bool resizable, maximizable, minimizable, closable, decorations, visible, focused;
    Rgb background;
};

struct UpdaterConfig {
    std::string endpoint;  // with {{target}}, {{arch}} and {{current_version}} placeholders
    std::string pubkey;    // Base64 of a minisign public-key file (DRAVOLIN_UPDATE_PUBKEY at build time)
};

struct AppConfig {
    ProductIdentity identity;
    WindowConfig window;
    std::string scheme;      // the interface's own scheme ("dravolin")
    std::string origin;      // "dravolin://localhost"
    std::string dev_server;  // where a development build loads the interface from
    std::vector<std::string> asset_scope_patterns;
    UpdaterConfig updater;
};

// The configuration of this build; `env` may override the update endpoint (DRAVOLIN_UPDATE_URL).
AppConfig app_config(const EnvLookup& env);

}  // namespace dravolin
