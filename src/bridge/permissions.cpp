/*
 * Two plain checks: a command name against the table's list, and a URL's scheme against four
 * accepted ones.
 */
#include "bridge/permissions.h"

#include <algorithm>
#include <cctype>

namespace dravolin {

bool PermissionTable::allows(std::string_view command) const {
    return std::find(commands_.begin(), commands_.end(), command) != commands_.end();
}

bool opener_scheme_allowed(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        // A digit, plus, minus or dot may not come first, and any other character before the colon
        // refuses the URL: "HTTP:" passes, " http:" with its leading space does not.
        bool valid = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!valid) return false;
        scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    return scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "tel";
}

}  // namespace dravolin
