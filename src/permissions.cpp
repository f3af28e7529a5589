#include "permissions.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace dravolin {

bool PermissionTable::allows(std::string_view command) const {
    return std::find(commands_.begin(), commands_.end(), command) != commands_.end();
}

namespace {

constexpr std::string_view kLocalData = "$LOCALDATA";

// Splits on "/" and "\", drops empty and "." components; nullopt when a ".." appears.
std::optional<std::vector<std::string>> components(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    auto flush = [&]() -> bool {
        if (current == "..") return false;
        if (!current.empty() && current != ".") parts.push_back(current);
        current.clear();
        return true;
    };
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!flush()) return std::nullopt;
        } else {
            current.push_back(c);
        }
    }
    if (!flush()) return std::nullopt;
    return parts;
}

// Normalised text of a path: "/"-joined components, keeping a leading "/" for absolute POSIX paths
// and upper-casing a drive letter so that "c:\" and "C:\" compare equal.
std::optional<std::string> normalise(std::string_view path) {
    auto parts = components(path);
    if (!parts) return std::nullopt;
    std::string out = (!path.empty() && (path.front() == '/' || path.front() == '\\')) ? "/" : "";
    for (std::size_t i = 0; i < parts->size(); ++i) {
        std::string part = (*parts)[i];
        if (i == 0 && part.size() == 2 && part[1] == ':' && std::isalpha(static_cast<unsigned char>(part[0])))
            part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
        if (i > 0) out += '/';
        out += part;
    }
    return out;
}

}  // namespace

AssetScope::AssetScope(std::vector<std::string> patterns, std::string local_data_dir) {
    for (std::string pattern : patterns) {
        if (pattern.starts_with(kLocalData)) {
            if (local_data_dir.empty()) continue;  // no such folder: the pattern matches nothing
            pattern = local_data_dir + pattern.substr(kLocalData.size());
        }
        if (pattern.ends_with("**")) pattern.resize(pattern.size() - 2);
        auto prefix = normalise(pattern);
        if (prefix && !prefix->empty() && *prefix != "/") prefixes_.push_back(*prefix);
    }
}

bool AssetScope::allows(std::string_view path) const {
    auto normalised = normalise(path);
    if (!normalised) return false;
    for (const std::string& prefix : prefixes_) {
        if (normalised->size() > prefix.size() + 1 && normalised->starts_with(prefix) &&
            (*normalised)[prefix.size()] == '/')
            return true;
    }
    return false;
}

bool opener_scheme_allowed(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        bool valid = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!valid) return false;
        scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    return scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "tel";
}

}  // namespace dravolin
