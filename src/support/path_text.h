#pragma once
// Paths as texts: what the user sees, and the key by which two spellings of one folder are known
// to be the same.

#include <filesystem>
#include <string>
#include <string_view>

namespace dravolin {

bool is_valid_utf8(std::string_view bytes);

// The bytes as UTF-8, with anything that is not valid UTF-8 replaced by U+FFFD.
std::string lossy_text(std::string_view bytes);

// The path's text as shown to the user and stored in records.
std::string path_text(const std::filesystem::path& path);

// Windows compares paths without regard to case or separator style, so two candidates are one
// folder when their keys match: the text with "/" turned into "\" and fully lower-cased.
// Trailing separators are kept on purpose (they give a different key).
std::string install_key(const std::filesystem::path& path);

// Full Unicode lower-casing of valid UTF-8, the same under every process locale.
std::string unicode_lower(std::string_view valid_utf8);

}  // namespace dravolin
