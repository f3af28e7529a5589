#include "league/lockfile.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "install_candidates.h"
#include "support/file_read.h"
#include "support/fs_probe.h"
#include "support/path_text.h"
#include "support/text_trim.h"

namespace dravolin {

namespace {

std::vector<std::string_view> split_fields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        std::size_t colon = text.find(':');
        fields.push_back(text.substr(0, colon));
        if (colon == std::string_view::npos) return fields;
        text.remove_prefix(colon + 1);
    }
}

// ASCII digits with at most one leading "+", 0 to 65535; leading zeros are fine.
std::optional<std::uint16_t> parse_port(std::string_view field) {
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    if (field.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        if (value > 65535) return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::optional<LcuLockfile> parse_lockfile(std::string_view text, const std::filesystem::path& lockfile_path) {
    if (!is_valid_utf8(text)) return std::nullopt;
    std::vector<std::string_view> fields = split_fields(trim_white_space(text));
    if (fields.size() < 5) return std::nullopt;
    auto port = parse_port(fields[2]);
    if (!port) return std::nullopt;
    return LcuLockfile{
        .install_dir = path_text(lockfile_path.parent_path()),
        .protocol = std::string(fields[4]),
        .password = std::string(fields[3]),
        .port = *port,
    };
}

namespace {

// A lockfile is one short line; a larger file is not one.
constexpr std::size_t kLockfileMaxBytes = 64 * 1024;

}  // namespace

Result<LcuLockfile> locate_lcu_lockfile(const EnvLookup& env) {
    // Candidates are tried in their order and the first lockfile that parses ends the search: the
    // status poll runs every few seconds, and a lockfile named by the variable (or found in the
    // remembered folder) spares the probes of every drive and program folder after it.
    std::set<std::string> keys;
    auto try_candidate = [&](const std::filesystem::path& candidate) -> std::optional<LcuLockfile> {
        if (!keys.insert(install_key(candidate)).second) return std::nullopt;
        // A client that is gone, a folder or a file of some other kind is passed over without a
        // word: only the final message below ever reaches the user.
        if (!path_exists(candidate)) return std::nullopt;
        auto text = read_whole_file(candidate, kLockfileMaxBytes);
        if (!text) return std::nullopt;
        return parse_lockfile(*text, candidate);
    };
    // The variable names the lockfile itself, for a client started from an unusual place.
    if (auto named = env("DRAVOLIN_LCU_LOCKFILE"); named && is_valid_utf8(*named)) {
        if (auto lockfile = try_candidate(*named)) return std::move(*lockfile);
    }
    // Only the standard scan: this runs on every status poll.
    for (const std::filesystem::path& folder : install_candidates(env, DriveScan::Standard)) {
        if (auto lockfile = try_candidate(folder / "lockfile")) return std::move(*lockfile);
    }
    return fail(kLockfileNotFound);
}

}  // namespace dravolin
