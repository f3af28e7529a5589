#pragma once
#include <filesystem>

namespace dravolin {

// Makes `folder` the working folder for one test. Relative paths (on this platform, a Windows
// drive root such as "M:\" is one) then resolve inside it.
class TempWorkingFolder {
public:
    explicit TempWorkingFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~TempWorkingFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    TempWorkingFolder(const TempWorkingFolder&) = delete;
    TempWorkingFolder& operator=(const TempWorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace dravolin
