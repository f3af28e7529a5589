#include "install_commands.h"

#include "install_candidates.h"
#include "install_check.h"
#include "settings.h"
#include "support/path_text.h"

namespace dravolin {

namespace {

constexpr const char* kIdentified = "League of Legends install location identified.";
constexpr const char* kIdentifiedAndSaved = "League of Legends install location identified and saved.";

// The message for a folder that was just saved: the save's own failure text when it failed, so the
// user learns why it will not be remembered.
std::string saved_message(const Result<void>& saved) { return saved.ok() ? kIdentifiedAndSaved : saved.error(); }

}  // namespace

Json to_json(const InstallLocationStatus& status) {
    Json out = Json::object();
    out["found"] = status.found;
    out["install_dir"] = or_null(status.install_dir);
    out["source"] = status.source;
    out["message"] = status.message;
    return out;
}

InstallLocationStatus league_install_status(const EnvLookup& env) {
    auto detected = detect_league_install(env, DriveScan::Standard);
    if (!detected)
        return {false, std::nullopt, "missing",
                "League of Legends cannot be found in the saved or common install locations."};
    const std::string folder = path_text(detected->folder);
    const bool scanned = detected->source == DetectedInstall::Source::Scan;
    if (scanned) {
        // Remembering is only a shortcut for the next start; the answer stands without it.
        (void)save_league_install_dir(env, folder);
    }
    return {true, folder, scanned ? "scan" : "saved", kIdentified};
}

InstallLocationStatus scan_league_install_location(const EnvLookup& env) {
    auto detected = detect_league_install(env, DriveScan::Extended);
    if (!detected)
        return {false, std::nullopt, "missing", "No League install was found in the common locations Dravolin checks."};
    const std::string folder = path_text(detected->folder);
    return {true, folder, "scan", saved_message(save_league_install_dir(env, folder))};
}

InstallLocationStatus choose_league_install_location(const EnvLookup& env, Facilities& facilities) {
    std::optional<std::string> picked = facilities.pick_folder(kChooseInstallTitle);
    if (!picked || picked->empty()) return {false, std::nullopt, "cancelled", "No folder was selected."};
    const std::string folder = path_text(*picked);
    if (!is_league_install(*picked))
        return {false, folder, "manual", "That folder does not look like a League of Legends install."};
    return {true, folder, "manual", saved_message(save_league_install_dir(env, folder))};
}

void add_install_commands(CommandTable& table, const EnvLookup& env) {
    table.add({"league_install_status", {}, [env](const Args&, Facilities&) -> Result<Json> {
                   return to_json(league_install_status(env));
               }});
    table.add({"scan_league_install_location", {}, [env](const Args&, Facilities&) -> Result<Json> {
                   return to_json(scan_league_install_location(env));
               }});
    table.add({"choose_league_install_location", {}, [env](const Args&, Facilities& facilities) -> Result<Json> {
                   return to_json(choose_league_install_location(env, facilities));
               }});
}

}  // namespace dravolin
