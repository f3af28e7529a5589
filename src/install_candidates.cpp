#include "install_candidates.h"

#include <glib.h>

#include <algorithm>
#include <set>

#include "install_check.h"
#include "settings.h"
#include "support/fs_probe.h"
#include "support/path_text.h"
#include "support/text_trim.h"

namespace dravolin {

namespace {

bool same_ascii_text(const std::string& a, const std::string& b) {
    return a.size() == b.size() && g_ascii_strncasecmp(a.data(), b.data(), a.size()) == 0;
}

void add_root(std::vector<std::string>& roots, std::string root) {
    for (const std::string& present : roots)
        if (same_ascii_text(present, root)) return;
    roots.push_back(std::move(root));
}

bool has_root(const std::vector<std::string>& roots, const std::string& root) {
    return std::any_of(roots.begin(), roots.end(),
                       [&](const std::string& present) { return same_ascii_text(present, root); });
}

// `base` with "Riot Games" and "League of Legends" joined on; a base that already ends with a
// separator gets none added.
std::filesystem::path riot_folder_under(const std::string& base) {
    constexpr char separator = std::filesystem::path::preferred_separator;
    std::string text = base;
    if (!text.empty() && text.back() != '\\' && text.back() != '/') text += separator;
    text += "Riot Games";
    text += separator;
    text += "League of Legends";
    return text;
}

class CandidateList {
public:
    void add(std::filesystem::path folder) {
        if (keys_.insert(install_key(folder)).second) folders_.push_back(std::move(folder));
    }
    std::vector<std::filesystem::path> take() && { return std::move(folders_); }

private:
    std::set<std::string> keys_;
    std::vector<std::filesystem::path> folders_;
};

std::optional<std::filesystem::path> remembered_install(const EnvLookup& env) {
    auto remembered = load_league_install_dir(env);
    if (remembered && is_league_install(*remembered)) return std::filesystem::path(*remembered);
    return std::nullopt;
}

}  // namespace

std::vector<std::string> drive_roots(const EnvLookup& env, DriveScan scan) {
    std::vector<std::string> roots;
    if (auto system_drive = env("SystemDrive");
        system_drive && is_valid_utf8(*system_drive) && !is_blank(*system_drive)) {
        std::string root = *system_drive;
        while (!root.empty() && root.back() == '\\') root.pop_back();
        roots.push_back(std::move(root));
    }
    for (char letter = 'C'; letter <= 'G'; ++letter) add_root(roots, std::string{letter, ':'});
    if (scan == DriveScan::Extended) {
        for (char letter = 'H'; letter <= 'Z'; ++letter) {
            std::string root{letter, ':'};
            if (has_root(roots, root)) continue;
            if (path_exists(root + "\\")) roots.push_back(std::move(root));
        }
    }
    return roots;
}

std::vector<std::filesystem::path> install_candidates_after(const std::optional<std::filesystem::path>& first,
                                                            const EnvLookup& env, DriveScan scan) {
    CandidateList list;
    if (first) list.add(*first);
    for (const std::string& root : drive_roots(env, scan)) {
        for (const char* folder : {"Riot Games\\League of Legends", "Program Files\\Riot Games\\League of Legends",
                                   "Program Files (x86)\\Riot Games\\League of Legends",
                                   "Games\\Riot Games\\League of Legends", "League of Legends"})
            list.add(root + "\\" + folder);
    }
    for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)", "LOCALAPPDATA"})
        if (auto base = env(variable)) list.add(riot_folder_under(*base));
    return std::move(list).take();
}

std::vector<std::filesystem::path> install_candidates(const EnvLookup& env, DriveScan scan) {
    return install_candidates_after(remembered_install(env), env, scan);
}

std::optional<DetectedInstall> detect_league_install(const EnvLookup& env, DriveScan scan) {
    if (auto remembered = remembered_install(env))
        return DetectedInstall{std::move(*remembered), DetectedInstall::Source::Saved};
    // The remembered folder failed the check just now, so the list starts without it.
    for (std::filesystem::path& folder : install_candidates_after(std::nullopt, env, scan))
        if (is_league_install(folder)) return DetectedInstall{std::move(folder), DetectedInstall::Source::Scan};
    return std::nullopt;
}

}  // namespace dravolin
