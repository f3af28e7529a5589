#pragma once
// Installing an update on this platform: the new executable replaces the running one in a single
// rename, so the program on disk is always either the old or the new one, never half of each.

#include <filesystem>
#include <string_view>

#include "bridge/result.h"

namespace dravolin {

// The file this process was started from.
Result<std::filesystem::path> running_executable();

// Writes `package` beside `executable`, flushes it to disk, makes it executable and renames it over
// `executable`, then flushes the folder so the rename survives a power cut. Refuses a package that
// is no program for this system (an ELF file), leaving `executable` untouched.
Result<void> swap_in_executable(const std::filesystem::path& executable, std::string_view package);

}  // namespace dravolin
