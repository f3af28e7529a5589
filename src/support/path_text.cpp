#include "support/path_text.h"

#include "support/utf8_text.h"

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

std::string lossy_text(std::string_view bytes) { return lossy_utf8(bytes); }

std::string path_text(const std::filesystem::path& path) { return lossy_text(path.native()); }

// g_utf8_strdown follows the process locale for a few capitals: a Turkish locale lowers "I" to a
// dotless "ı" and "İ" to "i", a Lithuanian one adds dots above "I", "J", "Į", "Ì", "Í" and "Ĩ". Paths
// compare the same in every locale, so these letters get their plain Unicode lower case first, and
// what is left lowers alike everywhere (final sigma included).
std::string without_locale_tailored_capitals(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == 'I' || c == 'J') {
            out.push_back(static_cast<char>(c - 'A' + 'a'));
            continue;
        }
        const std::string_view pair = text.substr(at, 2);
        if (pair == "\xC4\xB0")
            out += "i\xCC\x87";  // İ: i and a combining dot above
        else if (pair == "\xC4\xAE")
            out += "\xC4\xAF";  // Į -> į
        else if (pair == "\xC3\x8C")
            out += "\xC3\xAC";  // Ì -> ì
        else if (pair == "\xC3\x8D")
            out += "\xC3\xAD";  // Í -> í
        else if (pair == "\xC4\xA8")
            out += "\xC4\xA9";  // Ĩ -> ĩ
        else {
            out.push_back(c);
            continue;
        }
        ++at;
    }
    return out;
}

std::string install_key(const std::filesystem::path& path) {
    std::string text = without_locale_tailored_capitals(path_text(path));
    std::replace(text.begin(), text.end(), '/', '\\');
    GString lower(g_utf8_strdown(text.data(), static_cast<gssize>(text.size())));
    return std::string(lower.get());
}

}  // namespace dravolin
