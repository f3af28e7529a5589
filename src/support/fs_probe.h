#pragma once
// Existence queries on the file system. Every query follows links, and every error (missing,
// no access, a name the system cannot take) answers "no": callers probe likely places and move on.

#include <filesystem>

namespace dravolin {

// A path holding a NUL byte cannot name a file; passing it on would silently cut it short.
bool names_no_file(const std::filesystem::path& path);

// Something exists at `path`, of any kind.
bool path_exists(const std::filesystem::path& path);

// A folder exists at `path`.
bool folder_exists(const std::filesystem::path& path);

}  // namespace dravolin
