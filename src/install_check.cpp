#include "install_check.h"

#include <initializer_list>

#include "support/fs_probe.h"

namespace dravolin {

bool is_league_install(const std::filesystem::path& folder) {
    if (!folder_exists(folder)) return false;
    // Cheapest and most telling entries first: probing stops at the first one found.
    const std::initializer_list<const char*> entries[] = {
        {"LeagueClient.exe"},
        {"lockfile"},
        {"LeagueClient"},
        {"Game"},
        {"Game", "League of Legends.exe"},
        {"Plugins", "rcp-be-lol-game-data"},
        {"LeagueClient", "Plugins", "rcp-be-lol-game-data"},
    };
    for (const auto& entry : entries) {
        std::filesystem::path path = folder;
        for (const char* component : entry) path /= component;
        if (path_exists(path)) return true;
    }
    return false;
}

}  // namespace dravolin
