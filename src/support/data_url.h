#pragma once
// Pictures handed to the web view inline, as "data:" URLs.

#include <filesystem>
#include <string>
#include <string_view>

namespace dravolin {

// "image/png" or "image/webp" by the file's extension in any letter case, "image/jpeg" otherwise.
std::string image_mime_type(const std::filesystem::path& file);

// "data:<mime>;base64,<bytes in padded standard Base64>".
std::string data_url(std::string_view mime_type, std::string_view bytes);

}  // namespace dravolin
