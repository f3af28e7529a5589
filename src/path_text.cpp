#include "path_text.h"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace dravolin {

namespace {

struct GFree {
    void operator()(gchar* text) const { g_free(text); }
};
using GString = std::unique_ptr<gchar, GFree>;

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
    // GLib refuses NUL inside a counted string, which is what we want for names and file texts.
    return g_utf8_validate_len(bytes.data(), bytes.size(), nullptr);
}

std::string lossy_text(std::string_view bytes) {
    if (is_valid_utf8(bytes)) return std::string(bytes);
    GString valid(g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size())));
    return std::string(valid.get());
}

std::string path_text(const std::filesystem::path& path) { return lossy_text(path.native()); }

std::string install_key(const std::filesystem::path& path) {
    std::string text = path_text(path);
    std::replace(text.begin(), text.end(), '/', '\\');
    GString lower(g_utf8_strdown(text.data(), static_cast<gssize>(text.size())));
    return std::string(lower.get());
}

}  // namespace dravolin
