#include "load_screen.h"

#include <algorithm>
#include <string_view>

#include "install_candidates.h"
#include "league/lockfile.h"
#include "support/data_url.h"
#include "support/file_read.h"
#include "support/fs_probe.h"

namespace dravolin {

namespace {

// Load-screen pictures are a few hundred kilobytes; the data URL of one far larger would only
// stall the page.
constexpr std::size_t kPictureMaxBytes = 32 * 1024 * 1024;

// The asset path made relative to the game-data plugin's "global\default" folder, with native
// separators; nullopt when it could lead anywhere else (a ".." or an absolute form).
std::optional<std::string> relative_asset_path(std::string_view asset_path) {
    while (!asset_path.empty() && asset_path.front() == '/') asset_path.remove_prefix(1);
    constexpr std::string_view kGameDataPrefix = "lol-game-data/";
    if (asset_path.starts_with(kGameDataPrefix)) asset_path.remove_prefix(kGameDataPrefix.size());
    std::string relative(asset_path);
    std::replace(relative.begin(), relative.end(), '/', '\\');

    if (relative.find("..") != std::string::npos) return std::nullopt;
    if (relative.starts_with('\\')) return std::nullopt;  // rooted, or a server share
    const bool drive_letter =
        relative.size() >= 2 && relative[1] == ':' &&
        ((relative[0] >= 'A' && relative[0] <= 'Z') || (relative[0] >= 'a' && relative[0] <= 'z'));
    if (drive_letter) return std::nullopt;

    // Appended as one piece, never component by component: a component that looks like a drive
    // ("C:") must not be able to restart the path outside the install folder.
    std::replace(relative.begin(), relative.end(), '\\', static_cast<char>(std::filesystem::path::preferred_separator));
    return relative;
}

// The folder under Game\DATA\FINAL\Champions, when it is a single plain name.
std::optional<std::string> champion_folder_name(const LoadScreenRequest& request) {
    // The game files spell this one champion differently from the public champion data.
    if (request.champion_key == 9) return "FiddleSticks";
    const std::string& slug = request.champion_slug;
    if (slug.empty() || slug == "." || slug == ".." || slug.find_first_of("\\/:") != std::string::npos)
        return std::nullopt;
    return slug;
}

std::filesystem::path joined(std::filesystem::path base, std::initializer_list<const char*> components) {
    for (const char* component : components) base /= component;
    return base;
}

std::optional<std::filesystem::path> load_screen_install_dir(const EnvLookup& env) {
    // A running client tells exactly which install is in use, even when another one is remembered.
    if (auto lockfile = locate_lcu_lockfile(env)) return std::filesystem::path(lockfile->install_dir);
    if (auto detected = detect_league_install(env, DriveScan::Standard)) return std::move(detected->folder);
    return std::nullopt;
}

}  // namespace

std::vector<std::filesystem::path> load_screen_candidates(const std::filesystem::path& install_dir,
                                                          const LoadScreenRequest& request) {
    std::vector<std::filesystem::path> candidates;
    if (request.load_screen_path) {
        if (auto relative = relative_asset_path(*request.load_screen_path)) {
            for (const std::filesystem::path& base :
                 {joined(install_dir, {"Plugins", "rcp-be-lol-game-data", "global", "default"}),
                  joined(install_dir, {"LeagueClient", "Plugins", "rcp-be-lol-game-data", "global", "default"})}) {
                candidates.push_back(base / *relative);
            }
        }
    }
    if (auto folder = champion_folder_name(request)) {
        candidates.push_back(joined(install_dir, {"Game", "DATA", "FINAL", "Champions"}) / *folder / "Skins" /
                             ("LoadScreen_" + std::to_string(request.skin_num) + ".jpg"));
    }
    return candidates;
}

std::optional<std::string> resolve_local_load_screen(const EnvLookup& env, const LoadScreenRequest& request) {
    auto install_dir = load_screen_install_dir(env);
    if (!install_dir) return std::nullopt;
    for (const std::filesystem::path& candidate : load_screen_candidates(*install_dir, request)) {
        if (!path_exists(candidate)) continue;
        // Only the first file present is used, even when it cannot be read. Each worker keeps
        // its read buffer between calls: pages ask for dozens of pictures at once.
        thread_local FileBuffer buffer;
        auto bytes = buffer.read(candidate, kPictureMaxBytes);
        if (!bytes) return std::nullopt;
        return data_url(image_mime_type(candidate), *bytes);
    }
    return std::nullopt;
}

void add_load_screen_command(CommandTable& table, const EnvLookup& env) {
    table.add({"resolve_local_load_screen",
               {
                   {"championSlug", ArgType::Text, true},
                   {"championKey", ArgType::Integer, true},
                   {"skinNum", ArgType::Integer, true},
                   {"loadScreenPath", ArgType::Text, false},
               },
               [env](const Args& args, Facilities&) -> Result<CommandValue> {
                   const LoadScreenRequest request{
                       .champion_slug = *args.text("championSlug"),
                       .champion_key = *args.integer("championKey"),
                       .skin_num = *args.integer("skinNum"),
                       .load_screen_path = args.text("loadScreenPath"),
                   };
                   if (auto url = resolve_local_load_screen(env, request))
                       return CommandValue(DataUrl{std::move(*url)});
                   return CommandValue(Json(nullptr));
               },
               // Local files only: a page asks for dozens at once, and they share a few workers.
               TaskKind::LocalWork});
}

}  // namespace dravolin
