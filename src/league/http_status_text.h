#pragma once
#include <string>

namespace dravolin {

// "404 Not Found": the three-digit code, a space and the standard reason phrase, or
// "<unknown status code>" for a code that has none.
std::string http_status_text(long code);

}  // namespace dravolin
