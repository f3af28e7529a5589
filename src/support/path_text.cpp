#include "support/path_text.h"

#include "support/utf8_text.h"

#include <glib.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace dravolin {

bool is_valid_utf8(std::string_view bytes) {
    // GLib refuses NUL inside a counted string, which is what we want for names and file texts.
    return g_utf8_validate_len(bytes.data(), bytes.size(), nullptr);
}

std::string lossy_text(std::string_view bytes) { return lossy_utf8(bytes); }

std::string path_text(const std::filesystem::path& path) { return lossy_text(path.native()); }

namespace {

constexpr gunichar kCapitalSigma = 0x03A3;
constexpr gunichar kFinalSigma = 0x03C2;
constexpr gunichar kCapitalIWithDot = 0x0130;

bool is_cased(gunichar c) { return g_unichar_isupper(c) || g_unichar_islower(c) || g_unichar_istitle(c); }

// Marks and format characters do not end a word for the final-sigma rule.
bool is_case_ignorable(gunichar c) {
    switch (g_unichar_type(c)) {
        case G_UNICODE_NON_SPACING_MARK:
        case G_UNICODE_ENCLOSING_MARK:
        case G_UNICODE_FORMAT:
        case G_UNICODE_MODIFIER_LETTER:
        case G_UNICODE_MODIFIER_SYMBOL: return true;
        default: return c == '\'' || c == '.' || c == ':' || c == 0x00B7 || c == 0x2019;
    }
}

// A capital sigma ends a word when a cased letter comes before it and none after it (skipping
// marks either way); it then lowers to the final form.
bool ends_word(const std::vector<gunichar>& text, std::size_t at) {
    std::size_t before = at;
    while (before > 0 && is_case_ignorable(text[before - 1])) --before;
    if (before == 0 || !is_cased(text[before - 1])) return false;
    std::size_t after = at + 1;
    while (after < text.size() && is_case_ignorable(text[after])) ++after;
    return after == text.size() || !is_cased(text[after]);
}

void append_utf8(std::string& out, gunichar c) {
    char bytes[6];
    out.append(bytes, static_cast<std::size_t>(g_unichar_to_utf8(c, bytes)));
}

}  // namespace

// Full Unicode lower-casing that is the same in every process locale. GTK sets the locale from
// the user's environment, and locale-aware lower-casing (g_utf8_strdown, towlower) treats some
// letters differently under Turkish, Azeri or Lithuanian locales; an install key must not change
// with the user's language. The character tables of g_unichar_tolower follow no locale; the two
// full mappings that differ from the simple one are added here.
std::string unicode_lower(std::string_view valid_utf8) {
    std::vector<gunichar> text;
    for (const char* at = valid_utf8.data(); at < valid_utf8.data() + valid_utf8.size(); at = g_utf8_next_char(at))
        text.push_back(g_utf8_get_char(at));
    std::string out;
    out.reserve(valid_utf8.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const gunichar c = text[i];
        if (c == kCapitalIWithDot) {
            out += "i\xCC\x87";  // i and a combining dot above
        } else if (c == kCapitalSigma && ends_word(text, i)) {
            append_utf8(out, kFinalSigma);
        } else if (c < 0x80) {
            out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c));
        } else {
            append_utf8(out, g_unichar_tolower(c));
        }
    }
    return out;
}

std::string install_key(const std::filesystem::path& path) {
    std::string text = path_text(path);
    std::replace(text.begin(), text.end(), '/', '\\');
    return unicode_lower(text);
}

}  // namespace dravolin
