#pragma once
// Replacing a file's content so that a crash or a concurrent reader never meets half of it.

#include <filesystem>
#include <string_view>

#include "bridge/result.h"

namespace dravolin {

// Writes `bytes` to a fresh file beside `target`, flushes it to disk, then renames it over
// `target`. A failure carries the system error text and leaves `target` as it was.
Result<void> replace_file_atomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace dravolin
