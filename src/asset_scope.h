#pragma once
// The local files the asset scheme may hand to the web view: regular files below the League
// install folders of the scope, judged by where they really are once every link is followed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/unique_fd.h"

namespace dravolin {

struct ScopedFile {
    UniqueFd fd;
    std::uint64_t size = 0;
};

// The local file an asset URL names: "asset://localhost/" followed by the percent-encoded path.
std::string asset_url_path(const char* request_path);

class AssetScope {
public:
    // `patterns`: a folder followed by "/**" (or "\**"), where "$LOCALDATA" stands for
    // `local_data_dir`. A folder that is not an absolute path on this platform (a Windows drive
    // path on Linux) matches nothing.
    AssetScope(const std::vector<std::string>& patterns, const std::string& local_data_dir);

    // Opens the file `path` names when its real path (links followed, the platform's own separator
    // rules) lies strictly below the real path of one of the scope's folders and it is a regular
    // file; nothing otherwise. The descriptor is of the very file that was checked.
    std::optional<ScopedFile> open(std::string_view path) const;

    bool allows(std::string_view path) const { return open(path).has_value(); }

private:
    std::vector<std::filesystem::path> folders_;
};

}  // namespace dravolin
