#pragma once
// Version numbers of releases ("0.5.5", "1.0.0-beta.2+build.7") and their order, so that the
// updater offers only a release newer than the running program.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravolin {

struct SemanticVersion {
    std::uint64_t major = 0, minor = 0, patch = 0;
    std::vector<std::string> prerelease;  // dot-separated identifiers; empty for a release
    // Build metadata is read past and takes no part in the order.
};

// MAJOR.MINOR.PATCH with an optional "-prerelease" and "+build"; a leading "v" is accepted because
// release tags are often written that way. nullopt for anything else (leading zeros, empty parts).
std::optional<SemanticVersion> parse_semantic_version(std::string_view text);

// The precedence order: numbers first, then a prerelease ranks below its release, identifiers
// compared one by one (numeric ones as numbers and below alphanumeric ones, a shorter list first).
std::strong_ordering compare_versions(const SemanticVersion& a, const SemanticVersion& b);

}  // namespace dravolin
