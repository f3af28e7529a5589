#include "support/data_url.h"

#include "support/base64.h"

#include <glib.h>

namespace dravolin {

std::string image_mime_type(const std::filesystem::path& file) {
    const std::string extension = file.extension().native();  // with its leading "."
    if (g_ascii_strcasecmp(extension.c_str(), ".png") == 0) return "image/png";
    if (g_ascii_strcasecmp(extension.c_str(), ".webp") == 0) return "image/webp";
    return "image/jpeg";
}

std::string data_url(std::string_view mime_type, std::string_view bytes) {
    constexpr std::string_view kScheme = "data:", kEncoding = ";base64,";
    std::string url;
    // Encoded straight into the result: a load-screen picture is a few hundred kilobytes and
    // many are asked for at once, so no intermediate copy of the Base64 text is made.
    url.reserve(kScheme.size() + mime_type.size() + kEncoding.size() + (bytes.size() + 2) / 3 * 4);
    url.append(kScheme).append(mime_type).append(kEncoding);
    append_base64(url, bytes);
    return url;
}

}  // namespace dravolin
