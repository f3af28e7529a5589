#include "support/data_url.h"

#include <glib.h>

namespace dravolin {

std::string image_mime_type(const std::filesystem::path& file) {
    const std::string extension = file.extension().native();  // with its leading "."
    if (g_ascii_strcasecmp(extension.c_str(), ".png") == 0) return "image/png";
    if (g_ascii_strcasecmp(extension.c_str(), ".webp") == 0) return "image/webp";
    return "image/jpeg";
}

std::string data_url(std::string_view mime_type, std::string_view bytes) {
    const std::string prefix = "data:" + std::string(mime_type) + ";base64,";
    // Encoded straight into the result: a load-screen picture is a few hundred kilobytes and
    // many are asked for at once, so no intermediate copy of the Base64 text is made.
    std::string url(prefix.size() + (bytes.size() / 3 + 1) * 4 + 4, '\0');
    url.replace(0, prefix.size(), prefix);
    char* out = url.data() + prefix.size();
    gint state = 0, save = 0;
    std::size_t written = g_base64_encode_step(reinterpret_cast<const guchar*>(bytes.data()), bytes.size(),
                                               FALSE, out, &state, &save);
    written += g_base64_encode_close(FALSE, out + written, &state, &save);
    url.resize(prefix.size() + written);
    return url;
}

}  // namespace dravolin
