#include "update/executable_swap.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "support/atomic_write.h"
#include "support/os_error.h"

namespace dravolin {

namespace {

constexpr std::string_view kElfMagic =
    "\x7f"
    "ELF";
constexpr std::string_view kDeletedSuffix = " (deleted)";

}  // namespace

Result<std::filesystem::path> running_executable() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return fail("Could not find the running Dravolin program: " + system_error_text(error));
    // After an earlier update in this process's lifetime the link names the replaced file.
    std::string text = path.native();
    if (text.ends_with(kDeletedSuffix)) text.resize(text.size() - kDeletedSuffix.size());
    return std::filesystem::path(text);
}

Result<void> swap_in_executable(const std::filesystem::path& executable, std::string_view package) {
    if (!package.starts_with(kElfMagic))
        return fail("The update package is not a Dravolin program for this system, so it was not installed.");
    const std::string could_not = "Could not install the update into " + executable.native() + ": ";
    if (auto written = replace_file_atomically(executable, package, 0755); !written)
        return fail(could_not + written.error());
    const int folder = ::open(executable.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return fail(could_not + system_error_text(errno));
    const int status = ::fsync(folder);
    const int sync_error = errno;
    ::close(folder);
    if (status != 0) return fail(could_not + system_error_text(sync_error));
    return {};
}

}  // namespace dravolin
