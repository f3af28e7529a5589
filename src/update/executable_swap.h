#pragma once
// Installing an update on this platform: the new executable replaces the running one in a single
// rename, so the program on disk is always either the old or the new one, never half of each.

#include <chrono>
#include <filesystem>
#include <string_view>

#include "support/result.h"

namespace dravolin {

// An ELF executable (or position-independent executable) of this processor, word size and byte
// order, judged by its header: a package that is "\x7fELF" and anything else is not one.
bool is_program_for_this_system(std::string_view package);

// Removes what installs killed half-way left beside `executable` (their temporary files, of 6 to
// 72 MiB each), when untouched for `min_age`: an install in progress writes its file within
// seconds.
void remove_abandoned_install_files(const std::filesystem::path& executable,
                                    std::chrono::seconds min_age = std::chrono::minutes(10));

// The file this process was started from.
Result<std::filesystem::path> running_executable();

// Writes `package` beside `executable`, flushes it to disk, makes it executable and renames it over
// `executable`, then flushes the folder so the rename survives a power cut. Refuses a package that
// is no program for this system (an ELF file), leaving `executable` untouched.
Result<void> swap_in_executable(const std::filesystem::path& executable, std::string_view package);

}  // namespace dravolin
