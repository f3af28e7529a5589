#include "asset_scope.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace dravolin {

namespace {

constexpr std::string_view kLocalData = "$LOCALDATA";

// The folder of a pattern: "<folder>/**" or "<folder>\**" without the wildcard and the separator.
std::string pattern_folder(std::string pattern, const std::string& local_data_dir) {
    if (pattern.starts_with(kLocalData)) {
        if (local_data_dir.empty()) return {};  // no such folder: the pattern matches nothing
        pattern = local_data_dir + pattern.substr(kLocalData.size());
    }
    if (pattern.ends_with("**")) pattern.resize(pattern.size() - 2);
    while (!pattern.empty() && (pattern.back() == '/' || pattern.back() == '\\')) pattern.pop_back();
    return pattern;
}

std::optional<std::filesystem::path> real_path(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::canonical(path, error);
    if (error) return std::nullopt;
    return real;
}

// `inner` is below `outer`, not `outer` itself; both are real paths.
bool strictly_below(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    auto [outer_end, inner_at] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outer_end == outer.end() && inner_at != inner.end();
}

// Where the kernel says an open descriptor's file is, so that a link swapped in between the check
// and the open is caught.
std::optional<std::filesystem::path> opened_path(int fd) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    if (error) return std::nullopt;
    return path;
}

}  // namespace

std::string asset_url_path(const char* request_path) {
    std::string encoded = request_path ? request_path : "";
    if (!encoded.empty() && encoded.front() == '/') encoded.erase(0, 1);
    gchar* decoded = g_uri_unescape_string(encoded.c_str(), nullptr);
    std::string path = decoded ? decoded : "";
    g_free(decoded);
    return path;
}

AssetScope::AssetScope(const std::vector<std::string>& patterns, const std::string& local_data_dir) {
    for (const std::string& pattern : patterns) {
        std::filesystem::path folder = pattern_folder(pattern, local_data_dir);
        if (folder.is_absolute() && folder.has_relative_path()) folders_.push_back(std::move(folder));
    }
}

std::optional<ScopedFile> AssetScope::open(std::string_view path_text) const {
    if (path_text.empty() || path_text.find('\0') != std::string_view::npos) return std::nullopt;
    const std::filesystem::path path(path_text);
    if (!path.is_absolute()) return std::nullopt;
    const auto real = real_path(path);
    if (!real) return std::nullopt;

    // The folders are resolved on every request: a League folder may be installed, moved or
    // replaced by a link while the app runs.
    const bool inside = std::any_of(folders_.begin(), folders_.end(), [&](const std::filesystem::path& folder) {
        const auto real_folder = real_path(folder);
        return real_folder && strictly_below(*real, *real_folder);
    });
    if (!inside) return std::nullopt;

    // This runs on the window's thread: opening a FIFO for reading would wait for a writer and
    // freeze the window, so the open never waits, and only then is the kind of file checked.
    UniqueFd fd(::open(real->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK));
    if (!fd) return std::nullopt;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // The stream that reads it expects ordinary blocking reads.
    if (::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK) != 0) return std::nullopt;
    if (opened_path(fd.get()) != real) return std::nullopt;
    return ScopedFile{std::move(fd), static_cast<std::uint64_t>(info.st_size)};
}

}  // namespace dravolin
