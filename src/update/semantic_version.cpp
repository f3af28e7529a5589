/*
 * Parses version strings into numbers and prerelease identifiers, and ranks two parsed versions.
 * Parsing peels the text from the right, first build metadata, then the prerelease, so that what
 * remains must be exactly three numbers. The comparison relies on what parsing has enforced, above
 * all that numeric identifiers have no leading zeros, so a SemanticVersion filled in by hand has
 * to keep the same rule.
 */
#include "update/semantic_version.h"

#include <algorithm>
#include <charconv>

namespace dravolin {

namespace {

// Empty text is not a number, although all_of alone would say yes to it.
bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A numeric part: digits, no leading zero unless it is "0", within 64 bits.
std::optional<std::uint64_t> number(std::string_view text) {
    if (!all_digits(text) || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    std::uint64_t value = 0;
    // from_chars reports an error above 18446744073709551615 instead of wrapping, so an oversized
    // part makes the version invalid.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Gives at least one part and keeps empty ones: "1..2" becomes "1", "" and "2". The callers'
// checks depend on this to refuse doubled, leading or trailing separators, as in "1.0.0-".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

bool valid_identifier(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

std::strong_ordering compare_identifiers(const std::string& a, const std::string& b) {
    const bool a_numeric = all_digits(a), b_numeric = all_digits(b);
    if (a_numeric && b_numeric) {
        // Numeric identifiers carry no leading zeros, so the longer one is the larger.
        if (a.size() != b.size()) return a.size() <=> b.size();
        // With equal lengths, character order of digits is numeric order. Comparing text also
        // avoids converting back to integers.
        return a.compare(b) <=> 0;
    }
    if (a_numeric != b_numeric) return a_numeric ? std::strong_ordering::less : std::strong_ordering::greater;
    return a.compare(b) <=> 0;
}

}  // namespace

std::optional<SemanticVersion> parse_semantic_version(std::string_view text) {
    if (text.starts_with('v')) text.remove_prefix(1);
    // Build metadata has to be cut off before the search for a hyphen, because it may contain one:
    // "1.0.0+a-b" has no prerelease.
    if (const auto plus = text.find('+'); plus != std::string_view::npos) {
        for (std::string_view part : split(text.substr(plus + 1), '.'))
            if (!valid_identifier(part)) return std::nullopt;
        text = text.substr(0, plus);
    }
    std::string_view prerelease;
    bool has_prerelease = false;
    // Only the first hyphen separates, so "1.0.0-x-y" has the single identifier "x-y".
    if (const auto dash = text.find('-'); dash != std::string_view::npos) {
        prerelease = text.substr(dash + 1);
        has_prerelease = true;
        text = text.substr(0, dash);
    }
    const auto core = split(text, '.');
    if (core.size() != 3) return std::nullopt;
    SemanticVersion version;
    auto major = number(core[0]), minor = number(core[1]), patch = number(core[2]);
    if (!major || !minor || !patch) return std::nullopt;
    version.major = *major;
    version.minor = *minor;
    version.patch = *patch;
    if (has_prerelease) {
        for (std::string_view part : split(prerelease, '.')) {
            if (!valid_identifier(part)) return std::nullopt;
            // An all-digit identifier beyond 64 bits is refused here too.
            if (all_digits(part) && !number(part)) return std::nullopt;  // "01" is no identifier
            version.prerelease.emplace_back(part);
        }
    }
    return version;
}

std::strong_ordering compare_versions(const SemanticVersion& a, const SemanticVersion& b) {
    if (auto order = a.major <=> b.major; order != 0) return order;
    if (auto order = a.minor <=> b.minor; order != 0) return order;
    if (auto order = a.patch <=> b.patch; order != 0) return order;
    // A release ranks above any of its prereleases.
    if (a.prerelease.empty() || b.prerelease.empty()) return b.prerelease.size() <=> a.prerelease.size();
    const std::size_t common = std::min(a.prerelease.size(), b.prerelease.size());
    for (std::size_t i = 0; i < common; ++i)
        if (auto order = compare_identifiers(a.prerelease[i], b.prerelease[i]); order != 0) return order;
    // All shared identifiers are equal, so "beta" ranks below "beta.2".
    return a.prerelease.size() <=> b.prerelease.size();
}

}  // namespace dravolin
