#include "opener_policy.h"

#include <string>

namespace dravolin {

bool opener_scheme_allowed(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string scheme;
    // A URL scheme is ASCII by definition; the <cctype> functions would follow the process locale
    // (a Turkish one does not lower "I" to "i", a Latin-5 one takes byte 0xDD for a letter).
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = url[i];
        const bool valid = letter(c) || (i > 0 && (digit(c) || c == '+' || c == '-' || c == '.'));
        if (!valid) return false;
        scheme.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "tel";
}

}  // namespace dravolin
