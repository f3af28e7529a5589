#include "support/fs_probe.h"

namespace dravolin {

bool names_no_file(const std::filesystem::path& path) {
    return path.native().find('\0') != std::filesystem::path::string_type::npos;
}

bool path_exists(const std::filesystem::path& path) {
    if (names_no_file(path)) return false;
    std::error_code error;
    return std::filesystem::exists(path, error) && !error;
}

bool folder_exists(const std::filesystem::path& path) {
    if (names_no_file(path)) return false;
    std::error_code error;
    return std::filesystem::is_directory(path, error) && !error;
}

}  // namespace dravolin
