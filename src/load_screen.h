#pragma once
// A skin's load-screen picture from the local game files, for the interface to show before (or
// instead of) the remote image.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bridge/command.h"
#include "deployment.h"

namespace dravolin {

struct LoadScreenRequest {
    std::string champion_slug;
    std::int64_t champion_key = 0;
    std::int64_t skin_num = 0;
    std::optional<std::string> load_screen_path;  // the client's asset path, "/lol-game-data/assets/..."
};

// The files worth trying under `install_dir`, best first: the client's game-data asset (two
// layouts), then the game's own load-screen picture.
std::vector<std::filesystem::path> load_screen_candidates(const std::filesystem::path& install_dir,
                                                          const LoadScreenRequest& request);

// The first candidate that exists, as a data URL; nullopt when there is no install folder, no
// candidate exists or the one found cannot be read.
std::optional<std::string> resolve_local_load_screen(const EnvLookup& env, const LoadScreenRequest& request);

void add_load_screen_command(CommandTable& table, const EnvLookup& env);

}  // namespace dravolin
