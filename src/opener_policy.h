#pragma once
// Which links may leave the app for the system's default handler, whether the page asks through
// the opener command or by following a link.

#include <string_view>

namespace dravolin {

// The opener hands only web, mail and phone links to the system.
bool opener_scheme_allowed(std::string_view url);

}  // namespace dravolin
