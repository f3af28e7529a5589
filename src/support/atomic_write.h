#pragma once
// Replacing a file's content so that a crash or a concurrent reader never meets half of it.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "support/result.h"

namespace dravolin {

// Writes `bytes` to a fresh file beside `target`, flushes it to disk, then renames it over
// `target`. A failure carries the system error text and leaves `target` as it was. `mode`, when
// given, is the new file's permission bits exactly (the umask does not apply).
Result<void> replace_file_atomically(const std::filesystem::path& target, std::string_view bytes,
                                     std::optional<mode_t> mode = std::nullopt);

}  // namespace dravolin
