#pragma once
// Reading a whole file into memory.

#include <filesystem>
#include <string>

#include "bridge/result.h"

namespace dravolin {

// The file's bytes; a folder, a vanished file or a denied read fail with the system error text.
Result<std::string> read_whole_file(const std::filesystem::path& path);

}  // namespace dravolin
